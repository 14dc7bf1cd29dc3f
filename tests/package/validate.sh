#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every installed menu entry passes desktop-file-validate, every metainfo
# file appstreamcli validate --pedantic, with nothing reported at all; the
# suite's menu folder is a valid directory entry and a well-formed menu file.
#   validate.sh desktop|appstream|menu PREFIX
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
menu)
    need desktop-file-validate xmllint
    files=("$prefix"/share/desktop-directories/*.directory "$prefix"/etc/xdg/menus/applications-merged/*.menu)
    check() {
        case $1 in
        *.directory) desktop-file-validate "$1" ;;
        *.menu) xmllint --noout --nonet "$1" ;;
        esac
    } ;;
*)
    echo "usage: $0 desktop|appstream|menu PREFIX" >&2; exit 2 ;;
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
