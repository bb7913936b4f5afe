#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Screens with a taskbar that takes its strip off the work area: an 800 x 600 screen and a
# 1920 x 1080 one at 200 %. The design is drawn small enough to fit above the taskbar: the
# friends screen keeps its bottom, and the game's board, clock and countdown are all there.
. "$(dirname "$0")/lib.sh"


# A window that stands for a panel: the window manager keeps the bottom $1 pixels free of windows.
start_taskbar() {
    local bar="" width height
    read -r width height <<<"$(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')"
    xmessage -geometry "${width}x$1+0+$((height - $1))" -title taskbar " " >/dev/null 2>&1 &
    E2E_PIDS="$E2E_PIDS $!"
    for _ in $(seq 1 100); do
        bar=$(xdotool search --name '^taskbar$' 2>/dev/null | head -1)
        [ -n "$bar" ] && break
        sleep 0.1
    done
    [ -n "$bar" ] || fail "the taskbar did not open"
    xprop -id "$bar" -f _NET_WM_STRUT_PARTIAL 32c \
        -set _NET_WM_STRUT_PARTIAL "0, 0, 0, $1, 0, 0, 0, 0, 0, 0, 0, $((width - 1))"
    for _ in $(seq 1 50); do
        WORK_BOTTOM=$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $2 + $4}')
        [ "$WORK_BOTTOM" -eq $((height - $1)) ] && return 0
        sleep 0.1
    done
    fail "the work area ends at $WORK_BOTTOM, not above the taskbar"
}

# The pixel at (left, top) twips of the design, on the screen, has colour $4 and lies above the
# taskbar.
expect_design_pixel() {
    local x y colour
    read -r x y <<<"$(screen_point "$1" "$2" "$3")"
    [ "$y" -lt "$WORK_BOTTOM" ] || fail "$5 is under the taskbar, at $x, $y"
    colour=$(screen_pixel "$x" "$y")
    [ "$colour" = "$4" ] || fail "$5 is not on the screen: $colour at $x, $y"
}

# Going up the screen's column at about $2 twips of the design (the menu bar makes the zoom a
# little smaller than the window's size tells) from the work area's bottom: the
# panel's fill $3 comes, just above its black bottom border, within a few pixels.
expect_panel_bottom() {
    local x y colours
    read -r x y <<<"$(screen_point "$1" "$2" 0)"
    colours=$(xwd -root -silent | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
header = struct.unpack(">25I", data[:100])
size, order, bpp, line, ncolors = header[0], header[7], header[11], header[12], header[19]
x, bottom = int(sys.argv[1]), int(sys.argv[2])
for y in range(bottom - 1, bottom - 13, -1):
    start = size + 12 * ncolors + y * line + x * bpp // 8
    pixel = int.from_bytes(data[start:start + bpp // 8], "little" if order == 0 else "big")
    print("%06X" % (pixel & 0xFFFFFF), end=" ")' "$x" "$WORK_BOTTOM")
    echo "$colours" | grep -Eq "(^| )000000 $3( |$)" || fail "$4 does not end above the taskbar: $colours going up from $x, $WORK_BOTTOM"
}

for case in "800x600 1 40" "1920x1080 2 48"; do
    read -r screen scale bar <<<"$case"
    start_display --screen "$screen"
    start_taskbar "$bar"
    export QT_SCALE_FACTOR=$scale
    start_game
    expect_only_window "$INDEX"
    design_scale "$WINDOW" "$scale"
    click_control "$WINDOW" ${INDEX_BOX[cmd_amici]}
    expect_only_window "$FRIENDS"
    design_scale "$WINDOW" "$scale"
    # Under its menu bar, the medicines' and the cans' panels end with their black border line
    # above the taskbar.
    expect_panel_bottom "$WINDOW" 200 FFFFC0 "$screen: the medicines' panel"
    expect_panel_bottom "$WINDOW" 11000 C0FFFF "$screen: the cans' panel"
    note "$screen at $scale: the friends screen is whole above the taskbar"
    press "$WINDOW" F2                                         # back to the index
    expect_only_window "$INDEX"
    click_control "$WINDOW" ${INDEX_BOX[cmd_gioco1]}
    expect_only_window "$GAME"
    design_scale "$WINDOW" "$scale"
    expect_design_pixel "$WINDOW" 780 7860 E0E0E0 "$screen: the board's bottom left corner"
    expect_design_pixel "$WINDOW" 7860 7860 E0E0E0 "$screen: the board's bottom right corner"
    expect_design_pixel "$WINDOW" 9660 7880 FFFFFF "$screen: the countdown's box"
    note "$screen at $scale: the board and the countdown are whole above the taskbar"
    click_twips "$WINDOW" 840 270                              # toolbar ESCI
    expect_exit_ok
    unset QT_SCALE_FACTOR
done
