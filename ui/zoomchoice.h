// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The factors of the design's own size a user can ask for. Below half size the captions can
// no longer be read.
inline constexpr double kSmallestZoom = 0.5;
inline constexpr double kLargestZoom = 4;

// The zoom asked for: a factor of the design's own size, or as large as the screen allows ("fit").
struct ZoomChoice {
    bool fit = false;
    double factor = 1.0;   // when not fit
    friend bool operator==(const ZoomChoice&, const ZoomChoice&) = default;
};
