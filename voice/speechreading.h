// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

// How a teacher reads the game's texts aloud. The screens write Italian in uppercase with an
// apostrophe for an accent and name the plastics by their codes; a speech engine would read
// "E'" as a letter, "<PP>" as symbols, a short word in capitals such as "VIA" letter by letter,
// and put the stress of a few words in the wrong place. Used for our voice only: what is shown,
// and what a screen reader is given, do not change.
namespace speechreading {

struct Reading {
    const char* shown;   // as a screen writes it, a whole word or words, in any case
    const char* spoken;  // what the voice says instead (UTF-8)
};

// An accent on a vowel marks where espeak-ng is to put the stress: "pòrtale" (take them), not
// "portale" (a portal). "più" is read without stress before a word; "piú" keeps it. The
// plastics' "e" is the letter, stressed, not the word "and".
inline constexpr std::array<Reading, 10> kReadings{{
    {"E'", "è"},
    {"PIU'", "piú"},
    {"<PP>", "pi pi,"},
    {"<PE>", "pi é,"},
    {"<PET>", "pi é tì"},
    {"MR. TUMBO", "mister Tumbo"},
    {"portale", "pòrtale"},
    {"schiacciale", "schiàcciale"},
    {"BLISTER", "blìster"},
    {"DISPENSER", "dispènser"},
}};

// A run of this many spaces or more stands for a paragraph break.
inline constexpr int kParagraphSpaces = 3;
// The pause the voice makes there.
inline constexpr int kParagraphPauseMs = 500;

// The text as it is to be spoken: each shown form of the table replaced where it stands as a
// whole word (not inside a longer one), whatever its case; then every other word written in
// capitals is written with a capital only, so that it is read as a word and not spelled out.
QString spokenText(const QString& shown);

// The same, as espeak-ng's SSML: the text's own <, > and & escaped, and a pause of
// kParagraphPauseMs at each paragraph break.
QString spokenMarkup(const QString& shown);

// Texts said one after the other: joined with ". ", unless one already ends a sentence.
QString joined(const QStringList& texts);

} // namespace speechreading
