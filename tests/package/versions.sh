#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The latest version named in debian/changelog, in the metainfo's releases
# and in NEWS.md is the project's VERSION. Then, to be sure the check can
# fail, a copy with one of the three put back a version must fail on it.
#   versions.sh SOURCE VERSION
. "$(dirname "$0")/lib.sh"
src=$1 version=$2
files=(debian/changelog packaging/program.metainfo.xml.in NEWS.md)
# What stands before the version where each file names it.
declare -A before=([debian/changelog]='(' [packaging/program.metainfo.xml.in]='<release version="' [NEWS.md]='## ')

# The latest version each file names, as "file version" lines.
latest() {
    # "tochkograf (1:1.0-2) unstable; ..." is upstream version 1.0.
    echo "debian/changelog $(sed -nE '1s/^[^ ]+ \(([0-9]+:)?([^)-]+)(-[^)]*)?\).*/\2/p' "$1/debian/changelog")"
    echo "packaging/program.metainfo.xml.in $(grep -m1 -oP '<release version="\K[^"]+' "$1/packaging/program.metainfo.xml.in")"
    echo "NEWS.md $(grep -m1 -oP '^## \K[^ ]+' "$1/NEWS.md")"
}
# The files whose latest version is not VERSION.
differ() { latest "$1" | awk -v v="$2" '$2 != v { print $1 " names " ($2 == "" ? "no version" : $2) }'; }

wrong=$(differ "$src" "$version")
[ -z "$wrong" ] || fail "the project's version is $version, but $wrong"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in "${files[@]}"; do
    rm -rf "$work/src" && mkdir -p "$work/src"
    (cd "$src" && cp --parents "${files[@]}" "$work/src")
    # The latest version in the file, one higher in its last part.
    older=$(latest "$work/src" | awk -v f="$f" '$1 == f { print $2 }')
    bumped=$(awk -F. -v OFS=. '{ $NF = $NF + 1; print }' <<<"$older")
    b=${before[$f]}
    sed -i "0,/${b}${older//./\\.}/s//${b}$bumped/" "$work/src/$f"
    got=$(differ "$work/src" "$version")
    [ "$got" = "$f names $bumped" ] || fail "a $f naming $bumped passes as $version ($got)"
done
finish
