#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The time limit a teacher sets, on the command line and in a lab's preset. A bad command line
# ends the program at once, with no display needed: one line that says what was wrong and
# points to --help, status 2. Good values, and a preset with mistakes (told in one line), start
# the game as usual. A limit reaches the game: at 60 seconds the time runs out a minute after
# VIA, and RICOMINCIA opens a fresh game.
. "$(dirname "$0")/lib.sh"

# The machine's own preset is not read: the preset's folder is the test's.
export XDG_CONFIG_DIRS="$E2E_TMP/xdg"
PRESET="$XDG_CONFIG_DIRS/mrtumbo/mrtumbo.conf"
mkdir -p "$(dirname "$PRESET")"

# Runs the program with no display; its status in STATUS, its output in out and err.
run_without_display() {
    STATUS=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$MRTUMBO" "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err" </dev/null || STATUS=$?
}

# what | what the line says | the arguments
bad=(
    "a limit too short|Bad value \"59\" for --tempo: expected a number of seconds from 60 to 3600, or off.|--tempo 59"
    "a limit too long|Bad value \"3601\" for --tempo|--tempo 3601"
    "a limit in words|Bad value \"tanto\" for --tempo|--tempo tanto"
    "no limit given|Missing value after '--tempo'.|--tempo"
    "an unknown option|Unknown option 'tempi'.|--tempi 300"
    "an argument without an option|Unexpected argument \"300\".|300"
    "a bad value after a good one|Bad value \"0\" for --tempo|--tempo off --tempo 0"
    "a zoom too large|Bad value \"5\" for --zoom: expected a factor from 0.5 to 4, or fit.|--tempo 300 --zoom 5"
)
printf 'tempo=400\n' >"$PRESET"
for row in "${bad[@]}"; do
    IFS='|' read -r what says args <<<"$row"
    read -ra words <<<"$args"
    run_without_display "${words[@]}"
    [ "$STATUS" -eq 2 ] || fail "$what: exit status $STATUS, expected 2"
    [ -s "$E2E_TMP/out" ] && fail "$what: printed on stdout: $(cat "$E2E_TMP/out")"
    [ "$(wc -l <"$E2E_TMP/err")" -eq 1 ] || fail "$what: expected one line on stderr, got: $(cat "$E2E_TMP/err")"
    line=$(cat "$E2E_TMP/err")
    case $line in
        "mrtumbo: "*"$says"*" Try 'mrtumbo --help' for more information.") ;;
        *) fail "$what: expected a line that says '$says' and points to --help, got: $line" ;;
    esac
    note "$what: status 2, $line"
done

# --help and --version answer on stdout, also with no display, and end with status 0.
run_without_display --help
[ "$STATUS" -eq 0 ] || fail "--help: exit status $STATUS"
[ -s "$E2E_TMP/err" ] && fail "--help: printed on stderr: $(cat "$E2E_TMP/err")"
grep -q '^  --tempo SECONDS|off ' "$E2E_TMP/out" || fail "--help does not list --tempo: $(cat "$E2E_TMP/out")"
run_without_display --version
[ "$STATUS" -eq 0 ] || fail "--version: exit status $STATUS"
grep -qx 'mrtumbo [0-9]*\.[0-9]*\.[0-9]*' "$E2E_TMP/out" || fail "--version printed: $(cat "$E2E_TMP/out")"
note "--help and --version answer with no display"

start_display

# The game starts and ends as usual; a mistake in the preset is told in one line first.
# arguments | the preset (printf's format; none: no preset) | the line on stderr
good=(
    "--tempo 400||"
    "--tempo off||"
    "--tempo 3600|tempo=off\n|"
    "--zoom fit --tempo 60|zoom=2\n|"
    "|tempo=400\n|"
    "|[General]\ntempo = off\n|"
    "|tempo=tanto\n|mrtumbo: ignored in the preset: tempo \"tanto\" (expected a number of seconds from 60 to 3600, or off)"
    "--tempo 300|tempo=30\nTempo=90\n=3\n|mrtumbo: ignored in the preset: unknown key \"\"; unknown key \"Tempo\"; tempo \"30\" (expected a number of seconds from 60 to 3600, or off)"
    "|tempo 400\n|mrtumbo: the preset is ignored: it is no settings file Qt can read"
)
for row in "${good[@]}"; do
    IFS='|' read -r args preset says <<<"$row"
    read -ra words <<<"$args"
    rm -f "$PRESET"
    # shellcheck disable=SC2059 # the preset is the format
    [ -n "$preset" ] && printf "$preset" >"$PRESET"
    what="${args:-no option}${preset:+, preset $preset}"
    start_game "${words[@]}"
    expect_only_window "$INDEX" >/dev/null
    close_window "$WINDOW"
    for _ in $(seq 1 100); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    if [ -n "$says" ]; then
        [ "$(head -n 1 "$E2E_TMP/game.err")" = "$says" ] ||
            fail "$what: expected the line '$says', got: $(cat "$E2E_TMP/game.err")"
        sed -i 1d "$E2E_TMP/game.err"
    fi
    expect_exit_ok >/dev/null
    note "$what: the game ran${says:+; $says}"
done
rm -f "$PRESET"

# A minute's limit: no time-out before it, and then RICOMINCIA, which opens a fresh game. The
# place of RICOMINCIA lies on the board, where a click does nothing until the button is there.
# The pointer leaves that place first, and is seen to: xdotool's mousemove --sync waits for a
# move, which a pointer already there never makes.
ricomincia() {
    xdotool mousemove --sync 0 0
    click_control "$1" ${GAME_BOX[cmd_ricomincia]}
}
start_game --tempo 60
expect_only_window "$INDEX"
click_control "$(current_window)" ${INDEX_BOX[cmd_gioco1]}
expect_only_window "$GAME"
game=$(current_window)
click_control "$game" ${GAME_BOX[cmd_via]}              # VIA
started=$SECONDS
sleep 56
ricomincia "$game"
sleep 1
[ "$(window_named "$GAME")" = "$game" ] || fail "the game ended before its minute was up"
while [ $((SECONDS - started)) -lt 80 ]; do
    ricomincia "$game"
    sleep 1
    fresh=$(window_named "$GAME")
    [ -n "$fresh" ] && [ "$fresh" != "$game" ] && break
done
[ -n "$fresh" ] && [ "$fresh" != "$game" ] || fail "no RICOMINCIA $((SECONDS - started)) seconds after VIA"
note "the time ran out after $((SECONDS - started)) seconds (at most): RICOMINCIA opened a fresh game"
expect_only_window "$GAME"
close_window "$(current_window)"
expect_exit_ok
