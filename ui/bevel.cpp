// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/bevel.h"

#include <QPainter>

namespace {

// Top and left edges in `light`, bottom and right in `dark`, one pixel wide.
void edge(QPainter& p, const QRect& r, const QColor& light, const QColor& dark)
{
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), light);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), light);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
}

} // namespace

void drawRaisedBevel(QPainter& p, const QRect& r)
{
    edge(p, r, QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x00));
    edge(p, r.adjusted(1, 1, -1, -1), QColor(0xE8, 0xE8, 0xE8), QColor(0x80, 0x80, 0x80));
}

void drawSunkenBevel(QPainter& p, const QRect& r)
{
    edge(p, r, QColor(0x80, 0x80, 0x80), QColor(0xFF, 0xFF, 0xFF));
    edge(p, r.adjusted(1, 1, -1, -1), QColor(0x40, 0x40, 0x40), QColor(0xD4, 0xD0, 0xC8));
}
