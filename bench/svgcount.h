// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// SVG rendering in this process since it started (see svgcount.cpp).
struct SvgStats {
    long renderers = 0;         // renderers constructed
    long renders = 0;           // whole pictures rendered
    long distinctRenders = 0;   // different (picture, device size) pairs among them
};
SvgStats svgStats();

// "picture @ WxH xN" for every pair rendered more than once.
QStringList svgRepeatedRenders();
