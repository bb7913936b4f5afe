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

INDEX="A che gioco giochiamo?"
GAME="Mr.Tumbo & Duvozar"

# The 24 steps: the cell of the item, then the cell of the container that takes it
# (cell = 10 * column from the right + row from the bottom).
STEPS="66:4 28:95 61:95 16:4 99:39 32:7 83:7 43:97 55:40 25:39 74:39 59:7
       48:90 53:79 71:4 83:7 23:95 20:79 72:97 67:90 11:4 6:40 37:97 34:79"

# The arrow keys from one cell to another: Up and Down change the row, Left and Right the column.
path() {
    local from=$1 to=$2 i
    for ((i = from % 10; i < to % 10; i++)); do echo Up; done
    for ((i = from % 10; i > to % 10; i--)); do echo Down; done
    for ((i = from / 10; i < to / 10; i++)); do echo Left; done
    for ((i = from / 10; i > to / 10; i--)); do echo Right; done
}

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
