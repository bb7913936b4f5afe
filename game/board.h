// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// Cells of the 10 x 10 board: cell = 10 * column + row, the column counted from the
// right edge (0 = rightmost) and the row from the bottom (0 = bottom row).
inline constexpr int kBoardSide = 10;
inline constexpr int kCellCount = kBoardSide * kBoardSide;

constexpr int columnOf(int cell) { return cell / kBoardSide; }
constexpr int rowOf(int cell) { return cell % kBoardSide; }

// As a child counts them, from 1: rows from the top, columns from the left.
constexpr int rowFromTop(int cell) { return kBoardSide - rowOf(cell); }
constexpr int columnFromLeft(int cell) { return kBoardSide - columnOf(cell); }

enum class Direction { Up, Down, Left, Right };

struct MoveRule {
    Direction direction;
    const char* button;       // the arrow button that makes this move
    int delta;                // change of the cell index
    bool (*blocks)(int cell); // the board's edge in this direction
};

inline constexpr std::array<MoveRule, 4> kMoveRules{{
    {Direction::Up, "cmd_su", +1, [](int cell) { return rowOf(cell) == kBoardSide - 1; }},
    {Direction::Down, "cmd_giu", -1, [](int cell) { return rowOf(cell) == 0; }},
    {Direction::Left, "cmd_sinistra", +kBoardSide, [](int cell) { return columnOf(cell) == kBoardSide - 1; }},
    {Direction::Right, "cmd_destra", -kBoardSide, [](int cell) { return columnOf(cell) == 0; }},
}};

constexpr const MoveRule& moveRule(Direction direction)
{
    return kMoveRules[static_cast<std::size_t>(direction)];
}

// The cell after a move; a move against the edge keeps the cell.
constexpr int moved(int cell, Direction direction)
{
    const MoveRule& rule = moveRule(direction);
    return rule.blocks(cell) ? cell : cell + rule.delta;
}
