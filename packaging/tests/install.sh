#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# `cmake --install` into a scratch prefix: the exact set of files, icons of the stated
# sizes, a runnable executable, and an entry whose Exec and Icon point at installed files.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

install_to_prefix
prefix=$PREFIX
check_tree "$prefix" "cmake --install"
note "installed the expected $(expected_files | wc -l) files"

for png in "$prefix"/share/icons/hicolor/*x*/apps/"$MRTUMBO_APP_ID".png; do
    dir=$(basename "$(dirname "$(dirname "$png")")")
    png_size "$png"
    size=$PNG_SIZE
    [ "$size" = "$dir" ] || fail "$png is $size, not $dir"
    note "$dir icon is $size"
done
cmp -s "$prefix/share/icons/hicolor/scalable/apps/$MRTUMBO_APP_ID.svg" \
    "$here/../icons/launcher_256.svg" || fail "scalable icon is not the launcher's artwork"

check_executable "$prefix/$MRTUMBO_INSTALL_BINDIR/mrtumbo"
check_entry_points "$prefix"
note "executable and entry points check out"

# The manual pages, English and Italian: roff that groff reads without a warning, and in each
# every option the program's help lists in that language, with its value.
command -v groff >/dev/null || { echo "SKIP: groff is not installed"; exit 77; }
for language in C:man6 it_IT.UTF-8:it/man6; do
    locale=${language%%:*}
    manual="$prefix/share/man/${language#*:}/mrtumbo.6.gz"
    warnings=$(zcat "$manual" | groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "groff warns about the manual page $manual: $warnings"
    zcat "$manual" | groff -man -Tutf8 -P-cbou 2>/dev/null | tr -s ' \n' '  ' >"$PKG_TMP/manual.txt"
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" "$prefix/$MRTUMBO_INSTALL_BINDIR/mrtumbo" --help |
        sed -n 's/^  \(-[a-z], \)\{0,1\}\(--[a-z]*\)\( <\([^ ]*\)>\)\{0,1\}  .*/\2 \4/p' | sed 's/ $//' >"$PKG_TMP/options"
    [ "$(wc -l <"$PKG_TMP/options")" -ge 3 ] || fail "no options in mrtumbo --help under LANG=$locale"
    while read -r option; do
        grep -qF -- " $option " "$PKG_TMP/manual.txt" || fail "the manual page $manual does not list $option"
        note "the manual page for LANG=$locale lists $option"
    done <"$PKG_TMP/options"
done
grep -qF "SECONDI|off" "$PKG_TMP/options" || fail "the Italian help does not name its values in Italian"

# The example preset, every key in it turned on, is read without a word: with no display, the
# only line is the one about the display.
mkdir -p "$PKG_TMP/xdg/mrtumbo"
sed 's/^#\([a-z]*=\)/\1/' "$prefix/share/doc/mrtumbo/examples/mrtumbo.conf" >"$PKG_TMP/xdg/mrtumbo/mrtumbo.conf"
grep -q '^[a-z]*=' "$PKG_TMP/xdg/mrtumbo/mrtumbo.conf" || fail "the example preset has no key to turn on"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C \
    XDG_CONFIG_DIRS="$PKG_TMP/xdg" "$prefix/$MRTUMBO_INSTALL_BINDIR/mrtumbo" >/dev/null 2>"$PKG_TMP/err" </dev/null
[ "$(cat "$PKG_TMP/err")" = "mrtumbo: cannot open a window: no graphical display is available (DISPLAY is not set)" ] ||
    fail "the example preset, every key on, is not read cleanly: $(cat "$PKG_TMP/err")"
note "the example preset, every key on, is read without a warning"
