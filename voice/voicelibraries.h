// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/stream.h>

// The voice's libraries are loaded when the voice is first turned on, not with the program:
// linked in, espeak-ng and libpulse and what they bring would slow every start, voice or not
// (docs/performance.md has the figures). Each function the voice calls is looked up once, by
// its own name.

#define MRTUMBO_ESPEAK_FUNCTIONS(X)                                                                  \
    X(espeak_ng_InitializePath)                                                                      \
    X(espeak_ng_Initialize)                                                                          \
    X(espeak_ng_ClearErrorContext)                                                                   \
    X(espeak_ng_InitializeOutput)                                                                    \
    X(espeak_ng_GetSampleRate)                                                                       \
    X(espeak_SetVoiceByName)                                                                         \
    X(espeak_SetSynthCallback)                                                                       \
    X(espeak_Synth)                                                                                  \
    X(espeak_Terminate)

// Lists each libpulse function the voice uses. Each X(name) becomes one field of PulseLibrary and
// one lookup in pulseLibrary(), so a function added here is both declared and resolved, and a name
// the library lacks makes the whole library count as missing.
#define MRTUMBO_PULSE_FUNCTIONS(X)                                                                   \
    X(pa_mainloop_new)                                                                               \
    X(pa_mainloop_get_api)                                                                           \
    X(pa_mainloop_prepare)                                                                           \
    X(pa_mainloop_poll)                                                                              \
    X(pa_mainloop_dispatch)                                                                          \
    X(pa_mainloop_iterate)                                                                           \
    X(pa_mainloop_free)                                                                              \
    X(pa_context_new)                                                                                \
    X(pa_context_load_cookie_from_file)                                                              \
    X(pa_context_connect)                                                                            \
    X(pa_context_get_state)                                                                          \
    X(pa_context_disconnect)                                                                         \
    X(pa_context_unref)                                                                              \
    X(pa_stream_new)                                                                                 \
    X(pa_stream_connect_playback)                                                                    \
    X(pa_stream_get_state)                                                                           \
    X(pa_stream_writable_size)                                                                       \
    X(pa_stream_write)                                                                               \
    X(pa_stream_flush)                                                                               \
    X(pa_stream_trigger)                                                                             \
    X(pa_stream_disconnect)                                                                          \
    X(pa_stream_unref)                                                                               \
    X(pa_operation_get_state)                                                                        \
    X(pa_operation_unref)

// Declares a field with the exact pointer type of the library function of that name, taken by
// decltype from its header. The cast in the lookup therefore always matches the real signature,
// and the field stays null until it is resolved.
#define MRTUMBO_VOICE_FUNCTION(name) decltype(&::name) name = nullptr;

// One field per name in MRTUMBO_ESPEAK_FUNCTIONS, in list order. A caller only ever receives this
// struct through espeakLibrary(), and that returns it only when every listed name was found, so no
// field it hands out is null.
struct EspeakLibrary {
    // Expands to nine fields, from espeak_ng_InitializePath through espeak_Terminate.
    MRTUMBO_ESPEAK_FUNCTIONS(MRTUMBO_VOICE_FUNCTION)
};

// The same shape for libpulse, with the same rule: a struct handed out by pulseLibrary() has all
// its fields set.
struct PulseLibrary {
    // Expands to twenty-four fields, covering the main loop, the context, the playback stream and
    // operations.
    MRTUMBO_PULSE_FUNCTIONS(MRTUMBO_VOICE_FUNCTION)
};

#undef MRTUMBO_VOICE_FUNCTION

// Loaded by the first call; null where the library or one of its functions is missing.
const EspeakLibrary* espeakLibrary();
// Both functions return a pointer into a static that lasts to the end of the program, so callers
// may keep it. Every call returns the same pointer, or null every time, and a library that failed
// to load is not tried again during the run.
const PulseLibrary* pulseLibrary();
