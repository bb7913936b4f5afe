// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "voice/speechreading.h"

#include <QRegularExpression>
#include <QStringList>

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

QString withReadings(const QString& shown)
{
    QString text = shown;
    for (const Reading& reading : kReadings) {
        const QString key = QString::fromUtf8(reading.shown);
        const QString spoken = QString::fromUtf8(reading.spoken);
        qsizetype at = text.indexOf(key, 0, Qt::CaseInsensitive);
        while (at >= 0) {
            if (standsAlone(text, at, key.size())) {
                // A capital that begins a sentence stays: espeak-ng ends a sentence only there.
                QString said = spoken;
                if (text.at(at).isUpper() && !said.isEmpty() && text.at(at).isLetter())
                    said[0] = said.at(0).toUpper();
                text.replace(at, key.size(), said);
                at = text.indexOf(key, at + said.size(), Qt::CaseInsensitive);
            } else {
                at = text.indexOf(key, at + 1, Qt::CaseInsensitive);
            }
        }
    }
    return text;
}

// espeak-ng spells out a short word in capitals among lower-case ones ("il pulsante VIA"):
// every word of two capitals or more keeps only its first. Lower case throughout would lose
// the sentences' ends, which espeak-ng finds by the capital after the full stop.
QString wordsInCapitalsAsWords(QString text)
{
    static const QRegularExpression inCapitals(QStringLiteral("\\b\\p{Lu}{2,}\\b"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    QRegularExpressionMatchIterator words = inCapitals.globalMatch(text);
    while (words.hasNext()) {
        const QRegularExpressionMatch word = words.next();
        text.replace(word.capturedStart() + 1, word.capturedLength() - 1, word.captured().mid(1).toLower());
    }
    return text;
}

} // namespace

QString spokenText(const QString& shown) { return wordsInCapitalsAsWords(withReadings(shown)); }

QString spokenMarkup(const QString& shown)
{
    QString text = spokenText(shown);
    text.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
    static const QRegularExpression paragraphBreak(QStringLiteral(" {%1,}").arg(kParagraphSpaces));
    text.replace(paragraphBreak, QStringLiteral(" <break time=\"%1ms\"/> ").arg(kParagraphPauseMs));
    return text;
}

QString joined(const QStringList& texts)
{
    QString all;
    for (const QString& text : texts) {
        const QString part = text.trimmed();
        if (part.isEmpty())
            continue;
        if (!all.isEmpty())
            all += QStringLiteral(".!?:;").contains(all.back()) ? QStringLiteral(" ") : QStringLiteral(". ");
        all += part;
    }
    return all;
}

} // namespace speechreading
