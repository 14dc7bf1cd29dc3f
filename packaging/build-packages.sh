#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as Debian does, with dpkg-buildpackage, from a
# copy of the source in OUT/src, and with --rpm the RPM of the same build too
# (cpack, from the same install rules). The packages land in OUT.
#   packaging/build-packages.sh SOURCE OUT [--rpm]
set -uo pipefail
src=$1 out=$2 rpm=${3:-}
rm -rf "$out"
mkdir -p "$out/src"
# The tracked files and the new ones, none of a build tree inside the source.
if git -C "$src" rev-parse 2>/dev/null; then
    git -C "$src" ls-files -z --cached --others --exclude-standard | tar -C "$src" --null -T - -cf -
else
    tar -C "$src" --exclude='./build*' --exclude='./obj-*' -cf - .
fi | tar -C "$out/src" -xf - || exit 1
jobs=$(nproc 2>/dev/null || echo 2)
(cd "$out/src" && dpkg-buildpackage -us -uc -b -j$((jobs < 8 ? jobs : 8))) >"$out/build.log" 2>&1 ||
    { tail -n 40 "$out/build.log"; echo "dpkg-buildpackage failed; its log: $out/build.log" >&2; exit 1; }
if [ "$rpm" = --rpm ]; then
    obj=$(echo "$out"/src/obj-*)
    # Debian's copyright file is the .deb's own; the RPM takes the licence's text.
    cmake -DEX_INSTALL_LICENCE=ON "$obj" >/dev/null &&
        cpack -G RPM -B "$out/rpm" --config "$obj/CPackConfig.cmake" >"$out/rpm.log" 2>&1 &&
        mv "$out"/rpm/*.rpm "$out/" || { cat "$out/rpm.log"; exit 1; }
fi
ls "$out"/*.deb "$out"/*.rpm 2>/dev/null
