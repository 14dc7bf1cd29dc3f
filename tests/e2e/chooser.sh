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

. "$(dirname "$0")/lib.sh"
clean_env "$@"
bin=$1

need_tools "xvfb xdotool" Xvfb xdotool timeout

make_work e2e-chooser
start_x 1152x800 || exit 1
subject=chooser

# The visible window of exactly that name, within 10 s.
window() { wait_window 10 "^$1\$"; }

# The nine and the six corrected editions in rows of five: Down from Краб
# is the sixth, Вельмор.
spawn app_pid "$bin/tochkograf" 2>"$work/stderr"
chooser=$(window Tochkograf)
check "the chooser shows" test -n "$chooser"
if [[ -n $chooser ]]; then
    xdotool windowfocus --sync "$chooser"
    xdotool key Down Return
    check "Down and Enter open Вельмор" test -n "$(window Вельмор)"
    check "the chooser has gone" test -z "$(xdotool search --onlyvisible --name '^Tochkograf$' 2>/dev/null)"
fi
stop app_pid

spawn app_pid "$bin/tochkograf" 2>>"$work/stderr"
chooser=$(window Tochkograf)
if [[ -n $chooser ]]; then
    xdotool windowfocus --sync "$chooser"
    xdotool key Escape
fi
check "Esc closes the chooser and ends the program" ended "$app_pid"
if ended "$app_pid"; then
    wait "$app_pid"
    check "with exit code 0" test $? -eq 0
    forget app_pid
fi
stop app_pid

if ((failures)); then
    cat "$work/stderr"
    exit 1
fi
