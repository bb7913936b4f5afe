// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line and the lab's preset: what the program runs with, what it prints, and
// when it ends at once.
#include "app/options.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Values = QList<std::pair<QString, QString>>;

Options withLimit(TimeLimit limit)
{
    Options o;
    o.timeLimit = limit;
    return o;
}

Options withZoom(ZoomChoice zoom, TimeLimit limit = kDesignTimeLimit)
{
    Options o;
    o.timeLimit = limit;
    o.zoom = zoom;
    return o;
}

Options withVoice(Options o = {})
{
    o.voice = true;
    return o;
}

Options inKiosk(Options o = {})
{
    o.kiosk = true;
    return o;
}

QStringList commandLine(const QString& arguments)
{
    return QStringList{QStringLiteral("mrtumbo")} + arguments.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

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
    void presetIsReadFromTheSystemScope();
};

// Good command lines and presets: the options they give, and nothing printed.
void TestOptions::runsWith_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Values>("preset");
    QTest::addColumn<Options>("expected");
    const Values none;
    using P = std::pair<QString, QString>;

    QTest::newRow("nothing: the design") << commandLine({}) << none << Options{};
    QTest::newRow("--tempo 400") << commandLine(u"--tempo 400"_s) << none << withLimit(400);
    QTest::newRow("--tempo=400") << commandLine(u"--tempo=400"_s) << none << withLimit(400);
    QTest::newRow("-tempo 400") << commandLine(u"-tempo 400"_s) << none << withLimit(400);
    QTest::newRow("shortest limit") << commandLine(u"--tempo 60"_s) << none << withLimit(60);
    QTest::newRow("longest limit") << commandLine(u"--tempo 3600"_s) << none << withLimit(3600);
    QTest::newRow("--tempo off") << commandLine(u"--tempo off"_s) << none << withLimit(std::nullopt);
    QTest::newRow("--tempo OFF") << commandLine(u"--tempo OFF"_s) << none << withLimit(std::nullopt);
    QTest::newRow("the last --tempo counts") << commandLine(u"--tempo off --tempo 300"_s) << none << withLimit(300);
    QTest::newRow("--zoom 1.5") << commandLine(u"--zoom 1.5"_s) << none << withZoom({.fit = false, .factor = 1.5});
    QTest::newRow("smallest zoom") << commandLine(u"--zoom 0.5"_s) << none << withZoom({.fit = false, .factor = 0.5});
    QTest::newRow("largest zoom") << commandLine(u"--zoom 4"_s) << none << withZoom({.fit = false, .factor = 4});
    QTest::newRow("--zoom fit") << commandLine(u"--zoom fit"_s) << none << withZoom({.fit = true});
    QTest::newRow("both") << commandLine(u"--zoom Fit --tempo 90"_s) << none << withZoom({.fit = true}, 90);
    QTest::newRow("--voce") << commandLine(u"--voce"_s) << none << withVoice();
    QTest::newRow("-voce among the others") << commandLine(u"--tempo off -voce --zoom 2"_s) << none
                                            << withVoice(withZoom({.fit = false, .factor = 2}, std::nullopt));
    QTest::newRow("Qt's own options are left to Qt")
        << commandLine(u"-platform offscreen --tempo 500 -reverse --style=fusion -display :1"_s) << none
        << withLimit(500);

    QTest::newRow("preset") << commandLine({}) << Values{P{u"tempo"_s, u"400"_s}, P{u"zoom"_s, u"fit"_s}}
                            << withZoom({.fit = true}, 400);
    QTest::newRow("preset without a limit") << commandLine({}) << Values{P{u"tempo"_s, u"off"_s}}
                                            << withLimit(std::nullopt);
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
    QTest::newRow("preset out of the lab mode") << commandLine({}) << Values{P{u"chiosco"_s, u"OFF"_s}} << Options{};
    QTest::newRow("--chiosco over the preset") << commandLine(u"--chiosco"_s) << Values{P{u"chiosco"_s, u"off"_s}}
                                               << inKiosk();
    QTest::newRow("each key on its own") << commandLine(u"--zoom 2"_s) << Values{P{u"tempo"_s, u"300"_s}}
                                         << withZoom({.fit = false, .factor = 2}, 300);
}

void TestOptions::runsWith()
{
    QFETCH(QStringList, arguments);
    QFETCH(Values, preset);
    QFETCH(Options, expected);
    const StartChoice choice = chooseOptions(arguments, {preset, false});
    QCOMPARE(choice.exitStatus, std::nullopt);
    QCOMPARE(choice.errors, QString());
    QCOMPARE(choice.output, QString());
    QCOMPARE(choice.options.timeLimit, expected.timeLimit);
    QCOMPARE(choice.options.zoom.fit, expected.zoom.fit);
    QCOMPARE(choice.options.zoom.factor, expected.zoom.factor);
    QCOMPARE(choice.options.voice, expected.voice);
    QCOMPARE(choice.options.kiosk, expected.kiosk);
}

// One line on stderr that names what was wrong and points to --help; status 2; the preset
// is not even mentioned then.
void TestOptions::badCommandLineEndsTheProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");

    QTest::newRow("a limit too short") << commandLine(u"--tempo 59"_s) << u"\"59\" for --tempo"_s;
    QTest::newRow("a limit too long") << commandLine(u"--tempo 3601"_s) << u"\"3601\" for --tempo"_s;
    QTest::newRow("no limit at all") << commandLine(u"--tempo 0"_s) << u"\"0\" for --tempo"_s;
    QTest::newRow("a negative limit") << commandLine(u"--tempo -300"_s) << u"\"-300\" for --tempo"_s;
    QTest::newRow("a fraction of seconds") << commandLine(u"--tempo 300.5"_s) << u"\"300.5\" for --tempo"_s;
    QTest::newRow("words") << commandLine(u"--tempo tanto"_s) << u"\"tanto\" for --tempo"_s;
    QTest::newRow("an empty limit") << commandLine(u"--tempo="_s) << u"\"\" for --tempo"_s;
    QTest::newRow("no value") << commandLine(u"--tempo"_s) << u"Missing value after '--tempo'"_s;
    QTest::newRow("a zoom too small") << commandLine(u"--zoom 0.4"_s) << u"\"0.4\" for --zoom"_s;
    QTest::newRow("a zoom too large") << commandLine(u"--zoom 4.5"_s) << u"\"4.5\" for --zoom"_s;
    QTest::newRow("a zoom that is no number") << commandLine(u"--zoom nan"_s) << u"\"nan\" for --zoom"_s;
    QTest::newRow("an endless zoom") << commandLine(u"--zoom inf"_s) << u"\"inf\" for --zoom"_s;
    QTest::newRow("a decimal comma") << commandLine(u"--zoom 1,5"_s) << u"\"1,5\" for --zoom"_s;
    QTest::newRow("an unknown option") << commandLine(u"--voice"_s) << u"Unknown option 'voice'"_s;
    QTest::newRow("a value for --voce") << commandLine(u"--voce=on"_s) << u"Unexpected value after '--voce'"_s;
    QTest::newRow("an argument") << commandLine(u"lezione"_s) << u"Unexpected argument \"lezione\""_s;
    QTest::newRow("a bad value after a good one") << commandLine(u"--tempo 300 --zoom big"_s)
                                                  << u"\"big\" for --zoom"_s;
    QTest::newRow("a value that runs on")
        << QStringList{u"mrtumbo"_s, u"--tempo"_s, u"1\n2\r3\t"_s + QString(200, u'9')}
        << u"\"1?2?3?"_s + QString(34, u'9') + u"...\" for --tempo"_s;
}

void TestOptions::badCommandLineEndsTheProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    const Values badPreset{{u"tempo"_s, u"5"_s}};
    const StartChoice choice = chooseOptions(arguments, {badPreset, false});
    QCOMPARE(choice.exitStatus, 2);
    QCOMPARE(choice.output, QString());
    QVERIFY2(choice.errors.startsWith(u"mrtumbo: "_s), qPrintable(choice.errors));
    QVERIFY2(choice.errors.contains(says), qPrintable(choice.errors));
    QVERIFY2(choice.errors.endsWith(u" Try 'mrtumbo --help' for more information.\n"_s), qPrintable(choice.errors));
    QCOMPARE(choice.errors.count(u'\n'), 1);
}

// A teacher's typo in the preset never stops a lesson: what is wrong is told in one line, and
// the rest of the preset and the command line still count.
void TestOptions::badPresetIsToldInOneLine_data()
{
    QTest::addColumn<Values>("preset");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Options>("expected");
    QTest::addColumn<QString>("line");
    using P = std::pair<QString, QString>;

    QTest::newRow("a limit too short")
        << Values{P{u"tempo"_s, u"30"_s}} << false << commandLine({}) << Options{}
        << u"mrtumbo: ignored in the preset: tempo \"30\" (expected a number of seconds from 60 to 3600, or off)\n"_s;
    QTest::newRow("a list")
        << Values{P{u"zoom"_s, u"1, 5"_s}} << false << commandLine({}) << Options{}
        << u"mrtumbo: ignored in the preset: zoom \"1, 5\" (expected a factor from 0.5 to 4, or fit)\n"_s;
    QTest::newRow("the good key still counts")
        << Values{P{u"tempo"_s, u"tanto"_s}, P{u"zoom"_s, u"fit"_s}} << false << commandLine({})
        << withZoom({.fit = true})
        << u"mrtumbo: ignored in the preset: tempo \"tanto\" (expected a number of seconds from 60 to 3600, or off)\n"_s;
    QTest::newRow("every fault on one line")
        << Values{P{u"Tempo"_s, u"400"_s}, P{u"zoom"_s, u"0"_s}, P{u"x/y"_s, u"\n"_s}} << false
        << commandLine({}) << Options{}
        << u"mrtumbo: ignored in the preset: unknown key \"Tempo\"; zoom \"0\" (expected a factor from 0.5 to 4, or "
           "fit); unknown key \"x/y\"\n"_s;
    Values many;
    for (int i = 0; i < 1000; ++i)
        many << P{u"chiave%1"_s.arg(i), QString(100, u'x')};
    QTest::newRow("a thousand faults")
        << many << false << commandLine({}) << Options{}
        << u"mrtumbo: ignored in the preset: unknown key \"chiave0\"; unknown key \"chiave1\"; unknown key "
           "\"chiave2\"; and 997 more\n"_s;
    QTest::newRow("four faults, all told")
        << Values{P{u"a"_s, u"1"_s}, P{u"b"_s, u"2"_s}, P{u"c"_s, u"3"_s}, P{u"d"_s, u"4"_s}} << false
        << commandLine({}) << Options{}
        << u"mrtumbo: ignored in the preset: unknown key \"a\"; unknown key \"b\"; unknown key \"c\"; unknown key "
           "\"d\"\n"_s;
    QTest::newRow("a voice neither on nor off")
        << Values{P{u"voce"_s, u"sì"_s}, P{u"tempo"_s, u"90"_s}} << false << commandLine({}) << withLimit(90)
        << u"mrtumbo: ignored in the preset: voce \"sì\" (expected on or off)\n"_s;
    QTest::newRow("told also where the command line wins")
        << Values{P{u"tempo"_s, u"5"_s}} << false << commandLine(u"--tempo 300"_s) << withLimit(300)
        << u"mrtumbo: ignored in the preset: tempo \"5\" (expected a number of seconds from 60 to 3600, or off)\n"_s;
    QTest::newRow("unreadable") << Values{} << true << commandLine(u"--zoom 2"_s)
                                << withZoom({.fit = false, .factor = 2})
                                << u"mrtumbo: the preset is ignored: it is no settings file Qt can read\n"_s;
}

void TestOptions::badPresetIsToldInOneLine()
{
    QFETCH(Values, preset);
    QFETCH(bool, unreadable);
    QFETCH(QStringList, arguments);
    QFETCH(Options, expected);
    QFETCH(QString, line);
    const StartChoice choice = chooseOptions(arguments, {preset, unreadable});
    QCOMPARE(choice.exitStatus, std::nullopt);
    QCOMPARE(choice.output, QString());
    QCOMPARE(choice.errors, line);
    QVERIFY(choice.options == expected);
}

// Both print on stdout and end at once with status 0, whatever the preset says.
void TestOptions::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("says");

    const QStringList help{
        u"Usage: mrtumbo [options]"_s,
        u"--tempo SECONDS|off  The time limit of a game: 60 to 3600 seconds, or off for no countdown and no "
        "time-out; 200 without it."_s,
        u"--zoom FACTOR|fit The size of the screens: a factor of the design's size from 0.5 to 4, or fit to "
        "fill the screen; 1 without it, or less where the screen is smaller."_s,
        u"--voce Speaks the texts of the game aloud in Italian from the start; the speaker button on each "
        "screen turns the voice on and off, and R says the last text again. In the preset: on or off."_s,
        u"--chiosco Lab mode: the game covers the whole screen, and ESCI or closing a screen leads back to the "
        "index instead of ending the game; the manual page tells how a teacher ends it. In the preset: on or off."_s,
        u"The same keys (tempo=..., zoom=..., voce=..., chiosco=...) in /etc/xdg/mrtumbo/mrtumbo.conf set them for every user of the "
        "computer; the command line wins."_s,
    };
    const QStringList version{u"mrtumbo " MRTUMBO_VERSION ""_s};
    QTest::newRow("--help") << commandLine(u"--help"_s) << help;
    QTest::newRow("-h") << commandLine(u"-h"_s) << help;
    QTest::newRow("help among good options") << commandLine(u"--tempo 300 --help"_s) << help;
    QTest::newRow("help over a bad value") << commandLine(u"--help --tempo 5"_s) << help;
    QTest::newRow("--version") << commandLine(u"--version"_s) << version;
    QTest::newRow("-v") << commandLine(u"-v"_s) << version;
}

void TestOptions::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, says);
    const StartChoice choice = chooseOptions(arguments, {{{u"zoom"_s, u"100"_s}}, false});
    QCOMPARE(choice.exitStatus, 0);
    QCOMPARE(choice.errors, QString());
    QVERIFY(choice.output.endsWith(u'\n'));
    // Lines wrap to fit a terminal 80 columns wide.
    for (const QString& line : choice.output.split(u'\n'))
        QVERIFY2(line.size() < 80, qPrintable(line));
    for (const QString& text : says)
        QVERIFY2(choice.output.simplified().contains(text.simplified()),
                 qPrintable(u"missing: "_s + text + u"\nin:\n"_s + choice.output));
}

// Under the folders of XDG_CONFIG_DIRS, as Qt's system scope finds them; a value with a
// comma comes as Qt's list, a key in a section of its own keeps the section's name, and a
// line with no key is a key of its own, read without a word from Qt.
void TestOptions::presetIsReadFromTheSystemScope()
{
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    QVERIFY(QDir(second.path()).mkpath(u"mrtumbo"_s));
    QFile file(second.filePath(u"mrtumbo/mrtumbo.conf"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\ntempo = 400\nzoom=1,5\n=3\n\n[scuola]\ntempo=off\n");
    file.close();
    // Read once: Qt takes the folders from the environment the first time it looks for them.
    qputenv("XDG_CONFIG_DIRS", (first.path() + u':' + second.path()).toLocal8Bit());
    const Preset preset = readPreset();
    QVERIFY(!preset.unreadable);
    const Values expected{
        {QString(), QString()}, {u"scuola/tempo"_s, u"off"_s}, {u"tempo"_s, u"400"_s}, {u"zoom"_s, u"1, 5"_s}};
    QCOMPARE(preset.values, expected);
}

QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
