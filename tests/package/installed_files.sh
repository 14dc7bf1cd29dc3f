#!/bin/bash
# What `cmake --install` put under the prefix: each program under its name
# with its alias beside it, its menu entry, its icon at every size and its
# software-centre entry, and nothing for a program that is not there.
#   installed_files.sh PREFIX SUITE_ID alias=Name...
. "$(dirname "$0")/lib.sh"
prefix=$1 id=$2
shift 2

for program; do
    alias=${program%%=*} name=${program#*=} app=$id.$alias
    bin=$prefix/bin
    [ -f "$bin/$name" ] && [ ! -L "$bin/$name" ] && [ -x "$bin/$name" ] ||
        fail "$name is not an installed program"
    [ -L "$bin/$alias" ] && [ "$(readlink "$bin/$alias")" = "$name" ] ||
        fail "$alias is not a link to $name"

    entry=$prefix/share/applications/$app.desktop
    if [ -f "$entry" ]; then
        for line in "Type=Application" "Name=$name" "Exec=$name" "Icon=$app"; do
            grep -qxF "$line" "$entry" || fail "$entry lacks $line"
        done
        categories=$(sed -n 's/^Categories=//p' "$entry")
        for c in Education Math; do
            [[ ";$categories" == *";$c;"* ]] || fail "$entry is not in $c"
        done
        LC_ALL=C grep -q $'^Comment=.*[\xd0\xd1]' "$entry" || fail "$entry has no Russian comment"
    else
        fail "no menu entry $entry"
    fi

    for size in 48 128 256; do
        icon=$prefix/share/icons/hicolor/${size}x$size/apps/$app.png
        [ "$(png_size "$icon" 2>/dev/null)" = "${size}x$size" ] ||
            fail "$icon is not a ${size}-pixel icon"
    done

    meta=$prefix/share/metainfo/$app.metainfo.xml
    if [ -f "$meta" ]; then
        grep -qF "<id>$app</id>" "$meta" || fail "$meta has another id"
        grep -qF "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$meta" ||
            fail "$meta does not launch $app.desktop"
        grep -qF "<name>$name</name>" "$meta" || fail "$meta is not named $name"
    else
        fail "no software-centre entry $meta"
    fi
done

# One menu entry per program, besides the teachers' guide's.
entries=$(ls "$prefix/share/applications" | grep "^$id\\..*\\.desktop$" | grep -vc "^$id\\.guide\\.desktop$")
[ "$entries" = $# ] || fail "$entries menu entries for $# programs"
finish
