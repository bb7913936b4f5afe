// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/arrangement.h"

#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

Arrangement Arrangement::usual()
{
    Arrangement a;
    for (int s = 0; s < kStepCount; ++s)
        a.row[std::size_t(s)] = s;
    for (std::size_t i = 0; i < kItems.size(); ++i)
        a.itemCell[i] = kItems[i].cell;
    for (std::size_t c = 0; c < kContainers.size(); ++c)
        a.containerCell[c] = kContainers[c].picture.cell;
    return a;
}

namespace {

// The draws are written out rather than left to the library's distributions, whose results
// differ between libraries: a seed must give a class the same board on every computer.
class Draw {
public:
    explicit Draw(std::uint32_t seed) : m_generator(seed) {}
    int below(int n) { return int(m_generator() % std::uint32_t(n)); }
    template <class T> void shuffle(std::vector<T>& v)
    {
        for (int i = int(v.size()) - 1; i > 0; --i)
            std::swap(v[std::size_t(i)], v[std::size_t(below(i + 1))]);
    }

private:
    std::mt19937 m_generator;
};

} // namespace

Arrangement Arrangement::drawn(std::uint32_t seed)
{
    Draw draw(seed);
    Arrangement a;

    std::vector<int> rows(kStepCount);
    for (int s = 0; s < kStepCount; ++s)
        rows[std::size_t(s)] = s;
    draw.shuffle(rows);
    std::ranges::copy(rows, a.row.begin());

    // The containers: edge cells in a drawn order, each taken unless it touches one taken
    // before. Each one taken rules out at most four of the 35 cells, so eight always fit.
    std::vector<int> edge;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (onEdge(cell) && cell != kSmileStartCell)
            edge.push_back(cell);
    }
    draw.shuffle(edge);
    std::vector<int> taken;
    for (const int cell : edge) {
        if (taken.size() == kContainers.size())
            break;
        // Container number taken.size() comes next: never on its own usual cell.
        if (cell != kContainers[taken.size()].picture.cell
            && std::ranges::none_of(taken, [cell](int t) { return touching(t, cell); }))
            taken.push_back(cell);
    }
    Q_ASSERT(taken.size() == kContainers.size());
    std::ranges::copy(taken, a.containerCell.begin());

    // The items: every free cell but the smile's, each item on another cell than in the
    // usual game.
    std::vector<int> free;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (cell != kSmileStartCell && std::ranges::find(taken, cell) == taken.end())
            free.push_back(cell);
    }
    draw.shuffle(free);
    std::size_t next = 0;
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        if (free[next] == kItems[i].cell)
            std::swap(free[next], free[next + 1]);
        a.itemCell[i] = free[next++];
    }
    return a;
}

std::uint32_t clockSeed()
{
    const auto reading = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{std::uint32_t(reading), std::uint32_t(std::uint64_t(reading) >> 32)};
    std::uint32_t seed = 0;
    seq.generate(&seed, &seed + 1);
    return seed;
}
