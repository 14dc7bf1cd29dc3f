#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as Debian does, with dpkg-buildpackage, from a
# copy of the source in OUT/src, and with --rpm the RPM of the same build too
# (cpack, from the same install rules). The packages land in OUT, named for
# the Debian release they were built on.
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

# The package is for the release it is built on: Debian 13 renamed its
# libraries in its 64-bit time change, so a package built on Debian 12 does
# not install on 13, nor the other way. Its version says which, as Debian's
# own updates do (1.0+deb12u1, 1.0+deb13u1, the later release's the higher).
# On a system built on Debian (Astra Linux 1.8 is Debian 12 underneath) the
# release is /etc/debian_version's first number.
release=$(. /etc/os-release 2>/dev/null && [ "${ID:-}" = debian ] && echo "${VERSION_ID:-}")
[ -n "$release" ] || release=$(sed -n 's/^\([0-9][0-9]*\)\..*/\1/p' /etc/debian_version 2>/dev/null)
if [ -n "$release" ]; then
    changelog=$out/src/debian/changelog
    top=$(head -n 1 "$changelog")
    version=$(sed -E 's/^[^ ]+ \(([^)]+)\).*/\1/' <<<"$top")
    codename=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-unstable}")
    # Dated by the source's last commit (later than the release's entry), so
    # that a build of the same commit is the same package.
    date=$(git -C "$src" log -1 --format=%cD 2>/dev/null) || date=$(date -R)
    maintainer=$(sed -n '0,/^ -- /s/^ -- \(.*>\)  .*/\1/p' "$changelog")
    {
        printf '%s (%s+deb%su1) %s; urgency=medium\n\n' "${top%% *}" "$version" "$release" "${codename:-unstable}"
        printf '  * Built for Debian %s.\n\n -- %s  %s\n\n' "$release" "$maintainer" "$date"
        cat "$changelog"
    } >"$changelog.new" && mv "$changelog.new" "$changelog" || exit 1
fi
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
