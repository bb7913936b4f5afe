// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fontstandin.h"

#include <QFontDatabase>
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
