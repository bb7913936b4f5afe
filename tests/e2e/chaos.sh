#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A child at the mouse and keyboard, fast and everywhere: bursts of random clicks (mostly on
# buttons) and keys, with no pause between them, across every screen; the game is started
# again whenever it ends by design. Every run ends with status 0 and prints nothing, and
# once a burst has settled exactly one screen is open.
# MRTUMBO_CHAOS_SEED repeats a run (the seed is printed), MRTUMBO_CHAOS_ACTIONS changes its length.
. "$(dirname "$0")/lib.sh"

seed=${MRTUMBO_CHAOS_SEED:-20240611}
total=${MRTUMBO_CHAOS_ACTIONS:-2000}
RANDOM=$seed
note "seed $seed, $total actions (MRTUMBO_CHAOS_SEED=$seed repeats this run)"


# Boxes in twips of the client area: left top width height. Where a button matters more to
# a child it is listed twice.
INDEX_BOXES=(
    "${INDEX_BOX[cmd_gioco1]}" "${INDEX_BOX[cmd_gioco1]}" "${INDEX_BOX[cmd_gioco1]}" "${INDEX_BOX[cmd_gioco1]}"   # cmd_gioco1
    "${INDEX_BOX[cmd_amici]}" "${INDEX_BOX[cmd_amici]}"       # cmd_amici
    "${INDEX_BOX[cmd_info1]}" "${INDEX_BOX[cmd_esci1]}"      # cmd_info1, cmd_esci1 (CHIUDI of the rules)
    "0 0 960 630"                                 # toolbar: ESCI
)
GAME_BOXES=(
    "${GAME_BOX[cmd_su]}" "${GAME_BOX[cmd_sinistra]}" "${GAME_BOX[cmd_destra]}" "${GAME_BOX[cmd_giu]}"   # arrows
    "${GAME_BOX[cmd_su]}" "${GAME_BOX[cmd_sinistra]}" "${GAME_BOX[cmd_destra]}" "${GAME_BOX[cmd_giu]}"
    "${GAME_BOX[cmd_via]}" "${GAME_BOX[cmd_via]}" "${GAME_BOX[cmd_via]}"   # VIA, AVANTI, POSA
    "${GAME_BOX[cmd_fine]}" "${GAME_BOX[cmd_ricomincia]}"     # cmd_fine, cmd_ricomincia
    "${GAME_BOX[cmd_chiudi_info]}" "${GAME_BOX[cmd_chiudi_autori]}"      # CHIUDI of the rules, of the credits
    "0 0 1680 630" "1680 0 1680 630" "3360 0 1680 630"   # toolbar: ESCI, REGOLE, INFORMAZIONI
)
FRIENDS_BOXES=(
    "0 0 600 300"                                 # the FILE menu's title
)
KEYS=(F2 F4 alt+f Escape Tab space Return Up Down Left Right Up Down Left Right Tab space)

runs=0
bursts=0
declare -A seen

start_run() {
    start_game
    runs=$((runs + 1))
    wait_for_window "$INDEX" >/dev/null
}

# The game's visible screens; an open menu is part of its screen. (xdotool's --name also
# matches a popup menu, which has no name of its own, so the titles are compared here.)
screen_windows() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$GAME_PID" --name . 2>/dev/null); do
        case $(xdotool getwindowname "$id" 2>/dev/null) in
            "$INDEX" | "$GAME" | "$FRIENDS") echo "$id" ;;
        esac
    done
}

# Waits until the game has ended (checked and started again) or shows exactly one screen,
# whose id it leaves in $window.
settle() {
    local ids count=0
    for _ in $(seq 1 150); do
        if ! kill -0 "$GAME_PID" 2>/dev/null; then
            expect_exit_ok >/dev/null
            start_run
            continue
        fi
        ids=$(screen_windows)
        count=$(echo -n "$ids" | grep -c .)
        if [ "$count" -eq 1 ]; then
            window=$ids
            return 0
        fi
        sleep 0.1
    done
    fail "after burst $bursts (seed $seed): $count screens open"
}

# A random point inside a box given in twips, on the screen in $x $y. No subshell here:
# bash draws a new seed in each, and the run could not be repeated.
point_in() {
    local left top width height
    read -r left top width height <<<"$1"
    x=$((ox + (left + RANDOM % width) / 15))
    y=$((oy + (top + RANDOM % height) / 15))
}

start_display
start_run
done_actions=0
while [ "$done_actions" -lt "$total" ]; do
    settle
    title=$(xdotool getwindowname "$window" 2>/dev/null) || continue
    read -r ox oy <<<"$(client_origin "$window" 2>/dev/null)"
    read -r width height <<<"$(xwininfo -id "$window" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')"
    [ -n "$width" ] && [ -n "$height" ] || continue
    case $title in
        "$INDEX") boxes=("${INDEX_BOXES[@]}") ;;
        "$GAME") boxes=("${GAME_BOXES[@]}") ;;
        *) boxes=("${FRIENDS_BOXES[@]}") ;;
    esac
    seen[$title]=$((${seen[$title]:-0} + 1))

    n=$((5 + RANDOM % 21))
    [ $((done_actions + n)) -gt "$total" ] && n=$((total - done_actions))
    args=()
    for _ in $(seq 1 "$n"); do
        r=$((RANDOM % 100))
        if [ "$r" -lt 50 ]; then
            point_in "${boxes[RANDOM % ${#boxes[@]}]}"
            args+=(mousemove "$x" "$y" click --delay 0 1)
        elif [ "$r" -lt 65 ]; then
            args+=(mousemove $((ox + RANDOM % width)) $((oy + RANDOM % height)) click --delay 0 1)
        elif [ "$r" -lt 99 ]; then
            args+=(key --delay 0 "${KEYS[RANDOM % ${#KEYS[@]}]}")
        else
            args+=(key --delay 0 alt+F4)              # openbox: close the active window
        fi
    done
    xdotool "${args[@]}" 2>/dev/null
    done_actions=$((done_actions + n))
    bursts=$((bursts + 1))
done
settle

# The last run ends as the others did.
close_window "$window"
expect_exit_ok >/dev/null
note "$total actions in $bursts bursts over $runs runs, all ended with status 0 and printed nothing;" \
    "bursts began on the index ${seen[$INDEX]:-0}, the game ${seen[$GAME]:-0}, the friends ${seen[$FRIENDS]:-0} times"
