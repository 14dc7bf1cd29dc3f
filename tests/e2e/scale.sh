#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The display's scale of tochkograf.conf, in the real programs: no setting
# leaves the window as ever; scale = 2 shows it twice as large, and a target
# press draws the same pixels magnified; fit takes the largest factor that
# the screen holds, below 1 too (every grid line kept); QT_SCALE_FACTOR in
# the environment wins; a bad value is ignored with a warning. The chooser comes back when its exercise ends.
#
#   scale.sh BIN_DIR FACTS_PROGRAM
#
# Exits non-zero on a failure, 77 when a needed tool is missing.
set -u

. "$(dirname "$0")/lib.sh"
clean_env "$@"
bin=$1
facts=$2

need_tools "xvfb xdotool x11-utils imagemagick" Xvfb xdotool xwininfo import convert compare timeout

make_work e2e-scale
conf=$HOME/.config/tochkograf/tochkograf.conf
mkdir -p "$(dirname "$conf")"
setting() { printf '[display]\nscale = %s\n' "$1" >"$conf"; }

# client_of WID: "X Y W H" of its client area.
client_of() {
    local info
    info=$(xwininfo -id "$1")
    echo "$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") $(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") $(sed -n 's/^ *Width: *//p' <<<"$info") $(sed -n 's/^ *Height: *//p' <<<"$info")"
}

# run ALIAS [ENV...]: the program, its window as wid, its client as wx wy w h.
run() {
    local alias=$1 f
    shift
    f=$("$facts" "$alias") || return 1
    eval "$f"
    subject="$program${label:+ ($label)}"
    spawn app_pid env "$@" "$bin/$program" 2>"$work/stderr"
    wid=$(wait_window 15 "^$(re_escape "$caption")\$")
    [[ -n $wid ]] || { fail "no visible window"; return 1; }
    sleep 0.5
    read -r wx wy w h <<<"$(client_of "$wid")"
}

# lands N: the pixel of a window shown at `percent` that the drawing's pixel N lands in.
lands() { echo $(($1 * percent / 100)); }

first_paint() {
    local gx gy
    read -r gx gy <<<"$grid"
    if [[ -n ${percent:-} ]]; then is_colour "$(lands "$gx") $(lands "$gy")" "0 0 0"
    else is_colour "$((gx * ${k:-1})) $((gy * ${k:-1}))" "0 0 0"; fi
}

# black_runs X Y W H: the black runs along that row or column of the last
# screenshot, a rectangle one pixel high or wide.
black_runs() {
    convert "$shot" -crop "${3}x${4}+$((${wx:-0} + $1))+$((${wy:-0} + $2))" +repage -depth 8 rgb:- |
        od -An -v -tu1 -w3 | awk '{ b = $1 == 0 && $2 == 0 && $3 == 0 } b && !was { n++ } { was = b } END { print n + 0 }'
}

# The box "WxH+X+Y" of what the target press changed: the window before
# and after a press at the target's point times K, plus OFFSET.
press_box() {
    local k=$1 tx ty
    until_shot first_paint || { fail "no first paint"; return 1; }
    park
    sleep 0.3
    snap
    crop 0 0 "$w" "$h" "$work/before.ppm"
    read -r tx ty <<<"$target_press"
    if [[ -n ${percent:-} ]]; then
        xdotool mousemove --window "$wid" "$(lands "$tx")" "$(lands "$ty")" click 1
    else
        xdotool mousemove --window "$wid" $((tx * k + k / 2)) $((ty * k + k / 2)) click 1
    fi
    park
    until_shot differs "$work/before.ppm"
    sleep 0.3
    snap
    crop 0 0 "$w" "$h" "$work/after.ppm"
    convert "$work/before.ppm" "$work/after.ppm" -compose difference -composite -threshold 0 \
        -format '%@' info:
}
differs() { crop 0 0 "$w" "$h" "$work/now.ppm"; ! same_image "$work/now.ppm" "$1"; }

start_x 2560x1600 || exit 1

# No file: the window as ever, and the reference press.
label="no setting"
rm -f "$conf"
if run krab; then
    check "client ${w}x${h} is the sheet's $client" [ "$w $h" == "$client" ]
    box1=$(press_box 1)
    check "a target press draws ($box1)" [ -n "$box1" ]
fi
stop app_pid

label="scale = 2"
setting 2
if run krab; then
    read -r cw ch <<<"$client"
    check "client ${w}x${h} is twice the sheet's" [ "$w $h" == "$((2 * cw)) $((2 * ch))" ]
    box2=$(k=2 press_box 2)
    # The same pixels magnified: the box of what changed, doubled.
    IFS='x+' read -r bw bh bx by <<<"$box1"
    check "the target press draws at the same place, magnified ($box2)" \
        [ "$box2" == "$((2 * bw))x$((2 * bh))+$((2 * bx))+$((2 * by))" ]
fi
stop app_pid

label="scale = 2, QT_SCALE_FACTOR=1"
if run krab QT_SCALE_FACTOR=1; then
    check "the environment wins: client ${w}x${h} is the sheet's $client" [ "$w $h" == "$client" ]
fi
stop app_pid

label="scale = fit"
setting fit
if run krab; then
    check "the window ${w}x${h}+$wx+$wy lies on the screen" \
        [ "$wx" -ge 0 -a "$wy" -ge 0 -a $((wx + w)) -le "$screen_w" -a $((wy + h)) -le "$screen_h" ]
    read -r cw ch <<<"$client"
    check "and fills it: ${w}x${h} is within 1% of the screen's height or width" \
        [ $((h * 100)) -ge $((screen_h * 99)) -o $((w * 100)) -ge $((screen_w * 99)) ]
fi
stop app_pid

# tochkograf FILE measures with the application it parsed its arguments
# with, then makes the exercise's.
fitted="$w $h"
subject="tochkograf krab (scale = fit)"
spawn app_pid "$bin/tochkograf" krab 2>"$work/stderr"
wid=$(wait_window 15 '^Краб$')
if [[ -n $wid ]]; then
    sleep 0.5
    read -r _ _ w h <<<"$(client_of "$wid")"
    check "client ${w}x${h} as Краб's own under fit" [ "$w $h" == "$fitted" ]
else
    fail "no visible window"
fi
stop app_pid

for bad in 9 0.5 big "1, 5"; do
    label="scale = $bad"
    setting "$bad"
    if run krab; then
        check "ignored: client ${w}x${h} is the sheet's $client" [ "$w $h" == "$client" ]
        check "with a warning naming the file" grep -q "tochkograf.conf.*scale" "$work/stderr"
    fi
    stop app_pid
done
rm -f "$conf"

# Below 1 the toolkit scales no widget: fit shows the window smaller
# itself. Dazerer on a 1024x768 screen: as ever without the setting (in a
# scroll area), the whole window on the screen under fit, every grid line of
# the plane in the picture, and the target press drawing at its place.
start_x 1024x768 || exit 1
# grid_counts: "V H", the grid lines that the clear row and column of the
# plane cross in the last screenshot, shown at `percent` where set.
grid_counts() {
    local l t r b
    read -r l t r b <<<"$plane"
    if [[ -n ${percent:-} ]]; then
        l=$(lands "$l") t=$(lands "$t") r=$(lands "$r") b=$(lands "$b")
        echo "$(black_runs "$l" "$(lands "$clear_row")" $((r - l + 1)) 1) $(black_runs "$(lands "$clear_column")" "$t" 1 $((b - t + 1)))"
    else
        echo "$(black_runs "$l" "$clear_row" $((r - l + 1)) 1) $(black_runs "$clear_column" "$t" 1 $((b - t + 1)))"
    fi
}
label="no setting, 1024x768"
if run dazerer; then
    until_shot first_paint
    park
    sleep 0.3
    snap
    check "the plane crosses its grid lines ($grid_lines)" [ "$(grid_counts)" == "$grid_lines" ]
    box1=$(press_box 1)
    check "a target press draws ($box1)" [ -n "$box1" ]
fi
stop app_pid
label="scale = fit, 1024x768"
setting fit
if run dazerer; then
    read -r cw ch <<<"$client"
    # The largest factor in hundredths at which the window, with one pixel
    # kept free, fits the screen (no frame without a window manager).
    percent=$((100 * (screen_w - 1) / cw))
    ((100 * (screen_h - 1) / ch < percent)) && percent=$((100 * (screen_h - 1) / ch))
    check "the factor is below 1 ($percent%)" [ "$percent" -lt 100 ]
    check "client ${w}x${h} is the sheet's $client at $percent%, no scroll bar" \
        [ "$w $h" == "$(($(lands $((cw - 1))) + 1)) $(($(lands $((ch - 1))) + 1))" ]
    check "the window ${w}x${h}+$wx+$wy lies on the screen" \
        [ "$wx" -ge 0 -a "$wy" -ge 0 -a $((wx + w)) -le "$screen_w" -a $((wy + h)) -le "$screen_h" ]
    until_shot first_paint
    park
    sleep 0.3
    snap
    read -r bx by <<<"$background_pixel"
    check "its far corner shows the background, not a scroll bar" \
        is_colour "$(lands "$bx") $(lands "$by")" "$background"
    check "the plane crosses every grid line ($grid_lines): $(grid_counts)" [ "$(grid_counts)" == "$grid_lines" ]
    box=$(press_box 1)
    # What changed at scale 1, where it lands, give or take the pixel an
    # edge shares with a darker one.
    IFS='x+' read -r bw bh bx by <<<"${box1:-0x0+0+0}"
    IFS='x+' read -r fw fh fx fy <<<"${box:-0x0+0+0}"
    near() { (($1 - $2 <= 1 && $2 - $1 <= 1)); }
    where_it_lands() {
        near "$fx" "$(lands "$bx")" && near "$fy" "$(lands "$by")" &&
            near $((fx + fw - 1)) "$(lands $((bx + bw - 1)))" &&
            near $((fy + fh - 1)) "$(lands $((by + bh - 1)))"
    }
    check "the target press draws where it lands ($box against $box1)" where_it_lands
    unset percent
fi
stop app_pid
rm -f "$conf"

# The chooser comes back when the exercise it started ends.
subject=chooser
spawn chooser_pid "$bin/tochkograf" 2>"$work/stderr"
chooser=$(wait_window 15 '^Tochkograf$')
check "the chooser shows" test -n "$chooser"
if [[ -n $chooser ]]; then
    xdotool windowfocus --sync "$chooser"
    xdotool key Return
    krab=$(wait_window 15 '^Краб$')
    check "Enter opens Краб" test -n "$krab"
    check "the chooser has gone" test -z "$(xdotool search --onlyvisible --name '^Tochkograf$' 2>/dev/null)"
    if [[ -n $krab ]]; then
        exercise=$(xdotool getwindowpid "$krab")
        track "$exercise"
        kill "$exercise"
        check "the chooser comes back when Краб ends" test -n "$(wait_window 15 '^Tochkograf$')"
    fi
fi
stop chooser_pid

finish_checks scale
