// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Says texts through the game's voice and its real sink, for the end-to-end tests.
//   saytext TEXT SECONDS [TEXT SECONDS]...   says each TEXT and waits its SECONDS; a TEXT
//                                            of - stops the voice instead
// Exit status: 0 spoken, 2 no audio device, 3 no Italian voice.
#include "voice/espeakspeaker.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3 || argc % 2 == 0)
        return 64;
    auto speaker = makeSpeaker();
    switch (speaker->start()) {
    case VoiceFault::None: break;
    case VoiceFault::NoAudioDevice: return 2;
    case VoiceFault::NoItalianVoice: return 3;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString text = QString::fromLocal8Bit(argv[i]);
        if (text == u"-")
            speaker->stop();
        else
            speaker->say(text);
        std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(argv[i + 1])));
    }
    return 0;
}
