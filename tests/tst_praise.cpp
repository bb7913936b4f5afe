// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The random choice among the four praises.
#include "game/gamerules.h"
#include "game/gametexts.h"
#include "game/praise.h"
#include "rulesfixture.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>

namespace {

// A generator stuck at its largest value: the worst case for rounding r up to 1.
template <class Int> struct StuckAtMax {
    using result_type = Int;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type(0); }
    result_type operator()() { return max(); }
};

// A clock the test sets: each reading is the time it was last given, and readings are counted.
struct SetClock {
    using rep = std::int64_t;
    using period = std::nano;
    using duration = std::chrono::duration<rep, period>;
    using time_point = std::chrono::time_point<SetClock>;
    static constexpr bool is_steady = false;

    static inline rep time = 0;
    static inline int readings = 0;
    static time_point now()
    {
        ++readings;
        return time_point(duration(time));
    }
};

// How often each praise came up; each within four binomial standard deviations of a quarter.
void expectUniform(const std::array<int, 4>& counts)
{
    const int draws = std::accumulate(counts.begin(), counts.end(), 0);
    const double sigma = std::sqrt(draws * 0.25 * 0.75);
    for (int count : counts)
        QVERIFY2(std::abs(count - draws / 4.0) <= 4 * sigma, qPrintable(QString::number(count)));
}

} // namespace

class TestPraise : public QObject {
    Q_OBJECT
private slots:
    void indexFromR_data();
    void indexFromR();
    void largestValueStillGivesAPraise();
    void praisesAreUniform();
    void seededFromTheClockOnEveryDraw_data();
    void seededFromTheClockOnEveryDraw();
    void drawsMomentsApartAreUniform();
    void eachRightDropShowsThePraiseDrawn_data();
    void eachRightDropShowsThePraiseDrawn();
    void praisesSpreadOverManyGames();
};

void TestPraise::indexFromR_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("just under a quarter") << std::nextafter(0.25f, 0.0f) << 0;
    QTest::newRow("a quarter") << 0.25f << 1;
    QTest::newRow("a half") << 0.5f << 2;
    QTest::newRow("three quarters") << 0.75f << 3;
    QTest::newRow("just under 1") << std::nextafter(1.0f, 0.0f) << 3;
    QTest::newRow("exactly 1, as some generators give") << 1.0f << 3;
}

void TestPraise::indexFromR()
{
    QFETCH(float, r);
    QFETCH(int, expected);
    QCOMPARE(praiseIndex(r), expected);
}

void TestPraise::largestValueStillGivesAPraise()
{
    StuckAtMax<std::uint32_t> narrow;
    StuckAtMax<std::uint64_t> wide;
    QCOMPARE(drawPraiseWith(narrow), 3);
    QCOMPARE(drawPraiseWith(wide), 3);
}

// 4,000 draws from one seeded generator, the same in every run: each praise comes up about
// as often as the others.
void TestPraise::praisesAreUniform()
{
    std::mt19937_64 generator(20240611);
    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i) {
        const int x = drawPraiseWith(generator);
        QVERIFY(x >= 0 && x <= 3);
        ++counts[std::size_t(x)];
    }
    expectUniform(counts);
}

// Each draw reads the clock once and is seeded by that reading alone: at one and the same
// time every draw gives the same praise, where a generator seeded once would go on.
void TestPraise::seededFromTheClockOnEveryDraw_data()
{
    QTest::addColumn<qint64>("time");
    QTest::newRow("the clock's start") << qint64(0);
    QTest::newRow("a moment in 2026") << qint64(1'780'000'000'123'456'789);
    QTest::newRow("a nanosecond later") << qint64(1'780'000'000'123'456'790);
}

void TestPraise::seededFromTheClockOnEveryDraw()
{
    QFETCH(qint64, time);
    SetClock::time = time;
    SetClock::readings = 0;
    const int first = drawPraise<SetClock>();
    for (int i = 1; i < 20; ++i)
        QCOMPARE(drawPraise<SetClock>(), first);
    QCOMPARE(SetClock::readings, 20);
}

// Draws a nanosecond apart, as close as two drops can come, spread evenly over the praises.
void TestPraise::drawsMomentsApartAreUniform()
{
    std::array<int, 4> counts{};
    SetClock::time = 1'780'000'000'000'000'000;
    for (int i = 0; i < 4000; ++i, ++SetClock::time)
        ++counts[std::size_t(drawPraise<SetClock>())];
    expectUniform(counts);
}

// Plays a whole game, calling `dropped` after each right drop.
template <class AfterDrop> void playWholeGame(GameRules& rules, AfterDrop dropped)
{
    for (int k = 0; k < kStepCount; ++k) {
        rules.clickPickUp(k);
        rulesfixture::walkTo(rules, rulesfixture::modelStep(k).pickUpCell);
        rules.clickPickUp(k);
        rulesfixture::walkTo(rules, rulesfixture::modelStep(k).dropCell);
        rules.clickDrop(k);
        dropped();
    }
}

// The rules draw once per right drop, through the hook they were given, and show the praise
// of that draw: each draw has its own praise.
void TestPraise::eachRightDropShowsThePraiseDrawn_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::newRow("always the first") << QList<int>{0};
    QTest::newRow("always the last") << QList<int>{3};
    QTest::newRow("in turn") << QList<int>{0, 1, 2, 3};
    QTest::newRow("backwards, one twice") << QList<int>{3, 2, 2, 1, 0};
}

void TestPraise::eachRightDropShowsThePraiseDrawn()
{
    QFETCH(QList<int>, draws);
    int made = 0;
    GameRules rules([&] { return draws.at(made++ % draws.size()); });
    int drops = 0;
    playWholeGame(rules, [&] {
        ++drops;
        QVERIFY(rules.praiseShown());
        QCOMPARE(made, drops);
        QCOMPARE(rules.praise(), QString::fromUtf8(gametext::kPraises.at(std::size_t(draws.at((drops - 1) % draws.size())))));
    });
    QCOMPARE(drops, kStepCount);
    QCOMPARE(rules.stage(), GameRules::Stage::Finished);
}

// Drawn from a seeded generator, as the program draws from the clock, the praises of 40 games
// come up about equally often: the rules neither favour one nor leave one out.
void TestPraise::praisesSpreadOverManyGames()
{
    std::mt19937_64 generator(20240611);
    std::array<int, 4> counts{};
    for (int game = 0; game < 40; ++game) {
        GameRules rules([&] { return drawPraiseWith(generator); });
        playWholeGame(rules, [&] {
            const auto shown = std::find_if(gametext::kPraises.begin(), gametext::kPraises.end(),
                                            [&](const char* praise) { return rules.praise() == QString::fromUtf8(praise); });
            QVERIFY2(shown != gametext::kPraises.end(), qPrintable(rules.praise()));
            ++counts[std::size_t(shown - gametext::kPraises.begin())];
        });
    }
    QCOMPARE(std::accumulate(counts.begin(), counts.end(), 0), 40 * kStepCount);
    expectUniform(counts);
}

QTEST_GUILESS_MAIN(TestPraise)
#include "tst_praise.moc"
