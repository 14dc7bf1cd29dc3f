#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as Debian does, with dpkg-buildpackage, from a
# copy of the source in OUT/src; the packages land in OUT.
#   deb.sh SOURCE OUT
. "$(dirname "$0")/lib.sh"
src=$1 out=$2
# No package from an earlier run may stand in for this one.
rm -rf "$out"
need dpkg-buildpackage dh scdoc
mkdir -p "$out/src"
# The tracked files and the new ones, none of a build tree inside the source.
if git -C "$src" rev-parse 2>/dev/null; then
    git -C "$src" ls-files -z --cached --others --exclude-standard | tar -C "$src" --null -T - -cf -
else
    tar -C "$src" --exclude='./build*' --exclude='./obj-*' -cf - .
fi | tar -C "$out/src" -xf - || exit 1
jobs=$(nproc 2>/dev/null || echo 2)
cd "$out/src" && dpkg-buildpackage -us -uc -b -j$((jobs < 8 ? jobs : 8)) >"$out/build.log" 2>&1 ||
    { tail -n 40 "$out/build.log"; exit 1; }
the_deb "$out" >/dev/null
finish
