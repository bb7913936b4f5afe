// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

// How a teacher reads the game's texts aloud. The screens write Italian in uppercase with an
// apostrophe for an accent and name the plastics by their codes; a speech engine would read
// "E'" as a letter and "<PP>" as symbols. Used for speech only: what is shown does not change.
namespace speechreading {

struct Reading {
    const char* shown;   // as a screen writes it, a whole word or words
    const char* spoken;  // what the voice says instead (UTF-8)
};

inline constexpr std::array<Reading, 6> kReadings{{
    {"E'", "è"},
    {"PIU'", "più"},
    {"<PP>", "pi pi,"},
    {"<PE>", "pi e,"},
    {"<PET>", "pi e ti"},
    {"MR. TUMBO", "mister Tumbo"},
}};

// The text as it is to be spoken: each shown form of the table replaced where it stands as
// a whole word (not inside a longer one), the rest as it is.
QString spokenText(const QString& shown);

} // namespace speechreading
