#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A laptop of 1366 x 768 at 150 %: the design does not fit at its own size, so the game draws
# it smaller, whole. The board's corners and the countdown are on the screen, and a whole game
# played with the mouse alone, every click where the game draws its controls, reaches the
# completion message, whose ESCI ends the program.
. "$(dirname "$0")/lib.sh"
start_display --screen 1366x768
export QT_SCALE_FACTOR=1.5


# The controls the game is played with: left, top, width and height in twips.
declare -A BOX=(
    [Up]="${GAME_BOX[cmd_su]}" [Left]="${GAME_BOX[cmd_sinistra]}" [Right]="${GAME_BOX[cmd_destra]}" [Down]="${GAME_BOX[cmd_giu]}"
    [action]="${GAME_BOX[cmd_via]}" [end]="${GAME_BOX[cmd_fine]}" [countdown]="${GAME_BOX[lbl_cronometro]}"
)

# The screen point in the middle of a control, or `$3` twips inside its top-left corner.
point_in() {
    local left top width height
    read -r left top width height <<<"${BOX[$2]:-$2}"
    if [ -n "${3:-}" ]; then
        screen_point "$1" $((left + $3)) $((top + $3))
    else
        screen_point "$1" $((left + width / 2)) $((top + height / 2))
    fi
}

# Without a time limit, the only ESCI on the board is the one the completion message shows.
start_game --tempo off
expect_only_window "$INDEX"
design_scale "$WINDOW" 1.5
click_control "$WINDOW" ${INDEX_BOX[cmd_gioco1]}
expect_only_window "$GAME"
game=$WINDOW
design_scale "$game" 1.5
note "the design fills the window at $E2E_SCALE screen pixels to one of its own"

# On the screen: the board's four corners (inside the tiles' grey border) and the countdown.
for corner in "${GAME_BOX[Shape1(9)]}|top right" "${GAME_BOX[Shape1(99)]}|top left" "${GAME_BOX[Shape1(90)]}|bottom left" \
              "${GAME_BOX[Shape1(0)]}|bottom right" "countdown|countdown"; do
    IFS='|' read -r box what <<<"$corner"
    read -r x y <<<"$(point_in "$game" "$box" 60)"
    [ "$x" -lt 1366 ] && [ "$y" -lt 768 ] || fail "the $what is off the screen, at $x, $y"
    colour=$(screen_pixel "$x" "$y")
    case $what in
        countdown) [ "$colour" = FFFFFF ] || fail "the countdown's box is not on the screen: $colour at $x, $y" ;;
        *) [ "$colour" = E0E0E0 ] || fail "the board's $what corner is not on the screen: $colour at $x, $y" ;;
    esac
done
note "the board's corners and the countdown are on the screen"

# Every cell of the board is on the screen, and a click at its middle reaches the game's window.
for row in $(seq 0 9); do
    for column in $(seq 0 9); do
        read -r x y <<<"$(screen_point "$game" $((720 + column * 720 + 367)) $((720 + row * 720 + 367)))"
        [ "$x" -lt 1366 ] && [ "$y" -lt 768 ] || fail "cell $row, $column is off the screen, at $x, $y"
        # The window under the pointer is the game's own or the frame the window manager
        # put around it.
        under=$(xdotool mousemove "$x" "$y" sleep 0.02 getmouselocation --shell | sed -n 's/^WINDOW=//p')
        [ "$under" = "$game" ] || xwininfo -id "$under" -children | grep -q "^ *$(printf '0x%x' "$game") " \
            || fail "cell $row, $column: the pointer at $x, $y is over window $under, not the game's"
    done
done
note "every cell of the board is on the screen, over the game's window"

# The whole game, click by click. The X server moves the pointer before it presses the button:
# no waiting for the move, which never comes where the pointer is already.
clicks=()
add_click() {
    local x y
    read -r x y <<<"$(point_in "$game" "$1")"
    clicks+=(mousemove "$x" "$y" click 1)
}
add_click action                                       # VIA
cell=0
first=1
for step in $STEPS; do
    pick=${step%%:*}
    drop=${step##*:}
    [ $first -eq 1 ] || add_click action               # AVANTI
    first=0
    for arrow in $(path "$cell" "$pick"); do add_click "$arrow"; done
    add_click action                                   # PRENDI
    for arrow in $(path "$pick" "$drop"); do add_click "$arrow"; done
    add_click action                                   # POSA
    cell=$drop
done
note "$((${#clicks[@]} / 6)) clicks for the game"
xdotool "${clicks[@]}"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before ESCI was clicked"
click_control "$game" ${BOX[end]}                      # ESCI in the completion message
expect_exit_ok
