// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes what the end-to-end tests need of the screens' layout tables as a file for bash to
// source: each screen's window title, and the box of each of its controls in twips
// ("left top width height"), by object name.
// Usage: e2elayout OUTPUT
#include "game/gamelayout.h"
#include "screens/friendslayout.h"
#include "screens/indexlayout.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <span>

namespace {

QString quoted(const char* text)
{
    return u'\'' + QString::fromUtf8(text).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

QString screen(const char* variable, const WindowSpec& window, std::span<const ControlSpec> controls)
{
    const QString name = QString::fromLatin1(variable);
    QString text = QStringLiteral("%1=%2\ndeclare -A %1_BOX=(\n").arg(name, quoted(window.caption));
    for (const ControlSpec& c : controls) {
        const TwipRect& b = c.box;
        text += QStringLiteral("    [\"%1\"]=\"%2 %3 %4 %5\"\n").arg(c.objectName()).arg(b.left).arg(b.top).arg(b.width).arg(b.height);
    }
    return text + QStringLiteral(")\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: e2elayout OUTPUT\n");
        return 2;
    }
    QString text = QStringLiteral("# Written by e2elayout from the screens' layout tables.\n");
    text += screen("INDEX", indexlayout::kWindow, indexlayout::controls());
    text += screen("GAME", gamelayout::kWindow, gamelayout::controls());
    text += screen("FRIENDS", friendslayout::kWindow, friendslayout::controls());
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0 || !file.flush()) {
        std::fprintf(stderr, "e2elayout: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
