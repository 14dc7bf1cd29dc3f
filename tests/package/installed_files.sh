#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` put under the prefix: each program under its Latin
# alias and under no other name, its manual pages, its menu entry (Russian
# name and comment for a Russian desktop), its icon at every size and its
# software-centre entry, its worksheet, and nothing for a program that is not there; the
# suite's icons, and the menu folder that holds every entry.
#   EX_ICON_SIZES="16 ..." installed_files.sh PREFIX SUITE_ID SUITE_ICON... -- alias=Name...
. "$(dirname "$0")/lib.sh"
prefix=$1 id=$2
shift 2
suite_icons=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do suite_icons+=("$1"); shift; done
shift
[ -n "${EX_ICON_SIZES:-}" ] || fail "EX_ICON_SIZES is not set"
theme=$prefix/share/icons/hicolor

# NAME's icon at every size and as SVG.
has_icon() {
    local size
    for size in $EX_ICON_SIZES; do
        [ "$(png_size "$theme/${size}x$size/apps/$1.png" 2>/dev/null)" = "${size}x$size" ] ||
            fail "$theme/${size}x$size/apps/$1.png is not a ${size}-pixel icon"
    done
    grep -q '<svg ' "$theme/scalable/apps/$1.svg" 2>/dev/null || fail "no SVG icon $1"
}

# The folder: a merged menu under Education that takes one category, named
# by an installed directory entry with an installed icon.
menu=$prefix/etc/xdg/menus/applications-merged/$id.menu
folder_category=
if [ -f "$menu" ] && command -v xmllint >/dev/null; then
    folder='//Menu[Name="Applications"]/Menu[Name="Education"]/Menu'
    folder_category=$(xmllint --xpath "string($folder/Include/Category)" "$menu")
    [ -n "$folder_category" ] || fail "$menu includes no category under Education"
    directory=$prefix/share/desktop-directories/$(xmllint --xpath "string($folder/Directory)" "$menu")
    [ -f "$directory" ] || fail "$menu names no installed directory entry ($directory)"
    grep -qxF "Name[ru]=Точкограф" "$directory" || fail "$directory is not named Точкограф"
    icon=$(sed -n 's/^Icon=//p' "$directory")
    has_icon "${icon:-none}"
elif [ ! -f "$menu" ]; then
    fail "no menu folder $menu"
fi
for name in "${suite_icons[@]}"; do has_icon "$id.$name"; done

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
        for c in Education Math $folder_category; do
            [[ ";$categories" == *";$c;"* ]] || fail "$entry is not in $c"
        done
        LC_ALL=C grep -q $'^Comment\\[ru\\]=.*[\xd0\xd1]' "$entry" || fail "$entry has no Russian comment"
        LC_ALL=C grep -q $'^Name=[ -~]*$' "$entry" || fail "$entry has no English name"
    else
        fail "no menu entry $entry"
    fi

    has_icon "$app"

    # The printed worksheet, and the menu entry's action that shows it.
    sheet=$prefix/share/tochkograf/worksheets/$alias.pdf
    [ "$(head -c 5 "$sheet" 2>/dev/null)" = "%PDF-" ] || fail "no worksheet $sheet"
    grep -qxF "Exec=tochkograf print --open --gui-errors $alias" "$entry" 2>/dev/null ||
        fail "$entry offers no worksheet"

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

# Each corrected edition stands beside its original, with its worksheet.
editions=0
for edition in "$prefix"/share/tochkograf/sheets/*-fixed.tochkograf.toml; do
    [ -f "$edition" ] || continue
    editions=$((editions + 1))
    alias=$(basename "$edition" .tochkograf.toml)
    [ -f "$prefix/share/tochkograf/sheets/${alias%-fixed}.tochkograf.toml" ] || fail "$edition stands alone"
    [ "$(head -c 5 "$prefix/share/tochkograf/worksheets/$alias.pdf" 2>/dev/null)" = "%PDF-" ] ||
        fail "no worksheet of the edition $alias"
done
[ "$editions" = 6 ] || fail "$editions corrected editions installed, not 6"

# One entry a program, one for each of the suite's own (tochkograf, the
# maker), the guide's and the class view's «Класс».
entries=$(ls "$prefix/share/applications" | grep "^$id\\..*\\.desktop$" | grep -vEc "^$id\\.(guide|class)\\.desktop$")
grep -qxF "Exec=tochkograf --gui-errors class" "$prefix/share/applications/$id.class.desktop" 2>/dev/null ||
    fail "no menu entry «Класс» for the class view"
[ "$entries" = $(($# + ${#suite_icons[@]})) ] || fail "$entries menu entries for $# programs and ${#suite_icons[@]} suite entries"
finish
