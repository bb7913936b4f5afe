// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "voice/speaker.h"

#include <memory>

// Plays on the desktop's sound server (PulseAudio, or PipeWire's server for its clients) over
// its local socket in the user's runtime folder; no other server is tried, none is started,
// nothing is written. Nothing connects before open(). Each call waits for the server, so the
// sink belongs on a thread of its own; one thread at a time.
std::unique_ptr<AudioSink> makeSoundServerSink();
