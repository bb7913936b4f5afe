// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/bevel.h"

#include <QPainter>

namespace {

// Top and left edges in `light`, bottom and right in `dark`, `w` pixels wide; where they
// meet at the corners, the dark edge lies over the light one.
void edge(QPainter& p, const QRect& r, int w, const QColor& light, const QColor& dark)
{
    p.fillRect(QRect(r.left(), r.top(), r.width() - w, w), light);
    p.fillRect(QRect(r.left(), r.top(), w, r.height() - w), light);
    p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), dark);
    p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), dark);
}

} // namespace

void drawRaisedBevel(QPainter& p, const QRect& r, int w)
{
    edge(p, r, w, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00));
    edge(p, r.adjusted(w, w, -w, -w), w, QColor(0xE8, 0xE8, 0xE8), QColor(0x80, 0x80, 0x80));
}

void drawSunkenBevel(QPainter& p, const QRect& r, int w)
{
    edge(p, r, w, QColor(0x80, 0x80, 0x80), QColor(0xFF, 0xFF, 0xFF));
    edge(p, r.adjusted(w, w, -w, -w), w, QColor(0x40, 0x40, 0x40), QColor(0xD4, 0xD0, 0xC8));
}
