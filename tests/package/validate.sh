#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every installed menu entry passes desktop-file-validate, every metainfo
# file appstreamcli validate --pedantic, with nothing reported at all.
#   validate.sh desktop|appstream PREFIX
. "$(dirname "$0")/lib.sh"
kind=$1 prefix=$2

case $kind in
desktop)
    need desktop-file-validate
    files=("$prefix"/share/applications/*.desktop)
    check() { desktop-file-validate "$1"; } ;;
appstream)
    need appstreamcli
    files=("$prefix"/share/metainfo/*.metainfo.xml)
    # Not even a pedantic note may be reported: only the verdict line passes.
    check() {
        local out
        out=$(appstreamcli validate --pedantic --no-net "$1") || { echo "$out"; return 1; }
        grep -vE 'Validation was successful\.$' <<<"$out" || true
    } ;;
*)
    echo "usage: $0 desktop|appstream PREFIX" >&2; exit 2 ;;
esac

[ -f "${files[0]}" ] || fail "nothing to validate in $prefix"
for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    out=$(check "$f" 2>&1)
    if [ $? != 0 ] || [ -n "$out" ]; then
        fail "$f: $out"
    fi
done
finish
