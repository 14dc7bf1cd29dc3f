#!/bin/bash
# Every installed menu entry passes desktop-file-validate, every metainfo
# file appstreamcli validate, without an error or a warning.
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
    # Infos pass; appstreamcli 0.16 takes every Cyrillic capital for lower case.
    check() {
        local out
        out=$(appstreamcli validate --no-net "$1") || { echo "$out"; return 1; }
        ! grep -E '^ *[EW]:' <<<"$out"
    } ;;
*)
    echo "usage: $0 desktop|appstream PREFIX" >&2; exit 2 ;;
esac

[ -f "${files[0]}" ] || fail "nothing to validate in $prefix"
for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    out=$(check "$f" 2>&1)
    if [ $? != 0 ] || [ "$kind" = desktop -a -n "$out" ]; then
        fail "$f: $out"
    fi
done
finish
