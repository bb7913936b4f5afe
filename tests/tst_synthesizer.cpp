// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Italian voice turns the game's real texts into sound a child can hear.
#include "game/gametexts.h"
#include "voice/speechreading.h"
#include "voice/synthesizer.h"

#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

class TestSynthesizer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void realTexts_data();
    void realTexts();
    void sameInEveryRun_data();
    void sameInEveryRun();

private:
    SpeechSynthesizer* m_voice = nullptr;
};

void TestSynthesizer::initTestCase()
{
    SynthesizerFault fault = SynthesizerFault::NoItalianVoice;
    m_voice = italianSynthesizer(&fault);
    QVERIFY(m_voice);
    QCOMPARE(fault, SynthesizerFault::None);
}

void TestSynthesizer::realTexts_data()
{
    // The windows are wide enough for another release of the voice's data, narrow enough to
    // catch a text cut short or read at the wrong rate; and each ends below twice its start, so
    // that no text read twice fits its window.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    QTest::newRow("item name") << u"UN LIBRO MALANDATO"_s << 0.7 << 1.35;
    QTest::newRow("seconds left") << u"Mancano 10 secondi"_s << 1.0 << 1.9;
    QTest::newRow("time-out") << QString::fromUtf8(gametext::kTimeOut) << 2.5 << 4.9;
    QTest::newRow("plastics' codes") << u"<PP> <PE> <PET> sono le sigle dei MATERIALI PLASTICI"_s << 2.5 << 4.9;
    QTest::newRow("rules") << QString::fromUtf8(gametext::kRulesHowTo) << 22.0 << 42.0;
}

// Each text becomes sound of about its spoken length, heard above silence, never clipped, and
// as long every time it is said.
void TestSynthesizer::realTexts()
{
    QFETCH(QString, shown);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    QVERIFY2(longest < 2 * shortest, "a window this wide would let a text read twice through");

    const QString spoken = speechreading::spokenText(shown);
    const Pcm first = m_voice->synthesize(spoken);
    QVERIFY(first.sampleRate > 0);
    const double seconds = double(first.samples.size()) / first.sampleRate;
    QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds)));

    double sumOfSquares = 0;
    int peak = 0;
    for (std::int16_t sample : first.samples) {
        sumOfSquares += double(sample) * sample;
        peak = std::max(peak, std::abs(int(sample)));
    }
    const double rms = std::sqrt(sumOfSquares / double(first.samples.size()));
    QVERIFY2(rms > 300, qPrintable(QString::number(rms)));
    QVERIFY2(peak < 32767, qPrintable(QString::number(peak)));

    // The library carries its pitch flutter from one text to the next, so a text said again is
    // not the same sample for sample; it must be the same length, nothing of the last text added.
    const Pcm second = m_voice->synthesize(spoken);
    QCOMPARE(second.sampleRate, first.sampleRate);
    const double again = double(second.samples.size()) / second.sampleRate;
    QVERIFY2(std::abs(again - seconds) < 0.05 * seconds, qPrintable(QString::number(again)));
}

void TestSynthesizer::sameInEveryRun_data()
{
    QTest::addColumn<QString>("shown");
    QTest::newRow("item name") << u"UN LIBRO MALANDATO"_s;
    QTest::newRow("time-out") << QString::fromUtf8(gametext::kTimeOut);
    QTest::newRow("plastics' codes") << u"<PP> <PE> <PET> sono le sigle dei MATERIALI PLASTICI"_s;
}

// Each run of the game says a text the same way, sample for sample: the first synthesis of a
// process does not depend on anything before it. (Within one process it does: see realTexts.)
void TestSynthesizer::sameInEveryRun()
{
    QFETCH(QString, shown);
    QStringList digests;
    for (int run = 0; run < 2; ++run) {
        QProcess process;
        process.start(QStringLiteral(SYNTHESIS_DIGEST), {shown});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        digests << QString::fromLatin1(process.readAllStandardOutput()).trimmed();
    }
    const qsizetype samples = digests.first().section(u' ', 0, 0).toLongLong();
    QVERIFY2(samples > 10000, qPrintable(digests.first()));
    QCOMPARE(digests.last(), digests.first());
}

QTEST_GUILESS_MAIN(TestSynthesizer)
#include "tst_synthesizer.moc"
