// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The marker's moves on the 10 x 10 board, without a window.
#include "game/board.h"
#include "game/gamerules.h"

#include <QTest>

#include <algorithm>
#include <random>

Q_DECLARE_METATYPE(Direction)

namespace {

// Brings a fresh game's marker to `cell` through real moves (up first, then left).
void walkTo(GameRules& rules, int cell)
{
    for (int i = 0; i < cell % 10; ++i)
        rules.move(Direction::Up);
    for (int i = 0; i < cell / 10; ++i)
        rules.move(Direction::Left);
    QCOMPARE(rules.markerCell(), cell);
}

GameRules startedGame()
{
    GameRules rules([] { return 0; });
    rules.clickPickUp(0);   // VIA enables the arrows
    return rules;
}

} // namespace

class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void moveFromCell_data();
    void moveFromCell();
    void everyEdgeRefusesItsMove();
    void arrowsDoNothingBeforeVia();
    void repeatedMovesStopAtTheEdge_data();
    void repeatedMovesStopAtTheEdge();
    void randomWalkStaysOnTheBoard();
};

// One move from a start cell: the moves of the four buttons and the edges that block them.
void TestBoard::moveFromCell_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("expected");

    QTest::newRow("0 down refused") << 0 << Direction::Down << 0;
    QTest::newRow("0 right refused") << 0 << Direction::Right << 0;
    QTest::newRow("0 up") << 0 << Direction::Up << 1;
    QTest::newRow("0 left") << 0 << Direction::Left << 10;
    QTest::newRow("99 up refused") << 99 << Direction::Up << 99;
    QTest::newRow("99 left refused") << 99 << Direction::Left << 99;
    QTest::newRow("99 down") << 99 << Direction::Down << 98;
    QTest::newRow("99 right") << 99 << Direction::Right << 89;
    QTest::newRow("9 up refused") << 9 << Direction::Up << 9;
    QTest::newRow("9 right refused") << 9 << Direction::Right << 9;
    QTest::newRow("9 down") << 9 << Direction::Down << 8;
    QTest::newRow("90 left refused") << 90 << Direction::Left << 90;
    QTest::newRow("90 down refused") << 90 << Direction::Down << 90;
    QTest::newRow("90 up") << 90 << Direction::Up << 91;
    QTest::newRow("90 right") << 90 << Direction::Right << 80;
    QTest::newRow("85 left") << 85 << Direction::Left << 95;
    QTest::newRow("95 left refused") << 95 << Direction::Left << 95;
    QTest::newRow("55 up") << 55 << Direction::Up << 56;
    QTest::newRow("55 down") << 55 << Direction::Down << 54;
    QTest::newRow("55 left") << 55 << Direction::Left << 65;
    QTest::newRow("55 right") << 55 << Direction::Right << 45;
    QTest::newRow("19 up refused") << 19 << Direction::Up << 19;
    QTest::newRow("40 down refused") << 40 << Direction::Down << 40;
    QTest::newRow("4 right refused") << 4 << Direction::Right << 4;
    QTest::newRow("66 onto item cell 67") << 66 << Direction::Up << 67;
}

void TestBoard::moveFromCell()
{
    QFETCH(int, start);
    QFETCH(Direction, direction);
    QFETCH(int, expected);

    QCOMPARE(moved(start, direction), expected);
    GameRules rules = startedGame();
    walkTo(rules, start);
    rules.move(direction);
    QCOMPARE(rules.markerCell(), expected);
}

// Exactly the ten cells of an edge refuse the move towards it.
void TestBoard::everyEdgeRefusesItsMove()
{
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int row = cell % 10;
        const int column = cell / 10;
        QCOMPARE(moved(cell, Direction::Up), row == 9 ? cell : cell + 1);
        QCOMPARE(moved(cell, Direction::Down), row == 0 ? cell : cell - 1);
        QCOMPARE(moved(cell, Direction::Left), column == 9 ? cell : cell + 10);
        QCOMPARE(moved(cell, Direction::Right), column == 0 ? cell : cell - 10);
    }
}

void TestBoard::arrowsDoNothingBeforeVia()
{
    GameRules rules;
    QVERIFY(!rules.arrowsEnabled());
    for (Direction d : {Direction::Up, Direction::Left, Direction::Down, Direction::Right})
        rules.move(d);
    QCOMPARE(rules.markerCell(), 0);
}

void TestBoard::repeatedMovesStopAtTheEdge_data()
{
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("expected");
    QTest::newRow("nine ups reach 9") << Direction::Up << 9 << 9;
    QTest::newRow("a tenth up stays on 9") << Direction::Up << 10 << 9;
    QTest::newRow("twelve lefts stop on 90") << Direction::Left << 12 << 90;
}

void TestBoard::repeatedMovesStopAtTheEdge()
{
    QFETCH(Direction, direction);
    QFETCH(int, clicks);
    QFETCH(int, expected);
    GameRules rules = startedGame();
    for (int i = 0; i < clicks; ++i)
        rules.move(direction);
    QCOMPARE(rules.markerCell(), expected);
}

// Thousands of random moves by the rules follow the board as the child sees it: a row and
// a column, each from 0 to 9, that a move changes by one unless it would leave the board.
void TestBoard::randomWalkStaysOnTheBoard()
{
    GameRules rules = startedGame();
    int row = 0;
    int column = 0;
    std::mt19937 generator(20261212);
    std::uniform_int_distribution<int> pick(0, 3);
    for (int i = 0; i < 5000; ++i) {
        const auto d = static_cast<Direction>(pick(generator));
        rules.move(d);
        switch (d) {
        case Direction::Up: row = std::min(row + 1, 9); break;
        case Direction::Down: row = std::max(row - 1, 0); break;
        case Direction::Left: column = std::min(column + 1, 9); break;
        case Direction::Right: column = std::max(column - 1, 0); break;
        }
        QCOMPARE(rules.markerCell(), 10 * column + row);
    }
}

QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
