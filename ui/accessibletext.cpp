// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibletext.h"

#include "ui/designwindow.h"

#include <QRegularExpression>

void applyAccessibleTexts(DesignWindow& window, std::span<const AccessibleText> texts)
{
    for (const AccessibleText& t : texts) {
        QWidget* w = window.control(QString::fromUtf8(t.control));
        // Spaces around a caption place it on the screen; they are no words to read out.
        w->setAccessibleName(QString::fromUtf8(t.name).trimmed());
        if (t.description)
            w->setAccessibleDescription(QString::fromUtf8(t.description));
    }
}

namespace {

// The grave accent, but on the E of "perché", "né", "sé" and the like: the acute.
QChar accented(QChar vowel, const QString& wordBefore)
{
    const bool upper = vowel.isUpper();
    const QChar v = vowel.toLower();
    const QString lowerWord = wordBefore.toLower();
    QChar out;
    if (v == u'a')
        out = QChar(0x00E0);
    else if (v == u'e')
        out = (lowerWord.endsWith(u"ch") || lowerWord == u"n" || lowerWord == u"s") ? QChar(0x00E9) : QChar(0x00E8);
    else if (v == u'i')
        out = QChar(0x00EC);
    else if (v == u'o')
        out = QChar(0x00F2);
    else
        out = QChar(0x00F9);
    return upper ? out.toUpper() : out;
}

} // namespace

QString screenReaderText(const QString& text)
{
    // A vowel, an apostrophe, and no letter after it: an accent where the keyboard had none.
    static const QRegularExpression accent(QStringLiteral("(\\w*?)([AEIOUaeiou])'(?!\\w)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression ampersand(QStringLiteral("(?<=\\s)&(?=\\s)"));
    QString out;
    qsizetype from = 0;
    for (auto it = accent.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        const QString before = m.captured(1);
        // "po'" is "poco" cut short, not an accent.
        if ((before + m.captured(2)).compare(u"po", Qt::CaseInsensitive) == 0)
            out += m.captured(0);
        else
            out += before + accented(m.captured(2).front(), before);
        from = m.capturedEnd();
    }
    out += text.mid(from);
    out.replace(ampersand, QStringLiteral("e"));
    return out;
}
