#include "ui/fontstandin.h"

#include <QFontDatabase>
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

} // namespace

QFont withInstalledFamily(const QFont& font)
{
    const QStringList wanted = font.families();
    if (wanted.size() < 2)
        return font;
    const QStringList families = QFontDatabase::families();
    if (installed(families, wanted.first()))
        return font;
    for (const QString& family : wanted.sliced(1)) {
        if (installed(families, family)) {
            QFont standIn = font;
            standIn.setFamilies({family});
            return standIn;
        }
    }
    return font;
}
