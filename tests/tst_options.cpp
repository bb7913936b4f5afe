// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line and the lab's preset: what the program runs with, what it prints, and
// when it ends at once.
#include "app/options.h"
#include "version.h"

#include "app/translation.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Values = QList<std::pair<QString, QString>>;

// Gives the design's options with only the time limit changed; std::nullopt stands for off, no
// countdown and no time-out, as the "--tempo off" rows expect.
Options withLimit(TimeLimit limit)
{
    Options o;
    o.timeLimit = limit;
    return o;
}

// The limit defaults to kDesignTimeLimit, so a row that sets only the zoom still expects the
// design's limit; "both" passes 90 as the second argument to set the two together.
Options withZoom(ZoomChoice zoom, TimeLimit limit = kDesignTimeLimit)
{
    Options o;
    o.timeLimit = limit;
    o.zoom = zoom;
    return o;
}

// Takes the options by value so that helpers nest: withVoice(withZoom(...)) turns the voice on
// over a zoom and a limit already chosen, and withVoice() alone starts from the design.
Options withVoice(Options o = {})
{
    o.voice = true;
    return o;
}

// Pace in words a minute; the rows accept 80 to 200 and refuse 79 and 201.
Options withPace(int wordsPerMinute)
{
    Options o;
    o.pace = wordsPerMinute;
    return o;
}

// The seed stays empty unless given; a seed of 0 is a real seed, distinct from no seed, as the
// "--seme 0" row shows.
Options withGame(bool learn, bool shuffle, std::optional<int> seed = {})
{
    Options o;
    o.learn = learn;
    o.shuffle = shuffle;
    o.seed = seed;
    return o;
}

// Nests like withVoice: inKiosk(withLimit(std::nullopt)) is lab mode with no countdown.
Options inKiosk(Options o = {})
{
    o.kiosk = true;
    return o;
}

// Puts the program name first, as argv[0] is; SkipEmptyParts makes commandLine({}) the program
// name alone, and an argument can never hold a space, so a row that needs odd characters builds
// its QStringList by hand.
QStringList commandLine(const QString& arguments)
{
    return QStringList{QStringLiteral("mrtumbo")} + arguments.split(u' ', Qt::SkipEmptyParts);
}

// Every in-memory preset claims this path, and the expected warnings spell it out literally, so a
// change here must be matched in those strings.
const QString kPresetPath = u"/etc/xdg/mrtumbo/mrtumbo.conf"_s;

// A preset of these key=value lines, numbered from 1.
Preset presetOf(const Values& values)
{
    // The three fields are the path, the key=value lines and the reason the file was refused; an
    // empty reason and no lines describe a preset that was read and found empty.
    Preset preset{kPresetPath, {}, {}};
    for (const auto& [key, value] : values)
        preset.lines.append({int(preset.lines.size()) + 1, key, value});
    return preset;
}

} // namespace

// Each slot with a _data twin runs once per row added there; QFETCH takes the row's values by
// column name and type.
class TestOptions : public QObject {
    Q_OBJECT
private slots:
    void runsWith_data();
    void runsWith();
    void badCommandLineEndsTheProgram_data();
    void badCommandLineEndsTheProgram();
    void badPresetIsToldInOneLine_data();
    void badPresetIsToldInOneLine();
    void helpAndVersion_data();
    void helpAndVersion();
    void presetFiles_data();
    void presetFiles();
    void presetThatIsNoFile_data();
    void presetThatIsNoFile();
    void noPreset();
    void qtOptions_data();
    void qtOptions();
    void optionTextsAreTranslated();
};

// Good command lines and presets: the options they give, and nothing printed.
void TestOptions::runsWith_data()
{
    // Values is a list of pairs, turned into a Preset by presetOf in runsWith.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Values>("preset");
    QTest::addColumn<Options>("expected");
    const Values none;
    using P = std::pair<QString, QString>;

    // No arguments and no preset must give a default-constructed Options, the design.
    QTest::newRow("nothing: the design") << commandLine({}) << none << Options{};
    QTest::newRow("--tempo 400") << commandLine(u"--tempo 400"_s) << none << withLimit(400);
    QTest::newRow("--tempo=400") << commandLine(u"--tempo=400"_s) << none << withLimit(400);
    // A single dash works like two for the game's long options.
    QTest::newRow("-tempo 400") << commandLine(u"-tempo 400"_s) << none << withLimit(400);
    // 60 and 3600 are the bounds and both are accepted; 59 and 3601 are refused in
    // badCommandLineEndsTheProgram.
    QTest::newRow("shortest limit") << commandLine(u"--tempo 60"_s) << none << withLimit(60);
    QTest::newRow("longest limit") << commandLine(u"--tempo 3600"_s) << none << withLimit(3600);
    QTest::newRow("--tempo off") << commandLine(u"--tempo off"_s) << none << withLimit(std::nullopt);
    // off is matched without regard to case.
    QTest::newRow("--tempo OFF") << commandLine(u"--tempo OFF"_s) << none << withLimit(std::nullopt);
    // Options are read left to right and the later one replaces the earlier: off then 300 gives
    // 300.
    QTest::newRow("the last --tempo counts") << commandLine(u"--tempo off --tempo 300"_s) << none << withLimit(300);
    QTest::newRow("--zoom 1.5") << commandLine(u"--zoom 1.5"_s) << none << withZoom({.fit = false, .factor = 1.5});
    QTest::newRow("smallest zoom") << commandLine(u"--zoom 0.5"_s) << none << withZoom({.fit = false, .factor = 0.5});
    QTest::newRow("largest zoom") << commandLine(u"--zoom 4"_s) << none << withZoom({.fit = false, .factor = 4});
    QTest::newRow("--zoom fit") << commandLine(u"--zoom fit"_s) << none << withZoom({.fit = true});
    // fit is matched without regard to case, and the zoom and the limit are read independently.
    QTest::newRow("both") << commandLine(u"--zoom Fit --tempo 90"_s) << none << withZoom({.fit = true}, 90);
    QTest::newRow("--voce") << commandLine(u"--voce"_s) << none << withVoice();
    QTest::newRow("--ritmo 100") << commandLine(u"--ritmo 100"_s) << none << withPace(100);
    QTest::newRow("slowest pace") << commandLine(u"--ritmo=80"_s) << none << withPace(80);
    QTest::newRow("fastest pace") << commandLine(u"--ritmo 200"_s) << none << withPace(200);
    // With no --ritmo on the command line, the preset's value is used.
    QTest::newRow("preset with a pace") << commandLine({}) << Values{P{u"ritmo"_s, u"110"_s}} << withPace(110);
    QTest::newRow("--ritmo over the preset") << commandLine(u"--ritmo 150"_s) << Values{P{u"ritmo"_s, u"110"_s}}
                                             << withPace(150);
    QTest::newRow("-voce among the others") << commandLine(u"--tempo off -voce --zoom 2"_s) << none
                                            << withVoice(withZoom({.fit = false, .factor = 2}, std::nullopt));
    // -platform and -display consume the next word as their value while -reverse takes none; only
    // the game's own option, --tempo 500, lands in the options.
    QTest::newRow("Qt's own options are left to Qt")
        << commandLine(u"-platform offscreen --tempo 500 -reverse --style=fusion -display :1"_s) << none
        << withLimit(500);

    QTest::newRow("preset") << commandLine({}) << Values{P{u"tempo"_s, u"400"_s}, P{u"zoom"_s, u"fit"_s}}
                            << withZoom({.fit = true}, 400);
    QTest::newRow("preset without a limit") << commandLine({}) << Values{P{u"tempo"_s, u"off"_s}}
                                            << withLimit(std::nullopt);
    // The command line wins key by key: both preset keys are overridden here.
    QTest::newRow("the command line wins") << commandLine(u"--tempo 500 --zoom 2"_s)
                                           << Values{P{u"tempo"_s, u"off"_s}, P{u"zoom"_s, u"fit"_s}}
                                           << withZoom({.fit = false, .factor = 2}, 500);
    QTest::newRow("preset with the voice") << commandLine({}) << Values{P{u"voce"_s, u"on"_s}} << withVoice();
    QTest::newRow("preset with the voice, On") << commandLine({}) << Values{P{u"voce"_s, u"On"_s}} << withVoice();
    QTest::newRow("preset without the voice") << commandLine({}) << Values{P{u"voce"_s, u"off"_s}} << Options{};
    QTest::newRow("--voce over the preset") << commandLine(u"--voce"_s) << Values{P{u"voce"_s, u"off"_s}}
                                            << withVoice();
    QTest::newRow("--chiosco") << commandLine(u"--chiosco --tempo off"_s) << none << inKiosk(withLimit(std::nullopt));
    QTest::newRow("preset in the lab mode") << commandLine({}) << Values{P{u"chiosco"_s, u"on"_s}} << inKiosk();
    // The preset's on/off is matched without regard to case too, OFF included.
    QTest::newRow("preset out of the lab mode") << commandLine({}) << Values{P{u"chiosco"_s, u"OFF"_s}} << Options{};
    QTest::newRow("--chiosco over the preset") << commandLine(u"--chiosco"_s) << Values{P{u"chiosco"_s, u"off"_s}}
                                               << inKiosk();
    // The command line replaces only the keys it names; the preset's tempo 300 survives a zoom
    // from the command line.
    QTest::newRow("each key on its own") << commandLine(u"--zoom 2"_s) << Values{P{u"tempo"_s, u"300"_s}}
                                         << withZoom({.fit = false, .factor = 2}, 300);
    QTest::newRow("--impara") << commandLine(u"--impara"_s) << none << withGame(true, false);
    QTest::newRow("--mescola") << commandLine(u"--mescola"_s) << none << withGame(false, true);
    QTest::newRow("--impara --mescola") << commandLine(u"--impara --mescola"_s) << none << withGame(true, true);
    // The seed leaves shuffle false in the options; runsWith checks that gameMode() still
    // shuffles.
    QTest::newRow("--seme 0") << commandLine(u"--seme 0"_s) << none << withGame(false, false, 0);
    QTest::newRow("--seme 999999") << commandLine(u"--seme=999999"_s) << none << withGame(false, false, 999999);
    QTest::newRow("preset impara and seme") << commandLine({}) << Values{P{u"impara"_s, u"on"_s}, P{u"seme"_s, u"42"_s}}
                                            << withGame(true, false, 42);
    QTest::newRow("preset mescola off, --mescola") << commandLine(u"--mescola"_s) << Values{P{u"mescola"_s, u"off"_s}}
                                                   << withGame(false, true);
}

void TestOptions::runsWith()
{
    QFETCH(QStringList, arguments);
    QFETCH(Values, preset);
    QFETCH(Options, expected);
    // chooseOptions returns every outcome in one value: the options, what to print on stdout and
    // stderr, the arguments for Qt, and whether to end.
    const StartChoice choice = chooseOptions(arguments, presetOf(preset));
    // No exit status means the program goes on running.
    QCOMPARE(choice.exitStatus, std::nullopt);
    QCOMPARE(choice.errors, QString());
    QCOMPARE(choice.output, QString());
    // Fields are compared one by one, not with ==, so a failing row names the field that differs.
    QCOMPARE(choice.options.timeLimit, expected.timeLimit);
    QCOMPARE(choice.options.zoom.fit, expected.zoom.fit);
    QCOMPARE(choice.options.zoom.factor, expected.zoom.factor);
    QCOMPARE(choice.options.voice, expected.voice);
    QCOMPARE(choice.options.learn, expected.learn);
    QCOMPARE(choice.options.shuffle, expected.shuffle);
    QCOMPARE(choice.options.seed, expected.seed);
    // A seed alone makes the board a shuffled one.
    QCOMPARE(choice.options.gameMode().shuffle, expected.shuffle || expected.seed.has_value());
    // Lab mode is the last field checked; a row that sets nothing expects false.
    QCOMPARE(choice.options.kiosk, expected.kiosk);
}

// One line on stderr that names what was wrong and points to --help; status 2; the preset
// is not even mentioned then.
void TestOptions::badCommandLineEndsTheProgram_data()
{
    // says is matched as a part of the line, which runs "mrtumbo: ... Try 'mrtumbo --help' for
    // more information."
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");

    QTest::newRow("a limit too short") << commandLine(u"--tempo 59"_s) << u"\"59\" for --tempo"_s;
    QTest::newRow("a limit too long") << commandLine(u"--tempo 3601"_s) << u"\"3601\" for --tempo"_s;
    // 0 is not a spelling of off: it is refused like any other value out of range.
    QTest::newRow("no limit at all") << commandLine(u"--tempo 0"_s) << u"\"0\" for --tempo"_s;
    QTest::newRow("a negative limit") << commandLine(u"--tempo -300"_s) << u"\"-300\" for --tempo"_s;
    // The limit is a whole number of seconds; 300.5 is refused, not rounded.
    QTest::newRow("a fraction of seconds") << commandLine(u"--tempo 300.5"_s) << u"\"300.5\" for --tempo"_s;
    QTest::newRow("words") << commandLine(u"--tempo tanto"_s) << u"\"tanto\" for --tempo"_s;
    // "--tempo=" gives an empty value, quoted as "", while a bare "--tempo" at the end gives the
    // missing-value message of the next row.
    QTest::newRow("an empty limit") << commandLine(u"--tempo="_s) << u"\"\" for --tempo"_s;
    QTest::newRow("no value") << commandLine(u"--tempo"_s) << u"Missing value after '--tempo'"_s;
    QTest::newRow("a zoom too small") << commandLine(u"--zoom 0.4"_s) << u"\"0.4\" for --zoom"_s;
    QTest::newRow("a zoom too large") << commandLine(u"--zoom 4.5"_s) << u"\"4.5\" for --zoom"_s;
    // nan fails every comparison, so the range test must refuse it outright rather than only look
    // for values past 0.5 or 4; inf must be refused as well.
    QTest::newRow("a zoom that is no number") << commandLine(u"--zoom nan"_s) << u"\"nan\" for --zoom"_s;
    QTest::newRow("an endless zoom") << commandLine(u"--zoom inf"_s) << u"\"inf\" for --zoom"_s;
    // The decimal separator is always a point, whatever the locale, so "1,5" is refused.
    QTest::newRow("a decimal comma") << commandLine(u"--zoom 1,5"_s) << u"\"1,5\" for --zoom"_s;
    QTest::newRow("an unknown option") << commandLine(u"--voice"_s) << u"Unknown option 'voice'"_s;
    // The Unknown option lines for Qt-style words end with a full stop, which these rows include.
    QTest::newRow("Qt 4's -graphicssystem, which Qt 6 does not know")
        << commandLine(u"-graphicssystem raster"_s) << u"Unknown option 'graphicssystem'."_s;
    QTest::newRow("X11's old -bg, which Qt 6 does not know") << commandLine(u"-bg red"_s) << u"Unknown option 'bg'."_s;
    // A Qt option that takes a value but comes last has none to take, and is an error.
    QTest::newRow("a Qt option without its value") << commandLine(u"--tempo 300 -display"_s)
                                                    << u"Missing value after '-display'."_s;
    QTest::newRow("a pace too slow") << commandLine(u"--ritmo 79"_s) << u"\"79\" for --ritmo"_s;
    QTest::newRow("a pace too fast") << commandLine(u"--ritmo 201"_s) << u"\"201\" for --ritmo"_s;
    QTest::newRow("a pace in words") << commandLine(u"--ritmo lento"_s) << u"\"lento\" for --ritmo"_s;
    // Switches such as --voce and --impara accept no value, not even on.
    QTest::newRow("a value for --voce") << commandLine(u"--voce=on"_s) << u"Unexpected value after '--voce'"_s;
    QTest::newRow("a seed too large") << commandLine(u"--seme 1000000"_s) << u"\"1000000\" for --seme"_s;
    QTest::newRow("a negative seed") << commandLine(u"--seme -1"_s) << u"\"-1\" for --seme"_s;
    QTest::newRow("a seed in words") << commandLine(u"--seme tre"_s) << u"\"tre\" for --seme"_s;
    QTest::newRow("a value for --impara") << commandLine(u"--impara=on"_s) << u"Unexpected value after '--impara'"_s;
    // Anything that is not an option is refused; the game takes no positional arguments.
    QTest::newRow("an argument") << commandLine(u"lezione"_s) << u"Unexpected argument \"lezione\""_s;
    QTest::newRow("a bad value after a good one") << commandLine(u"--tempo 300 --zoom big"_s)
                                                  << u"\"big\" for --zoom"_s;
    // The value is 1, newline, 2, carriage return, 3, tab and 200 nines, 206 characters in all;
    // control characters print as '?' and the quote is cut to its first 40 characters, "1?2?3?"
    // plus 34 nines, then "...".
    QTest::newRow("a value that runs on")
        << QStringList{u"mrtumbo"_s, u"--tempo"_s, u"1\n2\r3\t"_s + QString(200, u'9')}
        << u"\"1?2?3?"_s + QString(34, u'9') + u"...\" for --tempo"_s;
}

void TestOptions::badCommandLineEndsTheProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    // The preset is bad too (tempo 5), yet errors must hold exactly one newline: its warning would
    // add a second line, so it is not printed when the command line fails.
    const Values badPreset{{u"tempo"_s, u"5"_s}};
    const StartChoice choice = chooseOptions(arguments, presetOf(badPreset));
    // Status 2 for a usage error, as against 0 for --help and --version.
    QCOMPARE(choice.exitStatus, 2);
    QCOMPARE(choice.output, QString());
    // qPrintable(choice.errors) shows the whole message when a check fails.
    QVERIFY2(choice.errors.startsWith(u"mrtumbo: "_s), qPrintable(choice.errors));
    QVERIFY2(choice.errors.contains(says), qPrintable(choice.errors));
    QVERIFY2(choice.errors.endsWith(u" Try 'mrtumbo --help' for more information.\n"_s), qPrintable(choice.errors));
    // One newline, at the end: the whole report fits one line.
    QCOMPARE(choice.errors.count(u'\n'), 1);
}

// A teacher's typo in the preset never stops a lesson: what is wrong is told in one line, each
// fault with its line, and the rest of the preset and the command line still count.
void TestOptions::badPresetIsToldInOneLine_data()
{
    // The preset column holds a Preset rather than Values so that rows can use line numbers out of
    // sequence and a refusal reason.
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Options>("expected");
    QTest::addColumn<QString>("line");
    using P = std::pair<QString, QString>;
    // Every row except "refused" expects this prefix, then the faults joined with "; ", then a
    // newline.
    const QString ignored = u"mrtumbo: ignored in the preset /etc/xdg/mrtumbo/mrtumbo.conf: "_s;

    // Each fault names its line, the key, the quoted value and the accepted range.
    QTest::newRow("a limit too short")
        << presetOf({P{u"tempo"_s, u"30"_s}}) << commandLine({}) << Options{}
        << ignored + u"line 1: tempo \"30\" (expected a number of seconds from 60 to 3600, or off)\n"_s;
    // "1, 5" is refused as a whole; no part of it is taken.
    QTest::newRow("a list")
        << presetOf({P{u"zoom"_s, u"1, 5"_s}}) << commandLine({}) << Options{}
        << ignored + u"line 1: zoom \"1, 5\" (expected a factor from 0.5 to 4, or fit)\n"_s;
    QTest::newRow("the good key still counts")
        << presetOf({P{u"tempo"_s, u"tanto"_s}, P{u"zoom"_s, u"fit"_s}}) << commandLine({})
        << withZoom({.fit = true})
        << ignored + u"line 1: tempo \"tanto\" (expected a number of seconds from 60 to 3600, or off)\n"_s;
    QTest::newRow("every fault on one line")
        << Preset{kPresetPath,
                  {{2, u"Tempo"_s, u"400"_s}, {5, u"zoom"_s, u"0"_s}, {6, QString(), u"x/y"_s}, {9, u"voce"_s, u"on"_s}},
                  {}}
        << commandLine({}) << withVoice()
        << ignored + u"line 2: unknown key \"Tempo\"; line 5: zoom \"0\" (expected a factor from 0.5 to 4, or "
                      "fit); line 6: \"x/y\" is no key=value\n"_s;
    // 1000 unknown keys with values of 100 characters each, enough for an endless line if every
    // fault were told.
    Values many;
    for (int i = 0; i < 1000; ++i)
        many << P{u"chiave%1"_s.arg(i), QString(100, u'x')};
    // Three faults are told, then the rest are counted: 1000 - 3 = 997.
    QTest::newRow("a thousand faults")
        << presetOf(many) << commandLine({}) << Options{}
        << ignored + u"line 1: unknown key \"chiave0\"; line 2: unknown key \"chiave1\"; line 3: unknown key "
                      "\"chiave2\"; and 997 more\n"_s;
    // Four short faults are all listed, while a thousand are cut to three and a count; the two
    // rows together bound where the list is shortened.
    QTest::newRow("four faults, all told")
        << presetOf({P{u"a"_s, u"1"_s}, P{u"b"_s, u"2"_s}, P{u"c"_s, u"3"_s}, P{u"d"_s, u"4"_s}})
        << commandLine({}) << Options{}
        << ignored + u"line 1: unknown key \"a\"; line 2: unknown key \"b\"; line 3: unknown key \"c\"; line 4: "
                      "unknown key \"d\"\n"_s;
    QTest::newRow("a voice neither on nor off")
        << presetOf({P{u"voce"_s, u"sì"_s}, P{u"tempo"_s, u"90"_s}}) << commandLine({}) << withLimit(90)
        << ignored + u"line 1: voce \"sì\" (expected on or off)\n"_s;
    // 1234567 is above 999999 and is dropped; impara on still counts, and with no seed the board
    // is not shuffled.
    QTest::newRow("a seed out of range")
        << presetOf({P{u"seme"_s, u"1234567"_s}, P{u"impara"_s, u"on"_s}}) << commandLine({})
        << withGame(true, false) << ignored + u"line 1: seme \"1234567\" (expected a number from 0 to 999999)\n"_s;
    QTest::newRow("mescola neither on nor off")
        << presetOf({P{u"mescola"_s, u"si"_s}}) << commandLine({}) << Options{}
        << ignored + u"line 1: mescola \"si\" (expected on or off)\n"_s;
    // The warning is printed even though --tempo 300 overrides the bad key.
    QTest::newRow("told also where the command line wins")
        << presetOf({P{u"tempo"_s, u"5"_s}}) << commandLine(u"--tempo 300"_s) << withLimit(300)
        << ignored + u"line 1: tempo \"5\" (expected a number of seconds from 60 to 3600, or off)\n"_s;
    // A refused file has its own message shape, "is ignored: reason", with no line numbers; the
    // command line still applies in full.
    QTest::newRow("refused") << Preset{kPresetPath, {}, u"it is a folder, not a file"_s} << commandLine(u"--zoom 2"_s)
                             << withZoom({.fit = false, .factor = 2})
                             << u"mrtumbo: the preset /etc/xdg/mrtumbo/mrtumbo.conf is ignored: it is a folder, not "
                                "a file\n"_s;
}

void TestOptions::badPresetIsToldInOneLine()
{
    // The rows supply their own Preset, so chooseOptions sees it exactly as built, refusal reason
    // included.
    QFETCH(Preset, preset);
    QFETCH(QStringList, arguments);
    QFETCH(Options, expected);
    QFETCH(QString, line);
    const StartChoice choice = chooseOptions(arguments, preset);
    QCOMPARE(choice.exitStatus, std::nullopt);
    QCOMPARE(choice.output, QString());
    QCOMPARE(choice.errors, line);
    // Whole Options are compared with ==, which this test relies on.
    QVERIFY(choice.options == expected);
}

// Both print on stdout and end at once with status 0, whatever the preset says.
void TestOptions::helpAndVersion_data()
{
    // says lists texts that must all appear somewhere in the output; their order is not checked.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("says");

    // Each entry is one option's text as a reader sees it; wrapping differs, so the test compares
    // after collapsing whitespace.
    const QStringList help{
        u"Usage: mrtumbo [options]"_s,
        u"--tempo <SECONDS|off> The time limit of a game: 60 to 3600 seconds, or off for no countdown and no "
        "time-out; 200 without it."_s,
        u"--zoom <FACTOR|fit> The size of the screens: a factor of the design's size from 0.5 to 4, or fit to "
        "fill the screen; 1 without it, or less where the screen is smaller."_s,
        u"--voce Speaks the texts of the game aloud in Italian from the start; the speaker button on each "
        "screen turns the voice on and off, and R says the last text again. In the preset: on or off."_s,
        u"--ritmo <WORDS> The pace of the voice: 80 to 200 words a minute; 130, a pace for young children, "
        "without it."_s,
        u"-h, --help Shows this help and ends."_s,
        u"-v, --version Shows the version and ends."_s,
        u"The preset /etc/xdg/mrtumbo/mrtumbo.conf sets the options for every user of the computer, one key=value a "
        "line; the command line wins."_s,
        u"Preset keys: tempo, zoom, voce, ritmo, impara, mescola, seme, chiosco."_s,
        u"Qt's own options, such as -platform, are passed on to Qt."_s,
        u"--impara A game that teaches: a wrong container tells what it takes and, the second time, where the "
        "item goes; a right drop tells why; a recap closes the game. In the preset: on or off."_s,
        u"--mescola A new board each game"_s,
        u"--seme <N> Implies --mescola, with the same board for the same N, from 0 to 999999, in every game of the run."_s,
        u"--chiosco Lab mode: the game covers the whole screen, and ESCI or closing a screen leads back to the "
        "index instead of ending the game; the manual page tells how a teacher ends it. In the preset: on or off."_s,
    };
    // kVersion is a Latin-1 C string, hence the QLatin1StringView.
    const QStringList version{u"mrtumbo "_s + QLatin1StringView(mrtumbo::kVersion)};
    QTest::newRow("--help") << commandLine(u"--help"_s) << help;
    QTest::newRow("-h") << commandLine(u"-h"_s) << help;
    // --help wins over good options before it and, in the next row, over a bad value after it:
    // status 0, not 2.
    QTest::newRow("help among good options") << commandLine(u"--tempo 300 --help"_s) << help;
    QTest::newRow("help over a bad value") << commandLine(u"--help --tempo 5"_s) << help;
    QTest::newRow("--version") << commandLine(u"--version"_s) << version;
    QTest::newRow("-v") << commandLine(u"-v"_s) << version;
}

void TestOptions::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, says);
    // The preset's zoom 100 is out of range, yet errors must stay empty: with --help or --version,
    // preset faults go unreported.
    const StartChoice choice = chooseOptions(arguments, presetOf({{u"zoom"_s, u"100"_s}}));
    QCOMPARE(choice.exitStatus, 0);
    QCOMPARE(choice.errors, QString());
    // The output ends with a newline, so its last split part is empty and passes the width check.
    QVERIFY(choice.output.endsWith(u'\n'));
    // Lines wrap to fit a terminal 80 columns wide.
    for (const QString& line : choice.output.split(u'\n'))
        QVERIFY2(line.size() <= 80, qPrintable(line));
    // simplified() collapses the newlines and runs of spaces that wrapping adds, so a sentence
    // broken across lines still matches.
    for (const QString& text : says)
        QVERIFY2(choice.output.simplified().contains(text.simplified()),
                 qPrintable(u"missing: "_s + text + u"\nin:\n"_s + choice.output));
}

// Preset files as an administrator may write them, found under the folders of XDG_CONFIG_DIRS:
// each line on its own, the good keys used, the bad lines named.
void TestOptions::presetFiles_data()
{
    // Each row writes text into a real file found through XDG_CONFIG_DIRS, then checks the options
    // and the warning that result.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Options>("expected");
    QTest::addColumn<QString>("warning");  // after "ignored in the preset PATH: "

    // An empty file gives the design and no warning.
    QTest::newRow("empty") << QByteArray() << Options{} << QString();
    // The [General] header that QSettings writes is accepted and its keys read as the game's own.
    QTest::newRow("keys as Qt writes them") << QByteArray("[General]\ntempo=400\nzoom=fit\n")
                                            << withZoom({.fit = true}, 400) << QString();
    // Lines starting with '#' or ';', blank lines and lines of only whitespace are skipped; spaces
    // around the key, the '=' and the value are trimmed.
    QTest::newRow("comments, blank lines, spaces")
        << QByteArray("# lab 3\n\n; the countdown\n   tempo   =   off   \n\t\nvoce = on\n")
        << withVoice(withLimit(std::nullopt)) << QString();
    QTest::newRow("a line without =, the rest kept")
        << QByteArray("tempo 400\nzoom=2\n") << withZoom({.fit = false, .factor = 2})
        << u"line 1: \"tempo 400\" is no key=value"_s;
    // A UTF-8 byte order mark before the first key and \r\n line ends are both handled.
    QTest::newRow("a byte order mark and Windows line ends")
        << QByteArray("\xEF\xBB\xBFtempo=300\r\nvoce=on\r\n") << withVoice(withLimit(300)) << QString();
    QTest::newRow("no line end at the end") << QByteArray("# end\ntempo=90") << withLimit(90) << QString();
    // "tempo=" is a known key with an empty value, told with the tempo message; "=3" has no key
    // and is told as no key=value.
    QTest::newRow("a key without a value, one without a key")
        << QByteArray("tempo=\n=3\nzoom=fit\n") << withZoom({.fit = true})
        << u"line 1: tempo \"\" (expected a number of seconds from 60 to 3600, or off); line 2: \"=3\" is no "
           "key=value"_s;
    // Keys after another section header are read with the section's name in front,
    // "[scuola]tempo", and so are unknown; the tempo=400 before it stands.
    QTest::newRow("another section is not ours")
        << QByteArray("tempo=400\n[scuola]\ntempo=off\n") << withLimit(400) << u"line 3: unknown key \"[scuola]tempo\""_s;
    // A '#' after a value is part of the value: the whole "400 # four minutes" is refused.
    QTest::newRow("a comment after a value")
        << QByteArray("tempo=400 # four minutes\n") << Options{}
        << u"line 1: tempo \"400 # four minutes\" (expected a number of seconds from 60 to 3600, or off)"_s;
    // A key given twice takes its last value: 500.
    QTest::newRow("the last of a key counts") << QByteArray("tempo=400\ntempo=500\n") << withLimit(500) << QString();
    // Bytes that are no UTF-8 become U+FFFD, one for each of the two bytes.
    QTest::newRow("bytes that are no UTF-8")
        << QByteArray("voce=\xff\xfe\nzoom=fit\n") << withZoom({.fit = true})
        << u"line 1: voce \"\uFFFD\uFFFD\" (expected on or off)"_s;
}

void TestOptions::presetFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(Options, expected);
    QFETCH(QString, warning);
    // Two folders: the first has no preset, the second holds the file.
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    // The first folder that has one holds the preset; a relative folder is no place to look.
    QVERIFY(QDir(second.path()).mkpath(u"mrtumbo"_s));
    const QString path = second.filePath(u"mrtumbo/mrtumbo.conf"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
    file.close();
    // The list is "mrtumbo", the first folder, an empty entry, then the second folder; the
    // relative "mrtumbo" and the empty entry are passed over and the first folder has no file, so
    // the second folder's file must be the one found.
    qputenv("XDG_CONFIG_DIRS", (u"mrtumbo:"_s + first.path() + u"::"_s + second.path()).toLocal8Bit());
    const Preset preset = readPreset();
    // The path is the file actually found, and the warnings quote it.
    QCOMPARE(preset.path, path);
    QCOMPARE(preset.refused, QString());
    const StartChoice choice = chooseOptions(commandLine({}), preset);
    QCOMPARE(choice.exitStatus, std::nullopt);
    QCOMPARE(choice.errors,
             warning.isEmpty() ? QString() : u"mrtumbo: ignored in the preset "_s + path + u": "_s + warning + u'\n');
    QVERIFY(choice.options == expected);
}

// What is no regular file of a sensible size is refused at once, and never waited on.
void TestOptions::presetThatIsNoFile_data()
{
    // kind tells presetThatIsNoFile what to put at the path; reason is the refusal text expected
    // back.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a FIFO") << u"fifo"_s << u"it is a pipe (FIFO), not a file"_s;
    QTest::newRow("a folder") << u"folder"_s << u"it is a folder, not a file"_s;
    QTest::newRow("a device") << u"device"_s << u"it is a device, not a file"_s;
    QTest::newRow("a huge file") << u"huge"_s << u"it is larger than 64 KiB"_s;
    QTest::newRow("a file that fails to read") << u"eio"_s << u"it cannot be read (Input/output error)"_s;
    QTest::newRow("a file the user may not read") << u"unreadable"_s << u"it cannot be read: permission denied"_s;
}

void TestOptions::presetThatIsNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // path is not const: the eio case points it elsewhere.
    QString path = dir.filePath(u"mrtumbo.conf"_s);
    const QByteArray name = QFile::encodeName(path);
    if (kind == u"fifo"_s) {
        // A FIFO with no writer would block an open for reading, so this row would hang if the
        // kind were checked only after opening.
        QCOMPARE(::mkfifo(name.constData(), 0644), 0);
    } else if (kind == u"folder"_s) {
        QVERIFY(QDir(dir.path()).mkdir(u"mrtumbo.conf"_s));
    } else if (kind == u"device"_s) {
        // A symbolic link to /dev/zero: the link is followed, so the target's kind decides, and
        // /dev/zero would never end if read.
        QVERIFY(QFile::link(u"/dev/zero"_s, path));
    } else if (kind == u"huge"_s) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 64 * 1024 + 1 = 65537 bytes, one byte over the limit the message states.
        QVERIFY(file.resize(64 * 1024 + 1));
    } else if (kind == u"eio"_s) {
        // A regular file to stat, whose first bytes no process can read.
        path = u"/proc/self/mem"_s;
    } else if (kind == u"unreadable"_s) {
        // The file holds a valid line, so the refusal can come only from its permissions.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("tempo=400\n");
        file.close();
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        // The file keeps no permissions; the folder gives others search rights only, so another
        // user can name the path but cannot list or read it.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    }
    // Root reads any file: as root, the file is read as nobody, the way a pupil's account would.
    const bool asNobody = kind == u"unreadable"_s && ::geteuid() == 0;
    // 65534 is the user id usually named nobody; seteuid changes only the effective id, so the
    // root one can be regained.
    if (asNobody)
        QCOMPARE(::seteuid(65534), 0);
    // readPresetFile reads one given path, unlike readPreset, which searches the XDG folders.
    const Preset preset = readPresetFile(path);
    if (asNobody)
        QCOMPARE(::seteuid(0), 0);
    QCOMPARE(preset.path, path);
    QCOMPARE(preset.refused, reason);
    // A refused file yields no lines at all, not even the valid one the unreadable file holds.
    QVERIFY(preset.lines.isEmpty());
}

// A computer without a preset: nothing to tell.
void TestOptions::noPreset()
{
    // The fresh folder has no mrtumbo/mrtumbo.conf, so the search finds nothing.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    qputenv("XDG_CONFIG_DIRS", dir.path().toLocal8Bit());
    const Preset preset = readPreset();
    // An empty path is how readPreset reports that no preset exists.
    QCOMPARE(preset.path, QString());
    QCOMPARE(chooseOptions(commandLine({}), preset).errors, QString());
}

// Qt's own options, as Qt 6 documents them, are accepted wherever they stand and handed to
// QApplication in the form it reads; those about what the game's window settles itself (size,
// title, icon, style, direction) are accepted and left out. The game's options are Qt's business
// in no case. Only what neither knows is an error (badCommandLineEndsTheProgram).
void TestOptions::qtOptions_data()
{
    // passedOn is the full argument list for QApplication, the program name first.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("passedOn");
    QTest::addColumn<Options>("expected");

    // on is commandLine under a shorter name, so each row reads as the arguments on one command
    // line.
    const auto on = [](const QString& arguments) { return commandLine(arguments); };
    const QStringList none = commandLine({});
    QTest::newRow("-platform") << on(u"-platform offscreen"_s) << on(u"-platform offscreen"_s) << Options{};
    // The "--platform=offscreen" form is rewritten into the two-word "-platform offscreen" that
    // QApplication reads.
    QTest::newRow("--platform=") << on(u"--platform=offscreen"_s) << on(u"-platform offscreen"_s) << Options{};
    QTest::newRow("-platformpluginpath") << on(u"-platformpluginpath /opt/qt"_s) << on(u"-platformpluginpath /opt/qt"_s)
                                         << Options{};
    QTest::newRow("-platformtheme") << on(u"-platformtheme gtk3"_s) << on(u"-platformtheme gtk3"_s) << Options{};
    QTest::newRow("-plugin") << on(u"-plugin evdevtablet"_s) << on(u"-plugin evdevtablet"_s) << Options{};
    QTest::newRow("-display") << on(u"-display :1"_s) << on(u"-display :1"_s) << Options{};
    QTest::newRow("-name") << on(u"-name x"_s) << on(u"-name x"_s) << Options{};
    QTest::newRow("-visual") << on(u"-visual 0x21"_s) << on(u"-visual 0x21"_s) << Options{};
    QTest::newRow("-sync") << on(u"-sync"_s) << on(u"-sync"_s) << Options{};
    QTest::newRow("-nograb") << on(u"-nograb"_s) << on(u"-nograb"_s) << Options{};
    QTest::newRow("-dograb") << on(u"-dograb"_s) << on(u"-dograb"_s) << Options{};
    QTest::newRow("-session") << on(u"-session 1234"_s) << on(u"-session 1234"_s) << Options{};
    QTest::newRow("-widgetcount") << on(u"-widgetcount"_s) << on(u"-widgetcount"_s) << Options{};
    // -qmljsdebugger keeps its value joined with '=', unlike -platform.
    QTest::newRow("-qmljsdebugger=") << on(u"-qmljsdebugger=port:3768"_s) << on(u"-qmljsdebugger=port:3768"_s)
                                     << Options{};
    // The window options are accepted and dropped: only the program name is passed on.
    QTest::newRow("-geometry: the game's size") << on(u"-geometry 800x600"_s) << none << Options{};
    QTest::newRow("-qwindowgeometry") << on(u"-qwindowgeometry 800x600+0+0"_s) << none << Options{};
    QTest::newRow("-title: the game's title") << on(u"-title t"_s) << none << Options{};
    QTest::newRow("-qwindowtitle") << on(u"-qwindowtitle t"_s) << none << Options{};
    QTest::newRow("-icon: the game's icon") << on(u"-icon i.png"_s) << none << Options{};
    QTest::newRow("-qwindowicon") << on(u"-qwindowicon i.png"_s) << none << Options{};
    QTest::newRow("-style: the game's style") << on(u"-style fusion"_s) << none << Options{};
    // The "-style=fusion" form is dropped as well.
    QTest::newRow("-style=") << on(u"-style=fusion"_s) << none << Options{};
    QTest::newRow("-stylesheet") << on(u"-stylesheet s.qss"_s) << none << Options{};
    QTest::newRow("-reverse: the game's direction") << on(u"-reverse"_s) << none << Options{};
    // The Qt options keep their relative order, and the game's options among them are taken out.
    QTest::newRow("among the game's options")
        << on(u"--tempo 500 -name lab -geometry 800x600 --voce -display :1 --zoom=2 -sync"_s)
        << on(u"-name lab -display :1 -sync"_s) << withVoice(withZoom({.fit = false, .factor = 2}, 500));
    // A Qt option that takes a value takes the next word even when it starts with '-': -name keeps
    // -sync as its value, and -title drops -reverse along with itself.
    QTest::newRow("a value that looks like an option is a value")
        << on(u"-name -sync -title -reverse"_s) << on(u"-name -sync"_s) << Options{};
}

void TestOptions::qtOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, passedOn);
    QFETCH(Options, expected);
    // An empty preset, so only the command line counts.
    const StartChoice choice = chooseOptions(arguments, presetOf({}));
    QCOMPARE(choice.exitStatus, std::nullopt);
    QCOMPARE(choice.errors, QString());
    // Compared whole, order and program name included.
    QCOMPARE(choice.qtArguments, passedOn);
    QVERIFY(choice.options == expected);
}

// Every text of the option table has its Italian translation in the catalogue built into the
// program (an option added without one fails here), and the messages come in Italian with it.
void TestOptions::optionTextsAreTranslated()
{
    // The guard runs on every way out of this test, failing checks included, since QCOMPARE
    // returns early; later tests in the process expect English texts.
    const auto english = qScopeGuard([] { (void)translation().load(QString()); });
    // The catalogue is read from the program's own resources, not from the disk.
    QVERIFY(translation().load(u":/i18n/mrtumbo_it.qm"_s));
    // untranslatedOptionTexts lists the option texts the loaded catalogue lacks; the list must be
    // empty.
    QCOMPARE(untranslatedOptionTexts(), QStringList());
    // 5 is below 60, so the command line fails and the error comes back in Italian, compared word
    // for word.
    const StartChoice choice = chooseOptions(commandLine(u"--tempo 5"_s), presetOf({}));
    QCOMPARE(choice.errors, u"mrtumbo: Valore non valido \"5\" per --tempo: atteso un numero di secondi da 60 a 3600, "
                            "oppure off. Per saperne di più: 'mrtumbo --help'.\n"_s);
}

// QTEST_GUILESS_MAIN runs the test on a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
