#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every picture finished twice on a private Xvfb: once with the mouse and
# the settings as they come, once with [access] keyboard = true and keys
# alone (xdotool). The two drawings must be the same, pixel for pixel, but
# for the square where the keyboard's cursor stands at the origin.
#
#   keyboard.sh BIN_DIR FACTS_PROGRAM OUT_DIR [ALIAS...]
set -u

. "$(dirname "$0")/lib.sh"
programs_run keyboard aliases "$@"
start_x 1152x800 || exit 1
conf=$HOME/.config/tochkograf/tochkograf.conf

# The client area's corner and size of the window named exactly $caption.
find_exercise() {
    wid=$(wait_window 15 "^$(re_escape "$caption")\$")
    [[ -n $wid ]] || return 1
    local info
    info=$(xwininfo -id "$wid")
    wx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    wy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    win_h=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# The sheet's client area of the last screenshot, the cursor's square at
# the origin painted over.
plane_crop() {
    local x y w h
    read -r x y w h <<<"$cursor_square"
    convert "$shot" -crop "${cw}x${ch}+${wx}+${wy}" +repage \
        -fill black -draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))" "$1"
}
steady() {
    plane_crop "$work/now.ppm"
    if [[ -s $work/before.ppm ]] && same_image "$work/before.ppm" "$work/now.ppm"; then return 0; fi
    mv "$work/now.ppm" "$work/before.ppm"
    return 1
}
like_mouse() {
    plane_crop "$work/keys.ppm"
    same_image "$work/mouse.ppm" "$work/keys.ppm"
}

run_program() {
    local alias=$1 program=$2
    subject=$program shots=$out/keyboard-fail-$alias
    local caption='' client='' grid='' facts_out keys_out
    local -a mouse=() keys=()
    facts_out=$("$facts" "$alias") && keys_out=$("$facts" --keys "$alias") || {
        fail "no facts for $alias"
        return
    }
    eval "$facts_out"
    eval "$keys_out"
    read -r cw ch <<<"$client"
    echo "--- $program: ${#mouse[@]} clicks, ${#keys[@]} keys"

    # The mouse, with the settings as they come.
    rm -f "$conf"
    spawn app_pid "$bin/$program" >"$work/$alias-mouse.log" 2>&1
    if ! find_exercise; then
        fail "no window named \"$caption\""
        stop app_pid
        return
    fi
    park
    until_shot is_colour "$grid" "0 0 0"
    # As they come, the settings leave the new keys doing nothing.
    check "the window is the sheet's client area ($win_h = $ch)" [ "$win_h" -eq "$ch" ]
    rm -f "$work/before.ppm"
    until_shot steady
    cp "$work/now.ppm" "$work/untouched.ppm"
    xdotool windowfocus --sync "$wid"
    xdotool key --delay 8 Right shift+Up Return KP_Enter space Next
    sleep 0.3
    snap
    plane_crop "$work/now.ppm"
    check "without the setting, arrows, Return, Enter, Space and Page Down change nothing" \
        same_image "$work/untouched.ppm" "$work/now.ppm"
    local p x y
    for p in "${mouse[@]}"; do
        read -r x y <<<"$p"
        xdotool mousemove --window "$wid" "$x" "$y" click 1
    done
    park
    rm -f "$work/before.ppm"
    until_shot steady
    cp "$work/now.ppm" "$work/mouse.ppm"
    cp "$work/now.ppm" "$work/mouse-$alias.ppm"
    check "the mouse's run brought no message box" [ -z "$(xdotool search --onlyvisible --name "^$(re_escape "$title")\$" 2>/dev/null | grep -vx "$wid")" ]
    stop app_pid

    # The keyboard alone.
    play_keys "$bin/$program"
}

# play_keys COMMAND...: the picture finished with keys alone in the window
# the command opens, against the mouse's drawing.
play_keys() {
    mkdir -p "$(dirname "$conf")"
    printf '[access]\nkeyboard = true\n' >"$conf"
    spawn app_pid "$@" >"$work/$alias-keys.log" 2>&1
    if ! find_exercise; then
        fail "no window named \"$caption\" with the keyboard"
        stop app_pid
        return
    fi
    park
    until_shot is_colour "$grid" "0 0 0"
    check "the window is the sheet's and the strip of the cursor's point below it ($win_h = $ch + 20)" \
        [ "$win_h" -eq $((ch + 20)) ]
    xdotool windowfocus --sync "$wid"
    xdotool key --delay 8 "${keys[@]}"
    if until_shot like_mouse; then
        pass "finished with ${#keys[@]} keys: the drawing is the mouse's, pixel for pixel"
    else
        compare "$work/mouse.ppm" "$work/keys.ppm" "$out/keyboard-diff-$alias.png" 2>/dev/null
        fail "the keys' drawing differs from the mouse's ($(compare -metric AE "$work/mouse.ppm" "$work/keys.ppm" null: 2>&1) pixels; $out/keyboard-diff-$alias.png)"
    fi
    stop app_pid
}

while read -r alias program; do
    [[ $only == "  " || $only == *" $alias "* ]] || continue
    run_program "$alias" "$program"
done < <("$facts" --list)

# A picture that tochkograf opens plays the same way.
if [[ -s $work/mouse-krab.ppm ]]; then
    alias=krab subject="tochkograf krab" shots=$out/keyboard-fail-tochkograf
    eval "$("$facts" krab)"
    eval "$("$facts" --keys krab)"
    read -r cw ch <<<"$client"
    cp "$work/mouse-krab.ppm" "$work/mouse.ppm"
    play_keys "$bin/tochkograf" krab

    # High contrast alone: the same clicks draw wider, in a window of the
    # sheet's size.
    subject="Краб, contrast = high" shots=$out/keyboard-fail-contrast
    printf '[access]\ncontrast = high\n' >"$conf"
    program=$("$facts" --list | awk '$1 == "krab" { print $2 }')
    spawn app_pid "$bin/$program" >"$work/contrast.log" 2>&1
    if find_exercise; then
        park
        until_shot is_colour "$grid" "0 0 0"
        check "the window is the sheet's client area ($win_h = $ch)" [ "$win_h" -eq "$ch" ]
        for p in "${mouse[@]}"; do
            read -r x y <<<"$p"
            xdotool mousemove --window "$wid" "$x" "$y" click 1
        done
        park
        rm -f "$work/before.ppm"
        until_shot steady
        wider=$(compare -metric AE "$work/mouse.ppm" "$work/now.ppm" null: 2>&1)
        check "the drawing differs from the plain one ($wider pixels)" [ "${wider%% *}" -gt 1000 ]
    else
        fail "no window named \"$caption\""
    fi
    stop app_pid
fi

finish_checks keyboard
