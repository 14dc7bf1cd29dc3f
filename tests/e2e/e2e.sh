#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# End-to-end test of the real programs: each one runs in its own X window on
# a private Xvfb, is driven with xdotool like a pupil's mouse and keyboard,
# and is checked on screenshots. What to expect and where to press comes
# from e2e_facts, which reads the sheets.
#
#   e2e.sh BIN_DIR FACTS_PROGRAM OUT_DIR [ALIAS...]
#
# With aliases (krab, dinozavr, ...) only those programs run.
#
# Prints one PASS or FAIL line per check, leaves a screenshot of every
# failure and krab-partway.png in OUT_DIR, and exits non-zero on a failure
# (77 when a needed tool is missing).
set -u

. "$(dirname "$0")/lib.sh"
programs_run e2e aliases "$@"
start_x 1152x800 || exit 1

client_crop() { convert "$shot" -crop "${cw}x${ch}+${wx}+${wy}" +repage "$1"; }
# Whether the client area equals the start-up picture, pixel for pixel.
like_start() {
    client_crop "$work/now.ppm"
    same_image "$work/start.ppm" "$work/now.ppm"
}

# no_stray WHAT [loud]: fails when a window other than the exercise window
# shows (a message box where none belongs) and dismisses it, so that the
# checks after it can run; with "loud" it also reports the pass.
no_stray() {
    local others
    others=$(other_windows)
    if [[ -n $others ]]; then
        fail "$1 brought a window: $others"
        xdotool key Return
        until_true 5 no_other_windows
    elif [[ ${2:-} == loud ]]; then
        pass "$1 brought no message box"
    fi
}

press() { local x y; read -r x y <<<"$1"; xdotool mousemove --window "$wid" "$x" "$y" click 1; }
press_rect() { local x y w h; read -r x y w h <<<"$1"; press "$((x + w / 2)) $((y + h / 2))"; }
escape() { xdotool windowfocus --sync "$wid" && xdotool key Escape; }

# The visible message box titled with the program title: any window of that
# name but the exercise window itself (whose caption may be the same).
find_box() {
    local w
    for w in $(xdotool search --onlyvisible --name "^$(re_escape "$title")\$" 2>/dev/null); do
        if [[ $w != "$wid" ]]; then
            box=$w
            return 0
        fi
    done
    return 1
}
no_box() { ! find_box; }
no_other_windows() { [[ -z $(other_windows) ]]; }
# The names of the visible windows other than the exercise window.
other_windows() {
    local w name names=()
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        name=$(xdotool getwindowname "$w")
        [[ $w != "$wid" && -n $name ]] && names+=("\"$name\"")
    done
    echo "${names[*]}"
}

run_program() {
    local alias=$1 program=$2
    subject=$program shots=$out/e2e-fail-$alias
    declare -A step_button=() step_label=() step_caption=()
    local title='' caption='' client='' placement='' position='' background='' \
        background_pixel='' cancel='' \
        start_button='' start_face='' clear_button='' step_count=0 grid='' target='' \
        target_press='' target_dot='' target_fill='' white='' marker_dot='' marker_colour='' \
        marker_press='' marker_covered_by='' seg_first='' seg_first_press='' seg_second='' \
        seg_second_press='' seg_mid='' seg_colour='' chain=''
    local facts_out
    if ! facts_out=$("$facts" "$alias"); then
        fail "no facts for $alias"
        return
    fi
    eval "$facts_out"

    local exe="$bin/$program"
    if [[ ! -x $exe ]]; then
        fail "no program $exe"
        return
    fi
    echo "--- $program"
    spawn app_pid "$exe" >"$work/$alias.log" 2>&1

    # (1) The window: its caption, client size and, when placed by hand,
    # its position (without a window manager the client area is the window).
    wid=$(wait_window 15 "^$(re_escape "$caption")\$")
    if [[ -z $wid ]]; then
        fail "no visible window named \"$caption\""
        stop app_pid
        sed 's/^/    /' "$work/$alias.log"
        return
    fi
    check "window name is exactly \"$caption\"" [ "$(xdotool getwindowname "$wid")" == "$caption" ]
    local info ax ay aw ah
    info=$(xwininfo -id "$wid")
    ax=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    ay=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    aw=$(sed -n 's/^ *Width: *//p' <<<"$info")
    ah=$(sed -n 's/^ *Height: *//p' <<<"$info")
    read -r cw ch <<<"$client"
    check "client size ${aw}x${ah} is ${cw}x${ch}" [ "$aw $ah" == "$cw $ch" ]
    if [[ $placement == manual ]]; then
        check "client position $ax,$ay is ${position/ /,}" [ "$ax $ay" == "$position" ]
    fi
    wx=$ax wy=$ay

    # (2) Start-up: wait for the first paint, then no equation text, a black
    # grid crossing, the Start button's face.
    park
    local sx sy _ sh
    read -r sx sy _ sh <<<"$start_button"
    until_shot is_colour "$grid" "0 0 0"
    check "start-up (first paint): grid pixel ($grid) is black, read ($(pix "$grid"))" \
        is_colour "$grid" "0 0 0"
    check "start-up: background pixel ($background_pixel) is ($background)" \
        is_colour "$background_pixel" "$background"
    check "start-up: Start button face is ($start_face)" is_colour "$((sx + 4)) $((sy + sh / 2))" "$start_face"
    local labels=() k
    for ((k = 1; k <= step_count; k++)); do
        [[ -n ${step_label[$k]:-} ]] && labels+=("${step_label[$k]}")
    done
    check "start-up: no equation label shows text (${#labels[@]} labels)" no_text "${labels[@]}"
    check "start-up: \"${step_caption[2]}\" is hidden" no_text "${step_button[2]}"
    client_crop "$work/start.ppm"

    # (3) Start reveals the first equation and the button of step 2.
    press_rect "$start_button"
    park
    until_shot has_text "${step_label[1]}" "${step_button[2]}"
    check "Start shows the first equation" has_text "${step_label[1]}"
    check "Start shows \"${step_caption[2]}\"" has_text "${step_button[2]}"
    no_stray "Start"

    # Step 2 and step 3 reveal their equation and the next button.
    for k in 2 3; do
        ((k < step_count)) || break
        press_rect "${step_button[$k]}"
        park
        until_shot has_text "${step_label[$k]}" "${step_button[$((k + 1))]}"
        check "\"${step_caption[$k]}\" shows its equation" has_text "${step_label[$k]}"
        check "\"${step_caption[$k]}\" shows \"${step_caption[$((k + 1))]}\"" \
            has_text "${step_button[$((k + 1))]}"
        no_stray "\"${step_caption[$k]}\""
    done

    # (4) A target press draws its dot.
    if [[ -z $target || -z "$white" ]]; then
        fail "the facts name no target or no white pixel of the plane"
        return
    fi
    snap
    check "the dot pixel ($target_dot) of $target is not yet ($target_fill)" \
        not_colour "$target_dot" "$target_fill"
    press "$target_press"
    until_shot is_colour "$target_dot" "$target_fill"
    check "target $target draws its dot: pixel ($target_dot) is ($target_fill), read ($(pix "$target_dot"))" \
        is_colour "$target_dot" "$target_fill"
    no_stray "the press on $target" loud

    # (5) A press on the white plane brings the message box titled with the
    # program title; while it is open the window takes no click; Return
    # dismisses it and the window answers again.
    check "pixel ($white) of the plane is white" is_colour "$white" "255 255 255"
    press "$white"
    box=
    if until_true 10 find_box; then
        pass "misplaced press at ($white) brings the box \"$title\""
        check "box name is exactly \"$title\"" [ "$(xdotool getwindowname "$box")" == "$title" ]
        press_rect "$clear_button"      # must not reach the window
        xdotool key Return
        check "Return dismisses the box" until_true 10 no_box
        park
        until_shot is_colour "$target_dot" "$target_fill"
        check "a click on Clear while the box was open changed nothing" \
            is_colour "$target_dot" "$target_fill"
    else
        snap
        local others
        others=$(other_windows)
        fail "misplaced press at ($white) brought no box \"$title\"${others:+; other windows: $others}"
        # Dismiss whatever box came, so that the checks after it can run.
        [[ -n $others ]] && xdotool key Return && sleep 0.5
    fi
    press_rect "$clear_button"
    park
    until_shot like_start
    check "after the box the window answers: Clear restores the start-up picture" like_start

    # (6) Esc acts as the cancel button.
    case $cancel in
    start)
        escape
        until_shot has_text "${step_label[1]}" "${step_button[2]}"
        check "Esc acts as Start: the first equation and \"${step_caption[2]}\" show" \
            has_text "${step_label[1]}" "${step_button[2]}"
        no_stray "Esc"
        ;;
    clear)
        press "$target_press"
        until_shot is_colour "$target_dot" "$target_fill"
        escape
        park
        until_shot like_start
        check "Esc acts as Clear: the dot is wiped, the start-up picture is back" like_start
        no_stray "Esc"
        ;;
    *)
        escape
        park
        snap
        check "Esc does nothing without a cancel button" like_start
        ;;
    esac

    # Two targets draw the segment between them.
    if [[ -n $seg_first ]]; then
        press "$seg_first_press"
        press "$seg_second_press"
        until_shot is_colour "$seg_mid" "$seg_colour"
        check "$seg_first then $seg_second draw the segment: midpoint ($seg_mid) is ($seg_colour), read ($(pix "$seg_mid"))" \
            is_colour "$seg_mid" "$seg_colour"
        no_stray "the presses on $seg_first and $seg_second"
    fi

    # The marker box: a press on its white draws the dark-red marker dot.
    if [[ -n "$marker_press" ]]; then
        snap
        check "marker dot pixel ($marker_dot) is not yet ($marker_colour)" not_colour "$marker_dot" "$marker_colour"
        press "$marker_press"
        until_shot is_colour "$marker_dot" "$marker_colour"
        check "a press at ($marker_press) in the marker box draws the marker dot ($marker_colour)" \
            is_colour "$marker_dot" "$marker_colour"
        no_stray "the marker press" loud
    else
        echo "NOTE $program: the marker box lies under $marker_covered_by; no marker press"
    fi

    # Esc once more, then (7) Clear restores the start-up picture.
    escape
    press_rect "$clear_button"
    park
    until_shot like_start
    check "Clear restores the start-up picture (client area identical)" like_start
    no_stray "Esc and Clear"

    if [[ $alias == krab ]]; then partway; fi

    check "the program is still running" kill -0 "$app_pid"
    stop app_pid
    if ((failures > 0)) && [[ -s $work/$alias.log ]]; then
        sed 's/^/    program output: /' "$work/$alias.log"
    fi
}

# Krab part-way through the picture: 24 steps shown and the outline drawn
# from its first point through 24 segments.
partway() {
    local n=24 k
    press_rect "$start_button"
    for ((k = 2; k <= n; k++)); do
        until_shot has_text "${step_button[$k]}" || break
        press_rect "${step_button[$k]}"
    done
    local p last=$(((n + 1) * 2))
    read -r -a p <<<"$chain"
    for ((k = 0; k < last && k < ${#p[@]}; k += 2)); do
        press "${p[k]} ${p[k + 1]}"
    done
    local end="${p[last - 2]} ${p[last - 1]}"
    park
    until_shot is_colour "$end" "$seg_colour"
    check "part-way: $n equations show" has_text "${step_label[$n]}"
    check "part-way: the dot of the last of $((n + 1)) targets is drawn" \
        is_colour "$end" "$seg_colour"
    client_crop "$out/krab-partway.png"
    echo "saved $out/krab-partway.png"
}

app_pid=
while read -r alias program; do
    [[ $only == "  " || $only == *" $alias "* ]] || continue
    run_program "$alias" "$program"
done < <("$facts" --list)

finish_checks e2e
