// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

// Places and sizes are written in twips (1/1440 inch). At 96 dpi 15 twips make one
// device-independent pixel; on denser screens Qt's device pixel ratio scales from there.
inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return twips / kTwipsPerPixel; }

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr QRect pixels() const { return QRect(px(left), px(top), px(width), px(height)); }
    // Every place of the layouts lands on a whole pixel; a table that does not is a typo.
    constexpr bool onPixelGrid() const
    {
        return left % kTwipsPerPixel == 0 && top % kTwipsPerPixel == 0
            && width % kTwipsPerPixel == 0 && height % kTwipsPerPixel == 0;
    }
};
