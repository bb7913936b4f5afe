// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QSettings>

#include <array>
#include <cmath>

namespace {

constexpr int kShortestLimit = 60;
constexpr int kLongestLimit = 3600;

// Reads a value into the options; false when it is no good value.
using ReadValue = bool (*)(const QString& value, Options& options);

bool readTimeLimit(const QString& value, Options& options)
{
    if (value.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0) {
        options.timeLimit = std::nullopt;
        return true;
    }
    bool ok = false;
    const int seconds = value.toInt(&ok, 10);
    if (!ok || seconds < kShortestLimit || seconds > kLongestLimit)
        return false;
    options.timeLimit = seconds;
    return true;
}

bool readZoom(const QString& value, Options& options)
{
    if (value.compare(QLatin1String("fit"), Qt::CaseInsensitive) == 0) {
        options.zoom = {.fit = true};
        return true;
    }
    bool ok = false;
    const double factor = value.toDouble(&ok);
    if (!ok || !std::isfinite(factor) || factor < kSmallestZoom || factor > kLargestZoom)
        return false;
    options.zoom = {.fit = false, .factor = factor};
    return true;
}

// A switch's value: on or off; where it cannot be on, only off.
bool readSwitch(const QString& value, bool& setting, bool canBeOn = true)
{
    for (const bool on : {canBeOn, false}) {
        if (value.compare(QLatin1String(on ? "on" : "off"), Qt::CaseInsensitive) == 0) {
            setting = on;
            return true;
        }
    }
    return false;
}

// Without the voice only "off" is a good value.
bool readVoice(const QString& value, Options& options) { return readSwitch(value, options.voice, MRTUMBO_VOICE != 0); }

bool readKiosk(const QString& value, Options& options) { return readSwitch(value, options.kiosk); }

// The options a teacher can set. Each is a long option of the command line and a key of the
// preset alike.
struct OptionRow {
    const char* name;
    const char* valueName;  // none for a switch, which the command line sets with no value and
                            // a preset with on or off
    const char* help;       // what it does; %1 and %2 are the limits of a good value, %3 the usual one
    const char* expected;   // what a good value is, for the message about a bad one
    double lowest;
    double highest;
    double usual;
    ReadValue read;
};
// What a switch's option on the command line stands for.
constexpr const char* kSwitchedOn = "on";

const std::array<OptionRow, 4> kOptions{{
    {"tempo", "SECONDS|off",
     "The time limit of a game: %1 to %2 seconds, or off for no countdown and no time-out; %3 without it.",
     "a number of seconds from %1 to %2, or off", kShortestLimit, kLongestLimit, kDesignTimeLimit, readTimeLimit},
    {"zoom", "FACTOR|fit",
     "The size of the screens: a factor of the design's size from %1 to %2, or fit to fill the screen; %3 "
     "without it, or less where the screen is smaller.",
     "a factor from %1 to %2, or fit", kSmallestZoom, kLargestZoom, 1, readZoom},
#if MRTUMBO_VOICE
    {"voce", "",
     "Speaks the texts of the game aloud in Italian from the start; the speaker button on each screen turns "
     "the voice on and off, and R says the last text again. In the preset: on or off.",
     "on or off", 0, 0, 0, readVoice},
#else
    {"voce", "", "Not available: this copy of the game was built without its voice.",
     "off, as this copy was built without its voice", 0, 0, 0, readVoice},
#endif
    {"chiosco", "",
     "Lab mode: the game covers the whole screen, and ESCI or closing a screen leads back to the index "
     "instead of ending the game; the manual page tells how a teacher ends it. In the preset: on or off.",
     "on or off", 0, 0, 0, readKiosk},
}};

QString withLimits(const char* text, const OptionRow& row)
{
    QString s = QString::fromUtf8(text);
    for (const auto& [mark, number] : {std::pair{"%1", row.lowest}, {"%2", row.highest}, {"%3", row.usual}})
        s.replace(QLatin1String(mark), QString::number(number));
    return s;
}

// Options of Qt's own, which QApplication takes out of the arguments itself; those that are
// followed by a value name it.
struct QtOptionRow {
    const char* name;
    const char* valueName;
};
constexpr std::array<QtOptionRow, 16> kQtOptions{{
    {"platform", "name"},
    {"platformpluginpath", "path"},
    {"platformtheme", "name"},
    {"plugin", "name"},
    {"display", "name"},
    {"qwindowgeometry", "geometry"},
    {"qwindowtitle", "title"},
    {"qwindowicon", "icon"},
    {"session", "id"},
    {"style", "name"},
    {"stylesheet", "file"},
    {"reverse", ""},
    {"widgetcount", ""},
    {"nograb", ""},
    {"dograb", ""},
    {"testability", ""},
}};

// A value as a message may show it: short, on one line.
QString shown(const QString& value)
{
    constexpr qsizetype kLongest = 40;
    QString s = value.left(kLongest);
    for (QChar& c : s) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            c = u'?';
    }
    return u'"' + s + (value.size() > kLongest ? QStringLiteral("...\"") : QStringLiteral("\""));
}

const QString kProgram = QStringLiteral("mrtumbo");

QString helpText()
{
    QList<std::pair<QString, QString>> lines;
    QStringList keys;
    for (const OptionHelp& option : optionHelp()) {
        QString names = QStringLiteral("--") + option.name;
        if (!option.shortName.isEmpty())
            names.prepend(QStringLiteral("-%1, ").arg(option.shortName));
        if (!option.valueName.isEmpty())
            names += u' ' + option.valueName;
        lines.append({names, option.text});
        if (option.presetKey)
            keys << option.name + QStringLiteral("=...");
    }
    qsizetype width = 0;
    for (const auto& line : std::as_const(lines))
        width = std::max(width, line.first.size());
    QString text = QStringLiteral("Usage: %1 [options]\n"
                                  "Mr. Tumbo: a game about sorting household waste.\n\n"
                                  "Options:\n")
                       .arg(kProgram);
    // The descriptions wrapped to fit a terminal 80 columns wide.
    constexpr qsizetype kColumns = 79;
    const qsizetype indent = 2 + width + 2;
    for (const auto& [option, what] : std::as_const(lines)) {
        QString line = QStringLiteral("  ") + option.leftJustified(width + 2);
        for (const QString& word : what.split(u' ')) {
            if (line.size() > indent && line.size() + 1 + word.size() > kColumns) {
                text += line + u'\n';
                line = QString(indent, u' ');
            } else if (line.size() > indent) {
                line += u' ';
            }
            line += word;
        }
        text += line + u'\n';
    }
    text += QStringLiteral("\nThe same keys (%1)\nin /etc/xdg/mrtumbo/mrtumbo.conf "
                           "set them for every user of the computer;\nthe command line wins.\n")
                .arg(keys.join(QStringLiteral(", ")));
    return text;
}

QString commandLineError(const QString& what)
{
    return QStringLiteral("%1: %2 Try '%1 --help' for more information.\n").arg(kProgram, what);
}

} // namespace

QList<OptionHelp> optionHelp()
{
    QList<OptionHelp> help{
        {QStringLiteral("h"), QStringLiteral("help"), QString(), QStringLiteral("Shows this help and ends."), false},
        {QStringLiteral("v"), QStringLiteral("version"), QString(), QStringLiteral("Shows the version and ends."), false},
    };
    for (const OptionRow& row : kOptions)
        help.append({QString(), QString::fromUtf8(row.name), QString::fromUtf8(row.valueName), withLimits(row.help, row),
                     true});
    return help;
}

Preset readPreset()
{
    const QSettings settings(QSettings::NativeFormat, QSettings::SystemScope, kProgram, kProgram);
    Preset preset;
    // Qt reads the file when first asked for a key, and only then knows whether it could.
    const QStringList keys = settings.allKeys();
    // What Qt made of a file it could not read in full is no teacher's choice.
    preset.unreadable = settings.status() != QSettings::NoError;
    if (preset.unreadable)
        return preset;
    for (const QString& key : keys) {
        // A line with no key ("=3") gives one; Qt refuses to look it up, with a warning.
        if (key.isEmpty()) {
            preset.values.append({key, QString()});
            continue;
        }
        const QVariant value = settings.value(key);
        // A value with a comma comes as a list.
        preset.values.append({key, value.typeId() == QMetaType::QStringList
                                       ? value.toStringList().join(QStringLiteral(", "))
                                       : value.toString()});
    }
    return preset;
}

StartChoice chooseOptions(const QStringList& arguments, const Preset& preset)
{
    QCommandLineParser parser;
    // Qt's options begin with one dash; ours may too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
    for (const OptionRow& row : kOptions)
        parser.addOption({QString::fromUtf8(row.name), QString(), QString::fromUtf8(row.valueName)});
    for (const QtOptionRow& row : kQtOptions)
        parser.addOption({QString::fromUtf8(row.name), QString(), QString::fromUtf8(row.valueName)});

    StartChoice choice;
    if (!parser.parse(arguments)) {
        choice.errors = commandLineError(parser.errorText());
        choice.exitStatus = 2;
        return choice;
    }
    if (!parser.positionalArguments().isEmpty()) {
        choice.errors = commandLineError(
            QStringLiteral("Unexpected argument %1.").arg(shown(parser.positionalArguments().constFirst())));
        choice.exitStatus = 2;
        return choice;
    }
    if (parser.isSet(help) || parser.isSet(version)) {
        choice.output = parser.isSet(help) ? helpText()
                                           : QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(MRTUMBO_VERSION));
        choice.exitStatus = 0;
        return choice;
    }

    // The preset first, then the command line over it. A teacher's typo in the preset must not
    // stop a lesson: what is wrong there is only told.
    QStringList ignored;
    if (preset.unreadable)
        choice.errors = QStringLiteral("%1: the preset is ignored: it is no settings file Qt can read\n").arg(kProgram);
    for (const auto& [key, value] : preset.values) {
        const auto row = std::find_if(kOptions.begin(), kOptions.end(),
                                      [&key](const OptionRow& r) { return key == QLatin1String(r.name); });
        if (row == kOptions.end())
            ignored << QStringLiteral("unknown key %1").arg(shown(key));
        else if (!row->read(value, choice.options))
            ignored << QStringLiteral("%1 %2 (expected %3)").arg(key, shown(value), withLimits(row->expected, *row));
    }
    if (!MRTUMBO_VOICE && parser.isSet(QStringLiteral("voce"))) {
        choice.errors = QStringLiteral("%1: --voce: this copy of the game was built without its voice\n").arg(kProgram);
        choice.exitStatus = 2;
        return choice;
    }
    for (const OptionRow& row : kOptions) {
        const QString name = QString::fromUtf8(row.name);
        if (!parser.isSet(name))
            continue;
        const QString value = *row.valueName ? parser.value(name) : QString::fromUtf8(kSwitchedOn);
        if (!row.read(value, choice.options)) {
            choice.errors = commandLineError(QStringLiteral("Bad value %1 for --%2: expected %3.")
                                                 .arg(shown(value), name, withLimits(row.expected, row)));
            choice.exitStatus = 2;
            return choice;
        }
    }
    // However long the preset, the line stays short enough to read.
    constexpr qsizetype kFaultsTold = 3;
    if (ignored.size() > kFaultsTold + 1)
        ignored = ignored.first(kFaultsTold) << QStringLiteral("and %1 more").arg(ignored.size() - kFaultsTold);
    if (!ignored.isEmpty())
        choice.errors = QStringLiteral("%1: ignored in the preset: %2\n").arg(kProgram, ignored.join(QStringLiteral("; ")));
    return choice;
}
