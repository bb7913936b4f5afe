// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "voice/espeakspeaker.h"

#include "voice/soundserversink.h"
#include "voice/speechreading.h"
#include "voice/synthesizer.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// One worker thread gets ready, synthesises and plays, so that no call of the caller's waits:
// loading espeak-ng and opening the sound server can take seconds where the server hangs, the
// rules take tens of milliseconds to synthesise, and the sink's writes wait for the sound to be
// played. Each say() and stop() starts a new generation; the worker gives up a text as soon as
// its generation is no longer the newest, so nothing queues up.
class EspeakSpeaker final : public Speaker {
public:
    explicit EspeakSpeaker(std::unique_ptr<AudioSink> sink) : m_sink(std::move(sink)) {}

    ~EspeakSpeaker() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_one();
        if (m_worker.joinable())
            m_worker.join();
    }

    void start() override
    {
        if (!m_worker.joinable())
            m_worker = std::thread([this] { work(); });
    }

    void say(const QString& shownText) override { handOver(shownText); }
    void stop() override { handOver(std::nullopt); }
    void setPace(int wordsPerMinute) override { m_pace = wordsPerMinute; }

private:
    void handOver(std::optional<QString> text)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_text = std::move(text);
            ++m_generation;
        }
        m_wake.notify_one();
    }

    // Tells the caller where the fault changes (and the first time, whatever it is).
    void report(VoiceFault fault)
    {
        if (m_reported == fault)
            return;
        m_reported = fault;
        emit faultChanged(fault);
    }

    void work()
    {
        SynthesizerFault synthesizerFault = SynthesizerFault::None;
        m_synthesizer = italianSynthesizer(&synthesizerFault);
        if (!m_synthesizer) {
            // Nothing to speak with, for the whole run: the texts are let go unheard.
            report(VoiceFault::NoItalianVoice);
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return bool(m_quit); });
            return;
        }
        m_sinkOpen = m_sink->open(m_synthesizer->sampleRate());
        report(m_sinkOpen ? VoiceFault::None : VoiceFault::NoAudioDevice);

        std::uint64_t handled = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_quit || m_generation != handled; });
            if (m_quit)
                return;
            handled = m_generation;
            const std::optional<QString> text = std::exchange(m_text, std::nullopt);
            lock.unlock();
            if (text && !m_sinkOpen) {
                // The server lost before may be back: each new text tries it again.
                m_sinkOpen = m_sink->open(m_synthesizer->sampleRate());
                m_unheard = false;
                report(m_sinkOpen ? VoiceFault::None : VoiceFault::NoAudioDevice);
            }
            if (m_sinkOpen) {
                // A stop, or a text cut short, drops what the sink holds; a whole text
                // before a new one is let end, so that its last word is not cut.
                if (m_unheard && (!text || !m_lastWhole)) {
                    m_sink->discard();
                    m_unheard = false;
                }
                if (text)
                    speak(speechreading::spokenMarkup(*text), handled);
            }
            lock.lock();
        }
    }

    void speak(const QString& markup, std::uint64_t generation)
    {
        m_synthesizer->setPace(m_pace);
        const bool whole = m_synthesizer->synthesize(markup, [&](std::span<const std::int16_t> piece) {
            if (m_generation != generation || m_quit)
                return false;
            if (!m_sink->write(piece)) {
                // The device failed: the rest of the text is lost, and the next text tries again.
                m_sinkOpen = false;
                report(VoiceFault::NoAudioDevice);
                return false;
            }
            m_unheard = true;
            return true;
        }, true);
        m_lastWhole = whole;
        if (whole) {
            m_sink->finishText();
            emit spoken(generation);
        }
    }

    std::unique_ptr<AudioSink> m_sink;
    std::thread m_worker;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<QString> m_text;            // guarded by m_mutex
    std::atomic<std::uint64_t> m_generation{0}; // written under m_mutex, read by the worker while it speaks
    std::atomic<bool> m_quit{false};          // as m_generation
    std::atomic<int> m_pace{kChildPace};

    // The worker's own.
    SpeechSynthesizer* m_synthesizer = nullptr;
    bool m_sinkOpen = false;
    bool m_unheard = false;
    bool m_lastWhole = false;
    std::optional<VoiceFault> m_reported;
};

} // namespace

std::unique_ptr<Speaker> makeSpeaker(std::unique_ptr<AudioSink> sink)
{
    if (!sink)
        sink = makeSoundServerSink();
    return std::make_unique<EspeakSpeaker>(std::move(sink));
}
