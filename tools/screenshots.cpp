// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Grabs each screen, in the states worth showing, to PNG files for the documentation.
// Usage: mrtumbo_screenshots OUTPUT_DIR   (runs on the offscreen platform by default)
#include "app/startup.h"
#include "game/gamelayout.h"
#include "game/gamescreen.h"
#include "game/steptable.h"
#include "screens/friendslayout.h"
#include "screens/friendsscreen.h"
#include "screens/indexlayout.h"
#include "screens/indexscreen.h"
#include "gamescreenprobe.h"
#include "timertick.h"
#include "ui/designtoolbar.h"
#include "voice/voicecontrol.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

namespace {

// Every screen is resized to this one size before it is grabbed, so all the documentation shots
// match.
constexpr QSize kShotSize(840, 600);

// Grabs the window as it is painted right now. A failed write is reported on stderr and the run
// carries on; a saved file's path goes to stdout.
void save(DesignWindow& window, const QDir& dir, const char* file)
{
    const QString path = dir.filePath(QString::fromUtf8(file));
    if (!window.grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// Processing the pending events lets the resize and the show take effect before the first grab.
void show(DesignWindow& window)
{
    window.resize(kShotSize);
    window.show();
    QApplication::processEvents();
}

// A name with no matching button is skipped silently, with no click.
void click(DesignWindow& w, const char* name)
{
    if (auto* b = w.control<QAbstractButton>(QString::fromUtf8(name)))
        b->click();
}

// Moves the marker by comparing the digits of its cell number. The units digit is matched first
// with cmd_su or cmd_giu, then the tens digit with cmd_sinistra or cmd_destra. For example, from
// 23 to 58, cmd_su is clicked until the marker reaches 28, then cmd_sinistra until it reaches 58.
// Each loop needs every click to move that digit by one.
void walkTo(GameScreen& w, int target)
{
    auto cell = [&] { return GameScreenProbe::rules(w).markerCell(); };
    while (cell() % 10 < target % 10)
        click(w, "cmd_su");
    while (cell() % 10 > target % 10)
        click(w, "cmd_giu");
    while (cell() / 10 < target / 10)
        click(w, "cmd_sinistra");
    while (cell() / 10 > target / 10)
        click(w, "cmd_destra");
}

// Plays scripted step k in order: press its pick-up button, walk to the pick-up cell, press the
// same button again, walk to the drop cell, then press the drop button.
void playStep(GameScreen& w, int k)
{
    const Step& s = kSteps[std::size_t(k)];
    click(w, s.pickUpButton);
    walkTo(w, s.pickUpCell());
    click(w, s.pickUpButton);
    walkTo(w, s.dropCell());
    click(w, s.dropButton);
}

// A stopped timer gives no tick, so count is the most ticks that can happen, not a promise of that
// many.
void tick(GameScreen& w, const char* timer, int count)
{
    for (int i = 0; i < count; ++i)
        timertick::tick(w, timer);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication();
    if (argc != 2) {
        std::fprintf(stderr, "usage: mrtumbo_screenshots OUTPUT_DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(dir.path());
    // Off, as the program starts: each screen shows its speaker button.
    VoiceControl voice(programSpeaker);

    {
        IndexScreen index;
        voice.attach(index, indexlayout::spokenTexts());
        show(index);
        save(index, dir, "index.png");
        click(index, "cmd_info1");
        save(index, dir, "index-rules.png");
    }
    {
        FriendsScreen friends;
        voice.attach(friends, friendslayout::spokenTexts());
        show(friends);
        save(friends, dir, "friends.png");
    }
    {
        GameScreen game([] { return 2; });
        voice.attach(game, gamelayout::spokenTexts());
        show(game);
        save(game, dir, "game-start.png");

        // A game in progress: the fourth item is on its way to the paper bin.
        for (int k = 0; k < 4; ++k)
            playStep(game, k);
        // Advances the countdown by up to 57 ticks before the fifth item is picked up.
        tick(game, timertick::kCountdown, 57);
        click(game, "cmd_prendi4");
        walkTo(game, kSteps[4].pickUpCell());
        click(game, "cmd_prendi4");
        tick(game, timertick::kPraise, 1);
        walkTo(game, 58);
        save(game, dir, "game-playing.png");

        // qobject_cast gives null for a toolbar item that is not a button, and that item is then
        // left unclicked.
        game.toolBar()->buttonAt(2)->setFocus();
        if (auto* rules = qobject_cast<QAbstractButton*>(game.toolBar()->buttonAt(2)))
            rules->click();
        if (auto* credits = qobject_cast<QAbstractButton*>(game.toolBar()->buttonAt(3)))
            credits->click();
        save(game, dir, "game-overlays.png");
    }
    {
        GameScreen game([] { return 3; });
        voice.attach(game, gamelayout::spokenTexts());
        show(game);
        click(game, "cmd_via");
        walkTo(game, 44);
        // The countdown is ticked up to 200 times, and ticking stops having any effect once the
        // timer has stopped.
        tick(game, timertick::kCountdown, 200);
        save(game, dir, "game-timeout.png");
    }
    {
        GameScreen game([] { return 1; });
        voice.attach(game, gamelayout::spokenTexts());
        show(game);
        // Plays every scripted step, ticking the countdown up to five times after each one.
        for (int k = 0; k < kStepCount; ++k) {
            playStep(game, k);
            tick(game, timertick::kCountdown, 5);
        }
        save(game, dir, "game-completed.png");
    }
    return 0;
}
