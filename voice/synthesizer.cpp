// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "voice/synthesizer.h"

#include "voice/voicelibraries.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

// Debian's libespeak-ng asks libpcaudio for a sound device when it is initialised, whatever
// output it is asked for: libpcaudio then connects to the sound server and, where the desktop
// allows it, starts a PulseAudio daemon. The game plays the sound itself and never lets
// espeak-ng near a device: this definition, in the executable, is the one the library gets,
// and with no device espeak-ng only synthesises. (The executable exports it for the library,
// which is loaded later.)
extern "C" struct audio_object* create_audio_device_object(const char*, const char*, const char*)
{
    return nullptr;
}

Pcm SpeechSynthesizer::synthesize(const QString& text)
{
    Pcm pcm;
    pcm.sampleRate = sampleRate();
    const bool done = synthesize(text, [&pcm](std::span<const std::int16_t> piece) {
        pcm.samples.insert(pcm.samples.end(), piece.begin(), piece.end());
        return true;
    });
    if (!done)
        pcm.samples.clear();
    return pcm;
}

namespace {

struct Synthesis {
    const SpeechSynthesizer::HandOn* handOn;
    bool stopped = false;
};

int handOnSamples(short* samples, int count, espeak_EVENT* events)
{
    auto* synthesis = static_cast<Synthesis*>(events->user_data);
    if (!synthesis || !samples || count <= 0)
        return 0;
    if (!(*synthesis->handOn)(std::span<const std::int16_t>(samples, std::size_t(count)))) {
        synthesis->stopped = true;
        return 1; // the library stops synthesising
    }
    return 0;
}

class EspeakSynthesizer final : public SpeechSynthesizer {
public:
    EspeakSynthesizer(const EspeakLibrary& espeak, int sampleRate) : m_espeak(espeak), m_sampleRate(sampleRate) {}
    ~EspeakSynthesizer() override { m_espeak.espeak_Terminate(); }

    int sampleRate() const override { return m_sampleRate; }

    void setPace(int wordsPerMinute) override { m_pace = std::clamp(wordsPerMinute, kSlowestPace, kFastestPace); }

    bool synthesize(const QString& text, const HandOn& handOn, bool markup) override
    {
        const std::lock_guard turn(m_turn);
        // The library keeps one pace for the process; set under the turn, for this text.
        const int pace = m_pace;
        if (pace != m_setPace && m_espeak.espeak_SetParameter(espeakRATE, pace, 0) == EE_OK)
            m_setPace = pace;
        Synthesis synthesis{&handOn};
        const QByteArray utf8 = text.toUtf8();
        const unsigned flags = espeakCHARS_UTF8 | (markup ? espeakSSML : 0);
        const espeak_ERROR result = m_espeak.espeak_Synth(utf8.constData(), std::size_t(utf8.size()) + 1, 0,
                                                 POS_CHARACTER, 0, flags, nullptr, &synthesis);
        return result == EE_OK && !synthesis.stopped;
    }
    using SpeechSynthesizer::synthesize;

private:
    const EspeakLibrary& m_espeak;
    std::mutex m_turn;
    int m_sampleRate;
    std::atomic<int> m_pace{kChildPace};
    int m_setPace = 0; // under m_turn
};

struct TheSynthesizer {
    std::unique_ptr<SpeechSynthesizer> synthesizer;
    SynthesizerFault fault = SynthesizerFault::None;
};

TheSynthesizer initialise()
{
    const EspeakLibrary* espeak = espeakLibrary();
    if (!espeak)
        return {nullptr, SynthesizerFault::NoItalianVoice};
    // The library's own calls, not espeak_Initialize: that one prints a missing data folder's
    // error, and unless told otherwise ends the whole program with it.
    espeak->espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak->espeak_ng_Initialize(&context);
    espeak->espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK)
        return {nullptr, SynthesizerFault::NoItalianVoice};
    // Selecting a voice whose dictionary is missing prints the library's complaint on our
    // stderr (and selects it anyway, to read every word letter by letter): the Italian
    // dictionary is looked for first, where the library looks for it.
    const char* dataPath = nullptr;
    espeak->espeak_Info(&dataPath);
    if (!dataPath || !QFile::exists(QFile::decodeName(dataPath) + QStringLiteral("/it_dict"))) {
        espeak->espeak_Terminate();
        return {nullptr, SynthesizerFault::NoItalianVoice};
    }
    if (espeak->espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK
        || espeak->espeak_SetVoiceByName("it") != EE_OK || espeak->espeak_ng_GetSampleRate() <= 0) {
        espeak->espeak_Terminate();
        return {nullptr, SynthesizerFault::NoItalianVoice};
    }
    espeak->espeak_SetSynthCallback(handOnSamples);
    return {std::make_unique<EspeakSynthesizer>(*espeak, espeak->espeak_ng_GetSampleRate()), SynthesizerFault::None};
}

} // namespace

SpeechSynthesizer* italianSynthesizer(SynthesizerFault* fault)
{
    static const TheSynthesizer the = initialise();
    if (fault)
        *fault = the.fault;
    return the.synthesizer.get();
}
