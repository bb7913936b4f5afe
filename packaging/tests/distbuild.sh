#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A distribution builds with -DBUILD_TESTING=OFF and only the build and run packages: the
# project must then configure without looking for Qt Test or Google Benchmark (find_package
# caches <Package>_DIR whenever it looks, found or not).
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
MRTUMBO_SOURCE=${MRTUMBO_SOURCE:?source directory}

tree="$PKG_TMP/notesting"
cmake -S "$MRTUMBO_SOURCE" -B "$tree" -DBUILD_TESTING=OFF >"$PKG_TMP/configure.log" 2>&1 \
    || { cat "$PKG_TMP/configure.log" >&2; fail "configuring with BUILD_TESTING=OFF"; }
looked=$(grep -E '^(Qt6Test|benchmark)_DIR:' "$tree/CMakeCache.txt")
[ -z "$looked" ] || fail "configuring with BUILD_TESTING=OFF looked for a test package: $looked"
note "configured with BUILD_TESTING=OFF, looking for neither Qt Test nor Google Benchmark"
