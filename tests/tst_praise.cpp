// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The random choice among the four praises.
#include "game/praise.h"

#include <QTest>

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// A generator stuck at its largest value: the worst case for rounding r up to 1.
template <class Int> struct StuckAtMax {
    using result_type = Int;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type(0); }
    result_type operator()() { return max(); }
};

} // namespace

class TestPraise : public QObject {
    Q_OBJECT
private slots:
    void indexFromR_data();
    void indexFromR();
    void largestValueStillGivesAPraise();
    void praisesAreUniform();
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

// 4,000 draws, each from a freshly seeded generator: every praise within four binomial
// standard deviations of 1,000.
void TestPraise::praisesAreUniform()
{
    std::array<int, 4> counts{};
    constexpr int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const int x = drawPraise();
        QVERIFY(x >= 0 && x <= 3);
        ++counts[std::size_t(x)];
    }
    const double sigma = std::sqrt(draws * 0.25 * 0.75);
    for (int count : counts)
        QVERIFY2(std::abs(count - draws / 4) <= 4 * sigma, qPrintable(QString::number(count)));
}

QTEST_GUILESS_MAIN(TestPraise)
#include "tst_praise.moc"
