#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of a build folder into an emptied folder of its own, as
# <folder>/package.deb, for the tests that check it.
set -euo pipefail
cpack=$1
build=$2
out=$3
rm -rf "$out"
mkdir -p "$out"
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; exit 1; }
built=("$out"/*.deb)
[ ${#built[@]} -eq 1 ] && [ -f "${built[0]}" ] || { echo "cpack built no single package"; exit 1; }
mv "${built[0]}" "$out/package.deb"
