// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The voice, measured: from say() to the first sample handed to the desktop's sound server,
// for an item's name and for the rules, and the memory the voice adds to the process.
//   mrtumbo_voicebench [--rounds=N]
// Needs a sound server (bench/run starts a private one with a null sink); without one it says
// so and ends with status 2.
#include "game/gametexts.h"
#include "voice/espeakspeaker.h"
#include "voice/soundserversink.h"
#include "voice/speechreading.h"
#include "voice/synthesizer.h"
#include "voice/voicelibraries.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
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

} // namespace

int main(int argc, char** argv)
{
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
    const VoiceFault fault = speaker->start();
    const double startMs = std::chrono::duration<double, std::milli>(Clock::now() - beforeStart).count();
    if (fault != VoiceFault::None) {
        std::printf("The voice cannot start here (%s); start() answered in %.1f ms.\n",
                    fault == VoiceFault::NoAudioDevice ? "no sound server" : "no Italian voice", startMs);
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
