// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "voice/speechreading.h"

namespace speechreading {

namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber(); }

// Whether `key` stands at `at` in `text` as a whole word.
bool standsAlone(const QString& text, qsizetype at, qsizetype length)
{
    const bool startsWord = at == 0 || !isWordChar(text.at(at - 1));
    const qsizetype end = at + length;
    const bool endsWord = end == text.size() || !isWordChar(text.at(end));
    return startsWord && endsWord;
}

} // namespace

QString spokenText(const QString& shown)
{
    QString text = shown;
    for (const Reading& reading : kReadings) {
        const QString key = QString::fromUtf8(reading.shown);
        const QString spoken = QString::fromUtf8(reading.spoken);
        qsizetype at = text.indexOf(key);
        while (at >= 0) {
            if (standsAlone(text, at, key.size())) {
                text.replace(at, key.size(), spoken);
                at = text.indexOf(key, at + spoken.size());
            } else {
                at = text.indexOf(key, at + 1);
            }
        }
    }
    return text;
}

} // namespace speechreading
