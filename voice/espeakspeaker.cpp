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

// One worker thread synthesises and plays, so that say() only hands it the text: the rules
// take tens of milliseconds to synthesise and the sink's writes wait for the sound to be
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

    VoiceFault start() override
    {
        if (m_fault)
            return *m_fault;
        SynthesizerFault synthesizerFault = SynthesizerFault::None;
        m_synthesizer = italianSynthesizer(&synthesizerFault);
        if (!m_synthesizer)
            m_fault = VoiceFault::NoItalianVoice;
        else if (!m_sink->open(m_synthesizer->sampleRate()))
            m_fault = VoiceFault::NoAudioDevice;
        else {
            m_fault = VoiceFault::None;
            m_worker = std::thread([this] { work(); });
        }
        return *m_fault;
    }

    void say(const QString& shownText) override { handOver(shownText); }
    void stop() override { handOver(std::nullopt); }

private:
    void handOver(std::optional<QString> text)
    {
        if (m_fault != VoiceFault::None)
            return;
        {
            const std::lock_guard lock(m_mutex);
            m_text = std::move(text);
            ++m_generation;
        }
        m_wake.notify_one();
    }

    void work()
    {
        std::uint64_t handled = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_quit || m_generation != handled; });
            if (m_quit)
                return;
            handled = m_generation;
            const std::optional<QString> text = std::exchange(m_text, std::nullopt);
            lock.unlock();
            if (!m_sinkFailed) {
                if (m_unheard) {
                    m_sink->discard();
                    m_unheard = false;
                }
                if (text)
                    speak(speechreading::spokenText(*text), handled);
            }
            lock.lock();
        }
    }

    void speak(const QString& spokenText, std::uint64_t generation)
    {
        const bool whole = m_synthesizer->synthesize(spokenText, [&](std::span<const std::int16_t> piece) {
            if (m_generation != generation || m_quit)
                return false;
            if (!m_sink->write(piece)) {
                // A device that failed is not tried again: the game goes on silently.
                m_sinkFailed = true;
                return false;
            }
            m_unheard = true;
            return true;
        });
        if (whole)
            m_sink->finishText();
    }

    std::unique_ptr<AudioSink> m_sink;
    SpeechSynthesizer* m_synthesizer = nullptr;
    std::optional<VoiceFault> m_fault; // set by the first start()
    std::thread m_worker;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<QString> m_text;            // guarded by m_mutex
    std::atomic<std::uint64_t> m_generation{0}; // written under m_mutex, read by the worker while it speaks
    std::atomic<bool> m_quit{false};          // as m_generation

    // The worker's own.
    bool m_sinkFailed = false;
    bool m_unheard = false;
};

} // namespace

std::unique_ptr<Speaker> makeSpeaker(std::unique_ptr<AudioSink> sink)
{
    if (!sink)
        sink = makeSoundServerSink();
    return std::make_unique<EspeakSpeaker>(std::move(sink));
}
