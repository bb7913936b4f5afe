// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/gamerules.h"
#include "model/gamemodel.h"

#include <QTest>

// Drives GameRules the way a child would: along a shortest path of arrow moves.
namespace rulesfixture {

inline void walkTo(GameRules& rules, int target)
{
    while (rules.markerCell() % 10 < target % 10)
        rules.move(Direction::Up);
    while (rules.markerCell() % 10 > target % 10)
        rules.move(Direction::Down);
    while (rules.markerCell() / 10 < target / 10)
        rules.move(Direction::Left);
    while (rules.markerCell() / 10 > target / 10)
        rules.move(Direction::Right);
}

// A step of the script as the reference model holds it.
inline const gamemodel::StepRow& modelStep(int k) { return gamemodel::stepTable()[std::size_t(k)]; }

// Plays steps 0 .. step-1 completely, leaving the game in Next step (or Seek 0 for step 0).
inline void playUpTo(GameRules& rules, int step)
{
    for (int k = 0; k < step; ++k) {
        rules.clickPickUp(k);
        walkTo(rules, modelStep(k).pickUpCell);
        rules.clickPickUp(k);
        walkTo(rules, modelStep(k).dropCell);
        rules.clickDrop(k);
    }
}

} // namespace rulesfixture
