#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole game with the keyboard alone: Return on the index opens the game, the arrow keys
# walk the smile, and the key that presses a button presses VIA, PRENDI, POSA and AVANTI in
# turn, because the focus follows the button the game waits for. ESCI, focused at the end,
# ends the program.
. "$(dirname "$0")/lib.sh"
start_display


# Each press of a button takes its turn among the three keys that press one.
PRESS_KEYS=(Return space KP_Enter)
presses=0
press_key() {
    echo "${PRESS_KEYS[presses % 3]}"
    presses=$((presses + 1))
}

start_game
expect_only_window "$INDEX"
press "$(current_window)" Return                    # cmd_gioco1 holds the focus
expect_only_window "$GAME"

keys=("$(press_key)")                               # VIA
cell=0
first=1
for step in $STEPS; do
    pick=${step%%:*}
    drop=${step##*:}
    [ $first -eq 1 ] || keys+=("$(press_key)")      # AVANTI
    first=0
    mapfile -t -O "${#keys[@]}" keys < <(path "$cell" "$pick")
    keys+=("$(press_key)")                          # PRENDI
    mapfile -t -O "${#keys[@]}" keys < <(path "$pick" "$drop")
    keys+=("$(press_key)")                          # POSA
    cell=$drop
done
note "${#keys[@]} keys for the game"
press "$(current_window)" --delay 20 "${keys[@]}"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before ESCI was pressed"
expect_only_window "$GAME"
note "the game is still open"

press "$(current_window)" Return                    # ESCI in the completion message
expect_exit_ok
