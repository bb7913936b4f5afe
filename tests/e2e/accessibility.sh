#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a screen reader meets it: on a private X display with openbox and a private
# session bus with its accessibility bus, accessibility.py plays the screen reader (pyatspi)
# and the child (xdotool keys). Settings and caches go to a temporary home.
. "$(dirname "$0")/lib.sh"
start_display

export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config" XDG_CACHE_HOME="$E2E_TMP/home/.cache"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime" GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/accessibility.py" || fail "the screen reader missed something (above)"
note "the screen reader heard what it should"
