// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "voice/synthesizer.h"

#include <espeak-ng/speak_lib.h>

namespace {

int collectSamples(short* samples, int count, espeak_EVENT* events)
{
    auto* pcm = static_cast<Pcm*>(events->user_data);
    if (samples && count > 0 && pcm)
        pcm->samples.insert(pcm->samples.end(), samples, samples + count);
    return 0;
}

class EspeakSynthesizer final : public SpeechSynthesizer {
public:
    explicit EspeakSynthesizer(int sampleRate) : m_sampleRate(sampleRate) {}
    ~EspeakSynthesizer() override { espeak_Terminate(); }

    Pcm synthesize(const QString& text) override
    {
        Pcm pcm;
        pcm.sampleRate = m_sampleRate;
        const QByteArray utf8 = text.toUtf8();
        const espeak_ERROR result = espeak_Synth(utf8.constData(), std::size_t(utf8.size()) + 1, 0,
                                                 POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &pcm);
        if (result != EE_OK)
            pcm.samples.clear();
        return pcm;
    }

private:
    int m_sampleRate;
};

} // namespace

std::unique_ptr<SpeechSynthesizer> makeItalianSynthesizer(SynthesizerFault* fault)
{
    auto failWith = [fault](SynthesizerFault reason) {
        if (fault)
            *fault = reason;
        return std::unique_ptr<SpeechSynthesizer>();
    };
    // Without DONT_EXIT a missing data folder ends the whole program.
    const int sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (sampleRate <= 0)
        return failWith(SynthesizerFault::NoItalianVoice);
    if (espeak_SetVoiceByName("it") != EE_OK) {
        espeak_Terminate();
        return failWith(SynthesizerFault::NoItalianVoice);
    }
    espeak_SetSynthCallback(collectSamples);
    if (fault)
        *fault = SynthesizerFault::None;
    return std::make_unique<EspeakSynthesizer>(sampleRate);
}
