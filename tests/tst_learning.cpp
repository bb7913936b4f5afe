// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The learning game (--impara) and the shuffled board (--mescola, --seme): what a wrong drop
// says, the ring, the reasons, the recap, and the boards drawn from a seed.
#include "game/arrangement.h"
#include "game/gamelayout.h"
#include "game/gamerules.h"
#include "game/gametexts.h"
#include "game/lessons.h"
#include "gamescreenfixture.h"

#include <QFile>
#include <QSet>
#include <QTest>

#include <random>

using namespace Qt::StringLiterals;
using Timer = GameRules::Timer;
using Stage = GameRules::Stage;

namespace {

// Tests the learning mode and the shuffled board, mostly through GameRules and at the end through
// the GameScreen widget. The small helpers turn arrow moves and PRENDI/POSA clicks into whole
// actions: walk to a cell, reveal and lift an item, drop it on its right container or on a chosen
// one. Each test builds a fresh game and plays steps in order from place 0, because the rules only
// accept the current step. The checks then read the stage, the announcements, the shown lesson,
// the ring and the recap. randomPlay uses a fixed-seed generator to fire random events and checks
// invariants after every one.
QString str(const char* utf8) { return QString::fromUtf8(utf8); }

// Moves the marker one cell at a time, rows first and then columns. The loops only end if Up
// raises rowOf and Left raises columnOf, so those are the directions this helper and arrowTo rely
// on.
void walkTo(GameRules& rules, int target)
{
    while (rowOf(rules.markerCell()) < rowOf(target))
        rules.move(Direction::Up);
    while (rowOf(rules.markerCell()) > rowOf(target))
        rules.move(Direction::Down);
    while (columnOf(rules.markerCell()) < columnOf(target))
        rules.move(Direction::Left);
    while (columnOf(rules.markerCell()) > columnOf(target))
        rules.move(Direction::Right);
}

// Shows the item of a place and picks it up.
void pickUp(GameRules& rules, int place)
{
    rules.clickPickUp(place);
    // The first press, made wherever the marker stands, only reveals the item. The walk in between
    // puts the marker on the item's cell, so the second press lifts it.
    walkTo(rules, rules.itemCell(place));
    rules.clickPickUp(place);
}

// Walks to dropCell(place), the cell the rules accept for this step, and presses POSA there.
void dropRight(GameRules& rules, int place)
{
    walkTo(rules, rules.dropCell(place));
    rules.clickDrop(place);
}

// Presses POSA on the cell of a chosen container, which may be the wrong one. This is how the
// tests make deliberate mistakes.
void dropAt(GameRules& rules, int place, ContainerId where)
{
    walkTo(rules, rules.containerCell(where));
    rules.clickDrop(place);
}

// The clock always returns 0, learning is on and shuffling is off, so the board is the usual one.
// The limit defaults to kDesignTimeLimit; std::nullopt gives an untimed game.
GameRules learning(TimeLimit limit = kDesignTimeLimit)
{
    return GameRules([] { return 0; }, limit, GameMode{.learn = true, .shuffle = false, .seed = {}});
}

// Where each container is said to take things; a clause that names another container than
// the item's own as its place contradicts the game, unless it says NON or speaks of other towns.
const std::array<QStringList, 8> kPlaceWords{{
    {u"NEL COMPOSTER"_s, u"NELL'UMIDO"_s},
    {u"NEL VETRO"_s, u"NELLA CAMPANA"_s, u"CON IL VETRO"_s},
    {u"NELLA PATTUMIERA"_s, u"NELL'INDIFFERENZIATO"_s},
    {u"NELLA CARTA"_s, u"DELLA CARTA"_s},
    {u"NELLA PLASTICA"_s, u"CON LA PLASTICA"_s, u"DELLA PLASTICA"_s},
    {u"IN FARMACIA"_s, u"DELLE MEDICINE"_s, u"DELLE FARMACIE"_s},
    {u"DELLE PILE"_s},
    {u"DELLE LATTINE"_s, u"CON LE LATTINE"_s},
}};

} // namespace

// One slot per behaviour. The _data slots give the rows for the slot of the same name without the
// suffix.
class TestLearning : public QObject {
    Q_OBJECT
private slots:
    void reasonsAgreeWithTheGame_data();
    void reasonsAgreeWithTheGame();
    void wrongDrops_data();
    void wrongDrops();
    void aDropBesideEveryContainerSaysNothing();
    void carryingTooLongMarksOnce();
    void recapAfterAGameWithMistakes();
    void recapAfterATimeOut();
    void rulesTextsFollowTheMode();
    void everyTextIsInTheTeachersTable();
    void boardsDrawnFromSeeds();
    void aShuffledGamePlaysThrough();
    void randomPlay_data();
    void randomPlay();
    void usualGameHasNoneOfIt();
    void screenShowsLessonRingAndRecap();
};

void TestLearning::reasonsAgreeWithTheGame_data()
{
    // One row per step, named by its index and its item text, so a failing lesson can be found by
    // name.
    QTest::addColumn<int>("row");
    for (int row = 0; row < kStepCount; ++row)
        QTest::addRow("%d %s", row, kSteps[std::size_t(row)].itemText) << row;
}

void TestLearning::reasonsAgreeWithTheGame()
{
    QFETCH(int, row);
    // The lesson is looked up by the step's row in kStepLessons, the same index the recap and the
    // screen use on the usual board.
    const StepLesson& lesson = kStepLessons[std::size_t(row)];
    const QString reason = str(lesson.reason);
    QVERIFY(reason.startsWith(u"LO SAPEVI? "_s));
    // Besides the prefix, each reason must be short (at most 20 words) and all uppercase.
    // Comparing it with its own toUpper() fails on any lowercase letter.
    QVERIFY(wordCount(lesson.reason) <= 20);
    QCOMPARE(reason, reason.toUpper());
    // Where towns differ the child is sent to look at their own town's bins.
    if (reason.contains(u"IN MOLTI COMUNI"_s))
        QVERIFY(reason.contains(u"GUARDA I BIDONI DELLA TUA CITTA'"_s));
    // kPlaceWords is indexed by the ContainerId value, so its order must follow the ContainerId
    // numbering.
    const auto own = std::size_t(lesson.learnContainer);
    static const QRegularExpression clauseEnd(u"[.:;?]"_s);
    // Splits at . : ; ? so each clause is judged on its own. A NON in one sentence then does not
    // excuse a place named in the next.
    for (const QString& clause : reason.split(clauseEnd)) {
        // Clauses that deny (the "NON " with its space) or speak of other towns may name any
        // container. For example, "NON VA NELLA PLASTICA" passes even when the item is not
        // plastic.
        if (clause.contains(u"NON "_s) || clause.contains(u"IN MOLTI COMUNI"_s))
            continue;
        for (std::size_t c = 0; c < kPlaceWords.size(); ++c) {
            if (c == own)
                continue;
            for (const QString& words : kPlaceWords[c])
                QVERIFY2(!clause.contains(words), qPrintable(clause));
        }
    }
    // The container's own "here" text opens the first wrong-drop message, as wrongDrops shows, so
    // it must start with QUI VA.
    QVERIFY(str(containerLesson(lesson.learnContainer).here).startsWith(u"QUI VA"_s));
}

// The first wrong drop tells what that container takes; the second also where the item
// goes, and marks that container; the child still carries the item.
void TestLearning::wrongDrops_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<ContainerId>("wrong");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<ContainerId>("right");

    // In every row the second text is the first one, a space, then the sentence naming the right
    // container, which the last column gives.
    QTest::newRow("banana at the glass")
        << 0 << ContainerId::GlassBank << u"QUI VA IL VETRO: BOTTIGLIE E VASETTI."_s
        << u"QUI VA IL VETRO: BOTTIGLIE E VASETTI. LA BUCCIA DI BANANA VA NEL COMPOSTER."_s << ContainerId::Composter;
    QTest::newRow("crystal at the glass")
        << 2 << ContainerId::GlassBank << u"QUI VA IL VETRO: BOTTIGLIE E VASETTI."_s
        << u"QUI VA IL VETRO: BOTTIGLIE E VASETTI. IL CALICE DI CRISTALLO VA NELLA PATTUMIERA."_s << ContainerId::Bin;
    QTest::newRow("greasy paper at the paper")
        << 5 << ContainerId::PaperBin << u"QUI VA LA CARTA: GIORNALI, LIBRI E SCATOLE DI CARTONE."_s
        << u"QUI VA LA CARTA: GIORNALI, LIBRI E SCATOLE DI CARTONE. LA CARTA UNTA VA NELLA PATTUMIERA."_s
        << ContainerId::Bin;
    QTest::newRow("a can at the plastics")
        << 8 << ContainerId::PlasticsBin << u"QUI VA LA PLASTICA: FLACONI E CONTENITORI VUOTI."_s
        << u"QUI VA LA PLASTICA: FLACONI E CONTENITORI VUOTI. LA LATTINA VA NEL CONTENITORE DELLE LATTINE."_s
        << ContainerId::CansBin;
    QTest::newRow("a battery at Mr. Tumbo")
        << 19 << ContainerId::Composter << u"QUI VA L'UMIDO: BUCCE, FOGLIE E RAMETTI."_s
        << u"QUI VA L'UMIDO: BUCCE, FOGLIE E RAMETTI. LA PILA USATA VA NEL CONTENITORE DELLE PILE."_s
        << ContainerId::BatteriesBin;
}

void TestLearning::wrongDrops()
{
    QFETCH(int, place);
    QFETCH(ContainerId, wrong);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(ContainerId, right);

    GameRules rules = learning();
    // Plays the earlier places right so that place becomes the current step; dropping on any other
    // step would test nothing.
    for (int k = 0; k < place; ++k) {
        pickUp(rules, k);
        dropRight(rules, k);
    }
    pickUp(rules, place);
    // Guards the data row: the expected right container must be the one the rules hold for this
    // place.
    QCOMPARE(rules.containerOf(place), right);
    // Counts the announcements made so far, so the check below sees only what the first wrong drop
    // adds: exactly one text.
    const qsizetype said = rules.announcements().size();

    dropAt(rules, place, wrong);
    QCOMPARE(rules.stage(), Stage::Carry);
    QVERIFY(rules.lessonShown());
    QCOMPARE(rules.lesson(), first);
    QCOMPARE(rules.announcements().mid(said), QStringList{first});
    // No ring after one mistake; the ring comes only with the second wrong drop at the same place.
    QCOMPARE(rules.ring(), std::nullopt);

    dropAt(rules, place, wrong);
    QCOMPARE(rules.stage(), Stage::Carry);
    QCOMPARE(rules.lesson(), second);
    QCOMPARE(rules.announcements().last(), second);
    // The second wrong drop keeps the child carrying, shows the longer text and rings the right
    // container.
    QCOMPARE(rules.ring(), right);

    // The right drop: the praise, then the reason; the ring goes, AVANTI is there at once.
    dropRight(rules, place);
    QVERIFY(rules.praiseShown());
    QCOMPARE(rules.lesson(), str(kStepLessons[std::size_t(place)].reason));
    QCOMPARE(rules.announcements().last(), rules.lesson());
    // The praise is second to last and the reason last, so they are announced in that order.
    QCOMPARE(rules.announcements().at(rules.announcements().size() - 2), rules.praise());
    QCOMPARE(rules.ring(), std::nullopt);
    // PRENDI for the next place is visible right after the drop, with no wait for the praise
    // timer.
    QVERIFY(rules.pickUpVisible(place + 1));
}

// POSA where no container stands stays silent, as in the usual game.
void TestLearning::aDropBesideEveryContainerSaysNothing()
{
    GameRules rules = learning();
    pickUp(rules, 0);
    const qsizetype said = rules.announcements().size();
    // The test assumes no container stands on cells 0, 55 or 99 on the usual board. Each POSA
    // there must add no announcement and leave the item carried.
    for (const int cell : {0, 55, 99}) {
        walkTo(rules, cell);
        rules.clickDrop(0);
    }
    QCOMPARE(rules.announcements().size(), said);
    QVERIFY(!rules.lessonShown());
    QCOMPARE(rules.stage(), Stage::Carry);
}

void TestLearning::carryingTooLongMarksOnce()
{
    GameRules rules = learning();
    // This press only reveals the item, so the hint timer stays off; it runs only while an item is
    // carried.
    rules.clickPickUp(0);
    QVERIFY(!rules.timerEnabled(Timer::Hint));   // only while carrying
    walkTo(rules, rules.itemCell(0));
    rules.clickPickUp(0);
    QVERIFY(rules.timerEnabled(Timer::Hint));
    // One hint tick rings the item's right container (the Composter for place 0) and turns the
    // timer off, so the mark is made only once.
    rules.tick(Timer::Hint);
    QCOMPARE(rules.ring(), ContainerId::Composter);
    QVERIFY(!rules.timerEnabled(Timer::Hint));
    dropRight(rules, 0);
    QCOMPARE(rules.ring(), std::nullopt);
    // A ring from the hint counts as help in the recap even though the drop itself was right.
    QVERIFY(rules.recap().helped[0]);

    // Play goes on after a time-out: an item carried across it gets its hint all the same.
    GameRules late = learning(60);
    pickUp(late, 0);
    // Counts the countdown down to zero while the item is still carried; the hint timer must
    // survive the end message.
    while (late.secondsLeft() > 0)
        late.tick(Timer::Countdown);
    QVERIFY(late.endMessageShown());
    QVERIFY(late.timerEnabled(Timer::Hint));
    late.tick(Timer::Hint);
    QCOMPARE(late.ring(), ContainerId::Composter);
}

// A game with three items helped: one wrong drop, two wrong drops (and the ring), the ring of
// an item carried too long.
void TestLearning::recapAfterAGameWithMistakes()
{
    GameRules rules = learning();
    // Mistakes at places 0, 2 and 5, and 37 countdown ticks at place 10. Every other place is
    // dropped right at once.
    for (int place = 0; place < kStepCount; ++place) {
        pickUp(rules, place);
        if (place == 0)
            dropAt(rules, place, ContainerId::GlassBank);
        if (place == 2) {
            dropAt(rules, place, ContainerId::GlassBank);
            dropAt(rules, place, ContainerId::GlassBank);
        }
        if (place == 5)
            rules.tick(Timer::Hint);
        if (place == 10) {
            // Each countdown tick adds one second to the recap, so 37 ticks give recap.seconds ==
            // 37.
            for (int s = 0; s < 37; ++s)
                rules.tick(Timer::Countdown);
        }
        dropRight(rules, place);
    }
    QCOMPARE(rules.stage(), Stage::Finished);
    const GameRules::Recap recap = rules.recap();
    // Three places were helped (0 and 2 by wrong drops, 5 by the hint), so 24 - 3 = 21 were right
    // the first time.
    QCOMPARE(recap.rightFirstTime, 21);
    QCOMPARE(recap.seconds, 37);
    std::array<bool, kStepCount> helped{};
    helped[0] = helped[2] = helped[5] = true;
    QCOMPARE(recap.helped, helped);
    // recap.places lists, per container, the places whose items went there, in game order. Summed
    // over all containers they must cover every step exactly once.
    QCOMPARE(recap.places[std::size_t(ContainerId::Bin)], (std::vector<int>{2, 5, 6, 11, 15}));
    QCOMPARE(recap.places[std::size_t(ContainerId::GlassBank)], (std::vector<int>{1, 16}));
    int total = 0;
    for (const auto& places : recap.places)
        total += int(places.size());
    QCOMPARE(total, kStepCount);

    // It opens by itself, with RICOMINCIA beside ESCI, and is said.
    QVERIFY(rules.recapOpen());
    QVERIFY(rules.exitButtonShown());
    QVERIFY(rules.restartButtonShown());
    const QString text = rules.recapText();
    QVERIFY(text.startsWith(u"RIEPILOGO. GIUSTI AL PRIMO COLPO: 21 SU 24. TEMPO: 37 SECONDI."_s));
    // In the Bin list only places 2 and 5 carry "(CON AIUTO)", the two helped items that went
    // there. The banana, also helped, shows it in the composter list.
    QVERIFY2(text.contains(u"NELLA PATTUMIERA: UN CALICE DI CRISTALLO ROTTO (CON AIUTO), UN PEZZO DI CARTA SPORCO E "
                           "UNTO (CON AIUTO), UN PIATTO ROTTO, UN VASO ROTTO DI TERRACOTTA, UN PIATTO DI CERAMICA."_s),
             qPrintable(text));
    QVERIFY(text.contains(u"NEL COMPOSTER: UNA BUCCIA DI BANANA (CON AIUTO), DEI RAMETTI SECCHI,"_s));
    // At the end the last announcement is the whole recap text, after the praise and reason of the
    // last drop.
    QCOMPARE(rules.announcements().last(), text);
    rules.closeRecap();
    QVERIFY(!rules.recapOpen());
    // Closing the recap shows the RIEPILOGO button so it can be opened again.
    QVERIFY(rules.recapButtonShown());
}

// After a time-out the usual ending comes, with a button for the recap of the game so far;
// without a time limit the recap counts the seconds played.
void TestLearning::recapAfterATimeOut()
{
    GameRules rules = learning(60);
    pickUp(rules, 0);
    dropRight(rules, 0);
    pickUp(rules, 1);
    // Sixty ticks use up a 60-second limit while place 1 is carried. The recap must then wait for
    // its button instead of opening by itself.
    for (int s = 0; s < 60; ++s)
        rules.tick(Timer::Countdown);
    QVERIFY(rules.endMessageShown());
    QVERIFY(!rules.recapOpen());
    QVERIFY(rules.recapButtonShown());
    rules.openRecap();
    QVERIFY(rules.recapOpen());
    // Only place 0 was dropped, with no mistake, so 1 of 24 was right the first time; all 60
    // seconds were used.
    QCOMPARE(rules.recapScore(), u"RIEPILOGO. GIUSTI AL PRIMO COLPO: 1 SU 24. TEMPO: 60 SECONDI."_s);

    // PRENDI pressed away from the first item starts the countdown afresh; the seconds used
    // before it still count.
    GameRules again = learning(60);
    again.clickPickUp(0);
    for (int s = 0; s < 60; ++s)
        again.tick(Timer::Countdown);
    // The marker never moved, so this second press is not on the item's cell.
    again.clickPickUp(0);
    QCOMPARE(again.secondsLeft(), 60);
    for (int s = 0; s < 5; ++s)
        again.tick(Timer::Countdown);
    // 60 seconds before the restart plus 5 after give 65: the restart resets secondsLeft but not
    // the recap's count.
    QCOMPARE(again.recap().seconds, 65);

    GameRules untimed = learning(std::nullopt);
    untimed.clickPickUp(0);
    // Without a limit the Played timer counts the time instead; one tick is one second, so 75
    // ticks give 75.
    QVERIFY(untimed.timerEnabled(Timer::Played));
    for (int s = 0; s < 75; ++s)
        untimed.tick(Timer::Played);
    QCOMPARE(untimed.recap().seconds, 75);
}

void TestLearning::rulesTextsFollowTheMode()
{
    // GameRules() is the usual mode, whose rules text keeps the "nothing happens" sentence that
    // learning mode replaces.
    const QString usual = GameRules().rulesText();
    QVERIFY(usual.contains(str(gametext::kRulesNothingHappens)));
    const QString learn = learning().rulesText();
    QVERIFY(!learn.contains(u"non accade nulla"_s));
    QVERIFY(learn.contains(u"un messaggio ti dice"_s));
    QVERIFY(learn.contains(u"riepilogo"_s));
}

// docs/teaching.md gives each text with its source: none of the program's may be missing.
void TestLearning::everyTextIsInTheTeachersTable()
{
    // TEACHING_DOC is a path given at build time. The file must open, or every text below would
    // count as missing.
    QFile doc(QStringLiteral(TEACHING_DOC));
    QVERIFY(doc.open(QIODevice::ReadOnly));
    const QString table = QString::fromUtf8(doc.readAll());
    QStringList texts;
    for (const ContainerLesson& c : kContainerLessons)
        texts << str(c.here);
    for (const StepLesson& l : kStepLessons)
        texts << str(l.reason) << str(l.subject) + u' ' + str(containerLesson(l.learnContainer).where) + u'.';
    for (const QString& text : texts)
        QVERIFY2(table.contains(u"| "_s + text + u" |"_s), qPrintable(text));
}

void TestLearning::boardsDrawnFromSeeds()
{
    QSet<QByteArray> seen;
    // Seeds 0 to 2999; each board is drawn twice to show the draw depends only on the seed.
    for (std::uint32_t seed = 0; seed < 3000; ++seed) {
        const Arrangement a = Arrangement::drawn(seed);
        QCOMPARE(Arrangement::drawn(seed), a);   // the same seed, the same board
        // The board's raw bytes go into a set; 3000 distinct entries at the end means no two seeds
        // gave the same board.
        seen.insert(QByteArray(reinterpret_cast<const char*>(&a), sizeof a));
        // a.row must hold kStepCount distinct values, so the steps are reordered without repeats.
        QSet<int> rows(a.row.begin(), a.row.end());
        QCOMPARE(rows.size(), kStepCount);
        QSet<int> containers;
        for (std::size_t c = 0; c < kContainers.size(); ++c) {
            const int cell = a.containerCell[c];
            QVERIFY(cell >= 0 && cell < kCellCount);
            // Containers stand on the board's edge, never on the marker's start cell or on their
            // usual picture cell.
            QVERIFY(onEdge(cell));
            QVERIFY(cell != kSmileStartCell);
            QVERIFY(cell != kContainers[c].picture.cell);
            // Each pair is checked once (d < c): no two containers share or touch a cell.
            for (std::size_t d = 0; d < c; ++d)
                QVERIFY2(!touching(cell, a.containerCell[d]) && cell != a.containerCell[d], qPrintable(QString::number(seed)));
            containers.insert(cell);
        }
        QSet<int> items;
        for (std::size_t i = 0; i < kItems.size(); ++i) {
            const int cell = a.itemCell[i];
            QVERIFY(cell >= 0 && cell < kCellCount);
            // Items avoid every container, the start cell and their own usual cell. The size check
            // below then proves no two items share a cell.
            QVERIFY(!containers.contains(cell));
            QVERIFY(cell != kSmileStartCell);
            QVERIFY(cell != kItems[i].cell);
            items.insert(cell);
        }
        QCOMPARE(items.size(), int(kItems.size()));
    }
    QCOMPARE(seen.size(), 3000);   // different seeds, different boards
    // Seed 7 must give a step order other than the usual one.
    QVERIFY(Arrangement::drawn(7).row != Arrangement::usual().row);
}

// A whole shuffled game: every container from the start, one item at a time on its new cell.
void TestLearning::aShuffledGamePlaysThrough()
{
    // Shuffling without learning, on the board drawn from seed 4242. Unlike the usual game, every
    // container is shown from the start.
    GameRules rules([] { return 0; }, kDesignTimeLimit, GameMode{.learn = false, .shuffle = true, .seed = 4242});
    QCOMPARE(rules.arrangement(), Arrangement::drawn(4242));
    for (std::size_t c = 0; c < kContainers.size(); ++c)
        QVERIFY(rules.containerShown(ContainerId(c)));
    for (int place = 0; place < kStepCount; ++place) {
        rules.clickPickUp(place);
        for (std::size_t c = 0; c < kContainers.size(); ++c)
            QVERIFY(rules.containerShown(ContainerId(c)));
        // After the revealing press exactly one item is shown, the one this place's step asks for.
        int shown = 0;
        for (std::size_t i = 0; i < kItems.size(); ++i)
            shown += rules.itemShown(ItemId(i));
        QCOMPARE(shown, 1);
        QVERIFY(rules.itemShown(rules.stepAt(place).item));
        walkTo(rules, rules.itemCell(place));
        rules.clickPickUp(place);
        // After the lift, the item text is the step's own, read through stepAt because the step
        // order is shuffled.
        QCOMPARE(rules.itemText(), str(rules.stepAt(place).itemText));
        // Without --impara a wrong container stays silent.
        const ContainerId other = rules.containerOf(place) == ContainerId::Bin ? ContainerId::PaperBin : ContainerId::Bin;
        dropAt(rules, place, other);
        QVERIFY(!rules.lessonShown());
        QCOMPARE(rules.stage(), Stage::Carry);
        dropRight(rules, place);
    }
    QCOMPARE(rules.stage(), Stage::Finished);
    QVERIFY(rules.recapOpen());
    // All 24 count as right the first time: without learning, the silent wrong drop marks nothing.
    QCOMPARE(rules.recap().rightFirstTime, kStepCount);
}

// A child pressing anything in any order, the timers ticking in between, in each mode and on
// many boards: after every event what shows agrees with what the game has been so far.
void TestLearning::randomPlay_data()
{
    QTest::addColumn<bool>("learn");
    QTest::addColumn<bool>("shuffle");
    QTest::addColumn<TimeLimit>("limit");
    // Each mode alone and both together, once untimed (an empty TimeLimit) and once with a
    // 60-second limit.
    QTest::newRow("--impara") << true << false << TimeLimit(kDesignTimeLimit);
    QTest::newRow("--mescola") << false << true << TimeLimit(kDesignTimeLimit);
    QTest::newRow("--impara --mescola --tempo off") << true << true << TimeLimit();
    QTest::newRow("--impara --mescola --tempo 60") << true << true << TimeLimit(60);
}

void TestLearning::randomPlay()
{
    QFETCH(bool, learn);
    QFETCH(bool, shuffle);
    QFETCH(TimeLimit, limit);
    // A fixed seed makes every run fire the same events, so a failure can be replayed.
    std::mt19937 draw(20261214);
    int completed = 0;
    int recapsOpened = 0;
    int rings = 0;
    for (int game = 0; game < 60; ++game) {
        // When shuffling, the game index is the board's seed, giving 60 different boards. The
        // clock always returns 1.
        GameRules rules([] { return 1; }, limit, GameMode{learn, shuffle, shuffle ? std::optional<int>(game) : std::nullopt});
        // Wrong drops per place, so the ring can be expected from the second wrong drop at a place
        // onwards.
        std::array<int, kStepCount> wrong{};
        // A game stops after 4000 events, when it is finished, or at the end message after a
        // time-out.
        for (int event = 0; event < 4000 && rules.stage() != Stage::Finished && !rules.endMessageShown(); ++event) {
            const int place = rules.step();
            // Picks the kind of event from 0 to 9: 0–4 a move (half the events), 5–6 PRENDI, 7–8
            // POSA, 9 a timer tick.
            const int kind = int(draw() % 10);
            const qsizetype said = rules.announcements().size();
            const int before = rules.markerCell();
            if (kind < 5) {
                // Mostly towards where the game waits, sometimes astray.
                const int goal = rules.stage() == Stage::Carry && draw() % 3 ? rules.dropCell(place)
                    : rules.stage() == Stage::Seek && draw() % 3              ? rules.itemCell(place)
                                                                               : int(draw() % kCellCount);
                // One step towards the goal, rows before columns. Already on the goal it still
                // steps Right, so the marker keeps moving.
                const Direction d = rowOf(before) < rowOf(goal)         ? Direction::Up
                    : rowOf(before) > rowOf(goal)                       ? Direction::Down
                    : columnOf(before) < columnOf(goal)                 ? Direction::Left
                                                                        : Direction::Right;
                rules.move(d);
            } else if (kind < 7) {
                rules.clickPickUp(place);
            } else if (kind < 9) {
                const bool carrying = rules.stage() == Stage::Carry;
                const bool right = carrying && before == rules.dropCell(place);
                std::optional<ContainerId> here;
                // Finds the shown container on the marker's cell, if any. When several match, the
                // one with the highest id is kept.
                for (std::size_t c = 0; c < kContainers.size(); ++c)
                    if (rules.containerShown(ContainerId(c)) && rules.containerCell(ContainerId(c)) == before)
                        here = ContainerId(c);
                rules.clickDrop(place);
                // A wrong drop on a container in learning mode must add exactly one announcement,
                // opening with that container's "here" text. A wrong drop elsewhere, or outside
                // learning, adds none.
                if (carrying && !right && here && learn) {
                    ++wrong[std::size_t(place)];
                    QVERIFY(rules.lesson().startsWith(str(containerLesson(*here).here)));
                    QCOMPARE(rules.announcements().size(), said + 1);
                    if (wrong[std::size_t(place)] >= 2)
                        QCOMPARE(rules.ring(), rules.containerOf(place));
                } else if (carrying && !right) {
                    QCOMPARE(rules.announcements().size(), said);   // silent
                }
                // The reason comes from the lesson for arrangement().row[place], the step this
                // place maps to on a shuffled board. The last step is skipped because finishing
                // ends with the recap text instead.
                if (right && learn && place < kLastStep)
                    QCOMPARE(rules.announcements().last(), str(kStepLessons[std::size_t(rules.arrangement().row[std::size_t(place)])].reason));
            } else {
                const Timer timer = std::array{Timer::ItemText, Timer::Praise, Timer::Countdown, Timer::Hint,
                                               Timer::Played}[draw() % 5];
                rules.tick(timer);
            }
            // What shows, whatever happened.
            int items = 0;
            for (std::size_t i = 0; i < kItems.size(); ++i)
                items += rules.itemShown(ItemId(i));
            // At most one item is visible, and only while seeking.
            QVERIFY(items <= 1);
            if (items == 1)
                QCOMPARE(rules.stage(), Stage::Seek);
            for (std::size_t c = 0; c < kContainers.size(); ++c)
                QVERIFY(rules.containerShown(ContainerId(c)));
            // A ring appears only in learning mode, only while carrying, and always on the current
            // step's right container.
            if (rules.ring()) {
                QVERIFY(learn);
                QCOMPARE(rules.stage(), Stage::Carry);
                QCOMPARE(*rules.ring(), rules.containerOf(rules.step()));
                ++rings;
            }
            if (!learn)
                QVERIFY(!rules.lessonShown());
            const GameRules::Recap recap = rules.recap();
            int helped = 0;
            // Each step played so far is either right the first time or helped, never both; at the
            // finish that covers all kStepCount steps.
            for (int k = 0; k < (rules.stage() == Stage::Finished ? kStepCount : rules.step()); ++k)
                helped += recap.helped[std::size_t(k)];
            QCOMPARE(recap.rightFirstTime + helped, rules.stage() == Stage::Finished ? kStepCount : rules.step());
        }
        // A finished game opens its recap with RICOMINCIA. A timed-out game only offers the recap
        // button, and opening it announces the recap.
        if (rules.stage() == Stage::Finished) {
            ++completed;
            QVERIFY(rules.recapOpen());
            QVERIFY(rules.restartButtonShown());
        } else if (rules.endMessageShown()) {
            QVERIFY(rules.recapButtonShown());
            rules.openRecap();
            QVERIFY(rules.recapOpen());
            QVERIFY(rules.announcements().last().startsWith(u"RIEPILOGO."_s));
            ++recapsOpened;
        }
    }
    qInfo("%d games completed, %d recaps after a time-out, %d events with a ring", completed, recapsOpened, rings);
    // At least one of the 60 games must finish, and learning games must have shown a ring at least
    // once, or the random play has tested nothing.
    QVERIFY(completed > 0);
    if (learn)
        QVERIFY(rings > 0);
}

void TestLearning::usualGameHasNoneOfIt()
{
    // Only the clock given, so the default time limit and mode apply: the usual board with no
    // learning and no shuffle.
    GameRules rules([] { return 0; });
    QCOMPARE(rules.arrangement(), Arrangement::usual());
    // In the usual game the Bin is not shown at the start; in the other modes every container is.
    QVERIFY(!rules.containerShown(ContainerId::Bin));
    pickUp(rules, 0);
    dropAt(rules, 0, ContainerId::GlassBank);
    dropAt(rules, 0, ContainerId::GlassBank);
    QVERIFY(!rules.lessonShown());
    QCOMPARE(rules.ring(), std::nullopt);
    QVERIFY(!rules.timerEnabled(Timer::Hint));
    // Opening the recap has no effect outside learning.
    rules.openRecap();
    QVERIFY(!rules.recapOpen());

    GameScreen screen([] { return 0; });
    for (const char* name : {gamelayout::kLessonLabel, gamelayout::kRecapPanel, gamelayout::kRecapButton,
                             gamelayout::kCloseRecap})
        QVERIFY(!screen.findChild<QWidget*>(str(name)));
    QVERIFY(!screen.findChild<QTimer*>(u"TimerAiuto"_s));
}

// The screen: the message beside the board, the ring around the right container, the recap
// over the board with its buttons reached by the keyboard.
void TestLearning::screenShowsLessonRingAndRecap()
{
    // Any Qt warning during the test fails it.
    fixture::failOnAnyWarning();
    GameScreen w([] { return 0; }, kDesignTimeLimit, GameMode{.learn = true, .shuffle = true, .seed = 17});
    w.resize(1100, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const GameRules& rules = GameScreenProbe::rules(w);
    // The screen's hint timer runs for 40000 ms, so a carried item is ringed after 40 seconds.
    QCOMPARE(w.findChild<QTimer*>(u"TimerAiuto"_s)->interval(), 40000);

    // Like walkTo, but through the on-screen arrow buttons, so the screen's wiring is tested too.
    auto arrowTo = [&](int target) {
        while (rowOf(rules.markerCell()) < rowOf(target))
            fixture::button(w, u"cmd_su"_s)->click();
        while (rowOf(rules.markerCell()) > rowOf(target))
            fixture::button(w, u"cmd_giu"_s)->click();
        while (columnOf(rules.markerCell()) < columnOf(target))
            fixture::button(w, u"cmd_sinistra"_s)->click();
        while (columnOf(rules.markerCell()) > columnOf(target))
            fixture::button(w, u"cmd_destra"_s)->click();
    };
    auto step = [&](int place, bool mistakes) {
        const Step& s = kSteps[std::size_t(place)];
        fixture::button(w, str(s.pickUpButton))->click();
        // The item's picture stands on its new cell.
        const QWidget* picture = fixture::widget(w, str(item(rules.stepAt(place).item).name));
        QVERIFY(picture->isVisible());
        // The item's picture must lie inside the widget of its new cell on the shuffled board.
        QVERIFY(w.control(u"Shape1(%1)"_s.arg(rules.itemCell(place)))->geometry().contains(picture->geometry()));
        arrowTo(rules.itemCell(place));
        fixture::button(w, str(s.pickUpButton))->click();
        // Two wrong drops at a container other than the right one must show the lesson label and
        // exactly one ring, the one around the right container, enclosing its picture.
        if (mistakes) {
            const ContainerId other = rules.containerOf(place) == ContainerId::Bin ? ContainerId::PaperBin : ContainerId::Bin;
            arrowTo(rules.containerCell(other));
            fixture::button(w, str(s.dropButton))->click();
            fixture::button(w, str(s.dropButton))->click();
            QVERIFY(fixture::label(w, str(gamelayout::kLessonLabel))->isVisible());
            QVERIFY(fixture::label(w, str(gamelayout::kLessonLabel))->text().startsWith(u"QUI VA"_s));
            const int right = int(rules.containerOf(place));
            const QWidget* ring = fixture::widget(w, u"img_cerchio(%1)"_s.arg(right));
            QVERIFY(ring->isVisible());
            const QWidget* container = fixture::widget(w, str(kContainers[std::size_t(right)].picture.name));
            QVERIFY(ring->geometry().contains(container->geometry()));
            for (std::size_t c = 0; c < kContainers.size(); ++c)
                QCOMPARE(fixture::widget(w, u"img_cerchio(%1)"_s.arg(c))->isVisible(), int(c) == right);
        }
        arrowTo(rules.dropCell(place));
        fixture::button(w, str(s.dropButton))->click();
        // After the right drop the label shows the lesson for arrangement().row[place], the step's
        // lesson on the shuffled board.
        QCOMPARE(fixture::label(w, str(gamelayout::kLessonLabel))->text(),
                 str(kStepLessons[std::size_t(rules.arrangement().row[std::size_t(place)])].reason));
    };
    for (int place = 0; place < kStepCount; ++place)
        step(place, place == 3);

    DesignLabel* panel = fixture::label(w, str(gamelayout::kRecapPanel));
    QVERIFY(panel->isVisible());
    // The visible panel shows only the score line, while its accessible description carries the
    // whole recap text.
    QCOMPARE(panel->text(), u"RIEPILOGO. GIUSTI AL PRIMO COLPO: 23 SU 24. TEMPO: 0 SECONDI."_s);
    QCOMPARE(panel->accessibleDescription(), rules.recapText());
    for (const char* name : {"cmd_fine", "cmd_ricomincia", "cmd_chiudi_riepilogo"})
        QVERIFY2(fixture::widget(w, str(name))->isVisible(), name);
    // While the recap is open its own RIEPILOGO button is hidden.
    QVERIFY(!fixture::widget(w, u"cmd_riepilogo"_s)->isVisible());

    // The keyboard reaches the recap's buttons; CHIUDI closes it and RIEPILOGO opens it again.
    QSet<QString> reached;
    // Sixteen Tabs from wherever the focus is; the object name of each focused widget is recorded.
    for (int i = 0; i < 16; ++i) {
        reached.insert(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Tab);
    }
    QVERIFY2(reached.contains(u"cmd_chiudi_riepilogo"_s) && reached.contains(u"cmd_ricomincia"_s),
             qPrintable(QStringList(reached.values()).join(u' ')));
    fixture::button(w, u"cmd_chiudi_riepilogo"_s)->setFocus();
    // Space on CHIUDI closes the panel and moves the focus to the RIEPILOGO button, so the
    // keyboard can reopen it at once.
    QTest::keyClick(fixture::button(w, u"cmd_chiudi_riepilogo"_s), Qt::Key_Space);
    QVERIFY(!panel->isVisible());
    QVERIFY(fixture::widget(w, u"cmd_riepilogo"_s)->isVisible());
    QCOMPARE(QApplication::focusWidget(), fixture::widget(w, u"cmd_riepilogo"_s));
    QTest::keyClick(fixture::button(w, u"cmd_riepilogo"_s), Qt::Key_Space);
    QVERIFY(panel->isVisible());
}

QTEST_MAIN(TestLearning)
#include "tst_learning.moc"
