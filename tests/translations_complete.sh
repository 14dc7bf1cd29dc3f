#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every text a room shows the user has its Russian translation: lupdate reads
# the room's sources into a copy of its .ts file, and no text may come out
# unfinished (a new or changed text whose translation nobody wrote).
#   translations_complete.sh LUPDATE SOURCE_DIR
set -uo pipefail
lupdate=$1 src=$2
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT

# A translation file and the folders whose sources it translates.
rooms=(
    "check/check_ru.ts check"
    "sheetfile/sheetfile_ru.ts sheetfile"
    "maker/maker_ru.ts maker apps/maker"
    "makerui/makerui_ru.ts makerui"
    "suite/suite_ru.ts suite apps/tochkograf"
    "lesson/lesson_ru.ts lesson"
)
failed=0
for row in "${rooms[@]}"; do
    read -r ts dirs <<<"$row"
    copy=$work/$(basename "$ts")
    cp "$src/$ts" "$copy"
    args=()
    for d in $dirs; do args+=("$src/$d"); done
    "$lupdate" -silent -locations none -no-obsolete -I "$src" "${args[@]}" -ts "$copy" >/dev/null 2>&1 ||
        { echo "FAIL: lupdate could not read $ts"; failed=1; continue; }
    untranslated=$(grep -B1 'type="unfinished"' "$copy" | sed -n 's|.*<source>\(.*\)</source>.*|\1|p')
    if [ -n "$untranslated" ]; then
        echo "FAIL: $ts lacks the translation of:"
        echo "$untranslated" | sed 's/^/    /'
        failed=1
    fi
done
[ "$failed" = 0 ] && echo "OK: every room's texts are translated"
exit $failed
