// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "voice/speaker.h"
#include "voice/spokentext.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <span>

class DesignWindow;

// The speaker button's picture and name, for the voice on and off.
struct SpeakerLook {
    const char* icon16;   // resource path
    const char* name;
};
inline constexpr SpeakerLook kVoiceOnLook{":/icons/voce_accesa_16.svg", "Voce accesa"};
inline constexpr SpeakerLook kVoiceOffLook{":/icons/voce_spenta_16.svg", "Voce spenta"};

// Whether this copy of the program has its voice: the build option MRTUMBO_VOICE.
inline constexpr bool kVoiceBuiltIn = MRTUMBO_VOICE;

using SpeakerFactory = std::function<std::unique_ptr<Speaker>()>;

// The speaker the program speaks with: the Italian voice, heard through the desktop's sound server.
std::unique_ptr<Speaker> programSpeaker();

// The voice of a run: whether it is on, what it said last, and what each screen says when.
// The state lasts from screen to screen until the program ends and is never saved. Until the
// voice is first turned on no speaker is made, so nothing of it is loaded.
class VoiceControl : public QObject {
    Q_OBJECT
public:
    explicit VoiceControl(SpeakerFactory makeSpeaker, QObject* parent = nullptr);
    ~VoiceControl() override;

    bool isOn() const { return m_on; }
    // Why the voice cannot speak; once there is a fault the voice stays off for the run.
    VoiceFault fault() const { return m_fault; }
    void setOn(bool on);

    // Gives a screen (where the voice is built in) its speaker button and the R key, and has it say `texts` when they are
    // due, its announcements as they are made, and the name of a button that shows only a
    // picture when the keyboard brings the focus to it or the pointer rests on it.
    void attach(DesignWindow& screen, std::span<const SpokenText> texts);

    // Says a text, as a screen shows it, where the voice is on; it stops what was being said.
    void say(const QString& shownText);
    // Says again what was said last.
    void repeat();
    // Stops what is being said: its screen is closing.
    void stop();

signals:
    // Turned on or off, or found unable to speak.
    void changed();

private:
    SpeakerFactory m_makeSpeaker;
    std::unique_ptr<Speaker> m_speaker;
    bool m_on = false;
    VoiceFault m_fault = VoiceFault::None;
    QString m_lastSaid;
};
