// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/options.h"

#include "app/translation.h"
#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QTranslator>

#include <algorithm>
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

bool readSwitch(const QString& value, bool& setting)
{
    for (const bool on : {true, false}) {
        if (value.compare(QLatin1String(on ? "on" : "off"), Qt::CaseInsensitive) == 0) {
            setting = on;
            return true;
        }
    }
    return false;
}

bool readVoice(const QString& value, Options& options)
{
    // Without the voice only "off" is a good value.
    bool on = false;
    if (!readSwitch(value, on) || (on && !MRTUMBO_VOICE))
        return false;
    options.voice = on;
    return true;
}

bool readPace(const QString& value, Options& options)
{
    bool ok = false;
    const int wordsPerMinute = value.toInt(&ok, 10);
    if (!ok || wordsPerMinute < kSlowestPace || wordsPerMinute > kFastestPace)
        return false;
    options.pace = wordsPerMinute;
    return true;
}

bool readLearn(const QString& value, Options& options) { return readSwitch(value, options.learn); }
bool readShuffle(const QString& value, Options& options) { return readSwitch(value, options.shuffle); }

bool readSeed(const QString& value, Options& options)
{
    bool ok = false;
    const int seed = value.toInt(&ok, 10);
    if (!ok || seed < 0 || seed > kLargestSeed)
        return false;
    options.seed = seed;
    return true;
}

bool readKiosk(const QString& value, Options& options) { return readSwitch(value, options.kiosk); }

// The options a teacher can set. Each is a long option of the command line and a key of the
// preset alike. Its texts are marked for the catalogue (translations/) and translated where
// they are shown.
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

const std::array<OptionRow, 8> kOptions{{
    {"tempo", QT_TRANSLATE_NOOP("mrtumbo", "SECONDS|off"),
     QT_TRANSLATE_NOOP("mrtumbo", "The time limit of a game: %1 to %2 seconds, or off for no countdown and no "
                                  "time-out; %3 without it."),
     QT_TRANSLATE_NOOP("mrtumbo", "a number of seconds from %1 to %2, or off"), kShortestLimit, kLongestLimit,
     kDesignTimeLimit, readTimeLimit},
    {"zoom", QT_TRANSLATE_NOOP("mrtumbo", "FACTOR|fit"),
     QT_TRANSLATE_NOOP("mrtumbo", "The size of the screens: a factor of the design's size from %1 to %2, or fit "
                                  "to fill the screen; %3 without it, or less where the screen is smaller."),
     QT_TRANSLATE_NOOP("mrtumbo", "a factor from %1 to %2, or fit"), kSmallestZoom, kLargestZoom, 1, readZoom},
#if MRTUMBO_VOICE
    {"voce", "",
     QT_TRANSLATE_NOOP("mrtumbo", "Speaks the texts of the game aloud in Italian from the start; the speaker "
                                  "button on each screen turns the voice on and off, and R says the last text "
                                  "again. In the preset: on or off."),
     QT_TRANSLATE_NOOP("mrtumbo", "on or off"), 0, 0, 0, readVoice},
#else
    {"voce", "", QT_TRANSLATE_NOOP("mrtumbo", "Not available: this copy of the game was built without its voice."),
     QT_TRANSLATE_NOOP("mrtumbo", "off, as this copy was built without its voice"), 0, 0, 0, readVoice},
#endif
    {"ritmo", QT_TRANSLATE_NOOP("mrtumbo", "WORDS"),
     QT_TRANSLATE_NOOP("mrtumbo", "The pace of the voice: %1 to %2 words a minute; %3, a pace for young children, "
                                  "without it."),
     QT_TRANSLATE_NOOP("mrtumbo", "a number of words a minute from %1 to %2"), kSlowestPace, kFastestPace,
     kChildPace, readPace},
    {"impara", "",
     QT_TRANSLATE_NOOP("mrtumbo", "A game that teaches: a wrong container tells what it takes and, the second "
                                  "time, where the item goes; a right drop tells why; a recap closes the game. "
                                  "In the preset: on or off."),
     QT_TRANSLATE_NOOP("mrtumbo", "on or off"), 0, 0, 0, readLearn},
    {"mescola", "",
     QT_TRANSLATE_NOOP("mrtumbo", "A new board each game: the items in a new order on new cells, the containers "
                                  "on new cells along the edge. In the preset: on or off."),
     QT_TRANSLATE_NOOP("mrtumbo", "on or off"), 0, 0, 0, readShuffle},
    {"seme", QT_TRANSLATE_NOOP("mrtumbo", "N"),
     QT_TRANSLATE_NOOP("mrtumbo", "Implies --mescola, with the same board for the same N, from %1 to %2, in every "
                                  "game of the run."),
     QT_TRANSLATE_NOOP("mrtumbo", "a number from %1 to %2"), 0, kLargestSeed, 0, readSeed},
    {"chiosco", "",
     QT_TRANSLATE_NOOP("mrtumbo", "Lab mode: the game covers the whole screen, and ESCI or closing a screen leads "
                                  "back to the index instead of ending the game; the manual page tells how a "
                                  "teacher ends it. In the preset: on or off."),
     QT_TRANSLATE_NOOP("mrtumbo", "on or off"), 0, 0, 0, readKiosk},
}};

QString withLimits(const char* text, const OptionRow& row)
{
    QString s = said(text);
    for (const auto& [mark, number] : {std::pair{"%1", row.lowest}, {"%2", row.highest}, {"%3", row.usual}})
        s.replace(QLatin1String(mark), QString::number(number));
    return s;
}

// Qt's own options, as Qt 6 documents them for QGuiApplication, QApplication and the X11
// platform. They are accepted wherever they stand and handed to QApplication, except where
// the game's window settles the matter itself: its size, title, icon, style and direction
// are the game's, so those options are accepted and left out.
struct QtOptionRow {
    const char* name;
    const char* valueName;  // none where the option takes no value
    bool passedOn;          // handed to QApplication; otherwise the game's own window wins
    bool joined = false;    // Qt reads the value only as -name=value
};
constexpr std::array<QtOptionRow, 22> kQtOptions{{
    {"platform", "name", true},
    {"platformpluginpath", "path", true},
    {"platformtheme", "name", true},
    {"plugin", "name", true},
    {"display", "name", true},
    {"name", "name", true},
    {"visual", "id", true},
    {"sync", "", true},
    {"nograb", "", true},
    {"dograb", "", true},
    {"session", "id", true},
    {"widgetcount", "", true},
    {"qmljsdebugger", "value", true, true},
    {"qwindowgeometry", "geometry", false},
    {"geometry", "geometry", false},
    {"qwindowtitle", "title", false},
    {"title", "title", false},
    {"qwindowicon", "icon", false},
    {"icon", "icon", false},
    {"style", "name", false},
    {"stylesheet", "file", false},
    {"reverse", "", false},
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

const QtOptionRow* qtOption(QStringView name)
{
    const auto row = std::find_if(kQtOptions.begin(), kQtOptions.end(),
                                  [name](const QtOptionRow& r) { return name == QLatin1String(r.name); });
    return row == kQtOptions.end() ? nullptr : &*row;
}

const OptionRow* ourOption(QStringView name)
{
    const auto row = std::find_if(kOptions.begin(), kOptions.end(),
                                  [name](const OptionRow& r) { return name == QLatin1String(r.name); });
    return row == kOptions.end() ? nullptr : &*row;
}

// The help as QCommandLineParser lays it out and wraps it, with our own words for the lines
// it writes itself: without an application object (the help needs no display) it has no
// catalogue, and names the program "<executable_name>".
QString helpText(const QCommandLineParser& parser)
{
    QString options = parser.helpText();
    const QString header = QStringLiteral("\nOptions:\n");
    const qsizetype table = options.indexOf(header);
    Q_ASSERT(table >= 0);
    options = options.sliced(table + header.size());
    QStringList keys;
    for (const OptionRow& row : kOptions)
        keys << QString::fromUtf8(row.name);
    return said(QT_TRANSLATE_NOOP("mrtumbo", "Usage: %1 [options]\n"
                                             "Mr. Tumbo: a game about sorting household waste.\n\n"
                                             "Options:\n"))
               .arg(kProgram)
        + options
        + said(QT_TRANSLATE_NOOP("mrtumbo", "\nThe preset /etc/xdg/mrtumbo/mrtumbo.conf sets the options for every user\n"
                                            "of the computer, one key=value a line; the command line wins.\n"
                                            "Preset keys: %1.\n"
                                            "Qt's own options, such as -platform, are passed on to Qt.\n"))
              .arg(keys.join(QStringLiteral(", ")));
}

QString commandLineError(const QString& what)
{
    return said(QT_TRANSLATE_NOOP("mrtumbo", "%1: %2 Try '%1 --help' for more information.\n")).arg(kProgram, what);
}

// What QCommandLineParser found wrong, in our own words: it writes its messages in English
// while there is no application object.
QString parseError(const QCommandLineParser& parser)
{
    if (!parser.unknownOptionNames().isEmpty())
        return said(QT_TRANSLATE_NOOP("mrtumbo", "Unknown option '%1'."))
            .arg(parser.unknownOptionNames().constFirst());
    struct QtError {
        QLatin1String prefix;
        const char* ours;
    };
    const QtError errors[] = {
        {QLatin1String("Missing value after '"), QT_TRANSLATE_NOOP("mrtumbo", "Missing value after '%1'.")},
        {QLatin1String("Unexpected value after '"), QT_TRANSLATE_NOOP("mrtumbo", "Unexpected value after '%1'.")},
    };
    const QString text = parser.errorText();
    for (const QtError& error : errors) {
        if (text.startsWith(error.prefix) && text.endsWith(QLatin1String("'.")))
            return said(error.ours).arg(text.sliced(error.prefix.size(), text.size() - error.prefix.size() - 2));
    }
    return text;
}

// The arguments for QApplication: the program's name and Qt's options that it is to see, each
// as Qt reads it. The command line is known to parse.
QStringList qtArguments(const QStringList& arguments)
{
    QStringList kept{arguments.value(0, kProgram)};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(u'-'))
            continue;
        QStringView name = QStringView(argument).sliced(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        const bool valueJoined = equals >= 0;
        QString value;
        if (valueJoined) {
            value = name.sliced(equals + 1).toString();
            name = name.first(equals);
        }
        const QtOptionRow* qt = qtOption(name);
        const OptionRow* ours = qt ? nullptr : ourOption(name);
        const bool takesValue = qt ? *qt->valueName != 0 : ours && *ours->valueName != 0;
        if (takesValue && !valueJoined)
            value = arguments.value(++i);
        if (!qt || !qt->passedOn)
            continue;
        const QString option = u'-' + name.toString();
        if (!takesValue)
            kept << option;
        else if (qt->joined)
            kept << option + u'=' + value;
        else
            kept << option << value;
    }
    return kept;
}

} // namespace

QList<OptionHelp> optionHelp()
{
    QList<OptionHelp> help{
        {QStringLiteral("h"), QStringLiteral("help"), QString(),
         said(QT_TRANSLATE_NOOP("mrtumbo", "Shows this help and ends.")), false},
        {QStringLiteral("v"), QStringLiteral("version"), QString(),
         said(QT_TRANSLATE_NOOP("mrtumbo", "Shows the version and ends.")), false},
    };
    for (const OptionRow& row : kOptions)
        help.append({QString(), QString::fromUtf8(row.name), *row.valueName ? said(row.valueName) : QString(),
                     withLimits(row.help, row), true});
    return help;
}

QStringList untranslatedOptionTexts()
{
    QStringList missing;
    for (const OptionRow& row : kOptions) {
        for (const char* text : {row.valueName, row.help, row.expected}) {
            if (*text && translation().translate("mrtumbo", text).isEmpty())
                missing << QString::fromUtf8(text);
        }
    }
    return missing;
}

StartChoice chooseOptions(const QStringList& arguments, const Preset& preset)
{
    QCommandLineParser parser;
    // Qt's options begin with one dash; ours may too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QList<OptionHelp> help = optionHelp();
    for (const OptionHelp& option : help) {
        QStringList names{option.name};
        if (!option.shortName.isEmpty())
            names.prepend(option.shortName);
        parser.addOption({names, option.text, option.valueName});
    }
    for (const QtOptionRow& row : kQtOptions) {
        QCommandLineOption option(QString::fromUtf8(row.name), QString(), QString::fromUtf8(row.valueName));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    StartChoice choice;
    if (!parser.parse(arguments)) {
        choice.errors = commandLineError(parseError(parser));
        choice.exitStatus = 2;
        return choice;
    }
    if (!parser.positionalArguments().isEmpty()) {
        choice.errors = commandLineError(said(QT_TRANSLATE_NOOP("mrtumbo", "Unexpected argument %1."))
                                             .arg(shown(parser.positionalArguments().constFirst())));
        choice.exitStatus = 2;
        return choice;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        choice.output = parser.isSet(QStringLiteral("help"))
            ? helpText(parser)
            : QStringLiteral("%1 %2\n").arg(kProgram, QLatin1StringView(mrtumbo::kVersion));
        choice.exitStatus = 0;
        return choice;
    }
    choice.qtArguments = qtArguments(arguments);

    // The preset first, then the command line over it. A teacher's typo in the preset must not
    // stop a lesson: what is wrong there is only told, with its line.
    QStringList ignored;
    for (const PresetLine& line : preset.lines) {
        const OptionRow* row = line.key.isEmpty() ? nullptr : ourOption(line.key);
        if (line.key.isEmpty())
            ignored << said(QT_TRANSLATE_NOOP("mrtumbo", "line %1: %2 is no key=value"))
                           .arg(QString::number(line.number), shown(line.value));
        else if (!row)
            ignored << said(QT_TRANSLATE_NOOP("mrtumbo", "line %1: unknown key %2"))
                           .arg(QString::number(line.number), shown(line.key));
        else if (!row->read(line.value, choice.options))
            ignored << said(QT_TRANSLATE_NOOP("mrtumbo", "line %1: %2 %3 (expected %4)"))
                           .arg(QString::number(line.number), line.key, shown(line.value),
                                withLimits(row->expected, *row));
    }
    if (!MRTUMBO_VOICE && parser.isSet(QStringLiteral("voce"))) {
        choice.errors = said(QT_TRANSLATE_NOOP("mrtumbo", "%1: --voce: this copy of the game was built without its voice\n"))
                            .arg(kProgram);
        choice.exitStatus = 2;
        return choice;
    }
    for (const OptionRow& row : kOptions) {
        const QString name = QString::fromUtf8(row.name);
        if (!parser.isSet(name))
            continue;
        const QString value = *row.valueName ? parser.value(name) : QString::fromUtf8(kSwitchedOn);
        if (!row.read(value, choice.options)) {
            choice.errors = commandLineError(said(QT_TRANSLATE_NOOP("mrtumbo", "Bad value %1 for --%2: expected %3."))
                                                 .arg(shown(value), name, withLimits(row.expected, row)));
            choice.exitStatus = 2;
            return choice;
        }
    }
    if (!preset.refused.isEmpty()) {
        choice.errors = said(QT_TRANSLATE_NOOP("mrtumbo", "%1: the preset %2 is ignored: %3\n"))
                            .arg(kProgram, preset.path, preset.refused);
        return choice;
    }
    // However long the preset, the line stays short enough to read.
    constexpr qsizetype kFaultsTold = 3;
    if (ignored.size() > kFaultsTold + 1)
        ignored = ignored.first(kFaultsTold)
            << said(QT_TRANSLATE_NOOP("mrtumbo", "and %1 more")).arg(ignored.size() - kFaultsTold);
    if (!ignored.isEmpty())
        choice.errors = said(QT_TRANSLATE_NOOP("mrtumbo", "%1: ignored in the preset %2: %3\n"))
                            .arg(kProgram, preset.path, ignored.join(QStringLiteral("; ")));
    return choice;
}
