#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# tochkograf with no file, in a real X window: the chooser shows, Down and
# Enter open the picture below the first as its exercise window, and Esc
# closes the chooser with nothing opened.
#
#   chooser.sh BIN_DIR
#
# Exits non-zero on a failure, 77 when a needed tool is missing.
set -u

if [[ -z ${E2E_CLEAN_ENV:-} ]]; then
    exec env -i E2E_CLEAN_ENV=1 PATH=/usr/bin:/bin:/usr/local/bin LANG=C.UTF-8 bash "$0" "$@"
fi
bin=$1

for tool in Xvfb xdotool timeout; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (packages xvfb xdotool)"
        exit 77
    fi
done

work=$(mktemp -d /tmp/e2e-chooser.XXXXXX) || exit 2
xvfb_pid=
app_pid=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -m 700 "$work/runtime" "$work/home"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb

Xvfb -displayfd 3 -screen 0 1152x800x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ $(wc -l < "$work/display") -ge 1 ]] && break
    sleep 0.1
done
DISPLAY=":$(head -1 "$work/display")"
export DISPLAY

failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "PASS chooser: $what"; else echo "FAIL chooser: $what"; failures=$((failures + 1)); fi
}
# The visible window of exactly that name, within 10 s.
window() { timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
# Whether the program has ended within 5 s.
ended() {
    for _ in $(seq 50); do
        kill -0 "$app_pid" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# The nine in rows of five: Down from Краб is the sixth, Ruzivazu.
"$bin/tochkograf" 2>"$work/stderr" &
app_pid=$!
chooser=$(window Tochkograf)
check "the chooser shows" test -n "$chooser"
if [[ -n $chooser ]]; then
    xdotool windowfocus --sync "$chooser"
    xdotool key Down Return
    check "Down and Enter open Ruzivazu" test -n "$(window Ruzivazu)"
    check "the chooser has gone" test -z "$(xdotool search --onlyvisible --name '^Tochkograf$' 2>/dev/null)"
fi
kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
app_pid=

"$bin/tochkograf" 2>>"$work/stderr" &
app_pid=$!
chooser=$(window Tochkograf)
if [[ -n $chooser ]]; then
    xdotool windowfocus --sync "$chooser"
    xdotool key Escape
fi
check "Esc closes the chooser and ends the program" ended
if ended; then
    wait "$app_pid"
    check "with exit code 0" test $? -eq 0
fi
app_pid=

if ((failures)); then
    cat "$work/stderr"
    exit 1
fi
