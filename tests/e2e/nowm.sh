#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# With no window manager nobody hands the keyboard focus to a window: each screen, the first
# and every one that opens after a move, takes it itself, so that its keys work at once.
. "$(dirname "$0")/lib.sh"
start_display --no-window-manager


# Real key presses: they go to the window that holds the X server's focus.
key() { xdotool key --clearmodifiers "$@"; }

start_game
expect_only_window "$INDEX"
expect_focus "$INDEX"
click_control "$(current_window)" ${INDEX_BOX[cmd_amici]}
expect_only_window "$FRIENDS"
expect_focus "$FRIENDS"
key F2                                                  # back to the index
expect_only_window "$INDEX"
expect_focus "$INDEX"
key Return                                              # cmd_gioco1 holds the focus
expect_only_window "$GAME"
expect_focus "$GAME"
key Tab Return                                          # past VIA to the toolbar's ESCI
expect_exit_ok
