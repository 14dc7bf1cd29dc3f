#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real programs on small screens: 1024x768 and 1366x768, without a
# window manager and with openbox (once with a 40-px panel's room kept free
# at the bottom). Each of the nine windows must lie wholly inside the
# screen's free area, a window that fits keeps its size and place, and on the
# sheets named for a screen the right-most step button, reached by scrolling
# (Shift+wheel, the wheel or the scroll bar), and a target press afterwards
# give exactly the pixels they give on a large screen.
#
#   screens.sh BIN_DIR FACTS_PROGRAM OUT_DIR
#
# Prints one PASS or FAIL line per check, leaves a screenshot of every
# failure in OUT_DIR, and exits non-zero on a failure (77 when a needed tool
# is missing).
set -u

. "$(dirname "$0")/lib.sh"
programs_run screens no-aliases "$@"
need_tools "x11-utils openbox" xprop openbox
shots=$out/screens-fail
where=
app_pid=
wm_pid=

# start_screen WxH: a new X server of that size.
start_screen() {
    start_x "$1" || exit 1
    xdotool getmouselocation >/dev/null 2>&1
}

# openbox, keeping PANEL pixels free at the bottom of the screen as a panel
# would; waits until it manages the screen and its work area is set.
start_wm() {
    cat >"$work/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$1</bottom><left>0</left><right>0</right></margins>
</openbox_config>
EOF
    spawn wm_pid openbox --sm-disable --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1
    local _
    for _ in $(seq 100); do
        xprop -root _NET_WORKAREA 2>/dev/null | grep -q " = 0, 0, $screen_w, $((screen_h - $1))" && return 0
        sleep 0.1
    done
    echo "FAIL $where: openbox did not start"
    cat "$work/openbox.log"
    failures=$((failures + 1))
}

# The window's client area "X Y W H" and its frame "LEFT RIGHT TOP BOTTOM"
# (none without a window manager) into geom and frame.
geometry_of() {
    local info
    info=$(xwininfo -id "$wid")
    geom="$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info") $(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") $(sed -n 's/^ *Width: *//p' <<<"$info") $(sed -n 's/^ *Height: *//p' <<<"$info")"
    frame=$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
    [[ -n $frame ]] || frame="0 0 0 0"
}
# Waits until the window's geometry has held for a few polls.
settled_geometry() {
    local last='' same=0 _
    for _ in $(seq 60); do
        geometry_of
        if [[ "$geom $frame" == "$last" ]]; then
            ((++same >= 2)) && return 0
        else
            same=0
            last="$geom $frame"
        fi
        sleep 0.1
    done
}

# start_program ALIAS: runs it, reads its facts, finds its window.
start_program() {
    stop app_pid
    unset step_button step_label step_caption
    declare -gA step_button=() step_label=() step_caption=()
    step_count=0 caption='' client='' placement='' position='' grid='' target_press=''
    program=$1
    subject="$where $program"
    local f
    f=$("$facts" "$1") || { fail "no facts"; return 1; }
    eval "$f"
    subject="$where $program"   # the facts name the program
    read -r cw ch <<<"$client"
    spawn app_pid "$bin/$program" >"$work/app.log" 2>&1
    wid=$(wait_window 15 "^$(re_escape "$caption")\$")
    [[ -n $wid ]] || { fail "no visible window"; stop app_pid; return 1; }
}

first_paint() { is_colour "$grid" "0 0 0"; }

# (1) The window on this screen: inside the free area, frame and all; as it
# is where it fits there; else as wide or high as the area holds, and moved
# just enough.
window_check() {
    start_program "$1" || return
    settled_geometry
    local x y w h l r t b
    read -r x y w h <<<"$geom"
    read -r l r t b <<<"$frame"
    wx=$x wy=$y
    until_shot first_paint || fail "no first paint"
    local fx=$((x - l)) fy=$((y - t)) fw=$((w + l + r)) fh=$((h + t + b))
    check "framed window ${fw}x${fh}+${fx}+${fy} lies inside the free area ${screen_w}x${free_h}" \
        [ "$fx" -ge 0 -a "$fy" -ge 0 -a $((fx + fw)) -le "$screen_w" -a $((fy + fh)) -le "$free_h" ]

    local sx sy fits_w=1 fits_h=1
    read -r sx sy <<<"$position"
    ((cw + l + r <= screen_w)) || fits_w=0
    ((ch + t + b <= free_h)) || fits_h=0
    if ((fits_w && fits_h)); then
        check "client size ${w}x${h} is the sheet's ${cw}x${ch}" [ "$w $h" == "$cw $ch" ]
        if [[ $placement == manual ]]; then
            if ((sx - l >= 0 && sy - t >= 0 && sx + cw + r <= screen_w && sy + ch + b <= free_h)); then
                check "client position $x,$y is the sheet's $sx,$sy" [ "$x $y" == "$sx $sy" ]
            else
                check "moved just enough: client x $x is the sheet's $sx, the frame's bottom on the free area's" \
                    [ "$x" == "$sx" -a $((fy + fh)) == "$free_h" ]
            fi
        fi
    elif ((!fits_w && fits_h)); then
        check "as wide as the screen holds (client width $w is $((screen_w - l - r))), the content's full height and a scroll bar below (height $h > $ch)" \
            [ "$w" == $((screen_w - l - r)) -a "$h" -gt "$ch" -a "$h" -le $((ch + 30)) ]
        if [[ $placement == manual ]] && ((sy + h + b > free_h)); then
            check "moved up just enough: the frame's bottom on the free area's" [ $((fy + fh)) == "$free_h" ]
        fi
    else
        fail "the sheet's window ${cw}x${ch} is not too wide alone; this test does not cover that"
    fi
}

# Whether the view shows the reference picture REF scrolled by $off.
view_is() {
    crop 0 0 "$vw" "$ch" "$work/view.ppm"
    convert "$1" -crop "${vw}x${ch}+${off}+0" +repage "$work/ref-view.ppm"
    same_image "$work/view.ppm" "$work/ref-view.ppm"
}
press() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
press_centre() { local x y w h; read -r x y w h <<<"$1"; press $((x + w / 2 - off)) $((y + h / 2)); }

# The first step whose button lies farthest right.
rightmost_step() {
    local k x best=-1
    last=0
    for ((k = 2; k <= step_count; k++)); do
        read -r x _ <<<"${step_button[$k]}"
        ((x > best)) && best=$x last=$k
    done
}

# The steps before the right-most one, unscrolled.
steps_before() {
    local k
    off=0
    press_centre "${step_button[1]}"
    for ((k = 2; k < last; k++)); do press_centre "${step_button[$k]}"; done
}

# Whether the equation label "X Y W H" (unscrolled) shows text.
shows_label() { has_text "$1"; }
differs_from() { crop 0 0 "$cw" "$ch" "$work/now.ppm"; ! same_image "$work/now.ppm" "$1"; }

# (0) On a large screen: the pictures after the steps before the right-most
# step button, after that button and after the target press.
reference() {
    start_program "$1" || return
    settled_geometry
    read -r wx wy _ <<<"$geom"
    until_shot first_paint
    rightmost_step
    steps_before
    park
    until_shot shows_label "${step_label[$((last - 1))]}"
    crop 0 0 "$cw" "$ch" "$work/ref-$1-1.ppm"
    press_centre "${step_button[$last]}"
    park
    check "\"${step_caption[$last]}\" shows its equation" until_shot shows_label "${step_label[$last]}"
    crop 0 0 "$cw" "$ch" "$work/ref-$1-2.ppm"
    # shellcheck disable=SC2086
    press $target_press
    park
    check "a press on the target at ($target_press) draws" until_shot differs_from "$work/ref-$1-2.ppm"
    sleep 0.3
    snap
    crop 0 0 "$cw" "$ch" "$work/ref-$1-3.ppm"
    stop app_pid
}

# (2) On this screen: the steps before, scrolled to the right-most step
# button by HOW (shift-wheel, wheel, bar), its press, then the target press.
scroll_check() {
    local how=$2
    start_program "$1" || return
    settled_geometry
    local w h
    read -r wx wy w h <<<"$geom"
    until_shot first_paint
    rightmost_step
    steps_before
    # No vertical bar where the content's full height shows: the view is the
    # client area's width, and scrolled to the end it starts at the
    # content's width less the view's.
    vw=$((w < cw ? w : cw))
    off=$((cw - vw))
    if ((off > 0)); then
        case $how in
        shift-wheel) xdotool mousemove --window "$wid" 300 200 keydown shift click --repeat 4 5 keyup shift ;;
        wheel) xdotool mousemove --window "$wid" 300 200 click --repeat 4 5 ;;
        bar) xdotool mousemove --window "$wid" $((vw - 20)) $((h - 5)) click 1 ;;
        esac
    fi
    park
    check "scrolled by $how to the right-most step button: the view is the large screen's picture from x=$off" \
        until_shot view_is "$work/ref-$1-1.ppm"
    press_centre "${step_button[$last]}"
    park
    check "\"${step_caption[$last]}\" at x=$(($(cut -d' ' -f1 <<<"${step_button[$last]}") - off)) reveals its equation exactly as on a large screen" \
        until_shot view_is "$work/ref-$1-2.ppm"
    local tx ty
    read -r tx ty <<<"$target_press"
    if ((tx < off)); then
        fail "target press $target_press lies left of the view"
    else
        press $((tx - off)) "$ty"
        park
        check "a target press at ($((tx - off)),$ty) then draws exactly as on a large screen" \
            until_shot view_is "$work/ref-$1-3.ppm"
    fi
    stop app_pid
}

mapfile -t programs < <("$facts" --list | cut -d' ' -f1)

where="1280x1024 (reference):"
start_screen 1280x1024
free_h=$screen_h
for a in redezoz velmor dazerer ruzivazu; do reference "$a"; done

# screen, window manager (none, or the panel's height under openbox), then
# the sheets whose scrolling is tried and how.
while read -r size wm tries; do
    start_screen "$size"
    free_h=$screen_h
    if [[ $wm == none ]]; then
        where="$size, no window manager:"
    else
        where="$size, openbox:"
        ((wm > 0)) && where="$size, openbox and a $wm-px panel:"
        start_wm "$wm"
        free_h=$((screen_h - wm))
    fi
    for a in "${programs[@]}"; do window_check "$a"; done
    for t in $tries; do scroll_check "${t%:*}" "${t#*:}"; done
    stop app_pid
    stop wm_pid
done <<'EOF'
1024x768 none redezoz:shift-wheel dazerer:bar
1024x768 0 velmor:wheel dazerer:shift-wheel
1366x768 none ruzivazu:none
1366x768 0 redezoz:none
1366x768 40
EOF

finish_checks screens
