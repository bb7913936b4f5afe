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

check_executable "$prefix/bin/mrtumbo"
check_entry_points "$prefix"
note "executable and entry points check out"

# The manual page: roff that groff reads without a warning, and in it every option the
# program's help lists, with its value.
command -v groff >/dev/null || { echo "SKIP: groff is not installed"; exit 77; }
manual="$prefix/share/man/man6/mrtumbo.6.gz"
warnings=$(zcat "$manual" | groff -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
zcat "$manual" | groff -man -Tutf8 -P-cbou 2>/dev/null | tr -s ' \n' '  ' >"$PKG_TMP/manual.txt"
"$prefix/bin/mrtumbo" --help | sed -n 's/^  \(-[a-z], \)\{0,1\}\(--[a-z]*\( [^ ]*\)\{0,1\}\)  .*/\2/p' >"$PKG_TMP/options"
[ -s "$PKG_TMP/options" ] || fail "no options in mrtumbo --help"
while read -r option; do
    grep -qF -- " $option " "$PKG_TMP/manual.txt" || fail "the manual page does not list $option"
    note "the manual page lists $option"
done <"$PKG_TMP/options"
