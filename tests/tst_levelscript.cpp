// The script of 24 steps, its countdown and its feedback messages, without a window.
#include "game/gametexts.h"
#include "rulesfixture.h"

#include <QSet>

using namespace rulesfixture;
using Stage = GameRules::Stage;
using Timer = GameRules::Timer;

namespace {

QString str(const char* utf8) { return QString::fromUtf8(utf8); }

// Which containers are shown in each phase of the game, by cell.
struct Phase {
    int firstStep;
    QSet<int> shownCells;
};
const Phase kPhases[]{
    {0, {4, 95}},
    {4, {7, 39, 97, 40}},
    {10, {4, 95, 7, 39, 79, 90}},
    {17, {4, 95, 7, 39, 79, 97, 90, 40}},
};

QSet<int> shownContainerCells(const GameRules& rules)
{
    QSet<int> cells;
    for (std::size_t i = 0; i < kContainers.size(); ++i)
        if (rules.containerShown(int(i)))
            cells.insert(kContainers[i].cell);
    return cells;
}

QSet<int> expectedContainersBeforeClick(int step)
{
    // Before the click on the pick-up button of a phase's first step, the previous phase holds.
    QSet<int> cells = kPhases[0].shownCells;
    for (const Phase& p : kPhases)
        if (p.firstStep < step || (p.firstStep == 0 && step == 0))
            cells = p.shownCells;
    return cells;
}

QSet<int> expectedContainersDuring(int step)
{
    QSet<int> cells;
    for (const Phase& p : kPhases)
        if (p.firstStep <= step)
            cells = p.shownCells;
    return cells;
}

int visibleActionCount(const GameRules& rules)
{
    int n = 0;
    for (int k = 0; k < kStepCount; ++k)
        n += rules.pickUpVisible(k) + rules.dropVisible(k);
    return n;
}

} // namespace

class TestLevelScript : public QObject {
    Q_OBJECT
private slots:
    void firstViaStartsWithoutPickingUp();
    void everyViaRestartsTheCountdown();
    void wholeGameFollowsTheScript();
    void wrongDropChangesNothing_data();
    void wrongDropChangesNothing();
    void avantiOnTheItemCellPicksItUpAtOnce();
    void avantiRightAfterADropOnlyShowsTheItem();
    void plateServesTwoSteps();
    void containersChangeOnEveryClickOfTheirButton();
    void onlyTheVisibleActionButtonActs();
    void arrowsMoveAfterTheEnd();

    void countdownCountsTicks();
    void timeOutBlanksTheDisplayAndOffersBothButtons();
    void playGoesOnAfterATimeOut();
    void secondTimeOut();
    void completionKeepsTheSecondsLeft();

    void messageHiddenByItsOwnTimer_data();
    void messageHiddenByItsOwnTimer();
    void captionReplacedWhileShown();
    void wrongDropLeavesThePraiseTimerAlone();
};

void TestLevelScript::firstViaStartsWithoutPickingUp()
{
    GameRules rules;
    QCOMPARE(rules.stage(), Stage::Ready);
    QCOMPARE(rules.display(), QString());
    QCOMPARE(rules.pickUpCaption(0), QStringLiteral("VIA"));
    rules.clickPickUp(0);
    QCOMPARE(rules.stage(), Stage::Seek);
    QCOMPARE(rules.display(), QStringLiteral("200"));
    QCOMPARE(rules.secondiRimasti(), 200);
    QVERIFY(rules.timerEnabled(Timer::Countdown));
    QVERIFY(rules.arrowsEnabled());
    QCOMPARE(rules.pickUpCaption(0), QStringLiteral("PRENDI"));
    QVERIFY(rules.itemShown("img_banana"));
    QVERIFY(!rules.messaggioShown());
}

// Every click on cmd_via sets the countdown back to 200, the one that picks up the banana too.
void TestLevelScript::everyViaRestartsTheCountdown()
{
    GameRules rules;
    rules.clickPickUp(0);
    for (int i = 0; i < 37; ++i)
        rules.tick(Timer::Countdown);
    QCOMPARE(rules.display(), QStringLiteral("163"));
    const int starts = rules.timerStarts(Timer::Countdown);
    rules.clickPickUp(0);
    QCOMPARE(rules.display(), QStringLiteral("200"));
    QCOMPARE(rules.timerStarts(Timer::Countdown), starts + 1);
    walkTo(rules, 66);
    rules.tick(Timer::Countdown);
    rules.clickPickUp(0);
    QCOMPARE(rules.stage(), Stage::Carry);
    QCOMPARE(rules.display(), QStringLiteral("200"));
    QCOMPARE(rules.messaggio(), QStringLiteral("UNA BUCCIA DI BANANA"));
    // No other action button touches the countdown.
    rules.tick(Timer::Countdown);
    walkTo(rules, 4);
    rules.clickDrop(0);
    rules.clickPickUp(1);
    QCOMPARE(rules.display(), QStringLiteral("199"));
}

// Step by step along the script: buttons, captions, items, texts and containers.
void TestLevelScript::wholeGameFollowsTheScript()
{
    int praise = 0;
    GameRules rules([&praise] { return praise++ % 4; });
    for (int k = 0; k < kStepCount; ++k) {
        const Step& step = kSteps[std::size_t(k)];
        QCOMPARE(visibleActionCount(rules), 1);
        QVERIFY(rules.pickUpVisible(k));
        QCOMPARE(rules.pickUpCaption(k), k == 0 ? QStringLiteral("VIA") : QStringLiteral("AVANTI"));
        QVERIFY(!rules.itemShown(step.item));
        QCOMPARE(shownContainerCells(rules), expectedContainersBeforeClick(k));

        rules.clickPickUp(k);   // the marker is never on the item's cell here
        QCOMPARE(rules.stage(), Stage::Seek);
        QCOMPARE(rules.pickUpCaption(k), QStringLiteral("PRENDI"));
        QVERIFY(rules.itemShown(step.item));
        QCOMPARE(shownContainerCells(rules), expectedContainersDuring(k));
        // The container of this step's drop is shown in its phase.
        QVERIFY(shownContainerCells(rules).contains(step.dropCell));

        walkTo(rules, step.pickUpCell);
        rules.clickPickUp(k);
        QCOMPARE(rules.stage(), Stage::Carry);
        QVERIFY(!rules.itemShown(step.item));
        QVERIFY(rules.dropVisible(k) && !rules.pickUpVisible(k));
        QCOMPARE(visibleActionCount(rules), 1);
        QVERIFY(rules.messaggioShown());
        QCOMPARE(rules.messaggio(), str(step.itemText));

        walkTo(rules, step.dropCell);
        rules.clickDrop(k);
        QVERIFY(rules.contenitoriShown());
        QCOMPARE(rules.contenitori(), str(gametext::kPraises.at(std::size_t(k % 4))));
        QVERIFY(!rules.dropVisible(k));
        rules.tick(Timer::Countdown);
    }
    QCOMPARE(rules.stage(), Stage::Finished);
    QCOMPARE(visibleActionCount(rules), 0);
    QVERIFY(rules.endMessageShown());
    QCOMPARE(rules.endMessage(), str(gametext::kCompleted));
    QVERIFY(rules.fineShown() && !rules.ricominciaShown());
    QVERIFY(!rules.timerEnabled(Timer::Countdown));
    QCOMPARE(rules.display(), QString::number(200 - 23));
}

void TestLevelScript::wrongDropChangesNothing_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("cell");
    QTest::newRow("banana on the visible glass bank") << 0 << 95;
    QTest::newRow("banana on the hidden bin's cell") << 0 << 7;
    QTest::newRow("banana beside the composter") << 0 << 5;
    QTest::newRow("book on the visible bin") << 4 << 7;
    QTest::newRow("book on the hidden plastics cell") << 4 << 79;
    QTest::newRow("battery on the composter") << 12 << 4;
    QTest::newRow("last item on the medicines") << 23 << 97;
    QTest::newRow("last item on its pick-up cell") << 23 << 34;
}

// A drop on any cell but its own changes nothing and shows nothing.
void TestLevelScript::wrongDropChangesNothing()
{
    QFETCH(int, step);
    QFETCH(int, cell);
    GameRules rules;
    playUpTo(rules, step);
    rules.tick(Timer::Contenitori);   // the last praise has gone
    rules.clickPickUp(step);
    walkTo(rules, kSteps[std::size_t(step)].pickUpCell);
    rules.clickPickUp(step);
    walkTo(rules, cell);
    const int praiseStarts = rules.timerStarts(Timer::Contenitori);

    rules.clickDrop(step);
    QCOMPARE(rules.stage(), Stage::Carry);
    QCOMPARE(rules.step(), step);
    QVERIFY(rules.dropVisible(step));
    QVERIFY(!rules.contenitoriShown());
    QCOMPARE(rules.timerStarts(Timer::Contenitori), praiseStarts);
    QVERIFY(!rules.endMessageShown());
}

void TestLevelScript::avantiOnTheItemCellPicksItUpAtOnce()
{
    GameRules rules;
    playUpTo(rules, 2);
    walkTo(rules, kSteps[2].pickUpCell);
    rules.clickPickUp(2);
    QCOMPARE(rules.stage(), Stage::Carry);
    QVERIFY(!rules.itemShown("img_bicchiere"));
    QVERIFY(rules.dropVisible(2));
    QCOMPARE(rules.messaggio(), QStringLiteral("UN CALICE DI CRISTALLO ROTTO"));
    // The containers of a phase still change on such a click.
    GameRules later;
    playUpTo(later, 10);
    walkTo(later, kSteps[10].pickUpCell);
    later.clickPickUp(10);
    QCOMPARE(later.stage(), Stage::Carry);
    QCOMPARE(shownContainerCells(later), expectedContainersDuring(10));
}

void TestLevelScript::avantiRightAfterADropOnlyShowsTheItem()
{
    GameRules rules;
    playUpTo(rules, 5);
    QCOMPARE(rules.posizione(), kSteps[4].dropCell);
    rules.clickPickUp(5);
    QCOMPARE(rules.stage(), Stage::Seek);
    QCOMPARE(rules.pickUpCaption(5), QStringLiteral("PRENDI"));
    QVERIFY(rules.itemShown("img_carta_unta"));
    // No drop cell is a pick-up cell.
    for (const Step& a : kSteps)
        for (const Step& b : kSteps)
            QVERIFY(a.dropCell != b.pickUpCell);
}

void TestLevelScript::plateServesTwoSteps()
{
    GameRules rules;
    playUpTo(rules, 6);
    rules.clickPickUp(6);
    QVERIFY(rules.itemShown("img_piatto"));
    walkTo(rules, 83);
    rules.clickPickUp(6);
    QCOMPARE(rules.messaggio(), QStringLiteral("UN PIATTO ROTTO"));
    QVERIFY(!rules.itemShown("img_piatto"));
    walkTo(rules, 7);
    rules.clickDrop(6);
    playUpTo(rules, 0);
    for (int k = 7; k < 15; ++k) {
        rules.clickPickUp(k);
        walkTo(rules, kSteps[std::size_t(k)].pickUpCell);
        rules.clickPickUp(k);
        walkTo(rules, kSteps[std::size_t(k)].dropCell);
        rules.clickDrop(k);
        QVERIFY(!rules.itemShown("img_piatto"));
    }
    rules.clickPickUp(15);
    QVERIFY(rules.itemShown("img_piatto"));
    walkTo(rules, 83);
    rules.clickPickUp(15);
    QCOMPARE(rules.messaggio(), QStringLiteral("UN PIATTO DI CERAMICA"));
}

// A repeated click on a phase's button sets the same containers again.
void TestLevelScript::containersChangeOnEveryClickOfTheirButton()
{
    for (int step : {4, 10, 17}) {
        GameRules rules;
        playUpTo(rules, step);
        QCOMPARE(shownContainerCells(rules), expectedContainersBeforeClick(step));
        rules.clickPickUp(step);
        QCOMPARE(shownContainerCells(rules), expectedContainersDuring(step));
        rules.clickPickUp(step);
        QCOMPARE(shownContainerCells(rules), expectedContainersDuring(step));
    }
}

// Hidden buttons cannot be clicked; if a click reaches one anyway, nothing happens.
void TestLevelScript::onlyTheVisibleActionButtonActs()
{
    GameRules rules;
    rules.clickPickUp(3);
    rules.clickDrop(0);
    QCOMPARE(rules.stage(), Stage::Ready);
    QCOMPARE(rules.display(), QString());
    playUpTo(rules, 4);
    walkTo(rules, kSteps[5].pickUpCell);
    rules.clickPickUp(5);
    QCOMPARE(rules.stage(), Stage::Next);
    QCOMPARE(rules.step(), 4);
    QCOMPARE(shownContainerCells(rules), expectedContainersBeforeClick(4));
}

void TestLevelScript::arrowsMoveAfterTheEnd()
{
    GameRules rules;
    playUpTo(rules, kStepCount);
    QCOMPARE(rules.stage(), Stage::Finished);
    const int before = rules.posizione();
    rules.move(Direction::Down);
    QCOMPARE(rules.posizione(), before - 1);
}

// The display counts the ticks down from 200 in plain digits.
void TestLevelScript::countdownCountsTicks()
{
    GameRules rules;
    rules.tick(Timer::Countdown);   // before VIA nothing counts
    QCOMPARE(rules.display(), QString());
    QCOMPARE(rules.secondiRimasti(), 0);
    rules.clickPickUp(0);
    QStringList seen;
    for (int i = 0; i < 199; ++i) {
        rules.tick(Timer::Countdown);
        seen << rules.display();
    }
    QCOMPARE(seen.first(), QStringLiteral("199"));
    QCOMPARE(seen.at(189), QStringLiteral("10"));
    QCOMPARE(seen.at(190), QStringLiteral("9"));
    QCOMPARE(seen.last(), QStringLiteral("1"));
    QVERIFY(!rules.endMessageShown());
}

void TestLevelScript::timeOutBlanksTheDisplayAndOffersBothButtons()
{
    GameRules rules;
    rules.clickPickUp(0);
    for (int i = 0; i < 200; ++i)
        rules.tick(Timer::Countdown);
    QCOMPARE(rules.secondiRimasti(), 0);
    QCOMPARE(rules.display(), QStringLiteral(" "));
    QVERIFY(!rules.timerEnabled(Timer::Countdown));
    QVERIFY(rules.endMessageShown());
    QCOMPARE(rules.endMessage(), QStringLiteral("PECCATO, IL TEMPO E' SCADUTO. DEVI ESSERE PIU' VELOCE."));
    QVERIFY(rules.fineShown() && rules.ricominciaShown());
    // The countdown never runs below 0: a stray tick changes nothing.
    rules.tick(Timer::Countdown);
    QCOMPARE(rules.secondiRimasti(), 0);
    QCOMPARE(rules.display(), QStringLiteral(" "));
    // The time-out neither changes the stage nor stops the buttons.
    QCOMPARE(rules.stage(), Stage::Seek);
    QVERIFY(rules.pickUpVisible(0) && rules.arrowsEnabled());
}

// After a time-out the game can still be finished; the completion keeps RICOMINCIA.
void TestLevelScript::playGoesOnAfterATimeOut()
{
    GameRules rules;
    playUpTo(rules, 3);
    for (int i = 0; i < 200; ++i)
        rules.tick(Timer::Countdown);
    QVERIFY(rules.ricominciaShown());
    for (int k = 3; k < kStepCount; ++k) {
        rules.clickPickUp(k);
        walkTo(rules, kSteps[std::size_t(k)].pickUpCell);
        rules.clickPickUp(k);
        QVERIFY(rules.messaggioShown());   // shown beneath the end message
        walkTo(rules, kSteps[std::size_t(k)].dropCell);
        rules.clickDrop(k);
    }
    QCOMPARE(rules.stage(), Stage::Finished);
    QCOMPARE(rules.endMessage(), str(gametext::kCompleted));
    QVERIFY(rules.fineShown() && rules.ricominciaShown());
    QCOMPARE(rules.display(), QStringLiteral(" "));
}

void TestLevelScript::secondTimeOut()
{
    GameRules rules;
    rules.clickPickUp(0);
    for (int i = 0; i < 200; ++i)
        rules.tick(Timer::Countdown);
    rules.clickPickUp(0);   // the banana is still there: PRENDI starts the countdown again
    QCOMPARE(rules.display(), QStringLiteral("200"));
    QVERIFY(rules.timerEnabled(Timer::Countdown));
    QVERIFY(rules.endMessageShown() && rules.fineShown() && rules.ricominciaShown());
    for (int i = 0; i < 199; ++i)
        rules.tick(Timer::Countdown);
    QCOMPARE(rules.display(), QStringLiteral("1"));
    rules.tick(Timer::Countdown);
    QCOMPARE(rules.display(), QStringLiteral(" "));
    QVERIFY(!rules.timerEnabled(Timer::Countdown));
    QCOMPARE(rules.endMessage(), str(gametext::kTimeOut));
}

void TestLevelScript::completionKeepsTheSecondsLeft()
{
    GameRules rules;
    playUpTo(rules, kLastStep);
    for (int i = 0; i < 58; ++i)
        rules.tick(Timer::Countdown);
    rules.clickPickUp(kLastStep);
    walkTo(rules, kSteps[kLastStep].pickUpCell);
    rules.clickPickUp(kLastStep);
    walkTo(rules, kSteps[kLastStep].dropCell);
    rules.clickDrop(kLastStep);
    QCOMPARE(rules.display(), QStringLiteral("142"));
    QVERIFY(!rules.timerEnabled(Timer::Countdown));
    rules.tick(Timer::Countdown);
    QCOMPARE(rules.display(), QStringLiteral("142"));
    QVERIFY(rules.fineShown() && !rules.ricominciaShown());
    // The praise of the last drop is made visible too, under the end message.
    QVERIFY(rules.contenitoriShown());
}

void TestLevelScript::messageHiddenByItsOwnTimer_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("item text, Timer1") << int(Timer::Messaggio);
    QTest::newRow("praise, Timer2") << int(Timer::Contenitori);
}

// Each label disappears on its own timer's first tick; the other label and timer stay.
void TestLevelScript::messageHiddenByItsOwnTimer()
{
    QFETCH(int, which);
    const auto timer = static_cast<Timer>(which);
    const Timer other = timer == Timer::Messaggio ? Timer::Contenitori : Timer::Messaggio;
    GameRules rules;
    playUpTo(rules, 1);
    rules.clickPickUp(1);
    walkTo(rules, kSteps[1].pickUpCell);
    rules.clickPickUp(1);   // item text shown; the praise of step 0 is still shown too
    QVERIFY(rules.messaggioShown() && rules.contenitoriShown());
    auto shownOf = [&](Timer t) { return t == Timer::Messaggio ? rules.messaggioShown() : rules.contenitoriShown(); };
    const QString caption = timer == Timer::Messaggio ? rules.messaggio() : rules.contenitori();

    rules.tick(timer);
    QVERIFY(!shownOf(timer));
    QVERIFY(!rules.timerEnabled(timer));
    QVERIFY(shownOf(other));
    QVERIFY(rules.timerEnabled(other));
    QCOMPARE(timer == Timer::Messaggio ? rules.messaggio() : rules.contenitori(), caption);   // kept while hidden
    rules.tick(timer);   // a disabled timer does nothing
    QVERIFY(shownOf(other));
}

void TestLevelScript::captionReplacedWhileShown()
{
    int praise = 0;
    GameRules rules([&praise] { return praise; });
    playUpTo(rules, 1);
    QCOMPARE(rules.contenitori(), str(gametext::kPraises[0]));
    const int starts = rules.timerStarts(Timer::Contenitori);
    praise = 3;
    rules.clickPickUp(1);
    walkTo(rules, kSteps[1].pickUpCell);
    rules.clickPickUp(1);
    QCOMPARE(rules.messaggio(), QStringLiteral("UNA BOTTIGLIA DI VETRO"));
    walkTo(rules, kSteps[1].dropCell);
    rules.clickDrop(1);   // before Timer2 has ticked
    QVERIFY(rules.contenitoriShown());
    QCOMPARE(rules.contenitori(), str(gametext::kPraises[3]));
    QCOMPARE(rules.timerStarts(Timer::Contenitori), starts + 1);
    rules.clickPickUp(2);
    walkTo(rules, kSteps[2].pickUpCell);
    rules.clickPickUp(2);   // before Timer1 has ticked
    QCOMPARE(rules.messaggio(), QStringLiteral("UN CALICE DI CRISTALLO ROTTO"));
    rules.tick(Timer::Messaggio);
    QVERIFY(!rules.messaggioShown());
}

void TestLevelScript::wrongDropLeavesThePraiseTimerAlone()
{
    GameRules rules;
    playUpTo(rules, 1);
    rules.tick(Timer::Contenitori);
    rules.clickPickUp(1);
    walkTo(rules, kSteps[1].pickUpCell);
    rules.clickPickUp(1);
    rules.clickDrop(1);
    QVERIFY(!rules.timerEnabled(Timer::Contenitori));
    QVERIFY(!rules.contenitoriShown());
}

QTEST_GUILESS_MAIN(TestLevelScript)
#include "tst_levelscript.moc"
