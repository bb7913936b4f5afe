// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "voice/voicelibraries.h"

#include <dlfcn.h>

#include <optional>

namespace {

// Kept loaded to the end of the program: espeak-ng keeps a thread of its own.
template<typename Library, typename Resolve>
std::optional<Library> load(const char* soname, Resolve resolve)
{
    // RTLD_NOW binds all of the library's symbols at once, so a copy that cannot link fails here
    // and not on a later call; RTLD_LOCAL keeps its names out of lookups made for other libraries.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return std::nullopt;
    Library library;
    if (!resolve(library, [handle](const char* name) { return dlsym(handle, name); }))
        return std::nullopt;
    return library;
}

// Used inside a resolver lambda whose locals are named library, symbol and found. It casts the
// looked-up address to the field's own pointer type and clears found on a miss, but it still fills
// in the remaining fields.
#define MRTUMBO_RESOLVE(name)                                                                        \
    library.name = reinterpret_cast<decltype(library.name)>(symbol(#name));                          \
    found = found && library.name;

} // namespace

const EspeakLibrary* espeakLibrary()
{
    // Static local: the load runs once, on the first call, and a failure is remembered, so every
    // later call returns null at once.
    static const std::optional<EspeakLibrary> loaded =
        load<EspeakLibrary>("libespeak-ng.so.1", [](EspeakLibrary& library, auto symbol) {
            bool found = true;
            MRTUMBO_ESPEAK_FUNCTIONS(MRTUMBO_RESOLVE)
            return found;
        });
    return loaded ? &*loaded : nullptr;
}

const PulseLibrary* pulseLibrary()
{
    static const std::optional<PulseLibrary> loaded =
        load<PulseLibrary>("libpulse.so.0", [](PulseLibrary& library, auto symbol) {
            bool found = true;
            MRTUMBO_PULSE_FUNCTIONS(MRTUMBO_RESOLVE)
            return found;
        });
    return loaded ? &*loaded : nullptr;
}
