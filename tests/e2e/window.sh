#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real executable on a real X server under the window managers schools use: each screen
# opens maximized under its caption, filling the work area, with a close box and no minimize
# or maximize button, and the game's toolbar ESCI ends the program with status 0.
. "$(dirname "$0")/lib.sh"


# _MOTIF_WM_HINTS = flags, functions, decorations, ...: what the window asks its manager for.
# The window asks for the maximize function until it is first shown: waits for the hints it
# keeps after that.
expect_close_box_only() {
    local flags functions decorations
    for _ in $(seq 1 50); do
        read -r flags functions decorations <<<"$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3}')"
        [ $((functions & 0x18)) -eq 0 ] && break
        sleep 0.1
    done
    [ $((flags & 3)) -eq 3 ] || fail "$2: no functions and decorations in the hints: $flags"
    [ $((functions & 0x20)) -ne 0 ] || fail "$2: no close function ($functions)"
    [ $((functions & 0x18)) -eq 0 ] || fail "$2: minimize or maximize function asked for ($functions)"
    [ $((decorations & 0x60)) -eq 0 ] || fail "$2: minimize or maximize button asked for ($decorations)"
    [ $((decorations & 0x08)) -ne 0 ] || fail "$2: no title bar ($decorations)"
    note "$2: close box only, no minimize or maximize button"
}

# Maximized: its frame (the client area and the frame's extents around it) covers the work
# area, and the client area lies within it. Most managers make the frame the work area; icewm
# puts a maximized window's borders beyond it.
expect_maximized() {
    local state work wx wy ww wh l r t b x y w h covered=""
    state=$(xprop -id "$1" _NET_WM_STATE)
    echo "$state" | grep -q _NET_WM_STATE_MAXIMIZED_VERT || fail "$2: not maximized: $state"
    echo "$state" | grep -q _NET_WM_STATE_MAXIMIZED_HORZ || fail "$2: not maximized: $state"
    work=$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}')
    read -r wx wy ww wh <<<"$work"
    for _ in $(seq 1 50); do
        read -r l r t b <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
        read -r x y w h <<<"$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                                     /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')"
        if [ $((x - l)) -le "$wx" ] && [ $((y - t)) -le "$wy" ] && [ $((x + w + r)) -ge $((wx + ww)) ] \
               && [ $((y + h + b)) -ge $((wy + wh)) ] && [ "$x" -ge "$wx" ] && [ "$y" -ge "$wy" ] \
               && [ $((x + w)) -le $((wx + ww)) ] && [ $((y + h)) -le $((wy + wh)) ]; then
            covered=yes
            break
        fi
        sleep 0.1
    done
    [ -n "$covered" ] || fail "$2: the window's frame is $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)), its client area $x $y $w $h (left top width height), the work area $work"
    note "$2: maximized over the work area ($work), client area $x $y $w $h"
}

for wm in ${E2E_WINDOW_MANAGERS:-openbox xfwm4}; do
    start_display --window-manager "$wm"
    start_game
    expect_only_window "$INDEX" >/dev/null
    expect_maximized "$(current_window)" "$wm, index"
    expect_close_box_only "$(current_window)" "$wm, index"

    # A window manager that restarts leaves the keyboard's focus on no window; the game takes
    # it back, on the control that had it: Tab Tab brings it to the friends' button, and after
    # the restart Return opens the friends, not the game.
    press "$(current_window)" Tab Tab
    window_manager --replace
    expect_focus "$wm restarted: $INDEX"
    xdotool key Return                                  # not press(): it would activate the window itself
    expect_only_window "$FRIENDS" >/dev/null
    note "$wm: restarted, the focus came back to the control that had it"
    press "$(current_window)" F2                        # back to the index
    expect_only_window "$INDEX" >/dev/null
    click_control "$(current_window)" ${INDEX_BOX[cmd_gioco1]}
    expect_only_window "$GAME" >/dev/null
    game=$(current_window)
    expect_maximized "$game" "$wm, game"
    expect_close_box_only "$game" "$wm, game"

    # The restored window is centred on the screen.
    hints=$(xprop -id "$game" WM_NORMAL_HINTS)
    echo "$hints" | grep -q 'specified size: 792 by 554' || fail "$wm: restored size: $hints"
    read -r x y <<<"$(echo "$hints" | awk '/specified location/ {gsub(",", ""); print $(NF-1), $NF}')"
    [ "$x" -eq $(((1280 - 792) / 2)) ] || fail "$wm: restored place not centred: $x"
    note "$wm: restored place centred"

    click_twips "$game" 840 270                        # toolbar button 1, ESCI
    expect_exit_ok
done
