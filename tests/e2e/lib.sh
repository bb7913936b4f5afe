# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the end-to-end tests: a private X display with openbox, the real executable,
# and xdotool to click and type as a child would. Source it; it cleans up on exit.
set -u
# The program's messages are compared in English, whatever language the machine speaks.
export LANG=C
unset LANGUAGE LC_ALL LC_MESSAGES

MRTUMBO=${MRTUMBO:?path of the mrtumbo executable}
# The screens' titles ($INDEX, $GAME, $FRIENDS) and their controls' boxes in twips, "left top
# width height" (${GAME_BOX[cmd_via]} and the like), as the layout tables give them.
. "${MRTUMBO_LAYOUT:?file of the screens titles and boxes, written by the build}"
export INDEX GAME FRIENDS
E2E_TMP=$(mktemp -d)
E2E_PIDS=""

e2e_cleanup() {
    for pid in $E2E_PIDS; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "-- $*"; }

# Starts Xvfb on a free display number and a window manager on it: openbox, or the one
# --window-manager names (xfwm4), or none with --no-window-manager; --screen WIDTHxHEIGHT gives
# the screen's size, 1280x800 unless told. Without -noreset, Xvfb starts over each time its last
# client leaves (xdpyinfo, just below): on a busy machine openbox, connecting at that moment,
# was turned away ("Failed to open the display").
start_display() {
    local wm=openbox screen=1280x800
    while [ $# -gt 0 ]; do
        case $1 in
            --no-window-manager) wm="" ;;
            --window-manager) wm=$2; shift ;;
            --screen) screen=$2; shift ;;
            *) fail "start_display: unknown option $1" ;;
        esac
        shift
    done
    # Xvfb picks a free display number itself and tells it once it takes connections: tests
    # run side by side never share a display.
    local number="" told
    told=$(mktemp "$E2E_TMP/display.XXXXXX")
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$told" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_PIDS="$E2E_PIDS $!"
    for _ in $(seq 1 300); do
        number=$(cat "$told")
        [ -n "$number" ] && break
        sleep 0.1
    done
    [ -n "$number" ] || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$number"
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"
    [ -n "$wm" ] || return 0
    E2E_WM=$wm
    window_manager
}

# Starts the window manager $E2E_WM on the display, and waits until it has taken over; with
# --replace, one that replaces the one running, as a desktop does when its settings change.
window_manager() {
    local before
    before=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)
    case $E2E_WM in
        openbox) openbox --sm-disable "$@" >>"$E2E_TMP/wm.log" 2>&1 & ;;
        # xfwm4 reads its settings through xfconf, over a session bus of its own that the
        # cleanup ends with it (dbus-run-session, killed, would leave its bus behind); what
        # it keeps goes to the test's folder, and it starts no accessibility bus of its own.
        xfwm4)
            local bus
            bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus for xfwm4"
            E2E_PIDS="$E2E_PIDS $(echo "$bus" | sed -n 2p)"
            DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p) NO_AT_BRIDGE=1 \
                XDG_CONFIG_HOME="$E2E_TMP/config" XDG_CACHE_HOME="$E2E_TMP/cache" \
                xfwm4 --compositor=off --sm-client-disable "$@" >>"$E2E_TMP/wm.log" 2>&1 & ;;
        # Not in the test run (the packages are large), for trying by hand:
        # E2E_WINDOW_MANAGERS="metacity icewm" ctest -R e2e_window
        metacity) metacity --sm-disable "$@" >>"$E2E_TMP/wm.log" 2>&1 & ;;
        icewm) icewm "$@" >>"$E2E_TMP/wm.log" 2>&1 & ;;
        *) fail "start_display: no window manager $E2E_WM" ;;
    esac
    E2E_PIDS="$E2E_PIDS $!"
    local now
    for _ in $(seq 1 300); do
        now=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)
        echo "$now" | grep -q 'window id' && [ "$now" != "$before" ] && return 0
        sleep 0.1
    done
    fail "$E2E_WM did not start: $(cat "$E2E_TMP/wm.log")"
}

# Starts the game in the background with the arguments given; its output goes to files, its
# pid to GAME_PID.
start_game() {
    "$MRTUMBO" "$@" >"$E2E_TMP/game.out" 2>"$E2E_TMP/game.err" &
    GAME_PID=$!
}

# The one line the game may print: Qt 6.4's X11 plugin says so when a popup menu is shown
# again before the X server's note that it was hidden has come in (the FILE menu opened,
# closed and opened again within a few milliseconds). It is Qt's own bookkeeping, a menu
# has no window state to lose, and later Qt versions log it as debug information only.
QT_XCB_POPUP_RACE='qt.qpa.xcb: internal error:  void QXcbWindow::setNetWmStateOnUnmappedWindow() called on mapped window'

# Starts the game under strace in the background: strace's options, then --, then the game's.
# Its pid goes to GAME_PID and strace's to STRACE_PID, whose status expect_exit_ok then takes.
# LeakSanitizer cannot work under ptrace; the sanitized run checks leaks in the other tests.
start_traced_game() {
    local options=()
    while [ "$1" != -- ]; do options+=("$1"); shift; done
    shift
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace "${options[@]}" "$MRTUMBO" "$@" \
        >"$E2E_TMP/game.out" 2>"$E2E_TMP/game.err" &
    STRACE_PID=$!
    GAME_PID=""
    for _ in $(seq 1 100); do
        GAME_PID=$(pgrep -P "$STRACE_PID" | head -n 1)
        [ -n "$GAME_PID" ] && break
        sleep 0.1
    done
    [ -n "$GAME_PID" ] || fail "the game did not start under strace"
}

# Closes window $1 as a child would from the keyboard: alt+F4, which the window manager turns
# into a close request. Twice under ctest --parallel openbox let the keys pass without closing
# (the game idle, its window still there): while the window stays, the keys are pressed again.
close_window() {
    for _ in 1 2 3; do
        press "$1" alt+F4
        for _ in $(seq 1 50); do
            xwininfo -id "$1" >/dev/null 2>&1 || return 0
            sleep 0.1
        done
    done
    fail "window $1 did not close on alt+F4"
}

# Waits for the game to end and checks it ended with status 0 and printed nothing. Where the
# game runs under another program (strace), that program's pid is given: its status is the game's.
expect_exit_ok() {
    local status=0 parent=${1:-$GAME_PID}
    for _ in $(seq 1 100); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end: $(ps -o stat=,etime=,wchan= -p "$GAME_PID"), windows: $(xdotool search --pid "$GAME_PID" 2>/dev/null | tr '\n' ' ')"
    wait "$parent" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status, having printed: $(cat "$E2E_TMP/game.out" "$E2E_TMP/game.err")"
    local printed
    printed=$(cat "$E2E_TMP/game.out")
    [ -n "$printed" ] && fail "printed: $printed"
    printed=$(grep -vxF "$QT_XCB_POPUP_RACE" "$E2E_TMP/game.err")
    [ -n "$printed" ] && fail "printed: $printed"
    note "the game ended with status 0"
}

# Prints the id of the game's visible top-level window whose title is exactly $1. The titles
# are compared here: xdotool reads --name as a regular expression, and with --pid it takes a
# window that meets either condition (any window of the game) unless told --all.
window_named() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
            echo "$id"
            return
        fi
    done
}

# Waits until the game shows a visible window titled $1; leaves its id in WINDOW. It sets a
# variable rather than printing the id: a fail inside $(...) would end only that subshell.
wait_for_window() {
    WINDOW=""
    # A busy machine has taken over ten seconds to show a window.
    for _ in $(seq 1 300); do
        WINDOW=$(window_named "$1")
        [ -n "$WINDOW" ] && break
        sleep 0.1
    done
    [ -n "$WINDOW" ] || fail "no window titled '$1'"
}

# The number of visible top-level windows the game has open, menus included.
visible_windows() {
    xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | wc -l
}

# Waits until the game shows exactly one window, titled $1.
# The count that ends the wait is the one checked: on a busy machine a second search, made
# just after, once found no window while the screen was open and in view.
expect_only_window() {
    local count
    wait_for_window "$1"
    for _ in $(seq 1 50); do
        count=$(visible_windows)
        [ "$count" -eq 1 ] && break
        sleep 0.1
    done
    [ "$count" -eq 1 ] || fail "$count windows open, expected only '$1'"
    note "only '$1' is open"
    echo "$WINDOW" >"$E2E_TMP/current"
}

current_window() { cat "$E2E_TMP/current"; }

# Waits until the open screen, called $1 in the messages, holds the keyboard focus. A window
# manager just started may take a few seconds to give it.
expect_focus() {
    local focus=""
    for _ in $(seq 1 150); do
        focus=$(xdotool getwindowfocus 2>/dev/null)
        [ "$focus" = "$(current_window)" ] && break
        sleep 0.1
    done
    [ "$focus" = "$(current_window)" ] || fail "'$1' does not hold the keyboard focus (window '$focus' does)"
    note "'$1' holds the keyboard focus"
}

# The client area's origin on the screen, under the window manager's frame.
client_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}

# The screen's pixels to one pixel of the design as the game draws it: 1 unless a test says
# otherwise (design_scale).
E2E_SCALE=1

# Where the game draws a design with a window of its own size: as large as the window's client
# area holds, and no larger than `$2` (the scale factor) times the design's own size. Sets E2E_SCALE.
design_scale() {
    local size
    size=$(xwininfo -id "$1" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}')
    E2E_SCALE=$(echo "$size" | awk -v most="$2" '{s = $1 / 792; if ($2 / 554 < s) s = $2 / 554; if (most < s) s = most; print s}')
}

# A point given in twips of the client area (the layout's own units) on the screen: "x y".
screen_point() {
    local ox oy
    read -r ox oy <<<"$(client_origin "$1")"
    awk -v x="$ox" -v y="$oy" -v l="$2" -v t="$3" -v s="$E2E_SCALE" 'BEGIN {printf "%d %d\n", x + int(l / 15 * s), y + int(t / 15 * s)}'
}

# Clicks at a point given in twips of the client area.
click_twips() {
    local x y
    read -r x y <<<"$(screen_point "$@")"
    xdotool mousemove --sync "$x" "$y" click 1
}

# Clicks in the middle of a control given by its box in twips.
click_control() {
    local id=$1 left=$2 top=$3 width=$4 height=$5
    click_twips "$id" $((left + width / 2)) $((top + height / 2))
}

press() {
    local id=$1 try
    shift
    # Keys go through the X server's input path so that the window manager sees them too
    # (Alt+F4); a key sent to the window alone would bypass it. On a busy machine the
    # activation can time out, so it is tried again before the test gives up.
    for try in 1 2 3 4 5; do
        if xdotool windowactivate --sync "$id" 2>/dev/null; then
            xdotool key --clearmodifiers "$@" || fail "xdotool could not type $*"
            return 0
        fi
        sleep 0.5
    done
    fail "window $id could not be activated to type $*"
}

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

# The colour of a pixel of the screen, as RRGGBB.
screen_pixel() {
    xwd -root -silent | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
header = struct.unpack(">25I", data[:100])
size, width, order, bpp, line, ncolors = header[0], header[4], header[7], header[11], header[12], header[19]
x, y = int(sys.argv[1]), int(sys.argv[2])
start = size + 12 * ncolors + y * line + x * bpp // 8
pixel = int.from_bytes(data[start:start + bpp // 8], "little" if order == 0 else "big")
print("%06X" % (pixel & 0xFFFFFF))' "$1" "$2"
}
