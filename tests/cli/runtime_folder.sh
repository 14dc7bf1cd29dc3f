#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The programs started with no XDG_RUNTIME_DIR, as root at a console is:
# none warns, each takes TMPDIR/runtime-UID, made private (0700, the
# user's), and keeps the pupil's name there; a folder of that name that is
# not the user's alone is passed over, untouched, for a fresh private one;
# a runtime folder the environment gives is kept.
#   runtime_folder.sh BIN_DIR WORK_DIR
set -uo pipefail
bin=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen HOME=$work/home XDG_STATE_HOME=$work/state
unset XDG_RUNTIME_DIR XDG_CONFIG_HOME
uid=$(id -u)
krab=$(basename "$(find "$bin" -maxdepth 1 -name 'Краб*' -type f | head -1)")
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# run TMPDIR PROGRAM ARGS...: the program (an exercise for 3 s) with that
# temporary folder, its stderr checked for Qt's warning.
run() {
    local tmp=$1 program=$2
    shift 2
    TMPDIR=$tmp timeout 3 "$bin/$program" "$@" >/dev/null 2>"$work/err"
    local code=$?
    [[ $code -eq 0 || ($program == "$krab" && $code -eq 124) ]] || fail "$program $* exited $code: $(cat "$work/err")"
    if grep -q 'XDG_RUNTIME_DIR\|QStandardPaths' "$work/err"; then fail "$program $* warned: $(cat "$work/err")"; fi
}
# private DIR: a folder, not a link, of this user's, mode 700.
private() { [[ -d $1 && ! -L $1 && $(stat -c '%u %a' "$1") == "$uid 700" ]]; }

# Each program in a temporary folder of its own.
for cmd in "tochkograf check krab" "tochkograf print krab -o $work/krab.pdf" "maker --help" "$krab"; do
    tmp=$work/tmp-${cmd%% *}-$RANDOM
    mkdir -p "$tmp"
    run "$tmp" $cmd
    [[ $(ls -A "$tmp") == "runtime-$uid" ]] || fail "$cmd: left in $tmp: $(ls -A "$tmp")"
    private "$tmp/runtime-$uid" || fail "$cmd: $tmp/runtime-$uid is not private: $(stat -c '%U %a %F' "$tmp/runtime-$uid")"
done

# The pupil's name, remembered there, names the lesson's record.
tmp=$work/tmp-lesson
mkdir -p "$tmp/runtime-$uid/tochkograf" "$HOME/.config/tochkograf" "$work/class"
chmod 700 "$tmp/runtime-$uid"
printf '[pupil]\nname=Петрова Аня\nclass=7б\n' >"$tmp/runtime-$uid/tochkograf/pupil.conf"
printf '[lesson]\nfolder=%s\n' "$work/class" >"$HOME/.config/tochkograf/tochkograf.conf"
run "$tmp" "$krab"
grep -rqs 'Петрова Аня' "$work/class" || fail "the remembered pupil's name is not in the lesson's record"
rm "$HOME/.config/tochkograf/tochkograf.conf"

# A folder of that name open to others, or a link (even to a private
# folder), is passed over and left as it is.
elsewhere=$work/elsewhere
mkdir -m 700 "$elsewhere"
for squat in open link; do
    tmp=$work/tmp-$squat
    mkdir -p "$tmp"
    case $squat in
    open) mkdir -m 755 "$tmp/runtime-$uid" ;;
    link) ln -s "$elsewhere" "$tmp/runtime-$uid" ;;
    esac
    before=$(stat -c '%a %F' "$tmp/runtime-$uid")
    run "$tmp" tochkograf check krab
    [[ $(stat -c '%a %F' "$tmp/runtime-$uid") == "$before" && -z $(ls -A "$tmp/runtime-$uid/") ]] ||
        fail "$squat: the folder there was changed"
    fresh=("$tmp/runtime-$uid"-??????)
    [[ ${#fresh[@]} -eq 1 ]] && private "${fresh[0]}" || fail "$squat: no fresh private folder: $(ls -A "$tmp")"
done
[[ -z $(ls -A "$elsewhere") ]] || fail "something was written through the link"

# A runtime folder the environment gives stays the program's.
tmp=$work/tmp-given
mkdir -p "$tmp" && mkdir -m 700 "$work/given"
XDG_RUNTIME_DIR=$work/given run "$tmp" tochkograf check krab
[[ -z $(ls -A "$tmp") ]] || fail "with XDG_RUNTIME_DIR given, $tmp holds: $(ls -A "$tmp")"

[[ $failed -eq 0 ]] && echo "PASS: no warning, a private runtime folder for every program"
exit $failed
