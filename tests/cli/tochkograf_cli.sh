#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The tochkograf command from outside: exit codes, messages on stderr, the
# findings of the nine sheets against the reviewed list, Russian under a
# Russian locale (--help's own lines too), and the worksheet it prints.
#   tochkograf_cli.sh BIN_DIR SOURCE_DIR WORK_DIR
set -uo pipefail
bin=$1/tochkograf src=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# expect CODE [ENV=VALUE...] -- ARGS...: runs the command with a time limit,
# its output in $work/out and $work/err.
expect() {
    local want=$1; shift
    local envs=()
    while [ "$1" != -- ]; do envs+=("$1"); shift; done
    shift
    env "${envs[@]}" timeout 20 "$bin" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" -eq "$want" ] || fail "tochkograf $* exited $got, not $want: $(cat "$work/err")"
}
# The lines of stderr that are the program's own: Qt may warn about paths,
# and Qt 6.8 about a locale that is not UTF-8 (C, or a Russian one that the
# system has not generated) in four lines of its own.
errors() {
    grep -v '^QStandardPaths' "$work/err" |
        sed '/^Detected locale ".*", which is not UTF-8\.$/,/^for more information\.$/d'
}

nine="krab dinozavr redezoz velmor dazerer ruzivazu sobaka delfin porosenok"

# The findings of the nine, in English under the C locale.
expect 1 LC_ALL=C -- check $nine
diff -u "$src/sheets/expected-findings.txt" "$work/out" || fail "findings differ from sheets/expected-findings.txt"
grep -q ': note: ' "$work/out" || fail "no notes among the findings"

# Built-in pictures by alias and by name; a clean sheet exits 0.
expect 0 LC_ALL=C -- check krab
expect 0 LC_ALL=C -- check Краб
[ -s "$work/out" ] && fail "a clean sheet printed findings"
# Notes alone leave the exit code at 0.
expect 0 LC_ALL=C -- check ruzivazu
grep -q ': note: ' "$work/out" || fail "ruzivazu's note is missing"

# A sheet file checks as its built-in twin does, under the file's own name.
cp "$src/sheets/sobaka.tochkograf.toml" "$work/copy.tochkograf.toml"
expect 1 LC_ALL=C -- check "$work/copy.tochkograf.toml"
diff <(sed "s|^$work/copy|sobaka|" "$work/out") <(grep '^sobaka' "$src/sheets/expected-findings.txt") ||
    fail "a copied sheet gives other findings than the built-in one"

# Bad input: exit 2, one message naming the file, line and field; the other
# inputs are still checked.
printf 'format = 1\nprogram = 5\n' >"$work/bad.tochkograf.toml"
expect 2 LC_ALL=C -- check krab "$work/bad.tochkograf.toml" sobaka
[ "$(errors)" = "$work/bad.tochkograf.toml:2: program: must be a text in quotes" ] ||
    fail "bad file message: $(errors)"
grep -q '^sobaka' "$work/out" || fail "the inputs after a bad one were not checked"
expect 2 LC_ALL=C -- check "$work/nothing.tochkograf.toml"
errors | grep -q "nothing.tochkograf.toml: no such file" || fail "missing file message: $(errors)"
expect 2 LC_ALL=C -- check "$work"
expect 2 LC_ALL=C -- check
expect 2 LC_ALL=C -- --no-such-option
# Opening a bad file builds no window: the command ends at once, exit 2.
expect 2 LC_ALL=C -- "$work/bad.tochkograf.toml"
[ "$(errors | wc -l)" -eq 1 ] || fail "opening a bad file gave more than one message: $(errors)"

# A corrected edition, by its alias or its name, passes the check.
expect 0 LC_ALL=C -- check dinozavr-fixed
expect 0 LC_ALL=C -- check "Дельфин (исправлено)"

# Russian under a Russian locale.
expect 1 LC_ALL= LANG=ru_RU.UTF-8 -- check sobaka
grep -q 'которое показывает кнопка "Шаг 7", не рисует ни одно нажатие на точку' "$work/out" || fail "findings not in Russian: $(head -1 "$work/out")"
expect 2 LC_ALL= LANG=ru_RU.UTF-8 -- check "$work/bad.tochkograf.toml"
errors | grep -q 'должно быть текстом в кавычках' || fail "reader message not in Russian: $(errors)"

# --help of the command and of the maker in Russian, Qt's own lines too:
# once option names, placeholders, command words and the program's path are
# gone, no English word is left.
english_in_help() {
    sed -E -e 's#[^ ]*/(tochkograf|maker)\b##g' -e 's/--?[a-z][a-z-]*//g' \
           -e 's/\b(FILE|NAME|FOLDER|OUT\.pdf|OUT\.csv|POINTS\.txt|SHEET|PDF|CSV|Qt|tochkograf|check|print|make|guide|class|krab)\b//g' "$1" |
        grep -oE '\b[A-Za-z]{3,}\b' | sort -u | tr '\n' ' '
}
for program in tochkograf maker; do
    env LC_ALL= LANG=ru_RU.UTF-8 timeout 20 "$(dirname "$bin")/$program" --help >"$work/help" 2>/dev/null ||
        fail "$program --help failed"
    grep -q 'Параметры' "$work/help" || fail "$program --help has no Russian heading of its options"
    left=$(english_in_help "$work/help")
    [ -z "$left" ] || fail "$program --help holds English under a Russian locale: $left"
done
# The check itself can fail: under the C locale the same help is English.
env LC_ALL=C timeout 20 "$bin" --help >"$work/help" 2>/dev/null
[ -n "$(english_in_help "$work/help")" ] || fail "English help shows no English to the check"

# make: a sheet never takes the place of its points list, by whatever path
# the output names it; the list stays as it was.
printf '# Кот\n(-3; 6), (3; 6)\n' >"$work/list.txt"
cp "$work/list.txt" "$work/list.orig"
mkdir -p "$work/sub"
ln -sf ../list.txt "$work/sub/link.txt"
ln -f "$work/list.txt" "$work/hard.txt"
for out in "$work/list.txt" "$work/sub/../list.txt" "$work/sub/link.txt" "$work/hard.txt"; do
    expect 2 LC_ALL=C -- make "$work/list.txt" -o "$out"
    [ "$(errors)" = "make: $out is the points list itself; write the sheet to another file" ] ||
        fail "make onto its own list ($out): $(errors)"
    cmp -s "$work/list.txt" "$work/list.orig" || fail "make -o $out changed the points list"
done
pushd "$work" >/dev/null
expect 2 LC_ALL=C -- make list.txt -o ./list.txt
popd >/dev/null
cmp -s "$work/list.txt" "$work/list.orig" || fail "make -o ./list.txt changed the points list"
expect 2 LC_ALL= LANG=ru_RU.UTF-8 -- make "$work/list.txt" -o "$work/list.txt"
errors | grep -q 'это сам список точек' || fail "make's refusal not in Russian: $(errors)"
expect 0 LC_ALL=C -- make "$work/sub/link.txt" -o "$work/sub/list.tochkograf.toml"
# A bad byte names its line; a NUL shows as an escape, and the message goes on.
printf '# Кот\n== Глаз\n(1; 1)\n(2; 2)\n(3\xff; 3)\n' >"$work/badbyte.txt"
expect 2 LC_ALL=C -- make "$work/badbyte.txt" -o "$work/badbyte.tochkograf.toml"
[ "$(errors)" = "$work/badbyte.txt:5: is no UTF-8 text" ] || fail "bad byte message: $(errors)"
printf '(1; 1)\n(2\0; 2)\n' >"$work/nul.txt"
expect 2 LC_ALL=C -- make "$work/nul.txt" -o "$work/nul.tochkograf.toml"
[ "$(errors)" = "$work/nul.txt:2: point 1: \"2\\u0000\" is no number" ] || fail "NUL message: $(errors)"

# --help and --version.
expect 0 -- --help
grep -q 'check FILE|NAME' "$work/out" || fail "--help names no check command"
expect 0 -- --version
version=$(sed -n 's/^project(Tochkograf VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ "$(cat "$work/out")" = "tochkograf $version" ] || fail "--version says $(cat "$work/out"), not $version"

# print writes the two A4 pages, of a built-in picture and of a file.
expect 0 -- print krab -o "$work/krab.pdf"
pdfinfo "$work/krab.pdf" | grep -q '^Pages: *2$' || fail "krab.pdf has not two pages"
expect 0 -- print "$work/copy.tochkograf.toml" -o "$work/copy.pdf"
pdftotext "$work/copy.pdf" - | grep -q 'Собака' || fail "the printed file is not the dog's worksheet"
expect 2 -- print krab
expect 2 -- print "$work/bad.tochkograf.toml" -o "$work/bad.pdf"
[ -e "$work/bad.pdf" ] && fail "a bad sheet left a PDF"

exit $failed
