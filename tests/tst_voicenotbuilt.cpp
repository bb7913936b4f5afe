// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The options of a copy built without its voice (MRTUMBO_VOICE off): the options are compiled
// here as such a build compiles them, whatever this build's own setting.
#include "app/options.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestVoiceNotBuilt : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void preset_data();
    void preset();
};

void TestVoiceNotBuilt::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");   // -1: the program starts
    QTest::newRow("--voce") << QStringList{u"--voce"_s} << 2;
    QTest::newRow("-voce") << QStringList{u"-voce"_s} << 2;
    QTest::newRow("--voce with other options") << QStringList{u"--tempo"_s, u"120"_s, u"--voce"_s} << 2;
    QTest::newRow("no voice asked for") << QStringList{u"--tempo"_s, u"120"_s} << -1;
}

void TestVoiceNotBuilt::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    const StartChoice choice = chooseOptions(QStringList{u"mrtumbo"_s} + arguments, {});
    QCOMPARE(choice.exitStatus.value_or(-1), exitStatus);
    QVERIFY(!choice.options.voice);
    if (exitStatus == 2) {
        QCOMPARE(choice.errors, u"mrtumbo: --voce: this copy of the game was built without its voice\n"_s);
        QVERIFY(choice.output.isEmpty());
    } else {
        QVERIFY2(choice.errors.isEmpty(), qPrintable(choice.errors));
    }
}

void TestVoiceNotBuilt::preset_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("errors");
    QTest::newRow("on") << u"on"_s
                        << u"mrtumbo: ignored in the preset /etc/xdg/mrtumbo/mrtumbo.conf: line 1: voce \"on\" (expected off, as this copy was built "
                           "without its voice)\n"_s;
    QTest::newRow("ON") << u"ON"_s
                        << u"mrtumbo: ignored in the preset /etc/xdg/mrtumbo/mrtumbo.conf: line 1: voce \"ON\" (expected off, as this copy was built "
                           "without its voice)\n"_s;
    QTest::newRow("off") << u"off"_s << QString();
}

// A teacher's preset turning the voice on does not stop the lesson: it is told in one line, and
// the game starts without the voice.
void TestVoiceNotBuilt::preset()
{
    QFETCH(QString, value);
    QFETCH(QString, errors);
    Preset preset{u"/etc/xdg/mrtumbo/mrtumbo.conf"_s, {{1, u"voce"_s, value}, {2, u"tempo"_s, u"120"_s}}, {}};
    const StartChoice choice = chooseOptions({u"mrtumbo"_s}, preset);
    QVERIFY(!choice.exitStatus);
    QVERIFY(!choice.options.voice);
    QCOMPARE(choice.options.timeLimit, TimeLimit(120));
    QCOMPARE(choice.errors, errors);
}

QTEST_GUILESS_MAIN(TestVoiceNotBuilt)
#include "tst_voicenotbuilt.moc"
