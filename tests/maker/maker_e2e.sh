#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The maker in a real X window under Xvfb, driven with xdotool: draw a small
# picture by clicks, undo, save, reopen, try it; the exercise accepts the
# right point and answers a press beside it with the message. Then the same
# picture drawn with keys alone and with the mouse looks the same.
#
#   maker_e2e.sh BIN_DIR OUT_DIR        exit 77 when a tool is missing
set -u
. "$(dirname "$0")/../e2e/lib.sh"
clean_env "$@"
bin=$1 out=$2
need_tools "xvfb xdotool imagemagick" Xvfb xdotool import convert
mkdir -p "$out"
make_work maker-e2e
export XDG_DATA_HOME=$work/home/data
start_x 1280x900 || exit 1

subject=maker shots=$out/maker-e2e-fail
snap() { sleep 0.4; import -window root "$shot"; }
# colour_at X Y COLOUR: whether the screen pixel at X Y has that colour.
colour_at() { is_colour "$1 $2" "$3"; }
not_colour_at() { not_colour "$1 $2" "$3"; }

start_maker() {
    spawn maker_pid "$bin/maker" "$@" 2>"$work/maker.log"
    # Under the C.UTF-8 locale clean_env sets, its title is English.
    wid=$(wait_window 20 'Picture maker$')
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
stop maker_pid

start_maker "$work/tri.tochkograf.toml"
# The sheet has plane C, the first that holds the picture; so has the maker.
check "reopened, the picture is there on plane C" colour_at $(at 5 2) "$magenta"

# Try it: the exercise window of the sheet, on plane C, which holds it;
# the picture has no title of its own, so it is named for its file.
xdotool key F5
ewid=$(wait_window 10 '^tri$')
check "the exercise window opens" test -n "$ewid"
eval "$(xdotool getwindowgeometry --shell "$ewid")"
ex() { echo $((X + (4700 + 300 * $1) / 15)) $((Y + (3400 - 300 * $2) / 15)); }
xdotool mousemove $(ex 0 0) click 1; sleep 0.2
xdotool mousemove $(ex 5 0) click 1; sleep 0.2
snap
check "the exercise accepts the right points" colour_at $(ex 2 0) "$magenta"
# Beside a point, on white: the message.
read -r mx my <<<"$(ex 3 3)"
xdotool mousemove $((mx + 5)) $((my + 5)) click 1
sleep 0.5
boxes=$(xdotool search --onlyvisible --name '^tri$' | wc -l)
snap
check "a press beside the points brings \"Точка указана неправильно\"" test "$boxes" -ge 2
xdotool key Return
stop maker_pid

# The plane's grid, on layout C, as it shows on screen; the keyboard's
# cursor is at the origin in both windows, where it started.
plane_shot() {
    local x0 y0 x1 y1
    read -r x0 y0 <<<"$(at -14 11)"
    read -r x1 y1 <<<"$(at 16 -12)"
    convert "$shot" -crop $((x1 - x0 + 21))x$((y1 - y0 + 21))+$((x0 - 10))+$((y0 - 10)) +repage "$1"
}
# Each in a folder of its own, so that neither offers the other's drawing back.
export XDG_DATA_HOME=$work/keys
start_maker
xdotool key space shift+Right space shift+Up space Return shift+Left Left Left Left Down Down Down space Return \
    Right Right Right Down Down
park
snap
plane_shot "$work/keys.png"
check "keys drew the segment from (0; 0) to (5; 0) and the dot at (−3; 2)" \
    eval 'colour_at $(at 2 0) "$magenta" && colour_at $(at -3 2) "$magenta"'
stop maker_pid
export XDG_DATA_HOME=$work/mouse
start_maker
click 0 0; click 5 0; click 5 5; xdotool key Return
click -3 2; xdotool key Return
park
snap
plane_shot "$work/mouse.png"
check "keys alone draw what the mouse draws, pixel for pixel" same_image "$work/keys.png" "$work/mouse.png"
stop maker_pid

((failures == 0))
