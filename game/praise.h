// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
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

// The seed of a draw made at a clock reading: readings that differ in a few low bits give
// seeds far apart, so draws made moments apart are not alike.
std::uint64_t praiseSeed(std::uint64_t clockReading);

// A praise drawn from a generator seeded afresh from the clock, on every call rather than
// once per run.
template <class Clock = std::chrono::high_resolution_clock>
int drawPraise()
{
    const auto reading = Clock::now().time_since_epoch().count();
    std::mt19937_64 generator(praiseSeed(static_cast<std::uint64_t>(reading)));
    return drawPraiseWith(generator);
}
