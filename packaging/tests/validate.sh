#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed desktop entry and metainfo pass the freedesktop validators, offline.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

install_to_prefix
prefix=$PREFIX
entry="$prefix/share/applications/$MRTUMBO_APP_ID.desktop"
metainfo="$prefix/share/metainfo/$MRTUMBO_APP_ID.metainfo.xml"

out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out" >&2; fail "desktop-file-validate"; }
[ -z "$out" ] || echo "$out"
# It exits 0 on warnings too. Hints pass: Education and Game are both main categories on purpose.
grep -v ': hint: ' <<<"$out" | grep -q . && fail "desktop-file-validate has warnings"
note "desktop-file-validate: no errors or warnings"

appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate"
# The tree form also checks the metainfo against the desktop entry it launches.
appstreamcli validate-tree --no-net --explain "$prefix" || fail "appstreamcli validate-tree"
