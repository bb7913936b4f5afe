// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <span>

// The pace of the voice, in words a minute: a child's by default, about 130 (espeak-ng's own is
// 175, too fast for children of six); a teacher may choose another within these limits.
inline constexpr int kChildPace = 130;
inline constexpr int kSlowestPace = 80;   // espeak-ng's slowest
inline constexpr int kFastestPace = 200;

// Why the voice cannot speak; the speaker button says it in its tooltip. No Italian voice is
// for the whole run; no audio device lasts until the sound server takes a text again.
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

    // Gets ready to speak, and returns at once: the speaker's own thread initialises synthesis
    // and opens the sound, which nothing does before the voice is first turned on. The outcome
    // comes as faultChanged(); later calls do nothing.
    virtual void start() = 0;
    // Stops whatever is being said and says this text, given as a screen shows it (the
    // readings table turns it into what is spoken). Where the text before it was handed on
    // whole, its last moment is heard before the new one begins.
    virtual void say(const QString& shownText) = 0;
    // Stops whatever is being said.
    virtual void stop() = 0;
    // The pace of the texts said from now on, in words a minute (kChildPace
    // unless a teacher chose another).
    virtual void setPace(int wordsPerMinute) = 0;

signals:
    // Once the speaker is ready or has found it cannot be (None, or why), and again at each
    // change: a sound server lost during a text, back at a later one. Emitted on the speaker's
    // own thread, so a receiver on another thread gets it queued.
    void faultChanged(VoiceFault fault);
    // The text of the `call`-th say() (counting say() and stop() calls from 1) has been handed on
    // whole: what is left of it is heard within the sink's lead. Emitted on the speaker's thread.
    void spoken(quint64 call);
};
