// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the Italian voice's data are missing, the voice says so, prints nothing, and goes no
// further. Run with the library's data folder pointed at an empty one, and at one with all of
// espeak-ng's data but the Italian dictionary: the library starts once per process, so this
// cannot share a process with a voice that works.
#include "fakesink.h"
#include "voice/espeakspeaker.h"

#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>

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
    FaultWatch faults(*speaker);
    // What espeak-ng would print goes to our stderr: here, for the start, into a file.
    QTemporaryFile printed;
    QVERIFY(printed.open());
    const int stderrCopy = ::dup(STDERR_FILENO);
    ::dup2(printed.handle(), STDERR_FILENO);
    speaker->start();
    const std::optional<VoiceFault> fault = faults.next();
    ::dup2(stderrCopy, STDERR_FILENO);
    ::close(stderrCopy);
    QCOMPARE(fault, VoiceFault::NoItalianVoice);
    QCOMPARE(printed.readAll(), QByteArray());
    speaker->start();
    speaker->say(u"UN LIBRO MALANDATO"_s);
    speaker->stop();
    QCOMPARE(faults.next(300), std::nullopt);
    speaker.reset();
    QVERIFY(log->calls().empty()); // the sound was not even opened
}

QTEST_GUILESS_MAIN(TestNoVoiceData)
#include "tst_novoicedata.moc"
