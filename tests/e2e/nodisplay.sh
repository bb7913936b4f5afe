#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# When the platform cannot start, the program says why in one line on stderr, prints nothing
# on stdout and ends with a failure status of its own (not a crash): without a display it
# says so; any other failure is told in Qt's own words.
set -u
MRTUMBO=${MRTUMBO:?path of the mrtumbo executable}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A platform plugin that Qt finds but cannot load, as when a library it needs is missing: a
# copy of the X11 plugin that names a library nobody has, listed under a name of its own so
# that Qt does not fall back on the real one.
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS) || fail "qtpaths6 cannot name Qt's plugin folder"
mkdir "$tmp/platforms"
perl -0777 -pe 's/libQt6XcbQpa\.so\.6/libQt6XcbQpX.so.6/; s/Keys\x81\x63xcb/Keys\x81\x63xcz/' \
    "$plugins/platforms/libqxcb.so" >"$tmp/platforms/libqxcz.so"
[ "$(cmp -l "$plugins/platforms/libqxcb.so" "$tmp/platforms/libqxcz.so" | wc -l)" -eq 2 ] ||
    fail "could not make the plugin with a missing library from $plugins/platforms/libqxcb.so"

# what | what the line says | how the program is started: env's arguments, @ for the program
cases=(
    "no display named|no graphical display is available|@"
    "a display that does not exist|cannot connect to the display :99999|DISPLAY=:99999 @"
    "a platform that does not exist, by variable|Could not find the Qt platform plugin \"nonsense\"|QT_QPA_PLATFORM=nonsense @"
    "a platform that does not exist, by option|Could not find the Qt platform plugin \"nonsense\"|@ -platform nonsense"
    "a platform plugin whose library is missing|Could not load the Qt platform plugin \"xcz\"|QT_QPA_PLATFORM_PLUGIN_PATH=$tmp/platforms @ -platform xcz"
    "a platform that finds no screen when the window opens|Cannot create window: no screens available|@ -platform linuxfb:fb=$tmp/no-framebuffer"
)

for row in "${cases[@]}"; do
    IFS='|' read -r what says start <<<"$row"
    read -ra words <<<"$start"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_QPA_PLATFORM_PLUGIN_PATH \
        -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C \
        "${words[@]/#@/$MRTUMBO}" >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
    [ "$status" -ne 0 ] || fail "$what: exit status 0"
    [ "$status" -lt 128 ] || fail "$what: ended by a signal (status $status): $(cat "$tmp/err")"
    [ -s "$tmp/out" ] && fail "$what: printed on stdout: $(cat "$tmp/out")"
    [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "$what: expected one line on stderr, got: $(cat "$tmp/err")"
    grep -q "^mrtumbo: cannot open a window: .*$says" "$tmp/err" ||
        fail "$what: expected a line that says '$says', got: $(cat "$tmp/err")"
    echo "-- $what: status $status, $(cat "$tmp/err")"
done
