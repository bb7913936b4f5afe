#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real executable on a real X server with a window manager: the game screen opens
# maximized under its caption, asks for no minimize or maximize button, and its toolbar's
# ESCI ends the program with status 0.
. "$(dirname "$0")/lib.sh"
start_display
start_game

expect_only_window "A che gioco giochiamo?" >/dev/null
click_control "$(current_window)" 9840 3000 855 735          # cmd_gioco1
expect_only_window "Mr.Tumbo & Duvozar" >/dev/null
game=$(current_window)

state=$(xprop -id "$game" _NET_WM_STATE)
echo "$state" | grep -q _NET_WM_STATE_MAXIMIZED_VERT || fail "not maximized: $state"
echo "$state" | grep -q _NET_WM_STATE_MAXIMIZED_HORZ || fail "not maximized: $state"
note "maximized"

# _MOTIF_WM_HINTS = flags, functions, decorations, ...: what the window asks its manager for.
read -r flags functions decorations <<<"$(xprop -id "$game" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3}')"
[ $((flags & 3)) -eq 3 ] || fail "no functions and decorations in the hints: $flags"
[ $((functions & 0x20)) -ne 0 ] || fail "no close function ($functions)"
[ $((functions & 0x18)) -eq 0 ] || fail "minimize or maximize function asked for ($functions)"
[ $((decorations & 0x60)) -eq 0 ] || fail "minimize or maximize button asked for ($decorations)"
[ $((decorations & 0x08)) -ne 0 ] || fail "no title bar ($decorations)"
note "close box only, no minimize or maximize button"

# The restored window is centred on the screen.
hints=$(xprop -id "$game" WM_NORMAL_HINTS)
echo "$hints" | grep -q 'specified size: 792 by 554' || fail "restored size: $hints"
read -r x y <<<"$(echo "$hints" | awk '/specified location/ {gsub(",", ""); print $(NF-1), $NF}')"
[ "$x" -eq $(((1280 - 792) / 2)) ] || fail "restored place not centred: $x"
note "restored place centred"

click_twips "$game" 840 270                        # toolbar button 1, ESCI
expect_exit_ok
