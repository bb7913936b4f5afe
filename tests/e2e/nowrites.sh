#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program writes nothing and talks to nothing but its display. A whole visit runs under
# strace (index, its rules, friends, F2, the game: VIA, moves, the rules, ESCI) and the trace
# must show no file opened for writing, nothing created, renamed or removed, no socket but
# the display's, and no other program started.
. "$(dirname "$0")/lib.sh"
command -v strace >/dev/null || fail "strace is missing (tools/debian-packages.txt)"
start_display

# As in a desktop session: a private runtime directory (without one Qt makes
# /tmp/runtime-$USER itself) and a home of the program's own, so that nothing a run before
# left there matters. If fontconfig writes a cache below it, the system's font cache is
# stale: fc-cache -s refreshes it.
mkdir -m 700 "$E2E_TMP/runtime" "$E2E_TMP/home"
export XDG_RUNTIME_DIR=$E2E_TMP/runtime HOME=$E2E_TMP/home
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
# No session bus, as on a machine where no desktop session runs one: the program must not start one.
unset DBUS_SESSION_BUS_ADDRESS
# One trace file per process and thread, so that no call is split across lines.
start_traced_game -ff -qq -s 1024 -e trace=%file,%network -o "$E2E_TMP/trace" --


expect_only_window "$INDEX" >/dev/null
click_control "$(current_window)" ${INDEX_BOX[cmd_info1]}        # cmd_info1: the rules
click_control "$(current_window)" ${INDEX_BOX[cmd_esci1]}       # cmd_esci1: CHIUDI
click_control "$(current_window)" ${INDEX_BOX[cmd_amici]}
expect_only_window "$FRIENDS" >/dev/null
press "$(current_window)" F2
expect_only_window "$INDEX" >/dev/null
click_control "$(current_window)" ${INDEX_BOX[cmd_gioco1]}
expect_only_window "$GAME" >/dev/null
game=$(current_window)
click_control "$game" ${GAME_BOX[cmd_via]}                   # VIA
for arrow in cmd_su cmd_su cmd_sinistra cmd_destra cmd_giu; do
    click_control "$game" ${GAME_BOX[$arrow]}
done
click_twips "$game" 2520 270                               # toolbar button 2: REGOLE DEL GIOCO
click_control "$game" ${GAME_BOX[cmd_chiudi_info]}
click_twips "$game" 840 270                                # toolbar button 1: ESCI

expect_exit_ok "$STRACE_PID"

trace=$E2E_TMP/trace.all
cat "$E2E_TMP"/trace.[0-9]* >"$trace"

display=${DISPLAY#:}
display=${display%%.*}
x_socket="@?\"/tmp/\\.X11-unix/X$display\""
grep -Eq "^connect\([0-9]+, \{sa_family=AF_UNIX, sun_path=$x_socket\}.*= 0$" "$trace" ||
    fail "the trace shows no connection to the display: is strace working?"

# Successful calls only: a failed mkdir of a directory that exists changes nothing.
ok='= [0-9]+( <.*>)?$'
findings=$(
    {
        grep -E "^(open|openat|openat2)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC).*$ok" "$trace"
        grep -E "^(creat|mkdir|mkdirat|rename|renameat|renameat2|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|mknod|mknodat|truncate|chmod|fchmodat|chown|lchown|fchownat|utime|utimes|utimensat|setxattr|lsetxattr|removexattr|lremovexattr)\(.*$ok" "$trace"
    } | grep -Ev '"/dev/'
    grep -E "^socket\(" "$trace" | grep -v "^socket(AF_UNIX,"
    grep -E "^(connect|bind|sendto|sendmsg)\(.*sa_family=" "$trace" | grep -Ev "^connect\([0-9]+, \{sa_family=AF_UNIX, sun_path=$x_socket\}"
    grep -E "^execve\(" "$trace" | grep -Fv "execve(\"$MRTUMBO\","
)
if [ -n "$findings" ]; then
    echo "$findings" | head -n 40 >&2
    fail "the program wrote, connected or started something (trace lines above)"
fi
note "no writes, no socket but the display's ($(grep -c . "$trace") calls traced)"
