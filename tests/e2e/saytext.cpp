// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Says one text through the game's voice and its real sink, for the end-to-end tests.
//   saytext TEXT SECONDS    says TEXT and ends SECONDS later
// Exit status: 0 spoken, 2 no audio device, 3 no Italian voice.
#include "voice/espeakspeaker.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 64;
    auto speaker = makeSpeaker();
    switch (speaker->start()) {
    case VoiceFault::None: break;
    case VoiceFault::NoAudioDevice: return 2;
    case VoiceFault::NoItalianVoice: return 3;
    }
    speaker->say(QString::fromLocal8Bit(argv[1]));
    std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(argv[2])));
    return 0;
}
