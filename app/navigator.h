// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include "app/options.h"
#include "ui/designwindow.h"
#include "voice/voicecontrol.h"


// Opens the screens and moves between them, so that apart from the instant of a move
// exactly one screen is open, and ends the program on every exit. Every screen it opens
// follows the options the program was started with, the zoom the child chose last, and the
// voice, on or off as the child left it; a move silences what the old screen was saying.
//
// In the lab mode the screens cover the whole screen, and a child's exit (ESCI, the close box)
// leads back to the index; only the teacher's keys, end() or the desktop's own end of the
// session end the program.
class Navigator : public QObject {
    Q_OBJECT
public:
    enum class Screen { Index, Game, Friends };

    explicit Navigator(const Options& options = {}, SpeakerFactory makeSpeaker = programSpeaker,
                       QObject* parent = nullptr);
    ~Navigator() override;

    void start(Screen first);
    DesignWindow* current() const { return m_current; }
    Screen currentScreen() const { return m_screen; }
    const Options& options() const { return m_options; }
    VoiceControl& voice() { return m_voice; }

    void goTo(Screen next);
    // The child leaves the screen: the program ends, or in the lab mode the index comes back.
    void exit();
    // The program ends, in any mode.
    void end();

    // Ends the lab mode's program; no child presses them by chance, and desktops leave them alone.
    static QKeySequence teacherKeys();

signals:
    void screenOpened(DesignWindow* screen);
    // The program is ending; the event loop has been asked to return 0.
    void exited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DesignWindow* create(Screen screen);
    void backToIndex();
    void open(Screen screen);
    void close(DesignWindow* screen);

    Options m_options;
    VoiceControl m_voice;
    QPointer<DesignWindow> m_current;
    // The same window as a plain object, for the close filter: a window is sent a close while
    // it is being destroyed, when it is no DesignWindow any more.
    QPointer<QObject> m_currentObject;
    Screen m_screen = Screen::Index;
    bool m_exiting = false;
    bool m_ending = false;   // the session ends: the lab mode lets the windows close
};
