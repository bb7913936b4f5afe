// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game started exactly as the installed program starts it (runGame()), ending at its
// first frame: the start bench runs this in the game's place. The probe is installed as the
// application object is made, before the game builds anything.
#include "app/startup.h"
#include "bench/firstframeprobe.h"

#include <QCoreApplication>

namespace {

void installProbe() { FirstFrameProbe::install(*QCoreApplication::instance()); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)

int main(int argc, char** argv)
{
    return runGame(argc, argv);
}
