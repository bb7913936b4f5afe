#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The version and its date are those of debian/changelog's newest entry, as dpkg itself reads
# them, everywhere the installation states them: --version, the metainfo's release and the
# manual page's heading.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
MRTUMBO_SOURCE=${MRTUMBO_SOURCE:?source directory}

command -v dpkg-parsechangelog >/dev/null || { echo "SKIP: dpkg-parsechangelog is not installed"; exit 77; }
changelog="$MRTUMBO_SOURCE/debian/changelog"
version=$(dpkg-parsechangelog -l "$changelog" -S Version) || fail "dpkg-parsechangelog"
# The date as the entry writes it, in its own time zone.
date=$(dpkg-parsechangelog -l "$changelog" -S Date) || fail "dpkg-parsechangelog"
day=$(date -d "$(sed 's/ [+-][0-9]\{4\}$//' <<<"$date")" +%F) || fail "date of '$date'"
note "debian/changelog: $version of $day"

install_to_prefix
said=$("$PREFIX/$MRTUMBO_INSTALL_BINDIR/mrtumbo" --version) || fail "mrtumbo --version"
[ "$said" = "mrtumbo $version" ] || fail "mrtumbo --version says '$said'"

release=$(grep -o '<release [^>]*>' "$PREFIX/share/metainfo/$MRTUMBO_APP_ID.metainfo.xml")
[ "$release" = "<release version=\"$version\" date=\"$day\"/>" ] || fail "metainfo: $release"

heading=$(zcat "$PREFIX/share/man/man6/mrtumbo.6.gz" | grep '^\.TH ')
[ "$heading" = ".TH MRTUMBO 6 \"$day\" \"mrtumbo $version\" \"Games\"" ] || fail "manual page: $heading"
note "--version, the metainfo and the manual page all give $version of $day"
