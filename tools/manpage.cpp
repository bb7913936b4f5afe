// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build step: writes the manual page from its template, with the options as the program's
// help gives them in place of the template's line ".\" options"; with a catalogue, in its
// language (the Italian page, from the program's own catalogue).
//   mrtumbo_manpage TEMPLATE OUTPUT [CATALOGUE.qm]
#include "app/options.h"
#include "app/translation.h"

#include <QTranslator>

#include <QFile>
#include <QString>

#include <cstdio>

namespace {

// Text for roff: backslashes escaped, dashes as minus signs where they belong to an option,
// and no line that roff would read as a request.
QString roff(QString text)
{
    text.replace(u'\\', QStringLiteral("\\e"));
    if (text.startsWith(u'.') || text.startsWith(u'\''))
        text.prepend(QStringLiteral("\\&"));
    return text;
}

QString optionName(const QString& dashes, const QString& name)
{
    return QStringLiteral("\\fB") + QString(dashes).replace(u'-', QStringLiteral("\\-")) + roff(name)
        + QStringLiteral("\\fR");
}

QString options()
{
    QString out;
    for (const OptionHelp& option : optionHelp()) {
        QString head;
        if (!option.shortName.isEmpty())
            head += optionName(QStringLiteral("-"), option.shortName) + QStringLiteral(", ");
        head += optionName(QStringLiteral("--"), option.name);
        if (!option.valueName.isEmpty())
            head += QStringLiteral(" \\fI") + roff(option.valueName) + QStringLiteral("\\fR");
        out += QStringLiteral(".TP\n") + head + u'\n' + roff(option.text) + u'\n';
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s TEMPLATE OUTPUT [CATALOGUE.qm]\n", argv[0]);
        return 2;
    }
    if (argc == 4 && !translation().load(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "%s: cannot read the catalogue %s\n", argv[0], argv[3]);
        return 1;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    QString page = QString::fromUtf8(in.readAll());
    const QString mark = QStringLiteral(".\\\" options\n");
    if (page.count(mark) != 1) {
        std::fprintf(stderr, "%s: %s has no line .\\\" options, or more than one\n", argv[0], argv[1]);
        return 1;
    }
    page.replace(mark, options());
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(page.toUtf8()) < 0 || !out.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
