// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <limits>
#include <random>

// Which of the four praises to show, from a uniform r in [0, 1). Some generators can
// return exactly 1 once rounded to single precision, so the index is held to 0..3.
constexpr int praiseIndex(float r)
{
    return std::clamp(static_cast<int>(4.0f * r), 0, 3);
}

template <class UniformRandomBitGenerator>
int drawPraiseWith(UniformRandomBitGenerator& generator)
{
    const float r = std::generate_canonical<float, std::numeric_limits<float>::digits>(generator);
    return praiseIndex(r);
}

// A praise drawn from a generator seeded afresh from the high-resolution clock.
int drawPraise();
