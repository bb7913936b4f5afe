// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// Sound as it is handed to a sink: mono, signed 16-bit samples.
struct Pcm {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

// Turns Italian text into sound in memory, at once and without playing it.
class SpeechSynthesizer {
public:
    virtual ~SpeechSynthesizer() = default;
    // Empty samples where the text cannot be synthesised.
    virtual Pcm synthesize(const QString& text) = 0;
};

// Why there is no synthesizer.
enum class SynthesizerFault { None, NoItalianVoice };

// The Italian voice of espeak-ng, in this process. Its library is loaded with the program
// but initialised only here, because initialising it opens the sound system: call this when
// the voice is first turned on, never at start-up. The library keeps one state for the whole
// process, so at most one such synthesizer lives at a time. Null, with the reason in `fault`,
// where the voice data are missing.
std::unique_ptr<SpeechSynthesizer> makeItalianSynthesizer(SynthesizerFault* fault = nullptr);
