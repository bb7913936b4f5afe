// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Says texts through the game's voice and its real sink, for the end-to-end tests.
//   saytext TEXT SECONDS [TEXT SECONDS]...   says each TEXT and waits its SECONDS; a TEXT
//                                            of - stops the voice instead
// Exit status: what the voice last reported, at the start or when the last wait is over:
// 0 it speaks, 2 no audio device, 3 no Italian voice. Each change it reports after the start
// is printed on stdout as the same number, a line each.
#include "voice/espeakspeaker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

int status(VoiceFault fault)
{
    switch (fault) {
    case VoiceFault::None: return 0;
    case VoiceFault::NoAudioDevice: return 2;
    case VoiceFault::NoItalianVoice: return 3;
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3 || argc % 2 == 0)
        return 64;
    auto speaker = makeSpeaker();
    std::optional<VoiceFault> fault;
    QObject::connect(speaker.get(), &Speaker::faultChanged, &app, [&](VoiceFault f) { fault = f; });
    speaker->start();
    while (!fault)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (*fault != VoiceFault::None)
        return status(*fault);
    QObject::connect(speaker.get(), &Speaker::faultChanged, &app, [](VoiceFault f) {
        std::printf("%d\n", status(f));
        std::fflush(stdout);
    });
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString text = QString::fromLocal8Bit(argv[i]);
        if (text == u"-")
            speaker->stop();
        else
            speaker->say(text);
        // The faults the voice reports meanwhile come in as events.
        const QDeadlineTimer wait(qint64(std::atof(argv[i + 1]) * 1000));
        while (!wait.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(wait.remainingTime()));
    }
    return status(*fault);
}
