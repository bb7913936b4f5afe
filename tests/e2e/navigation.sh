#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Moves between the screens with the mouse and the keys, as a child would, and every way
# out: the friends screen's F2 and F4, and the window manager's close on each screen.
. "$(dirname "$0")/lib.sh"
start_display


start_game
expect_only_window "$INDEX"
click_control "$(current_window)" ${INDEX_BOX[cmd_amici]}
expect_only_window "$FRIENDS"
press "$(current_window)" F2
expect_only_window "$INDEX"
click_control "$(current_window)" ${INDEX_BOX[cmd_amici]}
expect_only_window "$FRIENDS"
press "$(current_window)" F4
expect_exit_ok

# Closing any screen from its frame ends the program.
for screen in index game friends; do
    start_game
    expect_only_window "$INDEX"
    case $screen in
        game) click_control "$(current_window)" ${INDEX_BOX[cmd_gioco1]}; expect_only_window "$GAME" ;;
        friends) click_control "$(current_window)" ${INDEX_BOX[cmd_amici]}; expect_only_window "$FRIENDS" ;;
    esac
    close_window "$(current_window)"                     # openbox: close the active window
    expect_exit_ok
    note "closing the $screen screen ended the program"
done
