#!/bin/bash

# SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed copyright file is machine-readable (DEP-5) and tells the truth: for every file
# of the source, the licence its Files paragraphs give is the one the file's SPDX header (or
# .reuse/dep5) names, every licence has its paragraph, and the CC BY-SA text, written in when
# building, is the one in LICENSES/.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
MRTUMBO_SOURCE=${MRTUMBO_SOURCE:?source directory}

# Debian's own Python: the DEP-5 parser comes from its package python3-debian.
python=/usr/bin/python3
command -v reuse >/dev/null || { echo "SKIP: reuse is not installed"; exit 77; }
"$python" -c 'import debian.copyright' 2>/dev/null || { echo "SKIP: python3-debian is not installed"; exit 77; }

install_to_prefix
copyright="$PREFIX/share/doc/mrtumbo/copyright"
[ -f "$copyright" ] || fail "no share/doc/mrtumbo/copyright installed"
reuse --root "$MRTUMBO_SOURCE" spdx >"$PKG_TMP/spdx" 2>"$PKG_TMP/spdx.err" ||
    { cat "$PKG_TMP/spdx.err" >&2; fail "reuse spdx"; }

"$python" - "$copyright" "$PKG_TMP/spdx" "$MRTUMBO_SOURCE/LICENSES" <<'PYTHON' || fail "the copyright file does not match the source"
import pathlib
import sys
from debian.copyright import Copyright

copyright_path, spdx_path, licences_dir = sys.argv[1:]
with open(copyright_path, encoding="utf-8") as f:
    copyright = Copyright(f, strict=True)

# The SPDX document lists each file with the licences its header or .reuse/dep5 gives.
in_source = {}
name = None
for line in open(spdx_path, encoding="utf-8"):
    key, _, value = line.rstrip("\n").partition(": ")
    if key == "FileName":
        name = value.removeprefix("./")
        in_source[name] = []
    elif key == "LicenseInfoInFile" and name is not None:
        in_source[name].append(value)

problems = []
if not in_source:
    problems.append("reuse spdx lists no file")
for path, licences in sorted(in_source.items()):
    paragraph = copyright.find_files_paragraph(path)
    stated = paragraph.license.synopsis if paragraph else None
    if licences != [stated]:
        problems.append(f"{path}: {' AND '.join(licences) or 'no licence'} in the source, {stated} in the copyright file")

standalone = {p.license.synopsis: p.license.text for p in copyright.all_license_paragraphs()}
for licence in sorted(pathlib.Path(licences_dir).glob("*.txt")):
    if licence.stem not in standalone:
        problems.append(f"no License paragraph for {licence.stem}")
words = lambda text: " ".join(text.split())
shipped = pathlib.Path(licences_dir, "CC-BY-SA-4.0.txt").read_text(encoding="utf-8")
if words(standalone.get("CC-BY-SA-4.0", "").replace("\n.\n", "\n\n")) != words(shipped):
    problems.append("the CC-BY-SA-4.0 paragraph is not the text of LICENSES/CC-BY-SA-4.0.txt")

for problem in problems:
    print(problem, file=sys.stderr)
if problems:
    sys.exit(1)
print(f"-- the copyright file agrees with the licences of all {len(in_source)} files of the source")
PYTHON
