#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Built with MRTUMBO_VOICE=OFF, the project configures without looking for espeak-ng or
# libpulse, and the code the setting changes compiles without their headers: the voice's
# control, which then makes no speaker, and the options. (What those options then do is
# tst_voicenotbuilt's.)
set -u
source_dir=${MRTUMBO_SOURCE:?source directory}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake -S "$source_dir" -B "$tmp/build" -G Ninja -DMRTUMBO_VOICE=OFF -DBUILD_TESTING=OFF -DMRTUMBO_WERROR=ON \
    >"$tmp/configure.log" 2>&1 || { cat "$tmp/configure.log" >&2; fail "configuring with MRTUMBO_VOICE=OFF"; }
if grep -iE 'espeak|libpulse' "$tmp/configure.log"; then
    fail "configuring with MRTUMBO_VOICE=OFF looked for the voice's libraries (above)"
fi
if grep -E '^[^#]*(ESPEAK|PULSE)' "$tmp/build/CMakeCache.txt"; then
    fail "configuring with MRTUMBO_VOICE=OFF left the voice's libraries in the cache (above)"
fi

objects=(voice/CMakeFiles/mrtumbo_voice.dir/voicecontrol.cpp.o app/CMakeFiles/mrtumbo_app.dir/options.cpp.o
         app/CMakeFiles/mrtumbo_app.dir/navigator.cpp.o)
cmake --build "$tmp/build" --target "${objects[@]}" >"$tmp/build.log" 2>&1 \
    || { cat "$tmp/build.log" >&2; fail "compiling the voice's control and the options with MRTUMBO_VOICE=OFF"; }
if nm -C "$tmp/build/${objects[0]}" | grep -E 'makeSpeaker|espeak|pa_'; then
    fail "the voice's control still calls the speaking program (above)"
fi
echo "-- configured without espeak-ng and libpulse; voice control, options and navigator compiled"
