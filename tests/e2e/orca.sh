#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a blind child hears: the real program with the Orca screen reader, on a private X display
# with openbox and a private session bus with its accessibility bus. Orca speaks through
# speech-dispatcher into a PulseAudio null sink (without a sound output its speech module fails
# and Orca blocks); orca.py reads what Orca says from its debug log while xdotool plays.
# Orca, speech-dispatcher and PulseAudio keep what they write in the test's temporary home.
. "$(dirname "$0")/lib.sh"
# Under the sanitizers the program is too slow for a screen reader's timing; the release
# build is the one a child gets.
case $MRTUMBO in
    */build-asan/*) note "skipped: the sanitized build"; exit 0 ;;
esac
command -v orca >/dev/null || fail "orca is not installed (tools/debian-packages.txt, [test])"
start_display

export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config" XDG_CACHE_HOME="$E2E_TMP/home/.cache"
export XDG_DATA_HOME="$E2E_TMP/home/.local/share" XDG_RUNTIME_DIR="$E2E_TMP/runtime" GSETTINGS_BACKEND=memory
export ORCA_TMP="$E2E_TMP"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/orca.py" || fail "Orca did not say what it should (above)"
note "Orca said every step"
