#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# tochkograf class FOLDER --report: the lesson's report read back with
# poppler-utils, as the worksheets are: A4 pages, the table over as many
# pages as its rows need with every pupil on one, then a page a picture
# with its map and a Russian sentence for each step with mistakes, the same
# whatever the locale.
#   report_test.sh TOCHKOGRAF CLASS_FIXTURE
set -uo pipefail
tochkograf=$1 fixture=$2
command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null || { echo "SKIP: poppler-utils are not installed"; exit 77; }
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$fixture" "$work/lesson" 2026-12-31 70 krab || fail "no fixture"
"$fixture" "$work/lesson" 2026-12-31 6 dinozavr || fail "no fixture"
# Paper for a Russian class: the same Russian under any locale.
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LANGUAGE= "$tochkograf" class "$work/lesson" --date 2026-12-31 \
    --report "$work/report.pdf" --csv "$work/report.csv" || fail "exit code $?"
LANG=C LC_ALL=C LANGUAGE= "$tochkograf" class "$work/lesson" --date 2026-12-31 --report "$work/report-c.pdf" ||
    fail "exit code $? under LANG=C"
cmp -s <(pdftotext -layout "$work/report.pdf" -) <(pdftotext -layout "$work/report-c.pdf" -) ||
    fail "the report under LANG=C is not the Russian one"
info=$(pdfinfo "$work/report.pdf") || fail "no PDF"
pages=$(sed -n 's/^Pages: *//p' <<<"$info")
# 76 rows do not fit one page: two of the table, one each picture.
[ "$pages" = 4 ] || fail "$pages pages"
for n in $(seq 1 "$pages"); do
    size=$(pdfinfo -f "$n" -l "$n" "$work/report.pdf" | sed -n "s/^Page *$n size: *//p")
    case $size in "595"*" x 841"*|"595"*" x 842"*) ;; *) fail "page $n is $size, not A4" ;; esac
done
for n in $(seq 1 "$pages"); do pdftotext -f "$n" -l "$n" -layout "$work/report.pdf" "$work/page$n.txt"; done
page() { cat "$work/page$1.txt"; }
page 1 | grep -q "Урок 31.12.2026" || fail "no title on page 1"
page 1 | grep -q "Ученик.*Класс.*Рисунок.*Шаги.*Ошибки" || fail "no table heading on page 1"
page 2 | grep -q "Ученик.*Класс" || fail "the table's second page repeats no heading"
# Every row of the CSV is a row of the table, once.
python3 - "$work/report.csv" <(page 1; page 2) <<'PY' || exit 1
import csv, re, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig"), delimiter=";"))[1:]
text = open(sys.argv[2], encoding="utf-8").read().splitlines()
for r in rows:
    found = [l for l in text if re.match(re.escape(r[0]) + r"\s{2,}" + re.escape(r[1]) + r"\s+" + re.escape(r[2]) + r"\s", l)]
    assert len(found) == 1, (r[0], r[2], found)
    assert "%s из %s" % (r[6], r[7]) in found[0], found[0]
print("OK: every row in the table")
PY
[ $? = 0 ] || fail "the table's rows"
page 3 | grep -q "Рисунок «Динозавр»: ошибки класса" || fail "page 3 is not the map of Динозавр"
page 4 | grep -q "Рисунок «Краб»: ошибки класса" || fail "page 4 is not the map of Краб"
page 4 | grep -q "поменяны x и y" || fail "no legend"
page 4 | grep -Eq "^ *Шаг [0-9]+: [0-9]+ из [0-9]+ (поменяли|ошиблись|нажали)" || fail "no sentence of a step"
echo OK
