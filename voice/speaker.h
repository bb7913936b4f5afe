// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <span>

// Why the voice cannot speak at all; the speaker button says it in its tooltip.
enum class VoiceFault { None, NoItalianVoice, NoAudioDevice };

// Where the voice's sound goes: the desktop's sound server, or a fake in tests. Mono, signed
// 16-bit samples.
class AudioSink {
public:
    virtual ~AudioSink() = default;
    // False where there is nothing to play on.
    virtual bool open(int sampleRate) = 0;
    // Hands samples on to be heard. False when the device has failed; nothing more is written
    // to it then.
    virtual bool write(std::span<const std::int16_t> samples) = 0;
    // Drops what was handed on and not heard yet.
    virtual void discard() = 0;
    // All of the text being said has been handed on: what is left of it is to be heard even
    // where it is too short for the sink to start playing on its own.
    virtual void finishText() {}
};

// Says the game's texts aloud, one at a time, and never makes its caller wait for the sound.
class Speaker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Gets ready to speak: the first call initialises synthesis and opens the sound, which
    // nothing does before the voice is first turned on; later calls answer at once.
    virtual VoiceFault start() = 0;
    // Stops whatever is being said and says this text, given as a screen shows it (the
    // readings table turns it into what is spoken).
    virtual void say(const QString& shownText) = 0;
    // Stops whatever is being said.
    virtual void stop() = 0;
};
