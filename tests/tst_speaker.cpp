// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The voice says the newest text only, never makes its caller wait, and goes silent, not
// wrong, when its sound has nowhere to go.
#include "fakesink.h"
#include "game/gametexts.h"
#include "voice/espeakspeaker.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kItem = u"UN LIBRO MALANDATO"_s;
QString rules() { return QString::fromUtf8(gametext::kRulesHowTo); }

struct Voice {
    std::shared_ptr<SinkLog> log = std::make_shared<SinkLog>();
    std::unique_ptr<Speaker> speaker = makeSpeaker(std::make_unique<FakeSink>(log));
    FaultWatch faults{*speaker};
    // The speaker's thread ends before the watch it reports to.
    ~Voice() { speaker.reset(); }

    // Starts the speaker and gives back what it found, as it reports it.
    std::optional<VoiceFault> started()
    {
        speaker->start();
        return faults.next();
    }
};

// Waits for a call the speaker's worker makes; bounded so that a call that never comes fails.
bool arrives(QSemaphore& semaphore) { return semaphore.tryAcquire(1, 20000); }

// Where a call that must not come would have come by now: the worker reacts within
// milliseconds, so half a second without it is taken as never.
bool staysAway(QSemaphore& semaphore) { return !semaphore.tryAcquire(1, 500); }

std::vector<std::int16_t> samplesOf(const std::vector<SinkLog::Entry>& entries)
{
    std::vector<std::int16_t> samples;
    for (const SinkLog::Entry& entry : entries)
        samples.insert(samples.end(), entry.samples.begin(), entry.samples.end());
    return samples;
}

// Says a text to the end and gives back the sound the sink got for it.
std::vector<std::int16_t> sayWhole(Voice& voice, const QString& text)
{
    const std::size_t before = voice.log->all().size();
    voice.speaker->say(text);
    if (!arrives(voice.log->finished))
        return {};
    const std::vector<SinkLog::Entry> entries = voice.log->all();
    return samplesOf({entries.begin() + qsizetype(before), entries.end()});
}

double rms(const std::vector<std::int16_t>& samples)
{
    double sum = 0;
    for (std::int16_t sample : samples)
        sum += double(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

} // namespace

class TestSpeaker : public QObject {
    Q_OBJECT
private slots:
    void saysTheReading_data();
    void saysTheReading();
    void newTextInterrupts();
    void stopSilences_data();
    void stopSilences();
    void noDevice();
    void startDoesNotWaitForTheSound();
    void deviceFailsMidSentence();
};

void TestSpeaker::saysTheReading_data()
{
    // Each shown text, and the same words as the voice should read them, written plainly. Read
    // as shown, each would be a quarter shorter or longer.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("read");
    QTest::newRow("plastics' codes") << u"<PP> <PE> <PET>"_s << u"pi pi, pi e, pi e ti"_s;
    QTest::newRow("accents") << u"E' PIU' FACILE"_s << u"è più facile"_s;
}

// The sink gets the sound of the text as a teacher reads it, from the speaker's own thread,
// with the text's end marked.
void TestSpeaker::saysTheReading()
{
    QFETCH(QString, shown);
    QFETCH(QString, read);
    Voice voice;
    QCOMPARE(voice.started(), VoiceFault::None);
    QVERIFY(voice.log->sampleRate > 0);

    const std::vector<std::int16_t> ofShown = sayWhole(voice, shown);
    const std::vector<std::int16_t> ofRead = sayWhole(voice, read);
    QVERIFY(!ofShown.empty());
    QVERIFY2(rms(ofShown) > 300, qPrintable(QString::number(rms(ofShown))));
    // The voice's pitch flutter carries over from text to text, so the same words are not the
    // same samples twice, and not quite the same length (up to 6 % apart here).
    const double difference = std::abs(double(ofShown.size()) - double(ofRead.size())) / double(ofRead.size());
    QVERIFY2(difference < 0.1, qPrintable(u"%1 samples shown, %2 read"_s.arg(ofShown.size()).arg(ofRead.size())));

    const std::vector<SinkLog::Entry> entries = voice.log->all();
    QCOMPARE(entries.front().call, SinkLog::Open);
    for (const SinkLog::Entry& entry : entries)
        QVERIFY(entry.call == SinkLog::Open || entry.thread != QThread::currentThread());
    const std::vector<SinkLog::Call> calls = voice.log->calls();
    QCOMPARE(std::count(calls.begin(), calls.end(), SinkLog::FinishText), 2);
}

// A new text, given while the sink is still taking the old one's sound, returns at once; the
// old text goes no further, what the sink holds of it is dropped, and the new one is said whole.
// A text handed on whole before it is let end.
void TestSpeaker::newTextInterrupts()
{
    Voice voice;
    QCOMPARE(voice.started(), VoiceFault::None);
    const std::vector<std::int16_t> itemAlone = sayWhole(voice, kItem);
    QVERIFY(!itemAlone.empty());
    const std::size_t before = voice.log->all().size();

    voice.log->forgetArrivals();
    voice.log->writesWait = true;
    voice.speaker->say(rules());
    QVERIFY(arrives(voice.log->written));
    // The sink holds the worker inside its first write of the rules: say() must not wait for it.
    voice.speaker->say(kItem);
    voice.log->writesWait = false;
    voice.log->mayWrite.release();
    QVERIFY(arrives(voice.log->finished));

    const std::vector<SinkLog::Entry> all = voice.log->all();
    const std::vector<SinkLog::Entry> entries(all.begin() + qsizetype(before), all.end());
    QVERIFY(entries.size() >= 3);
    // The item said before was handed on whole: its end is heard, not dropped.
    QCOMPARE(entries[0].call, SinkLog::Write);   // the one piece of the rules
    QCOMPARE(entries[1].call, SinkLog::Discard);
    for (std::size_t i = 2; i + 1 < entries.size(); ++i)
        QCOMPARE(entries[i].call, SinkLog::Write);
    QCOMPARE(entries.back().call, SinkLog::FinishText);
    const std::vector<std::int16_t> item = samplesOf({entries.begin() + 2, entries.end()});
    QVERIFY(std::abs(double(item.size()) - double(itemAlone.size())) < 0.1 * double(itemAlone.size()));
}

void TestSpeaker::stopSilences_data()
{
    QTest::addColumn<bool>("whileSynthesising");
    QTest::newRow("while the text is made") << true;
    QTest::newRow("once it is all handed on") << false;
}

// stop() drops what the sink has not played yet, whether the text is still being made or all
// of it waits in the sink; nothing more of the text comes.
void TestSpeaker::stopSilences()
{
    QFETCH(bool, whileSynthesising);
    Voice voice;
    QCOMPARE(voice.started(), VoiceFault::None);
    if (whileSynthesising) {
        voice.log->writesWait = true;
        voice.speaker->say(rules());
        QVERIFY(arrives(voice.log->written));
        voice.speaker->stop();
        voice.log->writesWait = false;
        voice.log->mayWrite.release();
    } else {
        QVERIFY(!sayWhole(voice, kItem).empty());
        voice.log->forgetArrivals();
        voice.speaker->stop();
    }
    QVERIFY(arrives(voice.log->discarded));
    QVERIFY(staysAway(voice.log->written));
    QCOMPARE(voice.log->calls().back(), SinkLog::Discard);
}

// With nowhere to play, the speaker says so, and texts are harmless: each tries the sound
// again, and reports nothing more while it stays away.
void TestSpeaker::noDevice()
{
    Voice voice;
    voice.log->opens = false;
    QCOMPARE(voice.started(), VoiceFault::NoAudioDevice);
    voice.speaker->start();
    voice.speaker->say(kItem);
    voice.speaker->stop();
    voice.speaker->say(rules());
    QVERIFY(staysAway(voice.log->written));
    QCOMPARE(voice.faults.next(0), std::nullopt);
    voice.speaker.reset();
    for (SinkLog::Call call : voice.log->calls())
        QCOMPARE(call, SinkLog::Open);
}

// start() returns before the sound is open: a sound server that hangs holds only the speaker's
// own thread, and the fault comes back from there.
void TestSpeaker::startDoesNotWaitForTheSound()
{
    Voice voice;
    voice.log->opensWait = true;
    voice.speaker->start();
    voice.speaker->say(kItem);
    QVERIFY(arrives(voice.log->opening));
    QCOMPARE(voice.faults.next(300), std::nullopt); // still opening
    voice.log->opens = false;
    voice.log->opensWait = false;
    voice.log->mayOpen.release();
    QCOMPARE(voice.faults.next(), VoiceFault::NoAudioDevice);
    QVERIFY(voice.log->all().front().thread != QThread::currentThread());
}

// A device that fails in the middle of a text is reported at once; the next text tries the
// sound again, and where it is back, says so and is heard whole.
void TestSpeaker::deviceFailsMidSentence()
{
    Voice voice;
    voice.log->failingWrite = 2;
    QCOMPARE(voice.started(), VoiceFault::None);
    voice.log->opens = false;
    voice.speaker->say(rules());
    QCOMPARE(voice.faults.next(), VoiceFault::NoAudioDevice);
    QCOMPARE(voice.log->writes(), 2); // nothing more of the rules after the failed write

    voice.log->forgetArrivals();
    voice.speaker->say(kItem); // the server is still away
    QVERIFY(staysAway(voice.log->written));
    QCOMPARE(voice.faults.next(0), std::nullopt);

    voice.log->opens = true;
    voice.log->forgetArrivals();
    voice.speaker->say(kItem);
    QCOMPARE(voice.faults.next(), VoiceFault::None);
    QVERIFY(arrives(voice.log->finished));
    const std::vector<SinkLog::Call> calls = voice.log->calls();
    QCOMPARE(std::count(calls.begin(), calls.end(), SinkLog::Open), 3);
    QCOMPARE(calls.back(), SinkLog::FinishText);
}

QTEST_GUILESS_MAIN(TestSpeaker)
#include "tst_speaker.moc"
