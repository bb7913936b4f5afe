// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "voice/speaker.h"

#include <memory>

// The game's voice: espeak-ng's Italian voice, heard through `sink`, or through the desktop's
// sound server where no sink is given. Nothing is initialised or connected before start().
std::unique_ptr<Speaker> makeSpeaker(std::unique_ptr<AudioSink> sink = {});
