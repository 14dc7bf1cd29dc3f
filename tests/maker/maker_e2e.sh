#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The maker in a real X window under Xvfb, driven with xdotool: draw a small
# picture by clicks, undo, save, reopen, try it; the exercise accepts the
# right point and answers a press beside it with the message.
#
#   maker_e2e.sh BIN_DIR OUT_DIR        exit 77 when a tool is missing
set -u
bin=$1 out=$2
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
mkdir -p "$out"
work=$(mktemp -d /tmp/maker-e2e.XXXXXX)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime" "$work/home"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/home/data QT_QPA_PLATFORM=xcb LANG=C.UTF-8

Xvfb -displayfd 3 -screen 0 1280x900x24 -dpi 96 -nolisten tcp -noreset -wr 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ $(wc -l <"$work/display") -ge 1 ]] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"

failures=0
shot=$work/shot.png
snap() { sleep 0.4; import -window root "$shot"; }
pix() { convert "$shot" -format "%[fx:int(255*p{$1,$2}.r+.5)] %[fx:int(255*p{$1,$2}.g+.5)] %[fx:int(255*p{$1,$2}.b+.5)]" info:; }
check() {
    local what=$1; shift
    if "$@"; then echo "PASS maker: $what"; else
        failures=$((failures + 1)); cp "$shot" "$out/maker-e2e-fail-$failures.png" 2>/dev/null
        echo "FAIL maker: $what (screenshot $out/maker-e2e-fail-$failures.png)"; fi
}
colour_at() { [[ $(pix "$1" "$2") == "$3" ]]; }
not_colour_at() { [[ $(pix "$1" "$2") != "$3" ]]; }

start_maker() {
    "$bin/maker" "$@" 2>"$work/maker.log" & pids+=($!)
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name 'Конструктор рисунков$' | head -1)
    [[ -n $wid ]] || { echo "FAIL maker: no window"; cat "$work/maker.log"; exit 1; }
    xdotool windowfocus --sync "$wid"
    snap
    # The plane's white inside starts at pixel (34, 7) of the plane, past its
    # black frame: find it, eroded so that thin white marks elsewhere vanish.
    local box X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    box=$(convert "$shot" -crop 660x${HEIGHT}+$X+$Y +repage -fill black +opaque white -morphology Erode Square:2 -trim -format '%X %Y' info:)
    read -r bx by <<<"${box//+/}"
    ox=$((X + bx - 2 - 34)) oy=$((Y + by - 2 - 7))
}
# Screen pixel of plane point (x, y) on layout C: left to choose, the maker
# draws on the plane the sheet will get, and C holds the small picture.
at() { echo $((ox + (4700 + 300 * $1) / 15)) $((oy + (3400 - 300 * $2) / 15)); }
click() { xdotool mousemove $(at "$1" "$2") click 1; sleep 0.15; }

magenta="255 0 255"
start_maker
click 0 0; click 5 0; click 5 5; click 9 9
xdotool key ctrl+z
xdotool key Return
snap
check "the segment from (0; 0) to (5; 0) is drawn" colour_at $(at 2 0) "$magenta"
check "undo took the segment to (9; 9) away" not_colour_at $(at 7 7) "$magenta"

# Save through the dialog: the file name field has the focus.
xdotool key ctrl+s
sleep 1
xdotool key ctrl+a
xdotool type --delay 20 "$work/tri.tochkograf.toml"
xdotool key Return
sleep 1
check "the sheet is saved" test -s "$work/tri.tochkograf.toml"
kill "${pids[-1]}"; wait "${pids[-1]}" 2>/dev/null

start_maker "$work/tri.tochkograf.toml"
# The sheet has plane C, the first that holds the picture; so has the maker.
check "reopened, the picture is there on plane C" colour_at $(at 5 2) "$magenta"

# Try it: the exercise window of the sheet, on plane C, which holds it.
xdotool key F5
ewid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Рисунок$' | head -1)
check "the exercise window opens" test -n "$ewid"
eval "$(xdotool getwindowgeometry --shell "$ewid")"
ex() { echo $((X + (4700 + 300 * $1) / 15)) $((Y + (3400 - 300 * $2) / 15)); }
xdotool mousemove $(ex 0 0) click 1; sleep 0.2
xdotool mousemove $(ex 5 0) click 1; sleep 0.2
snap
check "the exercise accepts the right points" colour_at $(ex 2 0) "$magenta"
# Beside a point, on white: the message.
read -r wx wy <<<"$(ex 3 3)"
xdotool mousemove $((wx + 5)) $((wy + 5)) click 1
sleep 0.5
boxes=$(xdotool search --onlyvisible --name '^Рисунок$' | wc -l)
snap
check "a press beside the points brings \"Точка указана неправильно\"" test "$boxes" -ge 2
xdotool key Return

[[ $failures -eq 0 ]]
