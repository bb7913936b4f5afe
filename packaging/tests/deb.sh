#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package with CPack, reads its control fields and contents, and installs
# it with dpkg into a scratch root: the tree must be the one `cmake --install` makes.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
MRTUMBO_VERSION=${MRTUMBO_VERSION:?project version}

for tool in dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

cpack --config "$MRTUMBO_BUILD/CPackConfig.cmake" -G DEB -B "$PKG_TMP/out" \
    >"$PKG_TMP/cpack.log" 2>&1 || { cat "$PKG_TMP/cpack.log" >&2; fail "cpack -G DEB"; }
arch=$(dpkg --print-architecture)
deb="$PKG_TMP/out/mrtumbo_${MRTUMBO_VERSION}_${arch}.deb"
[ -f "$deb" ] || { ls -l "$PKG_TMP/out" >&2; fail "no $(basename "$deb")"; }
note "built $(basename "$deb"), $(stat -c %s "$deb") bytes"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = mrtumbo ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$MRTUMBO_VERSION" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
case "$(field Section)" in games|education) ;; *) fail "Section: $(field Section)" ;; esac
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

# Depends as bare package names, one a line.
depends=$(field Depends)
note "Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/|.*//; s/ //g')
for want in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libc6 libstdc++6 \
            qt6-qpa-plugins fonts-comic-neue fonts-comfortaa libespeak-ng1 espeak-ng-data libpulse0; do
    grep -qx "$want" <<<"$names" || fail "Depends lacks $want"
done
[ "$(sort <<<"$names" | uniq -d)" = "" ] || fail "Depends names a package twice"

# Contents: everything lies under /usr, and the files are the expected ones.
dpkg-deb -c "$deb" >"$PKG_TMP/contents"
outside=$(awk '{print $6}' "$PKG_TMP/contents" | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "package installs outside /usr: $outside"
awk '$1 !~ /^d/ {print $6}' "$PKG_TMP/contents" | sed 's|^\./usr/||' | LC_ALL=C sort >"$PKG_TMP/listed"
diff -u <(expected_files) "$PKG_TMP/listed" || fail "dpkg-deb -c differs from the expected files"

# Install with dpkg itself into an empty root (dependencies are the real system's business).
root="$PKG_TMP/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless \
     --log=/dev/null -i "$deb" >"$PKG_TMP/dpkg.log" 2>&1 \
    || { cat "$PKG_TMP/dpkg.log" >&2; fail "dpkg -i"; }
status=$(dpkg-query --root="$root" -W -f='${Status} ${Version}' mrtumbo)
[ "$status" = "install ok installed $MRTUMBO_VERSION" ] || fail "dpkg status: $status"
rm -rf "$root/var"
[ -z "$(ls -A "$root" | grep -vx usr)" ] || fail "dpkg left more than usr/ in the root"
check_tree "$root/usr" "dpkg -i"
check_executable "$root/usr/bin/mrtumbo"
check_entry_points "$root/usr"

# Apart from the stripped executable, the package carries the very files of the install.
install_to_prefix
prefix=$PREFIX
while read -r f; do
    [ "$f" = bin/mrtumbo ] && continue
    cmp -s "$prefix/$f" "$root/usr/$f" || fail "$f in the package differs from cmake --install"
done < <(expected_files)
note "dpkg installed the expected files"
