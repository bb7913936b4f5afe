// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The voice, measured: from say() to the first sample handed to the desktop's sound server,
// for an item's name and for the rules, and the memory the voice adds to the process.
//   mrtumbo_voicebench [--rounds=N]
// Needs a sound server (bench/run starts a private one with a null sink); without one it says
// so and ends with status 2.
//   mrtumbo_voicebench --frozen-server
// The game against a sound server that accepts the connection and never answers (a socket of
// the bench's own in place of the server's): the index screen opened with the voice off and on,
// setOn(true) alone, and the time until the voice reports the server gone. Offscreen.
//   mrtumbo_voicebench --pace[=WORDS] [--wav=DIR]
// The pace the voice speaks at: each text synthesised as the game says it (readings, pauses),
// its words counted and its sound measured from the number of samples; words a minute, with
// and without the silences. With --wav, each text is also written to DIR as a WAV to listen to.
#include "app/navigator.h"
#include "game/gametexts.h"
#include "voice/espeakspeaker.h"
#include "voice/soundserversink.h"
#include "voice/speechreading.h"
#include "voice/synthesizer.h"
#include "voice/voicelibraries.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The real sink, with the moment each text's first sample reaches it noted.
class TimingSink final : public AudioSink {
public:
    explicit TimingSink(std::unique_ptr<AudioSink> real) : m_real(std::move(real)) {}

    bool open(int sampleRate) override { return m_real->open(sampleRate); }
    bool write(std::span<const std::int16_t> samples) override
    {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_first)
                m_first = Clock::now();
        }
        m_changed.notify_all();
        return m_real->write(samples);
    }
    void discard() override
    {
        m_real->discard();
        {
            const std::lock_guard lock(m_mutex);
            m_discarded = true;
        }
        m_changed.notify_all();
    }
    void finishText() override { m_real->finishText(); }

    void expectText()
    {
        const std::lock_guard lock(m_mutex);
        m_first.reset();
        m_discarded = false;
    }
    Clock::time_point firstSample()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_first.has_value(); });
        return *m_first;
    }
    void waitForDiscard()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_discarded; });
    }

private:
    std::unique_ptr<AudioSink> m_real;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<Clock::time_point> m_first;
    bool m_discarded = false;
};

// The process's peak resident memory so far, in KiB.
long peakKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double msSince(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

// The index screen opened as the program opens it, and painted: milliseconds.
double openIndex(bool voice)
{
    QElapsedTimer timer;
    timer.start();
    Options options;
    options.voice = voice;
    Navigator nav(options, programSpeaker);
    nav.start(Navigator::Screen::Index);
    QCoreApplication::processEvents();
    nav.current()->repaint();
    return msSince(timer);
}

// A sound server that hangs: its socket takes connections (the kernel's backlog) and nobody
// ever reads or answers.
int frozenServer()
{
    QTemporaryDir runtime;
    QDir(runtime.path()).mkdir(QStringLiteral("pulse"));
    const QByteArray path = QFile::encodeName(runtime.path() + QStringLiteral("/pulse/native"));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    if (listening < 0 || ::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listening, 16) != 0) {
        std::printf("No socket could be made at %s.\n", path.constData());
        return 2;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    openIndex(false); // fonts, pictures and Qt's caches met once, before anything is timed
    const double off = openIndex(false);
    const double on = openIndex(true);

    VoiceControl voice(programSpeaker);
    QElapsedTimer timer;
    timer.start();
    voice.setOn(true);
    const double setOn = msSince(timer);
    while (voice.fault() == VoiceFault::None && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double reported = msSince(timer);
    const bool gone = voice.fault() == VoiceFault::NoAudioDevice;

    std::printf("| Against a sound server that never answers (offscreen) | ms |\n|---|---:|\n");
    std::printf("| the index screen opened and painted, voice off | %.1f |\n", off);
    std::printf("| the index screen opened and painted, with --voce | %.1f |\n", on);
    std::printf("| setOn(true) returns | %.2f |\n", setOn);
    std::printf("| the speaker button shows the fault (no audio device) | %s |\n",
                gone ? qPrintable(QString::number(reported, 'f', 0)) : "never, within 10 s");
    ::close(listening);
    return gone ? 0 : 1;
}

// Writes mono 16-bit samples as a WAV file.
void writeWav(const QString& path, const Pcm& pcm)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    const auto le32 = [](std::uint32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    const auto le16 = [](std::uint16_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = std::uint32_t(pcm.samples.size() * 2);
    file.write("RIFF" + le32(36 + bytes) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(std::uint32_t(pcm.sampleRate))
               + le32(std::uint32_t(pcm.sampleRate) * 2) + le16(2) + le16(16) + "data" + le32(bytes));
    file.write(reinterpret_cast<const char*>(pcm.samples.data()), qint64(bytes));
}

// Seconds of sound louder than silence (blocks of 10 ms above a small level).
double voicedSeconds(const Pcm& pcm)
{
    const std::size_t block = std::size_t(pcm.sampleRate / 100);
    std::size_t voiced = 0;
    for (std::size_t at = 0; at + block <= pcm.samples.size(); at += block) {
        double sum = 0;
        for (std::size_t i = at; i < at + block; ++i)
            sum += double(pcm.samples[i]) * pcm.samples[i];
        if (std::sqrt(sum / double(block)) > 300)
            ++voiced;
    }
    return double(voiced) / 100.0;
}

int pace(int wordsPerMinute, const QString& wavDir)
{
    SpeechSynthesizer* voice = italianSynthesizer();
    if (!voice) {
        std::printf("No Italian voice here.\n");
        return 2;
    }
    voice->setPace(wordsPerMinute);
    const struct {
        const char* what;
        QString text;
    } texts[] = {
        {"the rules (index)", QString::fromUtf8(gametext::kRulesHowTo) + QString::fromUtf8(gametext::kRulesBreak)
                                  + QString::fromUtf8(gametext::kRulesHurry).arg(200)},
        {"the time-out", QString::fromUtf8(gametext::kTimeOut)},
        {"a praise", QString::fromUtf8(gametext::kPraises[3])},
        {"the credits", QString::fromUtf8(gametext::kCredits)},
        {"an item's name", QStringLiteral("UN LIBRO MALANDATO")},
    };
    std::printf("Pace set: %d words a minute.\n\n", wordsPerMinute);
    std::printf("| Text | Words | Seconds of sound | Words a minute | Seconds voiced | Words a minute, silences left out |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    int n = 0;
    for (const auto& t : texts) {
        Pcm pcm;
        pcm.sampleRate = voice->sampleRate();
        voice->synthesize(speechreading::spokenMarkup(t.text), [&](std::span<const std::int16_t> piece) {
            pcm.samples.insert(pcm.samples.end(), piece.begin(), piece.end());
            return true;
        }, true);
        const qsizetype words = t.text.split(QRegularExpression(QStringLiteral("[\\s']+")), Qt::SkipEmptyParts).size();
        const double seconds = double(pcm.samples.size()) / pcm.sampleRate;
        const double voiced = voicedSeconds(pcm);
        std::printf("| %s | %lld | %.2f | %.0f | %.2f | %.0f |\n", t.what, static_cast<long long>(words), seconds,
                    words / seconds * 60, voiced, words / voiced * 60);
        if (!wavDir.isEmpty())
            writeWav(QStringLiteral("%1/%2.wav").arg(wavDir).arg(++n), pcm);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--pace", 6) == 0) {
            QCoreApplication app(argc, argv);
            QString wavDir;
            for (int j = 1; j < argc; ++j) {
                if (std::strncmp(argv[j], "--wav=", 6) == 0)
                    wavDir = QString::fromLocal8Bit(argv[j] + 6);
            }
            return pace(argv[i][6] == '=' ? std::atoi(argv[i] + 7) : kChildPace, wavDir);
        }
    }
    if (argc > 1 && std::strcmp(argv[1], "--frozen-server") == 0) {
        QApplication app(argc, argv);
        return frozenServer();
    }
    QCoreApplication app(argc, argv);
    int rounds = 30;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0)
            rounds = std::max(1, std::atoi(argv[i] + 9));
    }
    const QString rules = QString::fromUtf8(gametext::kRulesHowTo) + QString::fromUtf8(gametext::kRulesBreak)
        + QString::fromUtf8(gametext::kRulesHurry).arg(200);
    const struct {
        const char* what;
        QString text;
    } texts[] = {
        {"an item's name (\"UN LIBRO MALANDATO\")", QStringLiteral("UN LIBRO MALANDATO")},
        {"the time-out message", QString::fromUtf8(gametext::kTimeOut)},
        {"the rules", rules},
    };

    const long peakOff = peakKiB();
    // The libraries, loaded as the voice's first turn-on loads them.
    const Clock::time_point beforeLoading = Clock::now();
    const bool loaded = pulseLibrary() && espeakLibrary();
    std::printf("Loading libpulse and libespeak-ng%s: %.2f ms.\n", loaded ? "" : " failed",
                std::chrono::duration<double, std::milli>(Clock::now() - beforeLoading).count());

    // The sink alone, opened and closed: where no server runs, the time the voice takes to say so.
    const Clock::time_point beforeOpen = Clock::now();
    const bool opens = makeSoundServerSink()->open(22050);
    std::printf("The sound server's sink %s in %.2f ms.\n\n", opens ? "opened and closed" : "failed to open",
                std::chrono::duration<double, std::milli>(Clock::now() - beforeOpen).count());

    auto timing = std::make_unique<TimingSink>(makeSoundServerSink());
    TimingSink& sink = *timing;
    const Clock::time_point beforeStart = Clock::now();
    auto speaker = makeSpeaker(std::move(timing));
    std::optional<VoiceFault> fault;
    QObject::connect(speaker.get(), &Speaker::faultChanged, &app, [&](VoiceFault f) { fault = f; });
    speaker->start();
    while (!fault)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double startMs = std::chrono::duration<double, std::milli>(Clock::now() - beforeStart).count();
    if (*fault != VoiceFault::None) {
        std::printf("The voice cannot start here (%s); it said so in %.1f ms.\n",
                    *fault == VoiceFault::NoAudioDevice ? "no sound server" : "no Italian voice", startMs);
        return 2;
    }

    std::printf("| From say() to the first sample handed to the sound server | Characters | Median ms | Max ms | Rounds | The whole text synthesised, median ms |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    for (const auto& t : texts) {
        std::vector<double> ms;
        for (int round = 0; round < rounds; ++round) {
            sink.expectText();
            const Clock::time_point said = Clock::now();
            speaker->say(t.text);
            ms.push_back(std::chrono::duration<double, std::milli>(sink.firstSample() - said).count());
            // Silenced at once: the next round starts from quiet, as a child's next click would.
            speaker->stop();
            sink.waitForDiscard();
        }
        // What the caller would wait for if it synthesised the text itself, all at once.
        std::vector<double> whole;
        for (int round = 0; round < std::min(rounds, 10); ++round) {
            const Clock::time_point begun = Clock::now();
            italianSynthesizer()->synthesize(speechreading::spokenText(t.text));
            whole.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begun).count());
        }
        std::printf("| %s | %lld | %.2f | %.2f | %d | %.1f |\n", t.what, static_cast<long long>(t.text.size()),
                    median(ms), *std::max_element(ms.begin(), ms.end()), rounds, median(whole));
    }
    std::printf("\nStarting the voice (espeak-ng and its Italian voice initialised, the connection to the server): %.1f ms.\n",
                startMs);
    std::printf("Peak resident memory: %.1f MiB before the voice, %.1f MiB with it: + %.1f MiB.\n", peakOff / 1024.0,
                peakKiB() / 1024.0, (peakKiB() - peakOff) / 1024.0);
    return 0;
}
