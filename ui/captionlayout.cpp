// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/captionlayout.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

std::unique_ptr<QTextLayout> layoutCaption(const QString& caption, const QFont& font,
                                           qreal width, TextAlign align)
{
    auto layout = std::make_unique<QTextLayout>(caption, font);
    QTextOption option(align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal y = 0;
    // Each line gets the full width and sits right under the one before it; with word wrap, a word
    // wider than the width overflows its line instead of breaking.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

qreal widestWord(const QString& caption, const QFont& font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    // Only spaces split words, and the empty pieces between runs of spaces are skipped: for "a
    // bcd" the result is the advance of "bcd"; an empty caption gives 0.
    for (const QStringView word : QStringView(caption).split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word.toString()));
    return widest;
}

qreal layoutHeight(const QTextLayout& layout)
{
    if (layout.lineCount() == 0)
        return 0;
    // Lines start at y 0 and stack, so the last line's bottom is the whole height.
    const QTextLine last = layout.lineAt(layout.lineCount() - 1);
    return last.y() + last.height();
}
