#!/bin/bash
# Without a display the program says so in one line on stderr, prints nothing on stdout and
# ends with a failure status of its own (not a crash): with no display named at all, and
# with one that does not exist.
set -u
MRTUMBO=${MRTUMBO:?path of the mrtumbo executable}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

expect_one_line_and_failure() {
    local what=$1 status=0
    shift
    env "$@" "$MRTUMBO" >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
    [ "$status" -ne 0 ] || fail "$what: exit status 0"
    [ "$status" -lt 128 ] || fail "$what: ended by a signal (status $status): $(cat "$tmp/err")"
    [ -s "$tmp/out" ] && fail "$what: printed on stdout: $(cat "$tmp/out")"
    [ "$(wc -l <"$tmp/err")" -eq 1 ] || fail "$what: expected one line on stderr, got: $(cat "$tmp/err")"
    grep -q '[[:alpha:]]' "$tmp/err" || fail "$what: an empty line on stderr"
    echo "-- $what: status $status, $(cat "$tmp/err")"
}

expect_one_line_and_failure "no DISPLAY" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
expect_one_line_and_failure "DISPLAY=:99999" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:99999
