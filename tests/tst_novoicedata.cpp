// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the Italian voice's data are missing, the voice says so and goes no further. Run with
// the library's data folder pointed at an empty one: the library starts once per process, so
// this cannot share a process with a voice that works.
#include "fakesink.h"
#include "voice/espeakspeaker.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestNoVoiceData : public QObject {
    Q_OBJECT
private slots:
    void noItalianVoice();
};

void TestNoVoiceData::noItalianVoice()
{
    QVERIFY2(qEnvironmentVariableIsSet("ESPEAK_DATA_PATH"), "run through ctest");
    auto log = std::make_shared<SinkLog>();
    auto speaker = makeSpeaker(std::make_unique<FakeSink>(log));
    QCOMPARE(speaker->start(), VoiceFault::NoItalianVoice);
    QCOMPARE(speaker->start(), VoiceFault::NoItalianVoice);
    speaker->say(u"UN LIBRO MALANDATO"_s);
    speaker->stop();
    speaker.reset();
    QVERIFY(log->calls().empty()); // the sound was not even opened
}

QTEST_GUILESS_MAIN(TestNoVoiceData)
#include "tst_novoicedata.moc"
