#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The lesson's folder under Wine as a Windows administrator writes it in
# tochkograf.conf: a drive's path with single backslashes, a mapped drive,
# a UNC path \\server\share, and the same path as QSettings writes it
# (doubled backslashes); for each, Краб (from the zip, with nothing
# installed) records the pupil's attempt into the folder. A folder that
# cannot be reached is named in the pupil's window title and by tochkograf
# class, and the record waits in the pupil's spool; a folder that is no
# absolute path is named in the title too; with no folder set,
# tochkograf class names the settings' two files.
#
# Wine has no SMB client: it reaches \\SERVER\SHARE through the prefix's
# dosdevices/unc/SERVER/SHARE, a link to a folder here, and a mapped drive
# through dosdevices/y:, so the paths are read and opened by the programs
# exactly as on Windows.
#
#   lesson_paths.sh PACKAGES HOST_BIN FACTS SOURCE OUT
#
# as wine.sh takes them; only PACKAGES (the zip) and OUT (the screenshots of
# failures) are used. Exits non-zero on a failure, 77 when a tool is missing.
set -u

. "$(dirname "$0")/../e2e/lib.sh"
. "$(dirname "$0")/lib.sh"
clean_env "$@"
packages=$(realpath "$1") out=$5

need_tools "wine wine64 xvfb xdotool x11-utils imagemagick unzip" \
    wine wineserver Xvfb xdotool import convert unzip timeout
zip=$(echo "$packages"/tochkograf-*-windows-x64.zip)
[[ -f $zip ]] || { echo "FAIL: no zip in $packages"; exit 1; }
mkdir -p "$out" || exit 2
rm -f "$out"/lesson-paths-fail-*.png

make_work lesson-paths
# Qt for Windows picks its own platform.
unset QT_QPA_PLATFORM
start_x 1152x800 || exit 1
wine_prefix || exit 1
unzip -q "$zip" -d "$work/zip" || exit 1
dir="$work/zip/Tochkograf"
shots=$out/lesson-paths-fail

# The school's share, here a folder, and the class's folder in it.
share=$work/share
mkdir -p "$share/class"
mkdir -p "$WINEPREFIX/dosdevices/unc/schoolserver"
ln -s "$share" "$WINEPREFIX/dosdevices/unc/schoolserver/urok"
ln -s "$share" "$WINEPREFIX/dosdevices/y:"
# Wine's Z: is the root.
z_share="Z:${share//\//\\}"
system_conf=$WINEPREFIX/drive_c/ProgramData/tochkograf/tochkograf.conf
user=$(id -un)
user_conf=$WINEPREFIX/drive_c/users/$user/AppData/Local/tochkograf/tochkograf.conf
mkdir -p "$(dirname "$system_conf")" "$(dirname "$user_conf")"

# conf FILE FOLDER [GROUP KEY]: [lesson] of that file, as Notepad writes it
# (a UTF-8 byte-order mark, CR LF); GROUP and KEY spell "lesson" and
# "folder", which Qt for Windows reads in any case.
conf() {
    printf '\xef\xbb\xbf[%s]\r\n%s=%s\r\nidentity=account\r\n' "${3:-lesson}" "${4:-folder}" "$2" >"$1"
}
records() { find "$share/class" -name '*.jsonl' -size +0 | wc -l; }
app_pid=

# records_into WHAT FILE FOLDER [GROUP KEY]: with FOLDER in FILE, Краб's
# attempt arrives in the class's folder.
records_into() {
    subject="$1 ($3)"
    rm -f "$system_conf" "$user_conf"
    rm -rf "${share:?}/class"/*
    conf "$2" "$3" "${4:-}" "${5:-}"
    spawn app_pid wine "$dir/krab.exe" >"$work/krab.log" 2>&1
    local wid
    wid=$(wait_window 60 '^Краб')
    check "Краб shows its window" test -n "$wid"
    check "its record arrives in the class's folder" until_true 30 test "$(records)" -ge 1
    [[ -z $wid ]] || check "and the window says nothing of the record ($(xdotool getwindowname "$wid"))" \
        test "$(xdotool getwindowname "$wid")" == Краб
    stop app_pid
}
records_into "a drive, typed" "$system_conf" "$z_share\\class"
records_into "a mapped drive, typed, [Lesson] Folder=" "$system_conf" 'Y:\class\' Lesson Folder
records_into "a UNC path, typed" "$system_conf" '\\schoolserver\urok\class'
records_into "as QSettings writes it, in the account's file" "$user_conf" "${z_share//\\/\\\\}\\\\class"

# --- A folder that cannot be reached ------------------------------------------
subject="a folder that cannot be reached"
rm -f "$user_conf"
conf "$system_conf" '\\schoolserver\urok\nosuch'
spawn app_pid wine "$dir/krab.exe" >"$work/krab.log" 2>&1
wid=$(wait_window 60 'the class folder .*nosuch does not exist')
check "the pupil's window title says so" test -n "$wid"
[[ -z $wid ]] || echo "    $(xdotool getwindowname "$wid")"
spool=$WINEPREFIX/drive_c/users/$user/.local/state/tochkograf/spool
check "the record waits in the pupil's spool" \
    until_true 10 test -n "$(find "$spool" -name '*.jsonl' -size +0 2>/dev/null)"
stop app_pid
# tochkograf class names it (a console program's text: compared in English).
(cd "$dir" && timeout 60 wine tochkograf.exe class --csv 'C:\class.csv' >"$work/class.out" 2>&1)
rc=$?
check "tochkograf class exits 2 ($rc)" test $rc -eq 2
check "and names the folder" grep -qF '\\schoolserver\urok\nosuch: no such folder' "$work/class.out"

# --- A folder that is no absolute path -------------------------------------
subject="a folder that is no absolute path"
conf "$system_conf" 'urok\tochkograf'
spawn app_pid wine "$dir/krab.exe" >"$work/krab.log" 2>&1
wid=$(wait_window 60 'the class folder urok.tochkograf is not an absolute path')
check "the pupil's window title says so" test -n "$wid"
stop app_pid
(cd "$dir" && timeout 60 wine tochkograf.exe class --csv 'C:\class.csv' >"$work/class.out" 2>&1)
rc=$?
check "tochkograf class exits 2 ($rc)" test $rc -eq 2
check "and names the folder and the file" grep -qF \
    'the lesson folder "urok\tochkograf" set in C:\ProgramData\tochkograf\tochkograf.conf is not an absolute path' \
    "$work/class.out"

# --- No folder set -----------------------------------------------------------
subject="no folder set"
rm -f "$system_conf" "$user_conf"
(cd "$dir" && timeout 60 wine tochkograf.exe class --csv 'C:\class.csv' >"$work/class.out" 2>&1)
rc=$?
check "tochkograf class exits 2 ($rc)" test $rc -eq 2
check "and names C:\\ProgramData\\tochkograf\\tochkograf.conf" \
    grep -qF 'C:\ProgramData\tochkograf\tochkograf.conf' "$work/class.out"
check "and %LOCALAPPDATA%\\tochkograf\\tochkograf.conf" \
    grep -qiF "C:\\users\\$user\\AppData\\Local\\tochkograf\\tochkograf.conf" "$work/class.out"
sed 's/^/    /' "$work/class.out"

finish_checks lesson_paths
