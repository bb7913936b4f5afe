// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The script of 24 steps, its countdown and its feedback messages, without a window.
#include "game/lessons.h"
#include "rulesfixture.h"

#include <QSet>

using namespace rulesfixture;
using namespace Qt::StringLiterals;
using Stage = GameRules::Stage;
using Timer = GameRules::Timer;

constexpr int kLast = gamemodel::kSteps - 1;   // the last step

namespace {

// Converts the UTF-8 names in the tables and model rows to QString, so they compare directly with
// the sets and lists the rules' getters are checked against.
QString str(const char* utf8) { return QString::fromUtf8(utf8); }

// Expected end and praise texts are compared character for character with endMessage() and
// praise(), so any change to the game's wording must be copied here.
const QString kCompleted = u"COMPLIMENTI !!! HAI TERMINATO IL GIOCO CON UN TEMPO DA CAMPIONE"_s;
const QString kTimeOut = u"PECCATO, IL TEMPO E' SCADUTO. DEVI ESSERE PIU' VELOCE."_s;
// The praise picker passed to GameRules returns an index into this array;
// wholeGameFollowsTheScript expects drop k to show kPraises[k % 4] because its picker counts 0, 1,
// 2, 3, 0, …
const QString kPraises[]{
    u"GRAZIE, DESIDERAVO PROPRIO UNO SPUNTINO!"_s,
    u"OTTIMO, E' PROPRIO QUELLO CHE FA PER ME."_s,
    u"COMPLIMENTI, HAI TROVATO IL CONTENITORE GIUSTO"_s,
    u"PERFETTO, SEI UN VERO ESPERTO NELLA RACCOLTA DIFFERENZIATA."_s,
};

// The object names of the containers and items the rules speak of.
constexpr std::pair<ContainerId, const char*> kContainerNames[]{
    {ContainerId::Composter, "img_composter"},       {ContainerId::GlassBank, "img_vetro"},
    {ContainerId::Bin, "img_pattumiera"},            {ContainerId::PaperBin, "img_cont_carta"},
    {ContainerId::PlasticsBin, "img_cont_plastica"}, {ContainerId::MedicinesBin, "img_cont_medicine"},
    {ContainerId::BatteriesBin, "img_cont_pile"},    {ContainerId::CansBin, "img_cont_lattine"},
};
// The order of this table is the order in which shownItems lists the shown items.
constexpr std::pair<ItemId, const char*> kItemNames[]{
    {ItemId::BananaPeel, "img_banana"},       {ItemId::GlassBottle, "img_bottiglia"},
    {ItemId::BrokenWineGlass, "img_bicchiere"}, {ItemId::Twigs, "img_rami"},
    {ItemId::Book, "img_libro"},              {ItemId::GreasyPaper, "img_carta_unta"},
    {ItemId::BrokenPlate, "img_piatto"},      {ItemId::CoughSyrup, "img_sciroppo"},
    {ItemId::DrinkCan, "img_lattina1"},       {ItemId::Newspaper, "img_giornale"},
    {ItemId::CardboardBox, "img_scatola"},    {ItemId::BrokenFlowerPot, "img_vaso"},
    {ItemId::FlatBattery, "img_pila2"},       {ItemId::DetergentJug, "img_flacone2"},
    {ItemId::DryLeaves, "img_foglie"},        {ItemId::JamJar, "img_vasetto"},
    {ItemId::DishSoapBottle, "img_flacone1"}, {ItemId::EarDrops, "img_gocce"},
    {ItemId::Battery, "img_pila1"},           {ItemId::OrangePeel, "img_arancia"},
    {ItemId::LemonadeCan, "img_lattina2"},    {ItemId::Tablets, "img_compresse"},
    {ItemId::SoapDispenser, "img_flacone3"},
};

// Asks the rules about every known container and gathers the names of the shown ones into a set,
// so the comparison with a phase's set ignores order.
QSet<QString> shownContainers(const GameRules& rules)
{
    QSet<QString> names;
    for (const auto& [id, name] : kContainerNames)
        if (rules.containerShown(id))
            names.insert(str(name));
    return names;
}

// Builds a list in kItemNames order; during a step the tests expect exactly one entry, the current
// item.
QStringList shownItems(const GameRules& rules)
{
    QStringList names;
    for (const auto& [id, name] : kItemNames)
        if (rules.itemShown(id))
            names << str(name);
    return names;
}

// Which containers are shown in each phase of the game.
struct Phase {
    // Index of the step whose AVANTI click switches to this phase's containers.
    int firstStep;
    // Object names of the containers visible while this phase holds.
    QSet<QString> shown;
};
// The entries must stay in ascending firstStep order, because both helpers below keep the last
// matching entry. The phase starting at step 4 hides the composter and the glass bank.
const Phase kPhases[]{
    {0, {"img_composter", "img_vetro"}},
    {4, {"img_pattumiera", "img_cont_carta", "img_cont_medicine", "img_cont_lattine"}},
    {10, {"img_composter", "img_vetro", "img_pattumiera", "img_cont_carta", "img_cont_plastica", "img_cont_pile"}},
    {17, {"img_composter", "img_vetro", "img_pattumiera", "img_cont_carta", "img_cont_plastica", "img_cont_medicine",
          "img_cont_pile", "img_cont_lattine"}},
};

// Keeps the last phase that began strictly before the step. Step 4: only phase 0 qualifies, so
// phase 0's pair is expected until AVANTI is clicked. Step 5: phases 0 and 4 qualify, giving phase
// 4's set. Step 0 is a special case and yields phase 0.
QSet<QString> expectedContainersBeforeClick(int step)
{
    // Before the click on the pick-up button of a phase's first step, the previous phase holds.
    QSet<QString> shown = kPhases[0].shown;
    for (const Phase& p : kPhases)
        if (p.firstStep < step || (p.firstStep == 0 && step == 0))
            shown = p.shown;
    return shown;
}

// Same scan with <=, so the phase starting at this very step counts: step 4 gives phase 4's set,
// step 3 gives phase 0's. The set is never empty for step >= 0, because phase 0 starts at 0.
QSet<QString> expectedContainersDuring(int step)
{
    QSet<QString> shown;
    for (const Phase& p : kPhases)
        if (p.firstStep <= step)
            shown = p.shown;
    return shown;
}

// Each bool adds 0 or 1, so the sum counts the pick-up and drop buttons visible across all steps.
// The tests expect 1 during play and 0 once the game is finished.
int visibleActionCount(const GameRules& rules)
{
    int n = 0;
    for (int k = 0; k < gamemodel::kSteps; ++k)
        n += rules.pickUpVisible(k) + rules.dropVisible(k);
    return n;
}

} // namespace

// Each private slot is one test case run by QTest; a slot ending in _data supplies the rows for
// the slot of the same name without the suffix.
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

    void countdownCountsTicks_data();
    void countdownCountsTicks();
    void timeOutBlanksTheDisplayAndOffersBothButtons();
    void noTimeLimitNoCountdown();
    void rulesNameTheTimeLimit_data();
    void rulesNameTheTimeLimit();
    void playGoesOnAfterATimeOut();
    void secondTimeOut();
    void completionKeepsTheSecondsLeft();

    void messageHiddenByItsOwnTimer_data();
    void messageHiddenByItsOwnTimer();
    void captionReplacedWhileShown();
    void wrongDropLeavesThePraiseTimerAlone();

    void whatToDoNextFollowsThePlay_data();
    void whatToDoNextFollowsThePlay();
    void whatToDoNextAfterATimeOut();
};

// The VIA click on step 0 leaves Ready for Seek, starts the countdown at 200, enables the arrows,
// and turns the caption into PRENDI with the banana shown. No item text appears until the banana
// is actually picked up.
void TestLevelScript::firstViaStartsWithoutPickingUp()
{
    GameRules rules;
    QCOMPARE(rules.stage(), Stage::Ready);
    QCOMPARE(rules.countdownText(), QString());
    QCOMPARE(rules.pickUpCaption(0), QStringLiteral("VIA"));
    rules.clickPickUp(0);
    QCOMPARE(rules.stage(), Stage::Seek);
    QCOMPARE(rules.countdownText(), QStringLiteral("200"));
    QCOMPARE(rules.secondsLeft(), 200);
    QVERIFY(rules.timerEnabled(Timer::Countdown));
    QVERIFY(rules.arrowsEnabled());
    QCOMPARE(rules.pickUpCaption(0), QStringLiteral("PRENDI"));
    QCOMPARE(shownItems(rules), QStringList{u"img_banana"_s});
    QVERIFY(!rules.itemTextShown());
}

// Every click on cmd_via sets the countdown back to 200, the one that picks up the banana too.
void TestLevelScript::everyViaRestartsTheCountdown()
{
    GameRules rules;
    rules.clickPickUp(0);
    // 37 ticks take the display from 200 to 163.
    for (int i = 0; i < 37; ++i)
        rules.tick(Timer::Countdown);
    QCOMPARE(rules.countdownText(), QStringLiteral("163"));
    const int starts = rules.timerStarts(Timer::Countdown);
    // A second click on the step-0 button while seeking restarts the countdown at 200 and counts
    // one more timer start.
    rules.clickPickUp(0);
    QCOMPARE(rules.countdownText(), QStringLiteral("200"));
    QCOMPARE(rules.timerStarts(Timer::Countdown), starts + 1);
    // Cell 66 is where the click below picks the banana up (stage turns Carry); the countdown is
    // reset from 199 back to 200 by that click as well.
    walkTo(rules, 66);
    rules.tick(Timer::Countdown);
    rules.clickPickUp(0);
    QCOMPARE(rules.stage(), Stage::Carry);
    QCOMPARE(rules.countdownText(), QStringLiteral("200"));
    QCOMPARE(rules.itemText(), QStringLiteral("UNA BUCCIA DI BANANA"));
    // No other action button touches the countdown.
    rules.tick(Timer::Countdown);
    // After one tick (199), the drop and step 1's AVANTI click leave the display at 199.
    walkTo(rules, 4);
    rules.clickDrop(0);
    rules.clickPickUp(1);
    QCOMPARE(rules.countdownText(), QStringLiteral("199"));
}

// Step by step along the script: buttons, captions, items, texts and containers.
void TestLevelScript::wholeGameFollowsTheScript()
{
    int praise = 0;
    // The picker counts its calls, so the n-th correct drop receives praise index n % 4; this also
    // checks that the picker is consulted once per drop.
    GameRules rules([&praise] { return praise++ % 4; });
    for (int k = 0; k < gamemodel::kSteps; ++k) {
        const gamemodel::StepRow& step = modelStep(k);
        // Before each step's AVANTI click exactly one action button may be visible, and it must be
        // that step's pick-up button.
        QCOMPARE(visibleActionCount(rules), 1);
        QVERIFY(rules.pickUpVisible(k));
        QCOMPARE(rules.pickUpCaption(k), k == 0 ? QStringLiteral("VIA") : QStringLiteral("AVANTI"));
        QVERIFY(shownItems(rules).isEmpty());
        QCOMPARE(shownContainers(rules), expectedContainersBeforeClick(k));

        rules.clickPickUp(k);   // the marker is never on the item's cell here
        QCOMPARE(rules.stage(), Stage::Seek);
        QCOMPARE(rules.pickUpCaption(k), QStringLiteral("PRENDI"));
        QCOMPARE(shownItems(rules), QStringList{str(step.item)});
        QCOMPARE(shownContainers(rules), expectedContainersDuring(k));
        // The container of this step's drop is shown in its phase.
        QVERIFY(shownContainers(rules).contains(str(step.container)));

        // Walking onto the item's cell and clicking again turns Seek into Carry. The item image
        // disappears, the drop button replaces the pick-up button, and the item text appears.
        walkTo(rules, step.pickUpCell);
        rules.clickPickUp(k);
        QCOMPARE(rules.stage(), Stage::Carry);
        QVERIFY(shownItems(rules).isEmpty());
        QVERIFY(rules.dropVisible(k) && !rules.pickUpVisible(k));
        QCOMPARE(visibleActionCount(rules), 1);
        QVERIFY(rules.itemTextShown());
        QCOMPARE(rules.itemText(), str(step.text));

        walkTo(rules, step.dropCell);
        rules.clickDrop(k);
        QVERIFY(rules.praiseShown());
        QCOMPARE(rules.praise(), kPraises[k % 4]);
        QVERIFY(!rules.dropVisible(k));
        // One countdown tick per step. The tick after the last drop finds the countdown already
        // stopped, so only 23 of the 24 count.
        rules.tick(Timer::Countdown);
    }
    QCOMPARE(rules.stage(), Stage::Finished);
    QCOMPARE(visibleActionCount(rules), 0);
    QVERIFY(rules.endMessageShown());
    QCOMPARE(rules.endMessage(), kCompleted);
    QVERIFY(rules.exitButtonShown() && !rules.restartButtonShown());
    QVERIFY(!rules.timerEnabled(Timer::Countdown));
    // 24 ticks were made, but the last came after the finish: 200 - 23 = 177.
    QCOMPARE(rules.countdownText(), QString::number(200 - 23));
}

void TestLevelScript::wrongDropChangesNothing_data()
{
    // step is the step to play up to; cell is a wrong drop cell for it. The rows include hidden
    // containers' cells, a neighbouring cell and the item's own pick-up cell.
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
    rules.tick(Timer::Praise);   // the last praise has gone
    rules.clickPickUp(step);
    walkTo(rules, modelStep(step).pickUpCell);
    rules.clickPickUp(step);
    walkTo(rules, cell);
    // Snapshot of the praise timer's start count, to prove that the wrong drop does not restart
    // it.
    const int praiseStarts = rules.timerStarts(Timer::Praise);

    rules.clickDrop(step);
    QCOMPARE(rules.stage(), Stage::Carry);
    QCOMPARE(rules.step(), step);
    QVERIFY(rules.dropVisible(step));
    QVERIFY(!rules.praiseShown());
    QCOMPARE(rules.timerStarts(Timer::Praise), praiseStarts);
    QVERIFY(!rules.endMessageShown());
}

// When the marker already stands on the item's cell, AVANTI skips Seek and goes straight to Carry:
// the item image never shows and the drop button appears at once.
void TestLevelScript::avantiOnTheItemCellPicksItUpAtOnce()
{
    GameRules rules;
    playUpTo(rules, 2);
    walkTo(rules, modelStep(2).pickUpCell);
    rules.clickPickUp(2);
    QCOMPARE(rules.stage(), Stage::Carry);
    QVERIFY(!shownItems(rules).contains(u"img_bicchiere"_s));
    QVERIFY(rules.dropVisible(2));
    QCOMPARE(rules.itemText(), QStringLiteral("UN CALICE DI CRISTALLO ROTTO"));
    // The containers of a phase still change on such a click.
    GameRules later;
    playUpTo(later, 10);
    walkTo(later, modelStep(10).pickUpCell);
    later.clickPickUp(10);
    QCOMPARE(later.stage(), Stage::Carry);
    // Even on this shortcut, step 10's phase containers are set.
    QCOMPARE(shownContainers(later), expectedContainersDuring(10));
}

// playUpTo leaves the marker on step 4's drop cell, which is not step 5's item cell, so AVANTI
// only enters Seek and shows the greasy paper.
void TestLevelScript::avantiRightAfterADropOnlyShowsTheItem()
{
    GameRules rules;
    playUpTo(rules, 5);
    QCOMPARE(rules.markerCell(), modelStep(4).dropCell);
    rules.clickPickUp(5);
    QCOMPARE(rules.stage(), Stage::Seek);
    QCOMPARE(rules.pickUpCaption(5), QStringLiteral("PRENDI"));
    QCOMPARE(shownItems(rules), QStringList{u"img_carta_unta"_s});
}

// The same plate image is picked up at cell 83 in step 6 and again in step 15, each time with a
// different item text. It must stay hidden during steps 7 to 14.
void TestLevelScript::plateServesTwoSteps()
{
    GameRules rules;
    playUpTo(rules, 6);
    rules.clickPickUp(6);
    QCOMPARE(shownItems(rules), QStringList{u"img_piatto"_s});
    walkTo(rules, 83);
    rules.clickPickUp(6);
    QCOMPARE(rules.itemText(), QStringLiteral("UN PIATTO ROTTO"));
    QVERIFY(!shownItems(rules).contains(u"img_piatto"_s));
    walkTo(rules, 7);
    rules.clickDrop(6);
    playUpTo(rules, 0);
    // Steps 7 to 14 are played by hand so the plate's visibility can be checked after each drop.
    for (int k = 7; k < 15; ++k) {
        rules.clickPickUp(k);
        walkTo(rules, modelStep(k).pickUpCell);
        rules.clickPickUp(k);
        walkTo(rules, modelStep(k).dropCell);
        rules.clickDrop(k);
        QVERIFY(!shownItems(rules).contains(u"img_piatto"_s));
    }
    rules.clickPickUp(15);
    QCOMPARE(shownItems(rules), QStringList{u"img_piatto"_s});
    walkTo(rules, 83);
    rules.clickPickUp(15);
    QCOMPARE(rules.itemText(), QStringLiteral("UN PIATTO DI CERAMICA"));
}

// A repeated click on a phase's button sets the same containers again.
void TestLevelScript::containersChangeOnEveryClickOfTheirButton()
{
    // Steps 4, 10 and 17 open the phases after the first. A second click while seeking sets the
    // same container set again.
    for (int step : {4, 10, 17}) {
        GameRules rules;
        playUpTo(rules, step);
        QCOMPARE(shownContainers(rules), expectedContainersBeforeClick(step));
        rules.clickPickUp(step);
        QCOMPARE(shownContainers(rules), expectedContainersDuring(step));
        rules.clickPickUp(step);
        QCOMPARE(shownContainers(rules), expectedContainersDuring(step));
    }
}

// Hidden buttons cannot be clicked; if a click reaches one anyway, nothing happens.
void TestLevelScript::onlyTheVisibleActionButtonActs()
{
    GameRules rules;
    // In Ready, step 3's pick-up button and step 0's drop button are hidden; these clicks must
    // neither start the game nor fill the countdown box.
    rules.clickPickUp(3);
    rules.clickDrop(0);
    QCOMPARE(rules.stage(), Stage::Ready);
    QCOMPARE(rules.countdownText(), QString());
    playUpTo(rules, 4);
    walkTo(rules, modelStep(5).pickUpCell);
    // With the rules at step 4 in stage Next, step 5's button is ignored even though the marker
    // stands on step 5's item cell; step and containers are unchanged.
    rules.clickPickUp(5);
    QCOMPARE(rules.stage(), Stage::Next);
    QCOMPARE(rules.step(), 4);
    QCOMPARE(shownContainers(rules), expectedContainersBeforeClick(4));
}

void TestLevelScript::arrowsMoveAfterTheEnd()
{
    GameRules rules;
    // Playing up to kSteps completes every step, so the stage is Finished.
    playUpTo(rules, gamemodel::kSteps);
    QCOMPARE(rules.stage(), Stage::Finished);
    const int before = rules.markerCell();
    rules.move(Direction::Down);
    // Moving Down lowers the marker cell by one, even after the end.
    QCOMPARE(rules.markerCell(), before - 1);
}

// The display counts the ticks down from the time limit in plain digits; the tick that
// brings it to 0 is the time-out.
void TestLevelScript::countdownCountsTicks_data()
{
    // Rows cover the default limit, the shortest one and a four-digit one, so the display must
    // show plain numbers without padding.
    QTest::addColumn<int>("limit");
    QTest::newRow("the design's 200 seconds") << 200;
    QTest::newRow("the shortest limit") << 60;
    QTest::newRow("a limit of four digits") << 3600;
}

void TestLevelScript::countdownCountsTicks()
{
    QFETCH(int, limit);
    // The empty first argument leaves the praise picker unset; the second is the time limit.
    GameRules rules({}, limit);
    rules.tick(Timer::Countdown);   // before VIA nothing counts
    QCOMPARE(rules.countdownText(), QString());
    QCOMPARE(rules.secondsLeft(), 0);
    rules.clickPickUp(0);
    QCOMPARE(rules.countdownText(), QString::number(limit));
    QStringList seen;
    // limit - 1 ticks record the texts from limit - 1 down to 1, so seen[i] is limit - 1 - i. With
    // 60: seen[49] is "10" and seen[50] is "9", with no leading zero.
    for (int i = 0; i < limit - 1; ++i) {
        rules.tick(Timer::Countdown);
        seen << rules.countdownText();
    }
    QCOMPARE(seen.first(), QString::number(limit - 1));
    QCOMPARE(seen.at(limit - 11), QStringLiteral("10"));
    QCOMPARE(seen.at(limit - 10), QStringLiteral("9"));
    QCOMPARE(seen.last(), QStringLiteral("1"));
    QVERIFY(!rules.endMessageShown());
    // The tick from 1 to 0 blanks the display to a single space and shows the time-out message.
    rules.tick(Timer::Countdown);
    QCOMPARE(rules.countdownText(), QStringLiteral(" "));
    QCOMPARE(rules.endMessage(), kTimeOut);
    // Every later VIA starts the same limit again.
    rules.clickPickUp(0);
    QCOMPARE(rules.countdownText(), QString::number(limit));
    QCOMPARE(rules.secondsLeft(), limit);
}

void TestLevelScript::timeOutBlanksTheDisplayAndOffersBothButtons()
{
    GameRules rules;
    rules.clickPickUp(0);
    // 200 ticks bring the default 200 seconds to 0.
    for (int i = 0; i < 200; ++i)
        rules.tick(Timer::Countdown);
    QCOMPARE(rules.secondsLeft(), 0);
    QCOMPARE(rules.countdownText(), QStringLiteral(" "));
    QVERIFY(!rules.timerEnabled(Timer::Countdown));
    QVERIFY(rules.endMessageShown());
    QCOMPARE(rules.endMessage(), kTimeOut);
    QVERIFY(rules.exitButtonShown() && rules.restartButtonShown());
    // The countdown never runs below 0: a stray tick changes nothing.
    rules.tick(Timer::Countdown);
    QCOMPARE(rules.secondsLeft(), 0);
    QCOMPARE(rules.countdownText(), QStringLiteral(" "));
    // The time-out neither changes the stage nor stops the buttons.
    QCOMPARE(rules.stage(), Stage::Seek);
    QVERIFY(rules.pickUpVisible(0) && rules.arrowsEnabled());
}

// Without a limit VIA starts no countdown: its box stays empty, its timer never runs and time
// never runs out, while the game plays as ever.
void TestLevelScript::noTimeLimitNoCountdown()
{
    // std::nullopt means no time limit at all.
    GameRules rules({}, std::nullopt);
    rules.clickPickUp(0);
    QVERIFY(rules.arrowsEnabled());
    QCOMPARE(rules.stage(), Stage::Seek);
    QVERIFY(!rules.timerEnabled(Timer::Countdown));
    QCOMPARE(rules.timerStarts(Timer::Countdown), 0);
    // 5000 ticks are far beyond any limit used in these tests, yet nothing may change.
    for (int i = 0; i < 5000; ++i)
        rules.tick(Timer::Countdown);
    QCOMPARE(rules.countdownText(), QString());
    QCOMPARE(rules.secondsLeft(), 0);
    QVERIFY(!rules.endMessageShown());
    rules.clickPickUp(0);   // nor does any later VIA
    QVERIFY(!rules.timerEnabled(Timer::Countdown));

    // The rest of the game is played to the last drop to show that completion works without a
    // limit and leaves the countdown box empty.
    playUpTo(rules, kLastStep);
    rules.clickPickUp(kLastStep);
    walkTo(rules, modelStep(kLastStep).pickUpCell);
    rules.clickPickUp(kLastStep);
    walkTo(rules, modelStep(kLastStep).dropCell);
    rules.clickDrop(kLastStep);
    QCOMPARE(rules.stage(), Stage::Finished);
    QCOMPARE(rules.endMessage(), kCompleted);
    QVERIFY(rules.exitButtonShown() && !rules.restartButtonShown());
    QCOMPARE(rules.countdownText(), QString());
    QVERIFY(!rules.timerEnabled(Timer::Countdown));
}

// The rules panel tells the child how long a game lasts, or that it does not run out.
void TestLevelScript::rulesNameTheTimeLimit_data()
{
    // TimeLimit holds the limit in seconds; a default-constructed one means no limit, as the "no
    // limit" row shows.
    QTest::addColumn<TimeLimit>("limit");
    QTest::addColumn<QString>("ending");
    // %1 is filled with the limit, so each row checks that the number appears in the sentence.
    const QString hurry = u"E attenzione!   Devi essere molto veloce e preciso, perché il tempo scorre inesorabile e "
                          "%1 secondi non sono molti per completare tutti i livelli del gioco."_s;
    QTest::newRow("the design's limit") << TimeLimit(200) << hurry.arg(200);
    QTest::newRow("another limit") << TimeLimit(400) << hurry.arg(400);
    QTest::newRow("no limit") << TimeLimit()
                              << u"E non c'è fretta: il tempo non scade, puoi giocare con calma fino a completare "
                                 "tutti i livelli del gioco."_s;
}

void TestLevelScript::rulesNameTheTimeLimit()
{
    QFETCH(TimeLimit, limit);
    QFETCH(QString, ending);
    // The rules text starts with a fixed opening and must end with the fixed sentence followed
    // directly by the ending that depends on the limit.
    const QString text = GameRules({}, limit).rulesText();
    QVERIFY2(text.startsWith(u"Quando premi il pulsante VIA"_s), qPrintable(text));
    QVERIFY2(text.endsWith(u"per proseguire nel gioco.   "_s + ending), qPrintable(text));
}

// After a time-out the game can still be finished; the completion keeps RICOMINCIA.
void TestLevelScript::playGoesOnAfterATimeOut()
{
    GameRules rules;
    playUpTo(rules, 3);
    // 200 ticks exhaust the countdown started by VIA, whatever was left of it.
    for (int i = 0; i < 200; ++i)
        rules.tick(Timer::Countdown);
    QVERIFY(rules.restartButtonShown());
    // Steps 3 to the last are completed after the time-out; carrying still shows the item text.
    for (int k = 3; k < gamemodel::kSteps; ++k) {
        rules.clickPickUp(k);
        walkTo(rules, modelStep(k).pickUpCell);
        rules.clickPickUp(k);
        QVERIFY(rules.itemTextShown());   // shown beneath the end message
        walkTo(rules, modelStep(k).dropCell);
        rules.clickDrop(k);
    }
    QCOMPARE(rules.stage(), Stage::Finished);
    QCOMPARE(rules.endMessage(), kCompleted);
    QVERIFY(rules.exitButtonShown() && rules.restartButtonShown());
    // The display stays blank because no later click on the step-0 button restarts it.
    QCOMPARE(rules.countdownText(), QStringLiteral(" "));
}

void TestLevelScript::secondTimeOut()
{
    GameRules rules;
    rules.clickPickUp(0);
    for (int i = 0; i < 200; ++i)
        rules.tick(Timer::Countdown);
    rules.clickPickUp(0);   // the banana is still there: PRENDI starts the countdown again
    QCOMPARE(rules.countdownText(), QStringLiteral("200"));
    QVERIFY(rules.timerEnabled(Timer::Countdown));
    QVERIFY(rules.endMessageShown() && rules.exitButtonShown() && rules.restartButtonShown());
    // 199 ticks from the restarted 200 leave "1"; the next tick is the second time-out.
    for (int i = 0; i < 199; ++i)
        rules.tick(Timer::Countdown);
    QCOMPARE(rules.countdownText(), QStringLiteral("1"));
    rules.tick(Timer::Countdown);
    QCOMPARE(rules.countdownText(), QStringLiteral(" "));
    QVERIFY(!rules.timerEnabled(Timer::Countdown));
    QCOMPARE(rules.endMessage(), kTimeOut);
}

void TestLevelScript::completionKeepsTheSecondsLeft()
{
    GameRules rules;
    playUpTo(rules, kLast);
    // 58 ticks from 200 leave 142; the final drop stops the countdown at that value.
    for (int i = 0; i < 58; ++i)
        rules.tick(Timer::Countdown);
    rules.clickPickUp(kLast);
    walkTo(rules, modelStep(kLast).pickUpCell);
    rules.clickPickUp(kLast);
    walkTo(rules, modelStep(kLast).dropCell);
    rules.clickDrop(kLast);
    QCOMPARE(rules.countdownText(), QStringLiteral("142"));
    QVERIFY(!rules.timerEnabled(Timer::Countdown));
    rules.tick(Timer::Countdown);
    // A tick after the finish must not lower the frozen 142.
    QCOMPARE(rules.countdownText(), QStringLiteral("142"));
    QVERIFY(rules.exitButtonShown() && !rules.restartButtonShown());
    // The praise of the last drop is made visible too, under the end message.
    QVERIFY(rules.praiseShown());
}

void TestLevelScript::messageHiddenByItsOwnTimer_data()
{
    // The timer is stored as an int in the column and cast back to Timer in the test.
    QTest::addColumn<int>("which");
    QTest::newRow("item text, Timer1") << int(Timer::ItemText);
    QTest::newRow("praise, Timer2") << int(Timer::Praise);
}

// Each label disappears on its own timer's first tick; the other label and timer stay.
void TestLevelScript::messageHiddenByItsOwnTimer()
{
    QFETCH(int, which);
    const auto timer = static_cast<Timer>(which);
    // The timer and label that must stay untouched while the chosen one fires.
    const Timer other = timer == Timer::ItemText ? Timer::Praise : Timer::ItemText;
    GameRules rules;
    playUpTo(rules, 1);
    rules.clickPickUp(1);
    walkTo(rules, modelStep(1).pickUpCell);
    rules.clickPickUp(1);   // item text shown; the praise of step 0 is still shown too
    QVERIFY(rules.itemTextShown() && rules.praiseShown());
    // Maps a timer to the visibility of the label it hides.
    auto shownOf = [&](Timer t) { return t == Timer::ItemText ? rules.itemTextShown() : rules.praiseShown(); };
    // Recorded so the test can show that hiding a label keeps its text.
    const QString caption = timer == Timer::ItemText ? rules.itemText() : rules.praise();

    rules.tick(timer);
    QVERIFY(!shownOf(timer));
    QVERIFY(!rules.timerEnabled(timer));
    QVERIFY(shownOf(other));
    QVERIFY(rules.timerEnabled(other));
    QCOMPARE(timer == Timer::ItemText ? rules.itemText() : rules.praise(), caption);   // kept while hidden
    rules.tick(timer);   // a disabled timer does nothing
    QVERIFY(shownOf(other));
}

void TestLevelScript::captionReplacedWhileShown()
{
    int praise = 0;
    // The picker returns the current value of praise, so changing it to 3 mid-test chooses the
    // praise for the next drop.
    GameRules rules([&praise] { return praise; });
    playUpTo(rules, 1);
    QCOMPARE(rules.praise(), kPraises[0]);
    const int starts = rules.timerStarts(Timer::Praise);
    praise = 3;
    rules.clickPickUp(1);
    walkTo(rules, modelStep(1).pickUpCell);
    rules.clickPickUp(1);
    QCOMPARE(rules.itemText(), QStringLiteral("UNA BOTTIGLIA DI VETRO"));
    walkTo(rules, modelStep(1).dropCell);
    rules.clickDrop(1);   // before Timer2 has ticked
    QVERIFY(rules.praiseShown());
    QCOMPARE(rules.praise(), kPraises[3]);
    // The drop restarted the praise timer once, even though the previous praise was still showing.
    QCOMPARE(rules.timerStarts(Timer::Praise), starts + 1);
    rules.clickPickUp(2);
    walkTo(rules, modelStep(2).pickUpCell);
    rules.clickPickUp(2);   // before Timer1 has ticked
    QCOMPARE(rules.itemText(), QStringLiteral("UN CALICE DI CRISTALLO ROTTO"));
    // A single tick hides the replaced item text; the second pick-up did not need a separate timer
    // cycle.
    rules.tick(Timer::ItemText);
    QVERIFY(!rules.itemTextShown());
}

void TestLevelScript::wrongDropLeavesThePraiseTimerAlone()
{
    GameRules rules;
    playUpTo(rules, 1);
    // The previous praise is hidden first, so the checks below show that the drop on the pick-up
    // cell did not bring it back.
    rules.tick(Timer::Praise);
    rules.clickPickUp(1);
    walkTo(rules, modelStep(1).pickUpCell);
    rules.clickPickUp(1);
    // The marker is still on the pick-up cell, which is not the drop cell, so this drop is a wrong
    // one.
    rules.clickDrop(1);
    QVERIFY(!rules.timerEnabled(Timer::Praise));
    QVERIFY(!rules.praiseShown());
}

// What the voice tells a child to do next follows a whole game. While an item is carried it is
// one text for every item, wherever the smile stands, and names no container: it cannot give
// away where the item goes.
void TestLevelScript::whatToDoNextFollowsThePlay_data()
{
    // Each row gives the GameMode aggregate; the default one counts as usual().
    QTest::addColumn<GameMode>("mode");
    QTest::newRow("as designed") << GameMode{};
    QTest::newRow("learning") << GameMode{true, false, std::nullopt};
    QTest::newRow("shuffled") << GameMode{false, true, 7};
    QTest::newRow("learning, shuffled") << GameMode{true, true, 424242};
}

void TestLevelScript::whatToDoNextFollowsThePlay()
{
    QFETCH(GameMode, mode);
    // With no time limit, the long walks below cannot run the countdown out.
    GameRules rules({}, std::nullopt, mode);
    QCOMPARE(rules.whatToDoNext(), u"Premi VIA per cominciare."_s);
    rules.openRules();
    QCOMPARE(rules.whatToDoNext(), u"Premi CHIUDI per tornare al gioco."_s);
    rules.closeRules();
    rules.openCredits();
    QCOMPARE(rules.whatToDoNext(), u"Premi CHIUDI per tornare al gioco."_s);
    rules.closeCredits();

    QSet<QString> whileCarrying;
    for (int place = 0; place < gamemodel::kSteps; ++place) {
        rules.clickPickUp(place);   // VIA, then AVANTI
        // If the marker already stood on the item's cell, AVANTI went straight to Carry and there
        // is no Seek hint to check. The rules' own stepAt, itemCell and dropCell are used so the
        // test holds in every mode.
        if (rules.stage() == Stage::Seek) {
            const QString item = str(rules.stepAt(place).itemText).trimmed();
            QCOMPARE(rules.whatToDoNext(), u"Porta lo smile sul rifiuto: "_s + item + u'.');
            walkTo(rules, rules.itemCell(place));
            QCOMPARE(rules.whatToDoNext(), u"Premi PRENDI."_s);
            rules.clickPickUp(place);
        }
        QCOMPARE(rules.stage(), Stage::Carry);
        // Walking over all 100 cells while carrying collects every hint the voice can give in that
        // stage.
        for (int cell = 0; cell < 100; ++cell) {
            walkTo(rules, cell);
            whileCarrying << rules.whatToDoNext();
        }
        walkTo(rules, rules.dropCell(place));
        whileCarrying << rules.whatToDoNext();
        rules.clickDrop(place);
        // After the last drop there is no AVANTI, so that hint is checked only before it.
        if (place < kLast)
            QCOMPARE(rules.whatToDoNext(), u"Premi AVANTI."_s);
    }
    // The set must hold exactly one text, the same for every item and every cell.
    QCOMPARE(whileCarrying, QSet<QString>{u"Porta il rifiuto nel suo contenitore, poi premi POSA."_s});
    for (const ContainerLesson& container : kContainerLessons) {
        // Takes the last word of each container's where text and checks that the carrying hint
        // never names it, in any letter case.
        const QString place = str(container.where).section(u' ', -1);   // COMPOSTER, VETRO, ...
        QVERIFY2(!whileCarrying.begin()->contains(place, Qt::CaseInsensitive), qPrintable(place));
    }

    QCOMPARE(rules.stage(), Stage::Finished);
    // The usual mode ends with ESCI. The others first open a recap that CHIUDI closes, and then
    // point to RICOMINCIA.
    if (mode.usual()) {
        QCOMPARE(rules.whatToDoNext(), u"Premi ESCI per finire il gioco."_s);
    } else {
        QVERIFY(rules.recapOpen());
        QCOMPARE(rules.whatToDoNext(), u"Premi CHIUDI per tornare al gioco."_s);
        rules.closeRecap();
        QCOMPARE(rules.whatToDoNext(), u"Premi RICOMINCIA per giocare ancora."_s);
    }
}

// After a time-out play may go on, but the child is told the way to a new game.
void TestLevelScript::whatToDoNextAfterATimeOut()
{
    GameRules rules;
    playUpTo(rules, 2);
    rules.clickPickUp(2);
    // The countdown runs out while step 2 is in Seek; the stage stays Seek, but the hint already
    // points to a new game.
    for (int i = 0; i < 200; ++i)
        rules.tick(Timer::Countdown);
    QCOMPARE(rules.stage(), Stage::Seek);
    QCOMPARE(rules.whatToDoNext(), u"Premi RICOMINCIA per giocare ancora."_s);
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestLevelScript)
#include "tst_levelscript.moc"
