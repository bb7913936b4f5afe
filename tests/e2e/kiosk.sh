#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The lab mode (--chiosco, or chiosco=on in the preset) under the window managers schools use:
# each screen covers the whole screen; the window manager's close (alt+F4) and ESCI lead back to
# the index, where they leave the index as it is; the teacher's keys end the program with
# status 0, and so does SIGTERM.
. "$(dirname "$0")/lib.sh"

INDEX="A che gioco giochiamo?"
GAME="Mr.Tumbo & Duvozar"
FRIENDS="Gli amici di Mr. Tumbo"
SCREEN_W=1280
SCREEN_H=800

# Full screen: the window manager says so, and the client area is the whole screen.
expect_whole_screen() {
    local state x y w h covered=""
    for _ in $(seq 1 50); do
        state=$(xprop -id "$1" _NET_WM_STATE)
        read -r x y w h <<<"$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                                                     /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')"
        if echo "$state" | grep -q _NET_WM_STATE_FULLSCREEN && [ "$x $y $w $h" = "0 0 $SCREEN_W $SCREEN_H" ]; then
            covered=yes
            break
        fi
        sleep 0.1
    done
    [ -n "$covered" ] || fail "$2: not the whole screen: client area $x $y $w $h, $state"
    note "$2: covers the whole screen"
}

# The game is still running, and the window $1 is still the one open.
expect_still_open() {
    sleep 1
    kill -0 "$GAME_PID" 2>/dev/null || fail "$2: the program ended"
    expect_only_window "$INDEX" >/dev/null
    [ "$(current_window)" = "$1" ] || fail "$2: the index was closed and opened again"
    note "$2: the index stays"
}

# alt+F4 once; the window manager asks the window to close.
alt_f4() { press "$1" alt+F4; }

for wm in ${E2E_WINDOW_MANAGERS:-openbox xfwm4}; do
    start_display --window-manager "$wm" --screen "${SCREEN_W}x${SCREEN_H}"
    start_game --chiosco
    expect_only_window "$INDEX" >/dev/null
    index=$(current_window)
    expect_whole_screen "$index" "$wm, index"

    alt_f4 "$index"
    expect_still_open "$index" "$wm, alt+F4 on the index"
    click_control "$index" 1560 7560 1215 495                      # cmd_esci1
    expect_still_open "$index" "$wm, ESCI on the index"

    click_control "$index" 9840 3000 855 735                       # cmd_gioco1
    expect_only_window "$GAME" >/dev/null
    game=$(current_window)
    expect_whole_screen "$game" "$wm, game"
    alt_f4 "$game"
    expect_only_window "$INDEX" >/dev/null
    note "$wm: alt+F4 on the game leads to the index"

    click_control "$(current_window)" 9840 3000 855 735
    expect_only_window "$GAME" >/dev/null
    click_twips "$(current_window)" 840 270                       # toolbar button 1, ESCI
    expect_only_window "$INDEX" >/dev/null
    note "$wm: ESCI on the game leads to the index"

    click_control "$(current_window)" 9840 4440 975 975            # cmd_amici
    expect_only_window "$FRIENDS" >/dev/null
    expect_whole_screen "$(current_window)" "$wm, friends"
    alt_f4 "$(current_window)"
    expect_only_window "$INDEX" >/dev/null
    note "$wm: alt+F4 on the friends leads to the index"

    press "$(current_window)" ctrl+alt+shift+q
    expect_exit_ok
    note "$wm: the teacher's keys end the program"

    # From the preset this time; SIGTERM ends it as cleanly.
    mkdir -p "$E2E_TMP/xdg/mrtumbo"
    echo "chiosco=on" >"$E2E_TMP/xdg/mrtumbo/mrtumbo.conf"
    XDG_CONFIG_DIRS="$E2E_TMP/xdg" start_game
    expect_only_window "$INDEX" >/dev/null
    expect_whole_screen "$(current_window)" "$wm, index from the preset"
    kill -TERM "$GAME_PID"
    expect_exit_ok
    note "$wm: SIGTERM ends the program"

done
