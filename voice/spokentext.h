// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// When a text of a screen is said aloud.
enum class SpokenWhen {
    Shown,     // the control appears, also as its screen opens with it in sight
    Clicked,   // the child clicks where the control lies
};

// A text a screen says: the captions of its labels, read where the screen writes them.
struct SpokenText {
    SpokenWhen when;
    std::array<const char*, 4> controls;   // any one of them; the rest are nullptr
    std::array<const char*, 2> labels;     // whose captions are said, in order; nullptr past the last
};
