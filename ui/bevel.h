// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The classic 3-D edges drawn inside a rectangle: two lines, each `line` pixels wide (one at the
// design's size, kBevelWidth in all).
void drawRaisedBevel(QPainter& painter, const QRect& rect, int line = 1);
void drawSunkenBevel(QPainter& painter, const QRect& rect, int line = 1);
inline constexpr int kBevelWidth = 2;
