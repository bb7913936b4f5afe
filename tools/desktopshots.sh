#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Photographs the whole screen of a private X display with the game on it, for the README:
# a 1920 x 1080 whiteboard at --zoom fit, and a 1366 x 768 laptop at 150 %.
#   MRTUMBO=build/mrtumbo MRTUMBO_LAYOUT=build/tests/e2e/layout.sh tools/desktopshots.sh docs/screenshots
# Needs what the end-to-end tests need (tools/ensure-packages test).
set -eu
out=$(cd "${1:?output folder}" && pwd)
. "$(dirname "$0")/../tests/e2e/lib.sh"

# The root window as a PNG, written with nothing but Python's own modules.
grab_screen() {
    xwd -root -silent | python3 -c '
import struct, sys, zlib
data = sys.stdin.buffer.read()
header = struct.unpack(">25I", data[:100])
size, width, height, order, bpp, line, ncolors = header[0], header[4], header[5], header[7], header[11], header[12], header[19]
start = size + 12 * ncolors
rows = bytearray()
for y in range(height):
    rows.append(0)
    row = data[start + y * line:start + y * line + width * bpp // 8]
    for x in range(width):
        pixel = int.from_bytes(row[x * bpp // 8:(x + 1) * bpp // 8], "little" if order == 0 else "big")
        rows += bytes(((pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255))
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
with open(sys.argv[1], "wb") as png:
    png.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
              + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))' "$1"
}

# $1 screen, $2 scale factor, $3 file, then the game's options: the index, then the game's
# first screen with VIA pressed and a few moves made.
photograph() {
    local screen=$1 scale=$2 file=$3
    shift 3
    start_display --screen "$screen"
    QT_SCALE_FACTOR=$scale start_game "$@"
    expect_only_window "$INDEX" >/dev/null
    design_scale "$WINDOW" 8
    click_control "$WINDOW" ${INDEX_BOX[cmd_gioco1]}
    expect_only_window "$GAME" >/dev/null
    design_scale "$WINDOW" 8
    click_control "$WINDOW" ${GAME_BOX[cmd_via]}
    sleep 1
    grab_screen "$out/$file"
    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null || true
    note "$out/$file"
}

# The learning game at --zoom fit, with the keys: the banana at the glass bank (the message),
# there again (where it goes, and the ring), then at Mr. Tumbo (the reason), then the rest of
# the game (the recap).
photograph_learning() {
    local keys cell pick drop first=1
    start_display --screen 1920x1080
    start_game --impara --zoom fit --tempo off
    expect_only_window "$INDEX" >/dev/null
    press "$(current_window)" Return
    expect_only_window "$GAME" >/dev/null
    mapfile -t keys < <(echo space; path 0 66; echo space; path 66 95; echo space)
    press "$(current_window)" --delay 30 "${keys[@]}"
    sleep 1
    grab_screen "$out/whiteboard-learn-wrong.png"
    press "$(current_window)" space
    sleep 1
    grab_screen "$out/whiteboard-learn-ring.png"
    mapfile -t keys < <(path 95 4; echo space)
    press "$(current_window)" --delay 30 "${keys[@]}"
    sleep 1
    grab_screen "$out/whiteboard-learn-reason.png"
    keys=()
    cell=4
    for step in $STEPS; do
        pick=${step%%:*}
        drop=${step##*:}
        [ "$step" = 61:95 ] && drop=7                    # no crystal in the glass here
        if [ $first -eq 1 ]; then first=0; continue; fi
        keys+=(space)
        mapfile -t -O "${#keys[@]}" keys < <(path "$cell" "$pick"; echo space; path "$pick" "$drop"; echo space)
        cell=$drop
    done
    press "$(current_window)" --delay 20 "${keys[@]}"
    sleep 2
    grab_screen "$out/whiteboard-learn-recap.png"
    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null || true
    note "$out/whiteboard-learn-*.png"
}

photograph 1920x1080 1 whiteboard-fit.png --zoom fit
photograph 1366x768 1.5 laptop-150.png
photograph_learning
