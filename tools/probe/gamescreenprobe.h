// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/gamescreen.h"

// Reads the rules a game screen shows, for the tests, the bench and the screenshot tool:
// where the marker stands, how far the script and the countdown have got.
class GameScreenProbe {
public:
    static const GameRules& rules(const GameScreen& screen) { return screen.m_rules; }
};
