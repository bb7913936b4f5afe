#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A learning game (--impara --voce) played with the keys alone, as a screen reader and a
# loudspeaker meet it: a private X display, a private session bus with its accessibility bus,
# a private PulseAudio daemon with a null sink whose monitor learning.py records.
. "$(dirname "$0")/lib.sh"
start_display

export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config" XDG_CACHE_HOME="$E2E_TMP/home/.cache"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime" GSETTINGS_BACKEND=memory
export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse" SERVER_HOME="$E2E_TMP/server"
mkdir -p "$HOME" "$SERVER_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf 'autospawn = no\n' >"$E2E_TMP/client.conf"
export PULSE_CLIENTCONFIG="$E2E_TMP/client.conf"

HOME="$SERVER_HOME" XDG_CONFIG_HOME="$SERVER_HOME/.config" \
    pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no --disallow-exit \
    --log-target=stderr --load="module-native-protocol-unix auth-anonymous=1" \
    --load="module-null-sink sink_name=heard" >"$E2E_TMP/pulse.log" 2>&1 &
E2E_PIDS="$E2E_PIDS $!"
for _ in $(seq 1 100); do
    HOME="$SERVER_HOME" pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
HOME="$SERVER_HOME" pactl info >/dev/null 2>&1 || fail "the sound server did not start: $(cat "$E2E_TMP/pulse.log")"

export E2E_TMP STEPS
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/learning.py" || fail "the learning game went wrong (above)"
note "a wrong drop was seen and heard, the game completed, the recap was read"
