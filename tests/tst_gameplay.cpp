// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game played by real clicks on the game screen, and what the screen shows at
// the moments that matter.
#include "gamescreenfixture.h"
#include "model/gamemodel.h"

#include <QTimer>

using namespace fixture;

namespace {

// The screen picks the praise text itself, seeded from the clock, so a drop is checked by asking
// whether lbl_contenitori holds any one of these texts, never a particular one.
const QStringList kPraises{
    QStringLiteral("GRAZIE, DESIDERAVO PROPRIO UNO SPUNTINO!"),
    QStringLiteral("OTTIMO, E' PROPRIO QUELLO CHE FA PER ME."),
    QStringLiteral("COMPLIMENTI, HAI TROVATO IL CONTENITORE GIUSTO"),
    QStringLiteral("PERFETTO, SEI UN VERO ESPERTO NELLA RACCOLTA DIFFERENZIATA."),
};

// The containers shown from the click on a phase's first pick-up button on.
struct Phase {
    // Index of the step whose first pick-up click switches the screen to this set of containers.
    int firstStep;
    QStringList shown;
};
// Kept in ascending firstStep order: expectedContainers takes the last phase that has started, so
// reordering these rows would change which set it returns.
const QList<Phase> kPhases{
    {0, {"img_composter", "img_vetro"}},
    {4, {"img_pattumiera", "img_cont_carta", "img_cont_medicine", "img_cont_lattine"}},
    {10, {"img_composter", "img_vetro", "img_pattumiera", "img_cont_carta", "img_cont_plastica", "img_cont_pile"}},
    {17, {"img_composter", "img_vetro", "img_pattumiera", "img_cont_carta", "img_cont_plastica", "img_cont_medicine",
          "img_cont_pile", "img_cont_lattine"}},
};
// Fixed order used by shownContainers and expectedContainers, so two lists compare equal whatever
// order a phase names its containers in.
const QStringList kAllContainers{"img_composter", "img_vetro", "img_pattumiera", "img_cont_carta",
                                 "img_cont_plastica", "img_cont_medicine", "img_cont_pile", "img_cont_lattine"};

// k is a step index from 0 to kSteps - 1; the cast only matches the table's index type.
const gamemodel::StepRow& modelStep(int k) { return gamemodel::stepTable()[std::size_t(k)]; }

const QString kCompleted = QStringLiteral("COMPLIMENTI !!! HAI TERMINATO IL GIOCO CON UN TEMPO DA CAMPIONE");
const QString kTimeOut = QStringLiteral("PECCATO, IL TEMPO E' SCADUTO. DEVI ESSERE PIU' VELOCE.");

// Every button that can appear during play: cmd_via, cmd_posa, cmd_prendi1 to 23 and cmd_posa2 to
// 24, which makes 48 names and covers each step's pick-up and drop button.
QStringList actionButtons()
{
    QStringList names{QStringLiteral("cmd_via"), QStringLiteral("cmd_posa")};
    for (int k = 1; k <= 23; ++k)
        names << QStringLiteral("cmd_prendi%1").arg(k);
    for (int k = 2; k <= 24; ++k)
        names << QStringLiteral("cmd_posa%1").arg(k);
    return names;
}

// Keeps the order of actionButtons, so a step where exactly one action is offered compares equal
// to a one-name list.
QStringList visibleActions(const GameScreen& w)
{
    QStringList shownNames;
    for (const QString& name : actionButtons())
        if (shown(w, name))
            shownNames << name;
    return shownNames;
}

QStringList shownContainers(const GameScreen& w)
{
    QStringList names;
    for (const QString& name : kAllContainers)
        if (shown(w, name))
            names << name;
    return names;
}

// Returns the containers that should be visible once step clickedStep's pick-up button has been
// clicked; -1, meaning nothing clicked yet, is clamped to 0. For example, 9 matches the phases
// starting at 0 and 4, so the result is the four containers of the second phase, in kAllContainers
// order.
QStringList expectedContainers(int clickedStep)
{
    QStringList names;
    for (const Phase& p : kPhases)
        if (p.firstStep <= std::max(clickedStep, 0))
            names = p.shown;
    QStringList ordered;
    for (const QString& name : kAllContainers)
        if (names.contains(name))
            ordered << name;
    return ordered;
}

// Clicks the arrow buttons along a shortest path to a cell.
void walkTo(GameScreen& w, int target)
{
    // Re-reads the marker on every check because each click moves it. The loops assume cmd_su and
    // cmd_giu change the units digit of the cell by one and the side arrows change the tens digit,
    // which makes the path shortest. If an arrow did not move the marker, its loop would never
    // end.
    auto cell = [&] { return GameScreenProbe::rules(w).markerCell(); };
    while (cell() % 10 < target % 10)
        click(w, QStringLiteral("cmd_su"));
    while (cell() % 10 > target % 10)
        click(w, QStringLiteral("cmd_giu"));
    while (cell() / 10 < target / 10)
        click(w, QStringLiteral("cmd_sinistra"));
    while (cell() / 10 > target / 10)
        click(w, QStringLiteral("cmd_destra"));
    QCOMPARE(cell(), target);
    // Out of the 100 marker pictures, only the one for the target cell may be visible.
    QCOMPARE(visibleMembers(w, QStringLiteral("Image1"), 100), QStringList{QStringLiteral("Image1(%1)").arg(target)});
}

// Plays steps first .. end-1 by clicks, with no checks.
void playSteps(GameScreen& w, int end, int first = 0)
{
    for (int k = first; k < end; ++k) {
        const gamemodel::StepRow& s = modelStep(k);
        // The first click starts the step and shows its item, and the second click, made at the
        // item's cell, picks the item up.
        click(w, str(s.pickUp));
        walkTo(w, s.pickUpCell);
        click(w, str(s.pickUp));
        walkTo(w, s.dropCell);
        click(w, str(s.drop));
    }
}

} // namespace

class TestGamePlay : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void wholeGameByClicks();
    void timeOutThenPlayOnToCompletion();
    void labelsHideOnTheirOwnTimers();
    void itemTextLiesOverThePraise();
    void endLabelCoversThePraise();
    void fittedLabelGrowsToItsWidestWord();
    void ricominciaAsksForAFreshGame();
    void itemPicturesReadOutTheirText();

private:
    std::unique_ptr<GameScreen> m_screen;
};

void TestGamePlay::init()
{
    // Turns any Qt warning printed during a test into a failure.
    failOnAnyWarning();
    m_screen = std::make_unique<GameScreen>();   // the real, clock-seeded praise
    m_screen->resize(1024, 640);
    m_screen->show();
    // Clicks and pixel grabs need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_screen.get()));
}

// Destroying the screen between tests makes each test start from a fresh game.
void TestGamePlay::cleanup() { m_screen.reset(); }

// Arrows along a shortest path, PRENDI or AVANTI, POSA: after every click the screen
// shows what the script says.
void TestGamePlay::wholeGameByClicks()
{
    GameScreen& w = *m_screen;
    // Countdown ticks sent so far across all steps, so the clock should read 200 - ticks. With 24
    // steps, 23 of them tick three times, which ends at 69 ticks and a reading of 131.
    int ticks = 0;
    for (int k = 0; k < gamemodel::kSteps; ++k) {
        const gamemodel::StepRow& s = modelStep(k);
        const QString pickUp = str(s.pickUp);
        const QString drop = str(s.drop);
        const QString item = str(s.item);

        QCOMPARE(visibleActions(w), QStringList{pickUp});
        // The first step's button reads VIA and the later ones read AVANTI; after the click, the
        // same button reads PRENDI.
        QCOMPARE(button(w, pickUp)->text(), k == 0 ? QStringLiteral("VIA") : QStringLiteral("AVANTI"));
        QVERIFY(!shown(w, item));
        // Before step k is started, the containers are still those shown since step k-1 began.
        QCOMPARE(shownContainers(w), expectedContainers(k - 1));

        click(w, pickUp);
        QCOMPARE(visibleActions(w), QStringList{pickUp});
        QCOMPARE(button(w, pickUp)->text(), QStringLiteral("PRENDI"));
        QVERIFY(shown(w, item));
        QCOMPARE(shownContainers(w), expectedContainers(k));
        // The first click starts the countdown at 200.
        if (k == 0) {
            QCOMPARE(label(w, QStringLiteral("lbl_cronometro"))->text(), QStringLiteral("200"));
            QVERIFY(timertick::timer(w, timertick::kCountdown)->isActive());
        }

        walkTo(w, s.pickUpCell);
        QVERIFY(shown(w, item));
        click(w, pickUp);
        // Picking up hides the item, swaps the pick-up button for the drop button and shows the
        // item's text on its own timer.
        QVERIFY(!shown(w, item));
        QCOMPARE(visibleActions(w), QStringList{drop});
        QCOMPARE(button(w, drop)->text(), QStringLiteral("POSA"));
        QVERIFY(shown(w, QStringLiteral("lbl_messaggio")));
        QCOMPARE(label(w, QStringLiteral("lbl_messaggio"))->text(), str(s.text));
        QVERIFY(timertick::timer(w, timertick::kItemText)->isActive());

        walkTo(w, s.dropCell);
        click(w, drop);
        QVERIFY(shown(w, QStringLiteral("lbl_contenitori")));
        QVERIFY(kPraises.contains(label(w, QStringLiteral("lbl_contenitori"))->text()));
        QVERIFY(timertick::timer(w, timertick::kPraise)->isActive());
        QVERIFY(!shown(w, drop));

        // Time passes: a few seconds, and the messages go when their timers say so.
        if (k < gamemodel::kSteps - 1) {
            for (int i = 0; i < 3; ++i, ++ticks)
                timertick::tick(w, timertick::kCountdown);
            QCOMPARE(label(w, QStringLiteral("lbl_cronometro"))->text(), QString::number(200 - ticks));
        }
        timertick::tick(w, timertick::kItemText);
        // Firing both message timers by hand hides both labels before the next step begins.
        timertick::tick(w, timertick::kPraise);
        QVERIFY(!shown(w, QStringLiteral("lbl_messaggio")) && !shown(w, QStringLiteral("lbl_contenitori")));
    }
    QVERIFY(visibleActions(w).isEmpty());
    QVERIFY(shown(w, QStringLiteral("lbl_OK")));
    QCOMPARE(label(w, QStringLiteral("lbl_OK"))->text(), kCompleted);
    QVERIFY(shown(w, QStringLiteral("cmd_fine")));
    QVERIFY(!shown(w, QStringLiteral("cmd_ricomincia")));
    QVERIFY(!timertick::timer(w, timertick::kCountdown)->isActive());
    // The countdown is frozen at the value of the last drop.
    QCOMPARE(label(w, QStringLiteral("lbl_cronometro"))->text(), QString::number(200 - ticks));
    // Stopped countdown: ticking it by hand leaves the reading unchanged.
    timertick::tick(w, timertick::kCountdown);
    QCOMPARE(label(w, QStringLiteral("lbl_cronometro"))->text(), QString::number(200 - ticks));
    // The arrows still move the marker.
    const int cell = GameScreenProbe::rules(w).markerCell();
    click(w, QStringLiteral("cmd_giu"));
    // cmd_giu lowers the cell number by one, even once the game is over.
    QCOMPARE(GameScreenProbe::rules(w).markerCell(), cell - 1);
}

void TestGamePlay::timeOutThenPlayOnToCompletion()
{
    GameScreen& w = *m_screen;
    playSteps(w, 1);
    runOutOfTime(w);
    // After a timeout, the countdown label is left as a single space.
    QCOMPARE(label(w, QStringLiteral("lbl_cronometro"))->text(), QStringLiteral(" "));
    QCOMPARE(label(w, QStringLiteral("lbl_OK"))->text(), kTimeOut);
    QVERIFY(shown(w, QStringLiteral("lbl_OK")) && shown(w, QStringLiteral("cmd_fine"))
            && shown(w, QStringLiteral("cmd_ricomincia")));
    QVERIFY(!timertick::timer(w, timertick::kCountdown)->isActive());
    // The game goes on after a timeout: step 1's pick-up button is still offered.
    QCOMPARE(visibleActions(w), QStringList{QStringLiteral("cmd_prendi1")});

    // Play on: the remaining 23 steps, clicked like before.
    playSteps(w, gamemodel::kSteps, 1);
    QCOMPARE(label(w, QStringLiteral("lbl_OK"))->text(), kCompleted);
    QVERIFY(shown(w, QStringLiteral("cmd_fine")) && shown(w, QStringLiteral("cmd_ricomincia")));
    QCOMPARE(label(w, QStringLiteral("lbl_cronometro"))->text(), QStringLiteral(" "));
}

void TestGamePlay::labelsHideOnTheirOwnTimers()
{
    GameScreen& w = *m_screen;
    // Step 0's praise is never hidden by a tick, so picking up step 1's item leaves both messages
    // on screen together.
    playSteps(w, 1);
    click(w, QStringLiteral("cmd_prendi1"));
    walkTo(w, modelStep(1).pickUpCell);
    click(w, QStringLiteral("cmd_prendi1"));
    QVERIFY(shown(w, QStringLiteral("lbl_messaggio")) && shown(w, QStringLiteral("lbl_contenitori")));
    // The real timers, run by the event loop: the item text after 2.5 s, the praise after 3 s.
    QTRY_VERIFY_WITH_TIMEOUT(!shown(w, QStringLiteral("lbl_messaggio")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!shown(w, QStringLiteral("lbl_contenitori")), 10000);
    QVERIFY(!timertick::timer(w, timertick::kItemText)->isActive() && !timertick::timer(w, timertick::kPraise)->isActive());
    // Hiding the label keeps its text.
    QCOMPARE(label(w, QStringLiteral("lbl_messaggio"))->text(), QStringLiteral("UNA BOTTIGLIA DI VETRO"));
}

// Where both messages are shown and meet, the item text lies over the praise.
void TestGamePlay::itemTextLiesOverThePraise()
{
    GameScreen& w = *m_screen;
    playSteps(w, 1);
    click(w, QStringLiteral("cmd_prendi1"));
    walkTo(w, modelStep(1).pickUpCell);
    click(w, QStringLiteral("cmd_prendi1"));
    const QRect praise = label(w, QStringLiteral("lbl_contenitori"))->geometry();
    const QRect item = label(w, QStringLiteral("lbl_messaggio"))->geometry();
    // Shrunk by 2 px on each side so that edge pixels do not count.
    const QRect overlap = praise.intersected(item).adjusted(2, 2, -2, -2);
    QVERIFY2(overlap.width() > 4 && overlap.height() > 4, "the two messages should meet");
    const QImage image = grabClient(w);
    // The test takes the lack of 0xFFFFFF pixels, together with a majority of 0xC0C0FF pixels, as
    // the item text being drawn over the praise.
    QCOMPARE(countColour(image, overlap, 0xFFFFFF), 0);
    QVERIFY(countColour(image, overlap, 0xC0C0FF) > overlap.width() * overlap.height() / 2);
}

// The praise of the last drop is made visible under the completion message.
void TestGamePlay::endLabelCoversThePraise()
{
    GameScreen& w = *m_screen;
    // No praise tick is sent after the last drop, so that praise is still shown when the
    // completion message appears.
    playSteps(w, gamemodel::kSteps);
    QVERIFY(shown(w, QStringLiteral("lbl_contenitori")));
    const QRect praise = label(w, QStringLiteral("lbl_contenitori"))->geometry();
    const QRect end = label(w, QStringLiteral("lbl_OK"))->geometry().adjusted(2, 2, -2, -2);
    const QImage image = grabClient(w);
    QCOMPARE(countColour(image, praise.intersected(end), 0xFFFFFF), 0);
    // At least one 0xFFFF80 pixel, and no 0xFFFFFF pixel, must show where the completion label
    // covers the praise.
    QVERIFY(countColour(image, praise.intersected(end), 0xFFFF80) > 0);
    // Hiding the praise leaves the completion text in place.
    timertick::tick(w, timertick::kPraise);
    QVERIFY(!shown(w, QStringLiteral("lbl_contenitori")));
    QCOMPARE(label(w, QStringLiteral("lbl_OK"))->text(), kCompleted);
}

// A fitted label keeps its corner, grows to its widest word and shows every word whole.
void TestGamePlay::fittedLabelGrowsToItsWidestWord()
{
    GameScreen& w = *m_screen;
    // The same label object is reused for every step, so it can be fetched before play starts.
    DesignLabel* item = label(w, QStringLiteral("lbl_messaggio"));
    playSteps(w, 18);
    click(w, QStringLiteral("cmd_prendi18"));
    walkTo(w, modelStep(18).pickUpCell);
    click(w, QStringLiteral("cmd_prendi18"));
    QCOMPARE(item->text(), QStringLiteral("UN FLACONCINO DI GOCCE PER IL MAL D'ORECCHIE"));
    // Fitting the label grows its size only; its top-left corner stays put.
    QCOMPARE(item->pos(), QPoint(282, 240));
    const QFontMetrics metrics(item->font());
    int widest = 0;
    for (const QString& word : item->text().split(u' '))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    QVERIFY(widest > 13);   // wider than the label's design width
    // The label may be up to 6 px wider than its widest word, which allows for margins.
    QVERIFY(item->width() >= widest && item->width() <= widest + 6);
    // At least two lines tall, so the long text wraps instead of being cut off.
    QVERIFY(item->height() >= 2 * metrics.height());
}

void TestGamePlay::ricominciaAsksForAFreshGame()
{
    GameScreen& w = *m_screen;
    int restarts = 0;
    int exits = 0;
    connect(&w, &GameScreen::restartRequested, this, [&] { ++restarts; });
    connect(&w, &GameScreen::exitRequested, this, [&] { ++exits; });
    // Running out of time is what makes cmd_ricomincia visible; it stays hidden after a game won
    // in time.
    click(w, QStringLiteral("cmd_via"));
    runOutOfTime(w);
    click(w, QStringLiteral("cmd_ricomincia"));
    QCOMPARE(restarts, 1);
    click(w, QStringLiteral("cmd_fine"));
    QCOMPARE(exits, 1);
}

// A screen reader names an item by the text shown when it is picked up; the plate, picked
// up twice, by the later one.
void TestGamePlay::itemPicturesReadOutTheirText()
{
    QHash<QString, QString> expected;
    // QHash::insert replaces the value of a key that is already there, so an item picked up in two
    // steps keeps the text of the later step. trimmed() drops any padding spaces around the shown
    // text.
    for (const gamemodel::StepRow& s : gamemodel::stepTable())
        expected.insert(str(s.item), str(s.text).trimmed());
    QCOMPARE(expected.value(QStringLiteral("img_piatto")), QStringLiteral("UN PIATTO DI CERAMICA"));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(widget(*m_screen, it.key())->accessibleName(), it.value());
}

// Creates the application and runs each private slot, with init before it and cleanup after it.
QTEST_MAIN(TestGamePlay)
#include "tst_gameplay.moc"
