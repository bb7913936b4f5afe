// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/board.h"
#include "game/steptable.h"

#include <array>
#include <cstdint>
#include <optional>

// How a game is played beyond the usual: with teaching feedback (--impara), on a board
// arranged afresh (--mescola), from a given seed (--seme).
struct GameMode {
    bool learn = false;
    bool shuffle = false;
    std::optional<int> seed;   // set only with shuffle
    bool usual() const { return !learn && !shuffle; }
    friend bool operator==(const GameMode&, const GameMode&) = default;
};

inline constexpr int kLargestSeed = 999999;
// The marker's cell when a game starts.
inline constexpr int kSmileStartCell = 0;

// Where the things of one game lie: which row of the script each place of the game plays,
// where each item shows (the plate's one picture serves two rows on one cell), where each
// container stands.
struct Arrangement {
    std::array<int, kStepCount> row{};
    std::array<int, kItems.size()> itemCell{};
    std::array<int, kContainers.size()> containerCell{};

    // The board as the script draws it.
    static Arrangement usual();
    // A board drawn from a seed: the rows in a new order, every item and container on a new
    // cell, the containers along the edge, none beside another, nothing on the smile's start
    // cell and no item on a container's cell. The same seed draws the same board.
    static Arrangement drawn(std::uint32_t seed);
    friend bool operator==(const Arrangement&, const Arrangement&) = default;
};

// A seed read from the clock, for a game with no seed given.
std::uint32_t clockSeed();

constexpr bool onEdge(int cell)
{
    return rowOf(cell) == 0 || rowOf(cell) == kBoardSide - 1 || columnOf(cell) == 0 || columnOf(cell) == kBoardSide - 1;
}
// Two cells side by side, also corner to corner.
constexpr bool touching(int a, int b)
{
    const int dc = columnOf(a) - columnOf(b);
    const int dr = rowOf(a) - rowOf(b);
    return a != b && dc >= -1 && dc <= 1 && dr >= -1 && dr <= 1;
}
