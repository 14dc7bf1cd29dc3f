# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the scripts that run real programs on a private Xvfb. Sourced:
#
#   . "$(dirname "$0")/lib.sh"
#   clean_env "$@"                 re-run with nothing from the caller's session
#   programs_run NAME ALIASES "$@" the arguments of a run of the nine, and $work
#   need_tools HINT TOOL...        exit 77 when a tool is missing
#   make_work NAME                 $work, a private HOME and XDG_RUNTIME_DIR
#   start_x WxH                    Xvfb on a free display, as DISPLAY
#   spawn VAR COMMAND...           runs COMMAND in the background, its PID in VAR
#   stop VAR                       ends the process whose PID VAR holds
#   check WHAT COMMAND...          PASS or FAIL, counted; finish_checks tallies
#
# Only processes this script started, and those it handed to track, are
# ever ended: by their PID, on stop and on exit.

# Nothing from the caller's session: no display, no Qt or locale settings.
clean_env() {
    [[ -n ${E2E_CLEAN_ENV:-} ]] && return 0
    exec env -i E2E_CLEAN_ENV=1 PATH=/usr/bin:/bin:/usr/local/bin LANG=C.UTF-8 bash "$0" "$@"
}

skip() { echo "SKIP: $*"; exit 77; }
# need_tools "PACKAGES" TOOL...: skips the test, naming the packages to install.
need_tools() {
    local hint=$1 tool
    shift
    for tool; do
        command -v "$tool" >/dev/null || skip "$tool is not installed${hint:+ (packages $hint)}"
    done
}

# programs_run NAME ALIASES "$@": the start of a script that drives the
# programs, taking BIN_DIR FACTS_PROGRAM OUT_DIR, then ALIAS... where ALIASES
# is "aliases" (exit 2 and the usage otherwise): the clean environment; bin,
# facts, out and only (" krab delfin ", "  " for all); the screenshots'
# tools; OUT_DIR without the NAME-fail-*.png of a run before; make_work NAME.
programs_run() {
    local name=$1 aliases=$2
    shift 2
    if [[ $# -lt 3 || ($aliases != aliases && $# -gt 3) ]]; then
        echo "usage: $0 BIN_DIR FACTS_PROGRAM OUT_DIR$([[ $aliases == aliases ]] && echo ' [ALIAS...]')" >&2
        exit 2
    fi
    clean_env "$@"
    bin=$1 facts=$2 out=$3
    shift 3
    only=" $* "
    need_tools "xvfb xdotool x11-utils imagemagick" Xvfb xdotool xwininfo import convert compare timeout
    mkdir -p "$out" || exit 2
    rm -f "$out/$name"-fail-*.png
    make_work "$name"
}

# --- Processes --------------------------------------------------------------

tracked=()
# track PID: ends it with the others on exit.
track() { tracked+=("$1"); }
# spawn VAR COMMAND...: the command in the background, with the caller's
# redirections; its PID in VAR and tracked.
spawn() {
    local var=$1
    shift
    "$@" &
    track $!
    printf -v "$var" '%s' $!
}
untrack() {
    local kept=() p
    for p in "${tracked[@]}"; do [[ $p == "$1" ]] || kept+=("$p"); done
    tracked=("${kept[@]}")
}
# end_pid PID: ends one tracked process and reaps it.
end_pid() {
    [[ -n $1 ]] || return 0
    kill "$1" 2>/dev/null && wait "$1" 2>/dev/null
    untrack "$1"
}
# stop VAR: ends the process whose PID the variable holds, and empties it.
stop() {
    end_pid "${!1}"
    printf -v "$1" ''
}
# forget VAR: a process that has ended and been waited for is no longer
# tracked, so that its PID, free again, is never ended.
forget() {
    untrack "${!1}"
    printf -v "$1" ''
}
# Whether the process has ended within SECONDS (5 unless given).
ended() {
    local _
    for _ in $(seq $((${2:-5} * 10))); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# on_exit COMMAND: one more thing to do on exit, after the processes ended.
exit_hooks=()
on_exit() { exit_hooks+=("$1"); }
cleanup() {
    local i
    for ((i = ${#tracked[@]} - 1; i >= 0; i--)); do
        kill "${tracked[i]}" 2>/dev/null && wait "${tracked[i]}" 2>/dev/null
    done
    tracked=()
    for i in "${exit_hooks[@]}"; do eval "$i"; done
    [[ -n $own_work ]] && rm -rf --one-file-system "$own_work"
    return 0
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# make_work NAME: a fresh $work under /tmp, removed on exit, with a private
# HOME and XDG_RUNTIME_DIR, and the screenshot file; programs use X.
own_work=
make_work() {
    work=$(mktemp -d "/tmp/$1.XXXXXX") || exit 2
    own_work=$work
    shot=$work/shot.ppm
    mkdir -m 700 "$work/runtime" "$work/home"
    export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
}

# --- The X server -----------------------------------------------------------

xvfb_pid=
# start_x WxH: Xvfb of that size on a free display, as DISPLAY, with
# screen_w and screen_h set; a server started before is ended first. A white
# root, so that an unpainted window cannot pass for a painted one; 96 dots
# per inch, the programs' own scale.
start_x() {
    stop xvfb_pid
    local dir=$work
    spawn xvfb_pid Xvfb -displayfd 3 -screen 0 "${1}x24" -dpi 96 -nolisten tcp -noreset -wr \
        3>"$dir/display" 2>"$dir/xvfb.log"
    # The number is written in two pieces, digits then a newline: wait for
    # the newline, or display 10 reads as 1.
    local _
    for _ in $(seq 100); do
        [[ $(wc -l <"$dir/display") -ge 1 ]] && break
        sleep 0.1
    done
    if [[ $(wc -l <"$dir/display") -lt 1 ]]; then
        echo "FAIL: Xvfb did not start"
        cat "$dir/xvfb.log"
        return 1
    fi
    DISPLAY=":$(head -1 "$dir/display")"
    export DISPLAY
    read -r screen_w screen_h <<<"${1/x/ }"
}

# wait_window SECONDS REGEX: the first visible window whose name matches.
wait_window() { timeout "$1" xdotool search --sync --onlyvisible --name "$2" 2>/dev/null | head -1; }

# shellcheck disable=SC2016  # the sed expression is meant literally
re_escape() { printf '%s' "$1" | sed 's/[][\.*^$(){}?+|/]/\\&/g'; }

# The pointer off every window, so that no hover look gets into a picture.
park() { xdotool mousemove $((screen_w - 1)) $((screen_h - 1)); }

# --- Checks -----------------------------------------------------------------

# Each check prints "PASS SUBJECT: what" or "FAIL SUBJECT: what"; a failure
# leaves the last screenshot as SHOTS-N.png when shots names a prefix.
subject=
shots=
checks=0
failures=0
started=$SECONDS

pass() {
    checks=$((checks + 1))
    echo "PASS${subject:+ $subject}: $*"
}
fail() {
    checks=$((checks + 1))
    failures=$((failures + 1))
    if [[ -n $shots ]]; then
        local file="$shots-$failures.png"
        [[ -s $shot ]] && convert "$shot" "$file" 2>/dev/null
        echo "FAIL${subject:+ $subject}: $* (screenshot $file)"
    else
        echo "FAIL${subject:+ $subject}: $*"
    fi
}
# check DESCRIPTION COMMAND...: PASS or FAIL by the command's status.
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
# finish_checks NAME: the tally, and the status: 0 when nothing failed.
finish_checks() {
    echo "$1: $checks checks, $failures failed, $((SECONDS - started)) s"
    ((failures == 0))
}

# --- Screenshots and pixels -------------------------------------------------

# The last screenshot of the whole screen; pixel positions below are
# relative to the origin (wx, wy), the client area's corner where a script
# sets it.
shot=
snap() { import -window root "$shot" 2>/dev/null; }

# pix "X Y": the colour "R G B" of that pixel in the last screenshot.
pix() {
    local x y
    read -r x y <<<"$*"
    x=$((${wx:-0} + x)) y=$((${wy:-0} + y))
    convert "$shot" -format \
        "%[fx:int(255*p{$x,$y}.r+.5)] %[fx:int(255*p{$x,$y}.g+.5)] %[fx:int(255*p{$x,$y}.b+.5)]" info:
}
is_colour() { [[ $(pix "$1") == "$2" ]]; }
not_colour() { [[ $(pix "$1") != "$2" ]]; }

# Counts of dark pixels (every channel below 40%) in rectangles "X Y W H" of
# the last screenshot, one count per rectangle.
dark() {
    local args=() r x y w h
    for r in "$@"; do
        read -r x y w h <<<"$r"
        args+=('(' -clone 0 -crop "${w}x${h}+$((${wx:-0} + x))+$((${wy:-0} + y))" +repage
               -separate -evaluate-sequence max -threshold 40%
               -format '%[fx:round((1-mean)*w*h)] ' -write info: +delete ')')
    done
    convert "$shot" "${args[@]}" null:
}
has_text() { local n; for n in $(dark "$@"); do ((n >= 5)) || return 1; done; }
no_text() { local n; for n in $(dark "$@"); do ((n == 0)) || return 1; done; }

# crop X Y W H FILE: that rectangle of the last screenshot.
crop() { convert "$shot" -crop "${3}x${4}+$((${wx:-0} + $1))+$((${wy:-0} + $2))" +repage "$5"; }
same_image() { [[ $(compare -metric AE "$1" "$2" null: 2>&1) == 0 ]]; }

# until_shot COMMAND...: takes screenshots until the command holds on one,
# for up to 10 s.
until_shot() {
    local deadline=$((SECONDS + 10))
    while :; do
        snap
        "$@" && return 0
        ((SECONDS >= deadline)) && return 1
        sleep 0.05
    done
}
# until_true SECONDS COMMAND...: polls a command without screenshots.
until_true() {
    local deadline=$((SECONDS + $1))
    shift
    while :; do
        "$@" && return 0
        ((SECONDS >= deadline)) && return 1
        sleep 0.05
    done
}
