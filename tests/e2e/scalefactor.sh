#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# QT_SCALE_FACTOR: a factor a screen can use scales the window; a nonsense one (zero, negative,
# absurdly large, not a number) is ignored with one line that says so, and the program then
# opens at its own size, prints nothing more and ends as usual.
. "$(dirname "$0")/lib.sh"
# A screen with room for the design at twice its size.
start_display --screen 1920x1200

# The index opens maximized; its restored size, in the hints it gives the window manager,
# is the one a factor scales.
# value (none: unset) | the restored width, in unscaled widths | ignored with a warning
cases=(
    "|1|no"
    "2|2|no"
    "0|1|yes"
    "-1|1|yes"
    "0.01|1|yes"
    "9|1|yes"
    "1e9|1|yes"
    "inf|1|yes"
    "nan|1|yes"
    "due|1|yes"
)

unscaled=""
for row in "${cases[@]}"; do
    IFS='|' read -r value scale ignored <<<"$row"
    if [ -n "$value" ]; then export QT_SCALE_FACTOR=$value; else unset QT_SCALE_FACTOR; fi
    what="QT_SCALE_FACTOR=${value:-(unset)}"
    start_game
    expect_only_window "$INDEX" >/dev/null
    width=$(xprop -id "$WINDOW" WM_NORMAL_HINTS | awk '/user specified size/ {print $(NF-2)}')
    [ -n "$unscaled" ] || unscaled=$width
    [ "$width" -eq $((unscaled * scale)) ] ||
        fail "$what: the restored index is ${width:-no} pixels wide, expected $((unscaled * scale))"
    close_window "$WINDOW"
    for _ in $(seq 1 100); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    if [ "$ignored" = yes ]; then
        warning=$(head -n 1 "$E2E_TMP/game.err")
        case $warning in
            "mrtumbo: QT_SCALE_FACTOR ignored: \"$value\""*) ;;
            *) fail "$what: expected a warning that it is ignored, got: $(cat "$E2E_TMP/game.err")" ;;
        esac
        sed -i 1d "$E2E_TMP/game.err"
    fi
    expect_exit_ok >/dev/null
    note "$what: the restored index is $width pixels wide${warning:+; $warning}"
    warning=""
done
