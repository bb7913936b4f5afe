# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the packaging tests. Source it; it removes its scratch directory on exit.
set -u
# The program's messages are compared in English, whatever language the machine speaks.
export LANG=C
unset LANGUAGE LC_ALL LC_MESSAGES

MRTUMBO_BUILD=${MRTUMBO_BUILD:?build directory}
MRTUMBO_APP_ID=${MRTUMBO_APP_ID:?application id}
MRTUMBO_EXPECTED=${MRTUMBO_EXPECTED:?list of installed files}
PKG_TMP=$(mktemp -d)
trap 'rm -rf "$PKG_TMP"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "-- $*"; }

# The expected file list, without comments and empty lines, sorted the way `sort` sorts here.
# The list names the executable's folder bin/; a build may put it elsewhere (the Debian
# package: games/).
expected_files() {
    grep -v -e '^#' -e '^$' "$MRTUMBO_EXPECTED" |
        sed "s|^bin/|${MRTUMBO_INSTALL_BINDIR:-bin}/|" | LC_ALL=C sort
}

# Files and links (not directories) under $1, relative to it, sorted.
tree_files() { (cd "$1" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort); }

# Fails with a diff unless the tree under $1 holds exactly the expected files.
check_tree() {
    local got="$PKG_TMP/got.$$" want="$PKG_TMP/want.$$"
    tree_files "$1" >"$got"
    expected_files >"$want"
    diff -u "$want" "$got" || fail "$2: installed files differ from $(basename "$MRTUMBO_EXPECTED")"
}

# Installs the build into a fresh prefix, whose path it leaves in PREFIX. (These helpers set
# variables rather than print: a fail inside $(...) would end only that subshell.)
install_to_prefix() {
    PREFIX="$PKG_TMP/prefix"
    cmake --install "$MRTUMBO_BUILD" --prefix "$PREFIX" >"$PKG_TMP/install.log" 2>&1 \
        || { cat "$PKG_TMP/install.log" >&2; fail "cmake --install failed"; }
}

# Width and height from a PNG's IHDR chunk, as "WxH" in PNG_SIZE; fails on anything that is
# not a PNG.
png_size() {
    local sig w h
    sig=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [ "$sig" = "89504e470d0a1a0a" ] || fail "$1 is not a PNG"
    [ "$(dd if="$1" bs=1 skip=12 count=4 2>/dev/null)" = "IHDR" ] || fail "$1 has no IHDR first"
    w=$(od -An -tu4 --endian=big -j16 -N4 "$1" | tr -d ' ')
    h=$(od -An -tu4 --endian=big -j20 -N4 "$1" | tr -d ' ')
    PNG_SIZE="${w}x${h}"
}

# The executable is a dynamically linked ELF whose every library resolves on this system.
check_executable() {
    [ -x "$1" ] || fail "$1 is not executable"
    [ "$(od -An -c -N4 "$1" | tr -d ' ')" = "177ELF" ] || fail "$1 is not an ELF file"
    local libs
    libs=$(ldd "$1") || fail "ldd cannot read $1"
    if grep -q 'not found' <<<"$libs"; then
        echo "$libs" >&2
        fail "$1 has unresolved libraries"
    fi
    grep -q 'libQt6Widgets' <<<"$libs" || fail "$1 does not link Qt 6 Widgets"
}

# The desktop entry names the installed executable by its full path (under the prefix the
# build was configured for, which $1 stands in for), in its plain start, its TryExec and each
# of its actions, with options the executable takes; and an installed icon.
check_entry_points() {
    local root="$1" entry exec icon program options status
    local installed="${MRTUMBO_INSTALL_PREFIX:?configured prefix}/${MRTUMBO_INSTALL_BINDIR:?bindir}/mrtumbo"
    entry="$root/share/applications/$MRTUMBO_APP_ID.desktop"
    [ "$(grep -c '^Exec=' "$entry")" -eq $(($(grep -c '^\[Desktop Action ' "$entry") + 1)) ] ||
        fail "not every start in the desktop entry has one Exec"
    [ "$(sed -n 's/^TryExec=//p' "$entry")" = "$installed" ] || fail "TryExec is not $installed"
    while read -r exec; do
        read -r program options <<<"$exec"
        [ "$program" = "$installed" ] || fail "Exec=$exec does not start $installed"
        program="$root/${MRTUMBO_INSTALL_BINDIR}/mrtumbo"
        [ -x "$program" ] || fail "Exec=$exec is not an installed executable"
        # Options it takes let it go on to open a window, which with no display it cannot (1);
        # a bad command line ends it before (2).
        status=0
        # shellcheck disable=SC2086 # the options are words
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_DIRS="$PKG_TMP/no-preset" \
            "$program" $options >/dev/null 2>"$PKG_TMP/exec.err" </dev/null || status=$?
        [ "$status" -eq 1 ] && grep -q '^mrtumbo: cannot open a window' "$PKG_TMP/exec.err" ||
            fail "Exec=$exec: status $status, $(cat "$PKG_TMP/exec.err")"
    done < <(sed -n 's/^Exec=//p' "$entry")
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ "$icon" = "$MRTUMBO_APP_ID" ] || fail "Icon=$icon is not the application id"
    ls "$root"/share/icons/hicolor/*/apps/"$icon".* >/dev/null 2>&1 || fail "no icon named $icon"
    grep -qx "  <launchable type=\"desktop-id\">$MRTUMBO_APP_ID.desktop</launchable>" \
        "$root/share/metainfo/$MRTUMBO_APP_ID.metainfo.xml" || fail "metainfo does not launch the entry"
}
