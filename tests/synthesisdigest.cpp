// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Synthesises one text, as the first synthesis of a fresh process, and prints its number of
// samples and a digest of them: tst_synthesizer compares what two processes print.
//   synthesisdigest "UN LIBRO MALANDATO"
#include "voice/speechreading.h"
#include "voice/synthesizer.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    SpeechSynthesizer* voice = italianSynthesizer();
    if (!voice)
        return 1;
    const Pcm pcm = voice->synthesize(speechreading::spokenText(QString::fromUtf8(argv[1])));
    const QByteArray bytes(reinterpret_cast<const char*>(pcm.samples.data()),
                           qsizetype(pcm.samples.size() * sizeof(std::int16_t)));
    std::printf("%zu %s\n", pcm.samples.size(),
                QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().constData());
    return 0;
}
