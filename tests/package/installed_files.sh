#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` put under the prefix: each program under its Latin
# alias and under no other name, its manual pages, its menu entry (Russian
# name and comment for a Russian desktop), its icon at every size and its
# software-centre entry, and nothing for a program that is not there.
#   installed_files.sh PREFIX SUITE_ID alias=Name...
. "$(dirname "$0")/lib.sh"
prefix=$1 id=$2
shift 2

for program; do
    alias=${program%%=*} name=${program#*=} app=$id.$alias
    bin=$prefix/bin
    [ -f "$bin/$alias" ] && [ ! -L "$bin/$alias" ] && [ -x "$bin/$alias" ] ||
        fail "$alias is not an installed program"
    [ -e "$bin/$name" ] && fail "$name is in bin beside $alias"
    for page in man/man1/$alias.1.gz man/ru/man1/$alias.1.gz; do
        zcat "$prefix/share/$page" 2>/dev/null | grep -q '^\.SH' || fail "no manual page share/$page"
    done

    entry=$prefix/share/applications/$app.desktop
    if [ -f "$entry" ]; then
        for line in "Type=Application" "Name[ru]=$name" "Exec=$alias" "Icon=$app" \
                    "GenericName[ru]=Упражнение по линейным функциям"; do
            grep -qxF "$line" "$entry" || fail "$entry lacks $line"
        done
        categories=$(sed -n 's/^Categories=//p' "$entry")
        for c in Education Math; do
            [[ ";$categories" == *";$c;"* ]] || fail "$entry is not in $c"
        done
        LC_ALL=C grep -q $'^Comment\\[ru\\]=.*[\xd0\xd1]' "$entry" || fail "$entry has no Russian comment"
        LC_ALL=C grep -q $'^Name=[ -~]*$' "$entry" || fail "$entry has no English name"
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
        grep -qF "<name xml:lang=\"ru\">$name</name>" "$meta" || fail "$meta is not named $name in Russian"
    else
        fail "no software-centre entry $meta"
    fi
done

entries=$(ls "$prefix/share/applications" | grep -c "^$id\\..*\\.desktop$")
[ "$entries" = $# ] || fail "$entries menu entries for $# programs"
finish
