#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# tochkograf class FOLDER --csv: a lesson's records written as CSV and read
# back by Python's csv module, as a spreadsheet would: the byte-order mark,
# ";" between fields, the columns in their order, the values, and names
# that need quoting; then the errors a teacher's script meets.
#   csv_test.sh TOCHKOGRAF CLASS_FIXTURE SOURCE_DIR
set -uo pipefail
tochkograf=$1 fixture=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$fixture" "$work/lesson" 2026-12-31 12 || fail "the fixture could not be written"
"$fixture" "$work/lesson" 2026-12-30 5 || fail "the fixture could not be written"
# A pupil whose name needs quoting, one whose name reads like a formula,
# and a file that holds a broken line.
python3 - "$work/lesson/2026-12-31" <<'PY' || fail "the extra records could not be written"
import json, os, sys, uuid
day = sys.argv[1]
first = sorted(f for f in os.listdir(day) if f.endswith(".jsonl"))[0]
lines = [json.loads(l) for l in open(os.path.join(day, first), encoding="utf-8")]
for host, name in (("pc90", 'Ли; "Мин"'), ("pc91", "=1+2")):
    with open(os.path.join(day, host + "_pupil_101500_1_0000abcd.jsonl"), "w", encoding="utf-8") as out:
        for s in lines:
            s = dict(s, id=str(uuid.uuid4()))
            s["actor"] = dict(s["actor"], name=name, account=dict(s["actor"]["account"], name="7б/" + name))
            s["context"]["extensions"]["urn:tochkograf:ext:computer"] = host
            out.write(json.dumps(s, ensure_ascii=False, separators=(",", ":")) + "\n")
        out.write("not a statement\n")
# A file whose name sets the terminal's title, clears its screen and forges
# a summary line.
with open(os.path.join(day, "pc92_\x1b]0;owned\x07\x1b[2J\nclass: 0 forged_1_0000abcd.jsonl"), "w") as out:
    out.write("not a statement\n")
PY

"$tochkograf" class "$work/lesson" --date 2026-12-31 --csv "$work/out.csv" 2>"$work/err" ||
    fail "exit code $? for a good folder: $(cat "$work/err")"
grep -Eq 'pc90_pupil_101500_1_0000abcd.jsonl:[0-9]+: 1 line' "$work/err" || fail "the skipped line is not reported: $(cat "$work/err")"
! grep -q $'[\x01-\x08\x0b-\x1f\x7f]' "$work/err" || fail "a file's name reaches the terminal raw: $(cat -v "$work/err")"
grep -q '^class: 0 forged' "$work/err" && fail "a file's name forges a line: $(cat -v "$work/err")"
grep -Fq 'pc92_\x1b]0;owned\x07\x1b[2J\nclass: 0 forged_1_0000abcd.jsonl:1: 1 line' "$work/err" ||
    fail "the file with escapes in its name is not reported escaped: $(cat -v "$work/err")"

python3 - "$work/out.csv" <<'PY' || exit 1
import csv, sys
raw = open(sys.argv[1], "rb").read()
assert raw.startswith(b"\xef\xbb\xbf"), "no byte-order mark"
rows = list(csv.reader(raw[3:].decode("utf-8").splitlines(), delimiter=";"))
head = ["Ученик", "Класс", "Рисунок", "Начало", "Конец", "Минут", "Шагов пройдено", "Шагов всего", "Ошибок",
        "Поменяны x и y", "Знак x", "Знак y", "Оба знака", "Другой конец", "Соседняя точка", "Точка другого шага", "Прочее"]
assert rows[0] == head, rows[0]
body = rows[1:]
assert len(body) == 14, len(body)   # twelve pupils and two more, not the day before's
by = {r[0]: r for r in body}
assert all(len(r) == len(head) for r in body)
assert 'Ли; "Мин"' in by, sorted(by)
assert "'=1+2" in by, sorted(by)
first = by["Иванов Пётр"]
assert first[1] == "7б" and first[2] == "Краб", first
assert first[3] == "31.12.2026 10:00:00", first[3]
assert first[6] == first[7] and int(first[7]) > 10, first   # the first third finish
for r in body:
    assert int(r[8]) == sum(int(v) for v in r[9:]), r
    minutes = float(r[5].replace(",", "."))
    assert 0 <= minutes < 60, r
    assert int(r[6]) <= int(r[7])
assert sum(int(r[8]) for r in body) > 0, "no mistakes at all in the lesson"
print("OK: the CSV reads back")
PY

# Errors: exit code 2 and a message that names what was wrong.
"$tochkograf" class "$work/nowhere" --csv "$work/x.csv" 2>"$work/err"
[ $? = 2 ] || fail "a missing folder does not give exit code 2"
grep -q "nowhere" "$work/err" || fail "the message does not name the folder: $(cat "$work/err")"
# No folder named and none set: the message names the files to set it in.
XDG_CONFIG_HOME=$work/home XDG_CONFIG_DIRS=$work/etc "$tochkograf" class --csv "$work/x.csv" 2>"$work/err"
[ $? = 2 ] || fail "no folder set does not give exit code 2"
for file in "$work/etc/tochkograf/tochkograf.conf" "$work/home/tochkograf/tochkograf.conf"; do
    grep -qF "$file" "$work/err" || fail "the message does not name $file: $(cat "$work/err")"
done
# A folder set but refused: the message names it and the file, not "no folder".
mkdir -p "$work/home/tochkograf"
printf '[lesson]\nfolder=class/7a\n' >"$work/home/tochkograf/tochkograf.conf"
XDG_CONFIG_HOME=$work/home XDG_CONFIG_DIRS=$work/etc "$tochkograf" class --csv "$work/x.csv" 2>"$work/err"
[ $? = 2 ] || fail "a relative folder does not give exit code 2"
grep -qF "class: the lesson folder \"class/7a\" set in $work/home/tochkograf/tochkograf.conf is not an absolute path" \
    "$work/err" || fail "the message does not name the folder and the file: $(cat "$work/err")"
"$tochkograf" class "$work/lesson" --date 2026-13-01 --csv "$work/x.csv" 2>/dev/null
[ $? = 2 ] || fail "a bad date does not give exit code 2"
"$tochkograf" class "$work/lesson" --date 2026-12-31 --csv "$work/no/such/dir/x.csv" 2>"$work/err"
[ $? = 2 ] || fail "an unwritable CSV does not give exit code 2"
grep -q "x.csv" "$work/err" || fail "the message does not name the file: $(cat "$work/err")"
# A day nobody worked: the columns alone.
"$tochkograf" class "$work/lesson" --date 2026-01-01 --csv "$work/empty.csv" || fail "an empty day fails"
[ "$(wc -l <"$work/empty.csv")" = 1 ] || fail "an empty day has rows"
echo "OK"
