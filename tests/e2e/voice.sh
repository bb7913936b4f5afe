#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The voice is heard on the desktop's sound server: a private PulseAudio daemon with a null
# sink, in a runtime folder of the test's own, recorded from the sink's monitor. With no server,
# the voice says there is no audio device, at once, and starts none.
. "$(dirname "$0")/lib.sh"
SAYTEXT=${SAYTEXT:?path of the saytext test program}

# The user's folders and the runtime folder are the test's: nothing of the real session's is
# seen or touched. libpulse's clients here (parecord) are told never to start a daemon.
export HOME="$E2E_TMP/home" XDG_RUNTIME_DIR="$E2E_TMP/run" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR" "$E2E_TMP/server"
# The daemon and the recorder keep what they write in a home of their own, so that the voice's
# home can be seen to stay empty.
# An array rather than a function: started in the background, a function would leave the daemon
# a grandchild that the cleanup's kill does not reach.
server_side=(env HOME="$E2E_TMP/server" XDG_CONFIG_HOME="$E2E_TMP/server/.config")
printf 'autospawn = no\n' >"$E2E_TMP/client.conf"
export PULSE_CLIENTCONFIG="$E2E_TMP/client.conf"
RATE=22050

start_sound_server() {
    "${server_side[@]}" pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no --disallow-exit \
        --log-target=stderr --load="module-native-protocol-unix auth-anonymous=1" \
        --load="module-null-sink sink_name=heard" >"$E2E_TMP/pulse.log" 2>&1 &
    SERVER_PID=$!
    E2E_PIDS="$E2E_PIDS $SERVER_PID"
    for _ in $(seq 1 100); do
        "${server_side[@]}" pactl info >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "the sound server did not start: $(cat "$E2E_TMP/pulse.log")"
}

# Records what the null sink plays into $1 while the command after it runs.
record_while() {
    local file=$1 recorder
    shift
    "${server_side[@]}" parecord --latency-msec=20 -d heard.monitor --raw --format=s16le --rate=$RATE --channels=1 "$file" &
    recorder=$!
    E2E_PIDS="$E2E_PIDS $recorder"
    sleep 0.5
    "$@"
    local status=$?
    sleep 0.5
    kill "$recorder"
    wait "$recorder" 2>/dev/null
    return $status
}

# The loudness of a recording: the root mean square of its samples, over full scale 32768.
loudness() {
    python3 -c '
import array, math, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
print(int(math.sqrt(sum(s * s for s in samples) / len(samples))) if samples else 0)' "$1"
}

# The pulseaudio daemons started for the runtime folder $1, whoever started them.
daemons_for() {
    local pid
    for pid in $(pgrep -x pulseaudio); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "XDG_RUNTIME_DIR=$1" && echo "$pid"
    done
}

note "no sound server (and the pulseaudio program installed, autospawn allowed)"
# libpulse never starts a daemon for root: as root, the voice is tried as nobody, in folders of
# nobody's own, for the check to mean something.
nobody=()
alone="$E2E_TMP/alone"
mkdir -p "$alone/home" "$alone/run"
chmod 700 "$alone/run"
printf 'autospawn = yes\n' >"$alone/client.conf"
# A copy nobody may run: the build folder may lie in a home that nobody cannot enter.
cp "$SAYTEXT" "$alone/saytext"
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody "$alone"
    chmod 755 "$E2E_TMP"
    nobody=(runuser -u nobody --)
fi
status=0
"${nobody[@]}" env -u PULSE_RUNTIME_PATH HOME="$alone/home" XDG_RUNTIME_DIR="$alone/run" \
    XDG_CONFIG_HOME="$alone/home/.config" PULSE_CLIENTCONFIG="$alone/client.conf" "$alone/saytext" "UN LIBRO MALANDATO" 0 \
    >"$E2E_TMP/say.out" 2>&1 || status=$?
sleep 1
spawned=$(daemons_for "$alone/run")
if [ -n "$spawned" ]; then
    kill $spawned
    fail "a pulseaudio daemon was started"
fi
[ "$status" -eq 2 ] || fail "with no server: exit status $status, not 2 (no audio device): $(cat "$E2E_TMP/say.out")"
[ -s "$E2E_TMP/say.out" ] && fail "with no server, printed: $(cat "$E2E_TMP/say.out")"
made=$(find "$alone/home" "$alone/run" -mindepth 1)
[ -z "$made" ] || fail "files were made: $made"
note "no audio device, nothing started, nothing written"

start_sound_server
note "the sound server runs"

record_while "$E2E_TMP/spoken.raw" "$SAYTEXT" "UN LIBRO MALANDATO" 2.5 >"$E2E_TMP/say.out" 2>&1 \
    || fail "saytext ended with status $?: $(cat "$E2E_TMP/say.out")"
[ -s "$E2E_TMP/say.out" ] && fail "saytext printed: $(cat "$E2E_TMP/say.out")"
level=$(loudness "$E2E_TMP/spoken.raw")
note "an item's name, recorded: loudness $level"
[ "$level" -gt 200 ] || fail "the item's name was not heard (loudness $level)"

record_while "$E2E_TMP/quiet.raw" sleep 2
level=$(loudness "$E2E_TMP/quiet.raw")
note "nothing said, recorded: loudness $level"
[ "$level" -lt 20 ] || fail "the sink plays without a voice (loudness $level)"

# The game itself: with --voce, the first item's name is heard when the smile picks it up;
# without it, nothing is heard. The recording starts once the game has begun and whatever the
# index said has been stopped by the move, so what it hears is the item's name alone.
start_display
first=${STEPS%%:*}
pick_up_the_first_item() {
    # The arrows to the first item, then the key that presses PRENDI, which has the focus.
    press "$(current_window)" --delay 20 $(path 0 "$first") space
    sleep 2
}
for voice in --voce ""; do
    start_game $voice
    expect_only_window "$INDEX" >/dev/null
    click_control "$(current_window)" ${INDEX_BOX[cmd_gioco1]}
    expect_only_window "$GAME" >/dev/null
    # The pointer off the arrows, on the board: resting on a picture button would say its name.
    read -r x y <<<"$(screen_point "$(current_window)" 1080 1080)"
    xdotool mousemove "$x" "$y"
    press "$(current_window)" space                       # VIA, which has the focus
    sleep 1
    record_while "$E2E_TMP/game.raw" pick_up_the_first_item
    level=$(loudness "$E2E_TMP/game.raw")
    close_window "$(current_window)"
    expect_exit_ok >/dev/null
    if [ -n "$voice" ]; then
        [ "$level" -gt 200 ] || fail "with --voce, the first item's name was not heard (loudness $level)"
        note "with --voce, the first item's name is heard: loudness $level"
    else
        [ "$level" -lt 20 ] || fail "without --voce, the game sounds (loudness $level)"
        note "without --voce, silence: loudness $level"
    fi
done

# With the voice off, nothing of it is loaded: none of its libraries or data is opened.
start_traced_game -f -qq -e trace=%file -o "$E2E_TMP/trace.off" --
expect_only_window "$INDEX" >/dev/null
close_window "$(current_window)"
expect_exit_ok "$STRACE_PID" >/dev/null
grep -q 'libQt6Widgets' "$E2E_TMP/trace.off" || fail "the trace shows no library opened: is strace working?"
loaded=$(grep -E 'espeak|pulse|pcaudio' "$E2E_TMP/trace.off")
[ -z "$loaded" ] || fail "with the voice off, the voice's files were opened: $loaded"
note "with the voice off, none of the voice's libraries or data is opened"

# With the voice on, the only new connection is the sound server's socket; nothing is written
# (the key handed to libpulse is a file in memory, opened through /proc/self/fd) and nothing
# started. A visit to the game under strace, as e2e_nowrites makes without the voice, in a
# home of its own where no run before has left anything.
mkdir -m 700 "$E2E_TMP/home-traced"
HOME="$E2E_TMP/home-traced" XDG_CONFIG_HOME="$E2E_TMP/home-traced/.config" \
    start_traced_game -ff -qq -s 1024 -e trace=%file,%network,%process -o "$E2E_TMP/trace" -- --voce
expect_only_window "$INDEX" >/dev/null
sleep 1
click_control "$(current_window)" ${INDEX_BOX[cmd_gioco1]}
expect_only_window "$GAME" >/dev/null
click_control "$(current_window)" ${GAME_BOX[cmd_via]}  # VIA
sleep 1
close_window "$(current_window)"
expect_exit_ok "$STRACE_PID" >/dev/null
trace=$E2E_TMP/trace.all
cat "$E2E_TMP"/trace.[0-9]* >"$trace"
display=${DISPLAY#:}
display=${display%%.*}
x_socket="@?\"/tmp/\\.X11-unix/X$display\""
sound_socket="\"$XDG_RUNTIME_DIR/pulse/native\""
grep -Eq "^connect\([0-9]+, \{sa_family=AF_UNIX, sun_path=$sound_socket\}.*= 0$" "$trace" ||
    fail "the trace shows no connection to the sound server"
ok='= [0-9]+( <.*>)?$'
findings=$(
    {
        grep -E "^(open|openat|openat2)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC).*$ok" "$trace" |
            grep -Ev '^openat\(AT_FDCWD, "/proc/self/fd/[0-9]+", '
        grep -E "^(creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|mknod|mknodat|truncate|chmod|fchmodat|chown|lchown|fchownat|utime|utimes|utimensat)\(.*$ok" "$trace"
    } | grep -Ev '"/dev/'
    grep -E "^socket\(" "$trace" | grep -v "^socket(AF_UNIX,"
    grep -E "^(connect|bind|sendto|sendmsg)\(.*sa_family=" "$trace" |
        grep -Ev "^connect\([0-9]+, \{sa_family=AF_UNIX, sun_path=($x_socket|$sound_socket)\}"
    grep -E "^(execve|execveat|vfork)\(" "$trace" | grep -Fv "execve(\"$MRTUMBO\","
    grep -E "^(fork|clone|clone3)\(" "$trace" | grep -v "CLONE_THREAD"
)
if [ -n "$findings" ]; then
    echo "$findings" | head -n 40 >&2
    fail "with the voice on, the program wrote, connected or started something (trace lines above)"
fi
note "with the voice on: no writes, no process, no socket but the display's and the sound server's"

# The server goes away in the middle of a text: the voice goes silent for the rest, the texts
# after it are harmless, and nothing is printed.
rules="Quando premi il pulsante VIA si attivano i pulsanti con le frecce e sul campo di gioco compare un rifiuto."
status=0
"$SAYTEXT" "$rules" 1 "UN LIBRO MALANDATO" 1 - 0.2 "$rules" 1 >"$E2E_TMP/say.out" 2>&1 &
speaking=$!
sleep 0.7
{ kill -KILL "$SERVER_PID" && wait "$SERVER_PID"; } 2>/dev/null
wait "$speaking" || status=$?
[ "$status" -eq 0 ] || fail "with the server gone mid-sentence: exit status $status"
[ -s "$E2E_TMP/say.out" ] && fail "with the server gone mid-sentence, printed: $(cat "$E2E_TMP/say.out")"
note "the server gone in the middle of a text: silence, status 0, nothing printed"

# The sound server's client library keeps its key and settings here, and would make them.
for made in "$HOME/.config/pulse" "$HOME/.pulse" "$HOME/.pulse-cookie"; do
    [ -e "$made" ] && fail "the voice made $made"
done
note "the voice is heard, and nothing of the sound server's is written"
