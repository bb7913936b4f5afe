// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Moves between the three screens and every way out, through the real navigator.
#include "app/navigator.h"
#include "game/gamescreen.h"
#include "gamescreenfixture.h"
#include "screens/friendsscreen.h"
#include "screens/indexscreen.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>

using namespace fixture;
using Screen = Navigator::Screen;

Q_DECLARE_METATYPE(Navigator::Screen)

namespace {

// A step of a path: what the child does on the screen that is open.
enum class Action { GameButton, FriendsButton, IndexToolBar, GameToolBarEsci, Fine, Ricomincia, F2, F4,
                    MenuThenT, MenuThenE, MenuThenEsc, CloseBox, TeacherKeys, SessionQuit };

const char* screenTitle(Screen s)
{
    switch (s) {
    case Screen::Index: return "A che gioco giochiamo?";
    case Screen::Game: return "Mr.Tumbo & Duvozar";
    case Screen::Friends: return "Gli amici di Mr. Tumbo";
    }
    return "";
}

QList<DesignWindow*> visibleScreens()
{
    QList<DesignWindow*> screens;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* screen = qobject_cast<DesignWindow*>(w); screen && screen->isVisible())
            screens << screen;
    return screens;
}

// Lets the event loop destroy the screens a move has closed.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void openMenuAndPress(DesignWindow* w, Qt::Key key)
{
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("mnuFile"));
    QTest::keyClick(menu, key);
}

void act(Navigator& nav, Action action)
{
    DesignWindow* w = nav.current();
    QVERIFY(w);
    switch (action) {
    case Action::GameButton: click(*w, QStringLiteral("cmd_gioco1")); break;
    case Action::FriendsButton: click(*w, QStringLiteral("cmd_amici")); break;
    case Action::IndexToolBar:
        QTest::mouseClick(static_cast<IndexScreen*>(w)->toolBar()->buttonAt(1), Qt::LeftButton);
        break;
    case Action::GameToolBarEsci: clickToolBar(*static_cast<GameScreen*>(w), 1); break;
    case Action::Fine:
    case Action::Ricomincia: {
        auto* game = static_cast<GameScreen*>(w);
        click(*game, QStringLiteral("cmd_via"));
        runOutOfTime(*game);
        click(*game, action == Action::Fine ? QStringLiteral("cmd_fine") : QStringLiteral("cmd_ricomincia"));
        break;
    }
    case Action::F2:
    case Action::F4:
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, action == Action::F2 ? Qt::Key_F2 : Qt::Key_F4);
        break;
    case Action::MenuThenT: openMenuAndPress(w, Qt::Key_T); break;
    case Action::MenuThenE: openMenuAndPress(w, Qt::Key_E); break;
    case Action::MenuThenEsc: openMenuAndPress(w, Qt::Key_Escape); break;
    case Action::CloseBox: w->close(); break;   // a real close event, as the frame's close box sends
    case Action::TeacherKeys:
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        break;
    case Action::SessionQuit: {
        // What the session manager asks of the application as the session ends.
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        break;
    }
    }
}

} // namespace

Q_DECLARE_METATYPE(Action)

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void init() { failOnAnyWarning(); }
    void cleanup() { settle(); }

    void startsOnTheIndex();
    void restoredWindowCentred_data();
    void restoredWindowCentred();
    void move_data();
    void move();
    void intoTheGameOpensBeforeClosing();
    void everyScreenOpensAfresh();
    void ricominciaAfterATimeOutGivesAFreshGame();
    void closedGameTicksNoMore_data();
    void closedGameTicksNoMore();
    void everyGameHasTheTimeLimitOfTheRun_data();
    void everyGameHasTheTimeLimitOfTheRun();
};

void TestNavigation::startsOnTheIndex()
{
    Navigator nav;
    nav.start(Screen::Index);
    QCOMPARE(visibleScreens().size(), 1);
    QCOMPARE(nav.current()->windowTitle(), QString::fromUtf8(screenTitle(Screen::Index)));
    QVERIFY(nav.current()->windowState() & Qt::WindowMaximized);
}

// Every screen opens maximized; restored, it shows its 792 x 554 design area in the middle of
// the screen, as far from the left edge as from the right and from the top as from the bottom.
void TestNavigation::restoredWindowCentred_data()
{
    QTest::addColumn<Screen>("screen");
    QTest::newRow("index") << Screen::Index;
    QTest::newRow("game") << Screen::Game;
    QTest::newRow("friends, with its menu bar") << Screen::Friends;
}

void TestNavigation::restoredWindowCentred()
{
    QFETCH(Screen, screen);

    Navigator nav;
    nav.start(screen);
    DesignWindow* w = nav.current();
    QVERIFY(w->windowState() & Qt::WindowMaximized);
    const QRect restored = w->normalGeometry();
    const int menuBar = w->menuWidget() ? w->menuWidget()->sizeHint().height() : 0;
    QCOMPARE(restored.size(), QSize(792, 554 + menuBar));
    const QRect area = w->screen()->availableGeometry();
    QVERIFY2(area.width() > restored.width() + 2 && area.height() > restored.height() + 2,
             "the screen must be larger than the window for this test");
    const int left = restored.left() - area.left();
    const int right = area.right() - restored.right();
    const int top = restored.top() - area.top();
    const int bottom = area.bottom() - restored.bottom();
    QVERIFY2(std::abs(left - right) <= 1, qPrintable(QStringLiteral("%1 pixels left, %2 right").arg(left).arg(right)));
    QVERIFY2(std::abs(top - bottom) <= 1, qPrintable(QStringLiteral("%1 pixels above, %2 below").arg(top).arg(bottom)));
}

// One row per move: the screen that is open, what the child does, and the screen after
// it (or the end of the program). The move is made as in the program, inside the event
// loop of QApplication::exec(): an exit ends that loop with status 0; any other move leaves
// it running, also across the moment when one screen has closed and the next is not yet
// open, with exactly one screen open after it.
void TestNavigation::move_data()
{
    QTest::addColumn<bool>("kiosk");
    QTest::addColumn<Screen>("from");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("exits");
    QTest::addColumn<Screen>("to");

    QTest::newRow("index, game button") << false << Screen::Index << Action::GameButton << false << Screen::Game;
    QTest::newRow("index, friends button") << false << Screen::Index << Action::FriendsButton << false << Screen::Friends;
    QTest::newRow("index, toolbar ESCI") << false << Screen::Index << Action::IndexToolBar << true << Screen::Index;
    QTest::newRow("index, close box") << false << Screen::Index << Action::CloseBox << true << Screen::Index;
    QTest::newRow("friends, F2") << false << Screen::Friends << Action::F2 << false << Screen::Index;
    QTest::newRow("friends, F4") << false << Screen::Friends << Action::F4 << true << Screen::Index;
    QTest::newRow("friends, Alt+F then T") << false << Screen::Friends << Action::MenuThenT << false << Screen::Index;
    QTest::newRow("friends, Alt+F then E") << false << Screen::Friends << Action::MenuThenE << true << Screen::Index;
    QTest::newRow("friends, Alt+F then Esc") << false << Screen::Friends << Action::MenuThenEsc << false << Screen::Friends;
    QTest::newRow("friends, close box") << false << Screen::Friends << Action::CloseBox << true << Screen::Index;
    QTest::newRow("game, toolbar ESCI") << false << Screen::Game << Action::GameToolBarEsci << true << Screen::Index;
    QTest::newRow("game, ESCI at the end") << false << Screen::Game << Action::Fine << true << Screen::Index;
    QTest::newRow("game, RICOMINCIA") << false << Screen::Game << Action::Ricomincia << false << Screen::Game;
    QTest::newRow("game, close box") << false << Screen::Game << Action::CloseBox << true << Screen::Index;
    QTest::newRow("the teacher's keys do nothing") << false << Screen::Game << Action::TeacherKeys << false << Screen::Game;

    // In the lab mode a child's every way out leads to the index, which stays; the teacher's
    // keys and the session's end end the program.
    QTest::newRow("lab, index, game button") << true << Screen::Index << Action::GameButton << false << Screen::Game;
    QTest::newRow("lab, index, toolbar ESCI") << true << Screen::Index << Action::IndexToolBar << false << Screen::Index;
    QTest::newRow("lab, index, close box") << true << Screen::Index << Action::CloseBox << false << Screen::Index;
    QTest::newRow("lab, friends, F2") << true << Screen::Friends << Action::F2 << false << Screen::Index;
    QTest::newRow("lab, friends, F4") << true << Screen::Friends << Action::F4 << false << Screen::Index;
    QTest::newRow("lab, friends, Alt+F then E") << true << Screen::Friends << Action::MenuThenE << false << Screen::Index;
    QTest::newRow("lab, friends, close box") << true << Screen::Friends << Action::CloseBox << false << Screen::Index;
    QTest::newRow("lab, game, toolbar ESCI") << true << Screen::Game << Action::GameToolBarEsci << false << Screen::Index;
    QTest::newRow("lab, game, ESCI at the end") << true << Screen::Game << Action::Fine << false << Screen::Index;
    QTest::newRow("lab, game, RICOMINCIA") << true << Screen::Game << Action::Ricomincia << false << Screen::Game;
    QTest::newRow("lab, game, close box") << true << Screen::Game << Action::CloseBox << false << Screen::Index;
    QTest::newRow("lab, index, the teacher's keys") << true << Screen::Index << Action::TeacherKeys << true << Screen::Index;
    QTest::newRow("lab, friends, the teacher's keys") << true << Screen::Friends << Action::TeacherKeys << true << Screen::Index;
    QTest::newRow("lab, game, the teacher's keys") << true << Screen::Game << Action::TeacherKeys << true << Screen::Index;
    QTest::newRow("lab, game, the session ends") << true << Screen::Game << Action::SessionQuit << true << Screen::Index;
}

void TestNavigation::move()
{
    QFETCH(bool, kiosk);
    QFETCH(Screen, from);
    QFETCH(Action, action);
    QFETCH(bool, exits);
    QFETCH(Screen, to);

    Options options;
    options.kiosk = kiosk;
    Navigator nav(options);
    int exitCount = 0;
    connect(&nav, &Navigator::exited, this, [&] { ++exitCount; });
    nav.start(from);
    QVERIFY(QTest::qWaitForWindowExposed(nav.current()));
    DesignWindow* before = nav.current();

    // Statuses no exit gives: the loop outlived the move, as it should unless the move is an
    // exit; or it would have run on for good.
    constexpr int kRunsOn = 2;
    constexpr int kNeverEnds = 3;
    QTimer::singleShot(0, &nav, [&] {
        act(nav, action);
        if (!exits)
            QTimer::singleShot(0, &nav, [] { QApplication::exit(kRunsOn); });
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(kNeverEnds); });
    watchdog.start(10000);
    QCOMPARE(QApplication::exec(), exits ? 0 : kRunsOn);
    settle();
    if (exits) {
        QCOMPARE(exitCount, 1);
        QVERIFY(visibleScreens().isEmpty());
        QVERIFY(!nav.current());
        return;
    }
    QCOMPARE(exitCount, 0);
    QCOMPARE(visibleScreens().size(), 1);
    QCOMPARE(nav.currentScreen(), to);
    QCOMPARE(visibleScreens().first(), nav.current());
    QCOMPARE(nav.current()->windowTitle(), QString::fromUtf8(screenTitle(to)));
    if (from != to || action == Action::Ricomincia)
        QVERIFY(nav.current() != before);
    else
        QCOMPARE(nav.current(), before);
    // Full screen in the lab mode, maximized otherwise.
    QCOMPARE(nav.current()->isFullScreen(), kiosk);
    QCOMPARE(nav.current()->isMaximized(), !kiosk);
}

// Into the game the new screen opens first and the index closes after it; every other move
// closes the old screen first.
void TestNavigation::intoTheGameOpensBeforeClosing()
{
    const struct {
        Screen from;
        Action action;
        bool oldStillOpen;
    } moves[]{{Screen::Index, Action::GameButton, true},
              {Screen::Index, Action::FriendsButton, false},
              {Screen::Friends, Action::F2, false},
              {Screen::Game, Action::Ricomincia, false}};
    for (const auto& m : moves) {
        Navigator nav;
        nav.start(m.from);
        QVERIFY(QTest::qWaitForWindowExposed(nav.current()));
        QPointer<DesignWindow> old = nav.current();
        int opened = 0;
        bool oldOpenWhenNewOpened = false;
        connect(&nav, &Navigator::screenOpened, this, [&] {
            ++opened;
            oldOpenWhenNewOpened = old && old->isVisible();
        });
        act(nav, m.action);
        QCOMPARE(opened, 1);
        QCOMPARE(oldOpenWhenNewOpened, m.oldStillOpen);
        settle();
        QVERIFY2(!old, screenTitle(m.from));   // destroyed once the move is over
        QCOMPARE(visibleScreens().size(), 1);
    }
}

// Coming back shows the design state again: the index's rules are closed.
void TestNavigation::everyScreenOpensAfresh()
{
    Navigator nav;
    nav.start(Screen::Index);
    click(*nav.current(), QStringLiteral("cmd_info1"));
    QVERIFY(shown(*nav.current(), QStringLiteral("lbl_istruzioni")));
    act(nav, Action::FriendsButton);   // with the rules open, the move works as usual
    settle();
    QCOMPARE(nav.currentScreen(), Screen::Friends);
    act(nav, Action::F2);
    settle();
    QCOMPARE(nav.currentScreen(), Screen::Index);
    QVERIFY(!shown(*nav.current(), QStringLiteral("lbl_istruzioni")));
    QVERIFY(!shown(*nav.current(), QStringLiteral("cmd_esci1")));
    QVERIFY(shown(*nav.current(), QStringLiteral("img_mr_tumbo")));
}

void TestNavigation::ricominciaAfterATimeOutGivesAFreshGame()
{
    Navigator nav;
    nav.start(Screen::Index);
    act(nav, Action::GameButton);
    settle();
    auto* game = static_cast<GameScreen*>(nav.current());
    click(*game, QStringLiteral("cmd_via"));
    for (int i = 0; i < 5; ++i)
        click(*game, QStringLiteral("cmd_su"));
    QCOMPARE(GameScreenProbe::rules(*game).markerCell(), 5);
    act(nav, Action::Ricomincia);
    settle();

    auto* fresh = static_cast<GameScreen*>(nav.current());
    QVERIFY(fresh != game);
    QCOMPARE(visibleScreens().size(), 1);
    QCOMPARE(GameScreenProbe::rules(*fresh).markerCell(), 0);
    QCOMPARE(GameScreenProbe::rules(*fresh).secondsLeft(), 0);
    QCOMPARE(visibleMembers(*fresh, QStringLiteral("Image1"), 100), QStringList{QStringLiteral("Image1(0)")});
    QCOMPARE(label(*fresh, QStringLiteral("lbl_cronometro"))->text(), QString());
    QVERIFY(!timertick::timer(*fresh, timertick::kCountdown)->isActive());
    QVERIFY(shown(*fresh, QStringLiteral("cmd_via")));
    QCOMPARE(button(*fresh, QStringLiteral("cmd_via"))->text(), QStringLiteral("VIA"));
    for (const char* hidden : {"lbl_OK", "cmd_fine", "cmd_ricomincia", "lbl_messaggio", "lbl_contenitori", "cmd_posa"})
        QVERIFY2(!shown(*fresh, str(hidden)), hidden);
    QVERIFY(!button(*fresh, QStringLiteral("cmd_su"))->isEnabled());
    // The first VIA starts at 200 and the arrows move the marker from cell 0.
    click(*fresh, QStringLiteral("cmd_via"));
    QCOMPARE(label(*fresh, QStringLiteral("lbl_cronometro"))->text(), QStringLiteral("200"));
    click(*fresh, QStringLiteral("cmd_sinistra"));
    QCOMPARE(GameScreenProbe::rules(*fresh).markerCell(), 10);
}

// A game left by a move stays as it was until the event loop destroys it: its timers are
// stopped with the move, so a tick that would have come after it finds nothing to run.
void TestNavigation::closedGameTicksNoMore_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("timedOut");

    QTest::newRow("toolbar ESCI, every timer running") << Action::GameToolBarEsci << false;
    QTest::newRow("close box, every timer running") << Action::CloseBox << false;
    QTest::newRow("RICOMINCIA after a time-out, both messages shown") << Action::Ricomincia << true;
}

void TestNavigation::closedGameTicksNoMore()
{
    QFETCH(Action, action);
    QFETCH(bool, timedOut);

    Navigator nav;
    nav.start(Screen::Game);
    QPointer<GameScreen> game = static_cast<GameScreen*>(nav.current());
    auto clicks = [&](const char* name, int times) {
        for (int i = 0; i < times; ++i)
            click(*game, str(name));
    };
    // VIA, the banana picked up on cell 66, and dropped on the composter on cell 4.
    clicks("cmd_via", 1);
    clicks("cmd_su", 6);
    clicks("cmd_sinistra", 6);
    clicks("cmd_via", 1);
    if (timedOut)
        runOutOfTime(*game);
    clicks("cmd_destra", 6);
    clicks("cmd_giu", 2);
    clicks("cmd_posa", 1);
    const char* const timers[]{timertick::kItemText, timertick::kPraise, timertick::kCountdown};
    for (const char* name : timers)
        QCOMPARE(timertick::timer(*game, name)->isActive(), name != timertick::kCountdown || !timedOut);
    const int secondsLeft = GameScreenProbe::rules(*game).secondsLeft();
    QVERIFY(shown(*game, str("lbl_messaggio")) && shown(*game, str("lbl_contenitori")));

    if (action == Action::Ricomincia)
        click(*game, str("cmd_ricomincia"));
    else
        act(nav, action);
    QVERIFY(nav.current() != game);
    QVERIFY2(game, "the closed game is destroyed only once the event loop runs");
    for (const char* name : timers)
        QVERIFY2(!timertick::tick(*game, name), name);
    QCOMPARE(GameScreenProbe::rules(*game).secondsLeft(), secondsLeft);
    QVERIFY(shown(*game, str("lbl_messaggio")) && shown(*game, str("lbl_contenitori")));
}


// The time limit the program was started with holds for every game it opens, the one that
// RICOMINCIA opens too; the rules panel names it.
void TestNavigation::everyGameHasTheTimeLimitOfTheRun_data()
{
    QTest::addColumn<TimeLimit>("limit");
    QTest::addColumn<QString>("countdown");
    QTest::newRow("60 seconds") << TimeLimit(60) << QStringLiteral("60");
    QTest::newRow("400 seconds") << TimeLimit(400) << QStringLiteral("400");
    QTest::newRow("no limit") << TimeLimit() << QString();
}

void TestNavigation::everyGameHasTheTimeLimitOfTheRun()
{
    QFETCH(TimeLimit, limit);
    QFETCH(QString, countdown);
    Options options;
    options.timeLimit = limit;
    Navigator nav(options);
    nav.start(Screen::Index);
    for (int game = 0; game < 2; ++game) {
        act(nav, game == 0 ? Action::GameButton : Action::Ricomincia);
        settle();
        auto* screen = static_cast<GameScreen*>(nav.current());
        QVERIFY(label(*screen, QStringLiteral("lbl_info"))->text().contains(limit ? countdown + QStringLiteral(" secondi")
                                                                                  : QStringLiteral("non scade")));
        click(*screen, QStringLiteral("cmd_via"));
        QCOMPARE(label(*screen, QStringLiteral("lbl_cronometro"))->text(), countdown);
        QCOMPARE(timertick::timer(*screen, timertick::kCountdown)->isActive(), limit.has_value());
        if (!limit)
            return;   // without a limit no time-out offers RICOMINCIA
    }
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
