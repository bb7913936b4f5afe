// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The classic 3-D edges, two pixels wide, drawn inside a rectangle.
void drawRaisedBevel(QPainter& painter, const QRect& rect);
void drawSunkenBevel(QPainter& painter, const QRect& rect);
inline constexpr int kBevelWidth = 2;
