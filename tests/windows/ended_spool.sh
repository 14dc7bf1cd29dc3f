#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later

# An exercise killed under Wine leaves its record in the pupil's spool; the
# next tochkograf command, check here, delivers it into the class's folder
# as it ends, and ends cleanly: exit code 0, its findings, no crash and so
# no debugger, whether typed in a console (tochkograf.com) or started as the
# GUI program (tochkograf.exe). Краб (from the zip) records while the class's
# folder is missing, so that only the spool holds the attempt.
#
#   ended_spool.sh PACKAGES HOST_BIN FACTS SOURCE OUT
#
# as wine.sh takes them; PACKAGES (the zip), HOST_BIN (this build's
# tochkograf, for the findings) and SOURCE (the sheet) are used. Exits
# non-zero on a failure, 77 when a tool is missing.
set -u

. "$(dirname "$0")/../e2e/lib.sh"
. "$(dirname "$0")/lib.sh"
clean_env "$@"
packages=$(realpath "$1") host_bin=$(realpath "$2") src=$(realpath "$4") out=$5

need_tools "wine wine64 xvfb xdotool x11-utils imagemagick unzip" \
    wine wineserver winepath Xvfb xdotool import convert unzip timeout
zip=$(echo "$packages"/tochkograf-*-windows-x64.zip)
[[ -f $zip ]] || { echo "FAIL: no zip in $packages"; exit 1; }
mkdir -p "$out" || exit 2
rm -f "$out"/ended-spool-fail-*.png

make_work ended-spool
unset QT_QPA_PLATFORM
start_x 1152x800 || exit 1
wine_prefix || exit 1
unzip -q "$zip" -d "$work/zip" || exit 1
dir="$work/zip/Tochkograf"
shots=$out/ended-spool-fail

class=$work/class
mkdir -p "$WINEPREFIX/drive_c/ProgramData/tochkograf"
# As an administrator types it, backslashes and all (Wine's Z: is the root).
printf '[lesson]\r\nfolder=Z:%s\r\nidentity=ask\r\n' "${class//\//\\}" \
    >"$WINEPREFIX/drive_c/ProgramData/tochkograf/tochkograf.conf"
spool=$WINEPREFIX/drive_c/users/$(id -un)/.local/state/tochkograf/spool
spooled() { find "$spool" -name '*.jsonl' -size +0 2>/dev/null; }
# Its notes the output, its exit code 0.
sheet=$src/sheets/dazerer-fixed.tochkograf.toml
cp "$sheet" "$WINEPREFIX/drive_c/s.tochkograf.toml"
# The findings as this build gives them, the path as Wine's program names it.
"$host_bin/tochkograf" check "$sheet" 2>/dev/null | sed "s|^$sheet:|C:\\\\s.tochkograf.toml:|" >"$work/expected.out"
[[ -s $work/expected.out ]] || { echo "FAIL: no notes from $host_bin/tochkograf"; exit 1; }

# Краб answered and then killed with the whole logon, its attempt in the
# spool alone, kept aside for each round.
subject="a killed Краб"
spawn app_pid wine "$dir/krab.exe" >"$work/krab.log" 2>&1
wid=$(wait_window 60 '^Кто работает')
check "asks who is working" test -n "$wid"
if [[ -n $wid ]]; then
    xdotool windowfocus --sync "$wid" && xdotool type --delay 20 'Ivanova Anna' && xdotool key Tab &&
        xdotool type --delay 20 7b && xdotool key Return
fi
check "answered, shows its window" test -n "$(wait_window 30 '^Краб')"
check "and its record waits in the spool" until_true 20 test -n "$(spooled)"
wineserver -k
wineserver -w
stop app_pid
record=$(spooled | head -n 1)
[[ -n $record ]] || { finish_checks ended_spool; exit 1; }
cp -a "$spool" "$work/spool.kept"

# The thread that delivers ends as the program does, a race: measured in a
# prefix long in use, the build before the mend crashed (and then hung) in
# about two runs of three; a fresh prefix, as here, loses it seldom. Each
# round runs four at once against the same spool: one delivers, the others
# find it locked or delivered.
crashed() { grep -qiE 'unhandled|page fault|debugger' "$1"; }
for program in tochkograf.com tochkograf.exe; do
    subject="$program check"
    runs=0 clean=0 right=0 delivered=0 rounds=4 slowest=0
    for _ in $(seq $rounds); do
        rm -rf "$spool" "$class"
        cp -a "$work/spool.kept" "$spool"
        mkdir "$class"
        started_at=$SECONDS
        pids=()
        for i in 1 2 3 4; do
            (cd "$dir" && timeout 30 wine "$program" check 'C:\s.tochkograf.toml' >"$work/check$i.out" 2>"$work/check$i.err") &
            pids+=($!)
        done
        for i in 1 2 3 4; do
            wait "${pids[i - 1]}"
            rc=$?
            runs=$((runs + 1))
            if ((rc == 0)) && ! crashed "$work/check$i.err"; then
                clean=$((clean + 1))
            else
                echo "    exit code $rc: $(grep -iE 'unhandled|page fault|debugger' "$work/check$i.err" | head -n 1)"
            fi
            cmp -s "$work/expected.out" <(tr -d '\r' <"$work/check$i.out") &&
                right=$((right + 1))
        done
        ((SECONDS - started_at > slowest)) && slowest=$((SECONDS - started_at))
        copy=$(find "$class" -name "$(basename "$record")" -size +0)
        [[ -n $copy ]] && cmp -s "$copy" "$work/spool.kept/${record#"$spool"/}" && [[ -z $(spooled) ]] &&
            delivered=$((delivered + 1))
    done
    check "ends with exit code 0 and no crash, every time ($clean of $runs, the slowest round $slowest s)" \
        test $clean -eq $runs
    check "with this build's findings ($right of $runs)" test $right -eq $runs
    check "the spool's record delivered whole into the class's folder, the spool emptied ($delivered of $rounds)" \
        test $delivered -eq $rounds
done

finish_checks ended_spool
