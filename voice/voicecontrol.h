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

// What a screen tells a child who cannot read to do next, as the screen stands now; empty
// for nothing to tell.
using Guidance = std::function<QString()>;

// How much a text matters to a child who listens, for our voice.
enum class SpeechPriority {
    // What the child must hear whole: an item's name, a praise, an ending, an instruction, a
    // screen's own texts. It cuts whatever is being said.
    Important,
    // Said in passing: a control's name on hover or focus, a countdown announcement. It never
    // cuts an important text: it waits for that text's end, and is dropped if a newer text
    // comes first.
    Passing,
};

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
    // Why the voice cannot speak, as the speaker last found: without the Italian voice it stays
    // off for the run; without the sound server it stays on, and the next text tries again.
    VoiceFault fault() const { return m_fault; }
    void setOn(bool on);

    // Gives a screen (where the voice is built in) its speaker button and the R key, and has it
    // say `texts` when they are due; its announcements as they are made (Announcer::announce:
    // important, or passing with `inPassing`); the name of a button that shows only a picture
    // when the keyboard brings the focus to it or the pointer rests on it, and a captioned
    // button's caption when the keyboard or the game brings the focus to it (both passing).
    // With `guidance`, the screen also says what to do next: a moment after it opens, and
    // again after a silence (no key pressed, no click), twice at most until the child does
    // something.
    void attach(DesignWindow& screen, std::span<const SpokenText> texts, Guidance guidance = {});

    // Says a text, as a screen shows it, where the voice is on. The readings table
    // (voice/speechreading.h) turns it into what is spoken; `priority` says whether it may cut
    // what is being said. Texts of new features come through here too.
    void say(const QString& shownText, SpeechPriority priority = SpeechPriority::Important);
    // The pace of the voice, in words a minute (the option --ritmo).
    void setPace(int wordsPerMinute);
    // An important text is being said: whatever may wait, waits.
    bool isSayingImportant() const { return m_importantCall != 0; }
    // Says again what was said last.
    void repeat();
    // Stops what is being said: its screen is closing.
    void stop();

signals:
    // Turned on or off, or found unable to speak.
    void changed();

private:
    void onFault(VoiceFault fault);
    void onSpoken(quint64 call);
    void handOn(const QString& shownText, SpeechPriority priority);

    SpeakerFactory m_makeSpeaker;
    std::unique_ptr<Speaker> m_speaker;
    bool m_on = false;
    VoiceFault m_fault = VoiceFault::None;
    QString m_lastSaid;
    int m_pace = kChildPace;
    quint64 m_calls = 0;           // say() and stop() calls made of the speaker
    quint64 m_importantCall = 0;   // the important text being said, 0 for none
    QString m_waiting;             // a passing text waiting for it to end
};
