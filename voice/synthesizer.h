// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "voice/speaker.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// Sound as it is handed to a sink: mono, signed 16-bit samples.
struct Pcm {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

// Turns Italian text into sound in memory, without playing it.
class SpeechSynthesizer {
public:
    // Takes each piece of sound as it is made; false stops the synthesis there.
    using HandOn = std::function<bool(std::span<const std::int16_t>)>;

    virtual ~SpeechSynthesizer() = default;
    virtual int sampleRate() const = 0;
    // The pace of the texts synthesised from now on, in words a minute as espeak-ng counts them
    // (kSlowestPace to kFastestPace in voice/speaker.h; measured figures in docs/voice.md).
    virtual void setPace(int wordsPerMinute) = 0;
    // Synthesises the text piece by piece, so that the first piece can be heard long before a
    // long text is done. False where the text cannot be synthesised or `handOn` stopped it.
    // The text is plain, or with `markup` espeak-ng's SSML (speechreading::spokenMarkup()).
    virtual bool synthesize(const QString& text, const HandOn& handOn, bool markup = false) = 0;
    // The whole text at once; empty samples where it cannot be synthesised.
    Pcm synthesize(const QString& text);
};

// Why there is no synthesizer.
enum class SynthesizerFault { None, NoItalianVoice };

// The Italian voice of espeak-ng, in this process. The library keeps one state for the whole
// process and hung when initialised a second time, so there is one such synthesizer, made by
// the first call and kept until the program ends; later calls give the same one, or null with
// the same fault. Its library is loaded and initialised only here: call this when the voice is
// first turned on, never at start-up. Null, with the reason in `fault`, where
// the library or the voice data are missing. Synthesis from several threads takes turns.
SpeechSynthesizer* italianSynthesizer(SynthesizerFault* fault = nullptr);
