// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fontstandin.h"

#include "ui/captionlayout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QHash>
#include <QStringList>

namespace {

// Where two foundries make a family, the list names it "Family [Foundry]".
bool installed(const QStringList& families, const QString& family)
{
    for (const QString& f : families)
        if (f.compare(family, Qt::CaseInsensitive) == 0
            || (f.startsWith(family, Qt::CaseInsensitive) && f.mid(family.size()).startsWith(u" [")))
            return true;
    return false;
}

// The family to ask for instead of the first of a list, if any. Fonts are not installed
// while the program runs, so each list is looked up once.
QString standInFor(const QStringList& wanted)
{
    static QHash<QStringList, QString> known;
    if (auto it = known.constFind(wanted); it != known.constEnd())
        return *it;
    const QStringList families = QFontDatabase::families();
    QString standIn;
    if (!installed(families, wanted.first())) {
        for (const QString& family : wanted.sliced(1)) {
            if (installed(families, family)) {
                standIn = family;
                break;
            }
        }
        if (standIn.isEmpty())
            standIn = wanted.last();
    }
    known.insert(wanted, standIn);
    return standIn;
}

} // namespace

QFont withInstalledFamily(const QFont& font)
{
    const QStringList wanted = font.families();
    if (wanted.size() < 2)
        return font;
    const QString standIn = standInFor(wanted);
    if (standIn.isEmpty())
        return font;
    QFont drawn = font;
    drawn.setFamilies({standIn});
    return drawn;
}

QFont fittedStandIn(const QFont& drawn, const QString& caption, const QSizeF& box, TextAlign align, bool oneLine)
{
    if (caption.isEmpty() || drawn.families() != QStringList{QString::fromUtf8(kPlainSans)})
        return drawn;
    auto fits = [&](const QFont& font) {
        if (oneLine) {
            const QFontMetricsF metrics(font);
            return metrics.horizontalAdvance(caption) <= box.width() && metrics.height() <= box.height();
        }
        return widestWord(caption, font) <= box.width()
            && layoutHeight(*layoutCaption(caption, font, box.width(), align)) <= box.height();
    };
    // Down in small steps from its own size, to half of it at most.
    const bool inPixels = drawn.pointSizeF() <= 0;
    const qreal size = inPixels ? drawn.pixelSize() : drawn.pointSizeF();
    const qreal step = inPixels ? 1 : 0.25;
    QFont font = drawn;
    for (qreal s = size; s >= size / 2; s -= step) {
        if (inPixels)
            font.setPixelSize(int(s));
        else
            font.setPointSizeF(s);
        if (fits(font))
            break;
    }
    return font;
}
