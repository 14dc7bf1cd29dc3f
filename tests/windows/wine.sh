#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows packages under Wine, in a fresh prefix on a private Xvfb: the
# installer refuses Windows 7 and installs silently on Windows 10, with the
# zip's files, the Start menu's shortcuts and "Open with"; every program is
# a GUI program and shows its window, started from its shortcut as Explorer
# starts it, with no console beside it; Краб draws the same first segment,
# pixel for pixel, as this build's Краб; tochkograf check and print, typed in
# a console, give this build's findings and a two-page worksheet; the
# pupil's name is asked again at a new logon; neither the installer nor the
# uninstaller changes anything while a program runs; the Finish page starts
# the chooser; the uninstaller leaves nothing behind. Wine's console shows
# Cyrillic as question marks, so output is compared as files, in English.
#
#   wine.sh PACKAGES HOST_BIN FACTS SOURCE OUT
#
# PACKAGES holds the installer and the zip; HOST_BIN this build's programs;
# FACTS its e2e_facts; SOURCE the source tree. Leaves a screenshot of every
# failure in OUT. Exits non-zero on a failure, 77 when a tool is missing.
set -u

. "$(dirname "$0")/../e2e/lib.sh"
. "$(dirname "$0")/lib.sh"
clean_env "$@"
packages=$(realpath "$1") host_bin=$(realpath "$2") facts=$(realpath "$3") src=$(realpath "$4") out=$5

need_tools "wine wine64 xvfb xdotool x11-utils imagemagick poppler-utils unzip binutils-mingw-w64-x86-64" \
    wine wineserver winepath Xvfb xdotool xwininfo import convert compare pdfinfo pdftotext unzip timeout \
    x86_64-w64-mingw32-objdump
setup=$(echo "$packages"/tochkograf-*-setup.exe)
zip=$(echo "$packages"/tochkograf-*-windows-x64.zip)
[[ -f $setup && -f $zip ]] || { echo "FAIL: no installer or zip in $packages"; exit 1; }
mkdir -p "$out" || exit 2
rm -f "$out"/wine-fail-*.png

make_work wine
start_x 1152x800 || exit 1
wine_prefix || exit 1

pf="$WINEPREFIX/drive_c/Program Files/Tochkograf"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Точкограф"
win_dir='C:\Program Files\Tochkograf'

# --- Installing ---------------------------------------------------------------
subject=installer

# A new prefix says Windows 7, which Qt 6 no longer runs on.
timeout 120 wine "$setup" /S
check "refuses Windows 7 (exit code $?)" test $? -ne 0
check "installs nothing on Windows 7" test ! -e "$pf"

wine winecfg /v win10
timeout 300 wine "$setup" /S
check "installs silently (exit code $?)" test $? -eq 0
unzip -Z1 "$zip" | grep -v '/$' | sed 's|^Tochkograf/||' | sort >"$work/zip.list"
{ cat "$work/zip.list"; echo uninstall.exe; } | sort >"$work/expected.list"
files_in "$pf" >"$work/installed.list"
check "installs the zip's $(wc -l <"$work/zip.list") files and uninstall.exe" \
    cmp -s "$work/expected.list" "$work/installed.list"
installed() { local f; for f; do grep -qxF -- "$f" "$work/installed.list" || return 1; done; }
check "every program, with Qt, its plugin and translations and the MinGW runtime beside them" \
    installed tochkograf.exe maker.exe $("$facts" --list | awk '{print $1 ".exe"}') \
    Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll platforms/qwindows.dll translations/qtbase_ru.qm \
    libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll
check "the guide and every worksheet" \
    installed guide/guide.pdf $("$facts" --list | awk '{print "worksheets/" $1 ".pdf"}')

# The Start menu's folder: the nine by their names, the chooser, the maker,
# the class view, the guide and the worksheets.
{
    "$facts" --list | awk '{print $2}'
    printf '%s\n' Точкограф 'Конструктор рисунков' Класс 'Руководство учителя' 'Листы для печати'
} | sed 's/$/.lnk/' | sort >"$work/menu.expected"
(cd "$menu" 2>/dev/null && ls) | sort >"$work/menu.list"
check "the Start menu's folder holds every program, the guide and the worksheets" \
    cmp -s "$work/menu.expected" "$work/menu.list"

check "\"Open with\" lists Точкограф for .toml" \
    reg_has 'HKLM\Software\Classes\.toml\OpenWithProgids' Tochkograf.Sheet
check "under a file type with its name" reg_default 'HKLM\Software\Classes\Tochkograf.Sheet'
check "and takes no default for .toml" not reg_default 'HKLM\Software\Classes\.toml'
check "the uninstaller is registered" \
    reg_has 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tochkograf' UninstallString

# A file the installer cannot write (here a folder of its name) stops it:
# the install is not reported as done, and what is registered stays.
mkdir -p "$WINEPREFIX/drive_c/Halfway/qt.conf"
timeout 300 wine "$setup" /S '/D=C:\Halfway'
rc=$?
check "a file it cannot write stops it (exit code $rc)" test $rc -ne 0
registered_in() {
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tochkograf' /v InstallLocation |
        tr -d '\r' | grep -qxF "    InstallLocation    REG_SZ    $1"
}
check "and the registration stays that of the install before" registered_in "$win_dir"
rm -r "$WINEPREFIX/drive_c/Halfway"

# --- GUI programs, started as Explorer starts them ---------------------------

# subsystem FILE: what its PE header says, "Windows GUI" or "Windows CUI".
subsystem() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^Subsystem.*(\(.*\))$/\1/p'; }
subject="every program"
gui=()
for exe in "$pf"/*.exe; do
    [[ $(subsystem "$exe") == "Windows GUI" ]] || gui+=("$(basename "$exe")")
done
check "is a GUI program, opening no console (${gui[*]:-none} not)" test ${#gui[@]} -eq 0
check "and tochkograf.com, the console twin of tochkograf.exe, a console program" \
    test "$(subsystem "$pf/tochkograf.com")" == "Windows CUI"

# A console window of Wine's is conhost.exe's.
consoles() { xdotool search --onlyvisible --class '^conhost\.exe$' 2>/dev/null | wc -l; }
a_console() { (($(consoles) > 0)); }
# no_window REGEX: no visible window has a name it matches.
no_window() { [[ -z $(xdotool search --onlyvisible --name "$1" 2>/dev/null) ]]; }
app_pid=
# opened WHAT CAPTION PATH: PATH, a shortcut or a program, opened with
# start /unix as Explorer opens it, shows a visible window of that caption;
# its PID, the window's, in app_pid. Start returns at once.
opened() {
    subject=$1
    timeout 60 wine start /unix "$3" >"$work/start.log" 2>&1
    wid=$(wait_window 60 "^$(re_escape "$2")\$")
    check "shows its window \"$2\"" test -n "$wid"
    app_pid=$([[ -n $wid ]] && xdotool getwindowpid "$wid" 2>/dev/null)
    [[ -z $app_pid ]] || track "$app_pid"
}
# closed CAPTION: ends the program opened, and waits for its window to go.
closed() {
    stop app_pid
    until_true 10 no_window "^$(re_escape "$1")\$"
}
# started NAME CAPTION: the Start menu's shortcut NAME opens the program's
# window, and no console.
started() {
    opened "$1" "$2" "$menu/$1.lnk"
    sleep 1
    check "opens no console" not a_console
    closed "$2"
}
while read -r _ name; do
    started "$name" "$name"
done < <("$facts" --list)
started Точкограф Tochkograf
# The untitled picture's name is data; the maker's own name follows the
# locale, English under the C.UTF-8 that clean_env sets.
started 'Конструктор рисунков' 'Рисунок — Picture maker'
# What the check above would see of a console program: the console twin,
# opened so, opens its console beside the chooser.
opened tochkograf.com Tochkograf "$pf/tochkograf.com"
check "opens a console, as a console program does" until_true 10 a_console
closed Tochkograf
until_true 10 not a_console
# As on Windows, where no DISPLAY names a screen: Wine hands the programs
# the caller's environment, which cmd's set takes away again.
subject="tochkograf.exe, no DISPLAY"
spawn app_pid wine cmd /c "set DISPLAY=&& set WAYLAND_DISPLAY=&& cd /d $win_dir&& tochkograf.exe" \
    >"$work/nodisplay.log" 2>&1
wid=$(wait_window 60 '^Tochkograf$')
check "the chooser shows" test -n "$wid"
[[ -z $wid ]] || { xdotool windowfocus --sync "$wid" && xdotool key Escape; }
check "Esc closes it" ended "$app_pid" 30
if ! kill -0 "$app_pid" 2>/dev/null; then
    wait "$app_pid"
    check "with exit code 0" test $? -eq 0
    forget app_pid
fi
stop app_pid

# The zip's, unpacked anywhere, with nothing installed, opened in its folder.
mkdir "$work/unzipped" && unzip -q "$zip" -d "$work/unzipped"
opened "unzipped krab.exe" Краб "$work/unzipped/Tochkograf/krab.exe"
check "opens no console" not a_console
closed Краб

# --- Краб draws as here ------------------------------------------------------
subject=Краб shots=$out/wine-fail
eval "$("$facts" krab)"
press() { local x y; read -r x y <<<"$1"; xdotool mousemove --window "$wid" "$x" "$y" click 1; }
press_rect() { local x y w h; read -r x y w h <<<"$1"; press "$((x + w / 2)) $((y + h / 2))"; }

# drawing NAME COMMAND...: runs Краб, presses Start and the first two points,
# and keeps what the two presses changed in the window: NAME.mask (white
# where a pixel changed) and NAME.png (the changed pixels, black elsewhere).
drawing() {
    local name=$1
    shift
    spawn app_pid "$@" >"$work/$name.log" 2>&1
    wid=$(wait_window 60 '^Краб$')
    if [[ -z $wid ]]; then
        # Seen once in many runs under Wine: a start that shows nothing in a
        # minute. Say so with what it printed, end every Wine process, and
        # try once more; a second start that shows nothing fails.
        echo "NOTE $subject: $name: no window in 60 s; it printed:"
        sed 's/^/    /' "$work/$name.log" | tail -n 20
        stop app_pid
        [[ $name != wine ]] || wineserver -k 2>/dev/null
        spawn app_pid "$@" >"$work/$name.log" 2>&1
        wid=$(wait_window 60 '^Краб$')
    fi
    if [[ -z $wid ]]; then
        fail "$name: no window"
        return 1
    fi
    local info cw ch
    info=$(xwininfo -id "$wid")
    wx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    wy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    read -r cw ch <<<"$client"
    park
    until_shot is_colour "$grid" "0 0 0"
    press_rect "$start_button"
    park
    until_shot has_text "${step_label[1]}"
    sleep 0.5
    snap
    crop 0 0 "$cw" "$ch" "$work/$name.before.png"
    press "$seg_first_press"
    press "$seg_second_press"
    park
    until_shot is_colour "$seg_mid" "$seg_colour"
    sleep 0.5
    snap
    crop 0 0 "$cw" "$ch" "$work/$name.after.png"
    stop app_pid
    convert "$work/$name.before.png" "$work/$name.after.png" -compose difference -composite \
        -separate -evaluate-sequence max -threshold 0 "$work/$name.mask.png"
    convert "$work/$name.after.png" "$work/$name.mask.png" -compose multiply -composite "$work/$name.png"
}
changed() { convert "$1" -format '%[fx:round(mean*w*h)]' info:; }
if drawing linux env QT_QPA_PLATFORM=xcb "$host_bin/Краб" && drawing wine wine "$win_dir\\krab.exe"; then
    n=$(changed "$work/linux.mask.png")
    check "the two presses draw here ($n pixels changed)" test "$n" -ge 40
    check "they change the same pixels under Wine ($(changed "$work/wine.mask.png"))" \
        same_image "$work/linux.mask.png" "$work/wine.mask.png"
    check "to the same colours" same_image "$work/linux.png" "$work/wine.png"
    if ((failures)); then cp "$work"/linux.*png "$work"/wine.*png "$out/" 2>/dev/null; fi
fi
shots=

# --- tochkograf check and print, typed in a console ---------------------------
subject="tochkograf check and print"
sheets=$work/sheets
mkdir "$sheets"
# typed LINE: LINE typed in cmd.exe, in a console window of its own, with
# the suite's folder on the PATH; its exit code. "tochkograf" is then
# tochkograf.com, the console program, which cmd waits for and whose exit
# code it keeps; tochkograf.exe, a GUI program, has no console and would
# show its version in a message box. Qt's own warnings go to stderr there.
typed() { WINEPATH=$win_dir timeout 120 wine start /wait cmd /c "$1"; }
(cd "$sheets" && typed 'tochkograf --version >version.txt 2>nul')
rc=$?
version=$(tr -d '\r' <"$sheets/version.txt" 2>/dev/null)
check "tochkograf --version prints its version in the console ($version, exit code $rc)" \
    test $rc -eq 0 -a "$version" == "$(QT_QPA_PLATFORM=offscreen "$host_bin/tochkograf" --version)"
# A sheet with findings, by a plain file name: the same name on both sides.
cp "$src/sheets/dinozavr.tochkograf.toml" "$sheets/"
# The findings, on stdout (Qt's own warnings go to stderr).
(cd "$sheets" && QT_QPA_PLATFORM=offscreen "$host_bin/tochkograf" check dinozavr.tochkograf.toml >linux.txt 2>/dev/null)
linux_rc=$?
(cd "$sheets" && typed 'tochkograf check dinozavr.tochkograf.toml >wine.raw 2>nul')
wine_rc=$?
# The console's code page turns each letter beyond ASCII (the sheet's own
# "при") into a question mark, and each line ends in CR LF.
tr -d '\r' <"$sheets/wine.raw" >"$sheets/wine.txt"
perl -CS -pe 's/[^\x00-\x7f]/?/g' <"$sheets/linux.txt" >"$sheets/linux.ascii"
check "check finds something here ($(wc -l <"$sheets/linux.txt") lines, exit code $linux_rc)" \
    test "$linux_rc" -eq 1 -a -s "$sheets/linux.txt"
check "check gives the same findings under Wine (exit code $wine_rc)" \
    test "$wine_rc" -eq "$linux_rc" -a -s "$sheets/wine.txt"
check "line for line" cmp -s "$sheets/linux.ascii" "$sheets/wine.txt"
cmp -s "$sheets/linux.ascii" "$sheets/wine.txt" || diff "$sheets/linux.ascii" "$sheets/wine.txt" | head -n 10

(cd "$sheets" && QT_QPA_PLATFORM=offscreen "$host_bin/tochkograf" print dinozavr.tochkograf.toml -o linux.pdf >/dev/null 2>&1)
(cd "$sheets" && typed 'tochkograf print dinozavr.tochkograf.toml -o wine.pdf >nul 2>nul')
pdf_pages() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p'; }
pdf_size() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Page size: *//p'; }
check "print writes a two-page PDF under Wine ($(pdf_pages "$sheets/wine.pdf") pages)" \
    test "$(pdf_pages "$sheets/wine.pdf")" == 2
check "of the same page size as here ($(pdf_size "$sheets/wine.pdf"))" \
    test -n "$(pdf_size "$sheets/linux.pdf")" -a "$(pdf_size "$sheets/wine.pdf")" == "$(pdf_size "$sheets/linux.pdf")"
pdftotext "$sheets/linux.pdf" "$sheets/linux.pdf.txt" && pdftotext "$sheets/wine.pdf" "$sheets/wine.pdf.txt"
check "with the same text" cmp -s "$sheets/linux.pdf.txt" "$sheets/wine.pdf.txt"

# --- The pupil's name, for one logon -------------------------------------------
subject="the pupil's name"
# A logon under Wine is its wineserver's life (measured: the programs' key
# of the user's registry is there while the server runs, whatever program
# ends, gone once it ends, and in none of the prefix's .reg files). A
# persistent server keeps the logon between programs; a new one is a new
# logon.
class=$work/class
mkdir "$class"
conf=$WINEPREFIX/drive_c/ProgramData/tochkograf
mkdir -p "$conf"
# Forward slashes: INI reads a backslash as an escape.
printf '[lesson]\r\nfolder = %s\r\nidentity = ask\r\n' "$(winepath -w "$class" | tr -d '\r' | tr '\\' /)" \
    >"$conf/tochkograf.conf"
# A server that is running stays as it started.
wineserver -k
wineserver -w
wineserver -p
# krab_opens: Краб, opened from its shortcut, shows the dialog that asks who
# is working or its own window: its caption in shown, its ID in wid.
krab_opens() {
    timeout 60 wine start /unix "$menu/Краб.lnk" >/dev/null 2>&1
    wid=$(wait_window 60 '^(Кто работает|Краб)$')
    app_pid=$([[ -n $wid ]] && xdotool getwindowpid "$wid" 2>/dev/null)
    [[ -z $app_pid ]] || track "$app_pid"
    shown=$([[ -n $wid ]] && xdotool getwindowname "$wid" 2>/dev/null)
}
name='Ivanova Anna'
krab_opens
check "Краб's first start asks who is working" test "$shown" == 'Кто работает'
if [[ -n $wid ]]; then
    xdotool windowfocus --sync "$wid" && xdotool type --delay 20 "$name" && xdotool key Tab &&
        xdotool type --delay 20 7b && xdotool key Return
fi
check "answered, it shows Краб" test -n "$(wait_window 30 '^Краб$')"
closed Краб
krab_opens
check "a start later in the logon asks no more" test "$shown" == Краб
closed Краб
remembered_name() { wine reg query 'HKCU\Software\Tochkograf\Pupil' /v name 2>/dev/null | grep -qF "$name"; }
check "the user's registry holds the name for the logon" remembered_name
wineserver -k
wineserver -w
# The spool holds the attempts on their way to the class's folder, the name
# in each; nothing else may hold it.
kept=$(grep -rlsF "$name" "$WINEPREFIX"/*.reg "$WINEPREFIX/drive_c/users" | grep -vF /tochkograf/spool/)
check "nothing in the prefix keeps it after the logon (${kept:-nothing does})" test -z "$kept"
wineserver -p
krab_opens
check "a new logon asks again" test "$shown" == 'Кто работает'
[[ -z $wid ]] || { xdotool windowfocus --sync "$wid" && xdotool key Escape; }
check "cancelled, Краб shows unrecorded" test -n "$(wait_window 30 '^Краб$')"
closed Краб
rm -r "$conf"

# --- Installing and uninstalling while a program runs ----------------------------
subject="with Краб running"
# The installed files, the registration and the Start menu's folder.
state() {
    (cd "$pf" && find . -type f -exec md5sum {} + | sort -k 2)
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tochkograf' 2>&1 | tr -d '\r'
    (cd "$menu" 2>&1 && ls)
}
unchanged() { state >"$work/state.now" && cmp -s "$work/state.before" "$work/state.now"; }
opened Краб Краб "$menu/Краб.lnk"
subject="with Краб running"
state >"$work/state.before"

timeout 300 wine "$setup" /S
rc=$?
check "the silent installer exits non-zero (exit code $rc)" test $rc -ne 0
check "having changed nothing" unchanged

setup_pid=
spawn setup_pid wine "$setup"
wid=$(wait_window 60 '^Установка Точкограф$')
check "the installer by hand says so at once" test -n "$wid"
snap
cp "$shot" "$work/running.ppm"
# Esc is the message's «Отмена»; on the first page it would ask whether to
# stop the installation, and the installer would not end.
[[ -z $wid ]] || { xdotool windowfocus --sync "$wid" && xdotool key Escape; }
check "«Отмена» ends it" ended "$setup_pid" 30
if ! kill -0 "$setup_pid" 2>/dev/null; then
    wait "$setup_pid"
    rc=$?
    forget setup_pid
    check "with a non-zero exit code ($rc)" test $rc -ne 0
fi
stop setup_pid
check "having changed nothing" unchanged

# Run in place (_?=, which takes no quotes), the uninstaller gives its exit
# code; in a folder without the suite it removes nothing.
timeout 120 wine "$win_dir\\uninstall.exe" /S '_?=C:\Nowhere'
rc=$?
check "the uninstaller run in place elsewhere exits non-zero (exit code $rc)" test $rc -ne 0
check "having changed nothing" unchanged
short=$(winepath -s "$win_dir" | tr -d '\r')
timeout 120 wine "$win_dir\\uninstall.exe" /S "_?=$short"
rc=$?
check "the silent uninstaller run in place exits non-zero (exit code $rc)" test $rc -ne 0
check "having changed nothing" unchanged
# As Add/Remove Programs runs it: a copy of itself in the temporary folder
# (%TEMP%\~nsuN.tmp\Un.exe) does the work, the first returns at once.
copy_runs() {
    local cmdline
    for cmdline in $(grep -lsa '[~]nsu.*[.]tmp.Un' /proc/[0-9]*/cmdline); do
        tr '\0' '\n' <"${cmdline%/cmdline}/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
    done
    return 1
}
timeout 120 wine "$win_dir\\uninstall.exe" /S
copy=$(copy_runs && echo running || echo "not running")
check "the silent uninstaller's copy of itself ($copy on return) ends" until_true 60 not copy_runs
check "having changed nothing" unchanged
closed Краб
if ((failures)); then convert "$work/running.ppm" "$out/wine-running.png" 2>/dev/null; fi

# --- By hand over the installed version, to the Finish page -----------------------
subject="the installer by hand"
spawn setup_pid wine "$setup"
wid=$(wait_window 60 '^Установка Точкограф')
check "shows its pages" test -n "$wid"
# Enter on each page's default button: Далее, Принимаю, Установить, then
# Готово with «Запустить» ticked, as it is.
for _ in $(seq 60); do
    kill -0 "$setup_pid" 2>/dev/null || break
    [[ -z $wid ]] || { xdotool windowfocus --sync "$wid" 2>/dev/null && xdotool key Return; }
    sleep 2
done
check "installs and ends" ended "$setup_pid" 1
if ! kill -0 "$setup_pid" 2>/dev/null; then
    wait "$setup_pid"
    rc=$?
    forget setup_pid
    check "with exit code 0 ($rc)" test $rc -eq 0
fi
stop setup_pid
# Through Explorer, with the user's rights rather than the installer's: under
# Wine, which has no elevation, the chooser shows.
wid=$(wait_window 60 '^Tochkograf$')
check "«Запустить» on the Finish page starts the chooser" test -n "$wid"
app_pid=$([[ -n $wid ]] && xdotool getwindowpid "$wid" 2>/dev/null)
[[ -z $app_pid ]] || track "$app_pid"
closed Tochkograf
files_in "$pf" >"$work/reinstalled.list"
check "the same files installed as before" cmp -s "$work/installed.list" "$work/reinstalled.list"

# --- Uninstalling ------------------------------------------------------------
subject=uninstaller
# The uninstaller runs from a copy of itself and returns at once: wait for
# the folder to go.
timeout 120 wine "$win_dir\\uninstall.exe" /S
check "uninstalls silently" until_true 60 test ! -e "$pf/uninstall.exe"
left=()
while read -r file; do
    [[ -e $pf/$file ]] && left+=("$file")
done <"$work/installed.list"
check "removes every file it installed (${#left[@]} left)" test ${#left[@]} -eq 0
check "and the folder" test ! -e "$pf"
check "and the Start menu's folder" test ! -e "$menu"
check "and \"Open with\"" not reg_has 'HKLM\Software\Classes\.toml\OpenWithProgids' Tochkograf.Sheet
check "and its file type" not reg_has 'HKLM\Software\Classes\Tochkograf.Sheet'
check "and its registration" not reg_has 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tochkograf'

subject=MSI check "installs and uninstalls (msi.sh)" bash "$(dirname "$0")/msi.sh" "$@"
subject=signing check "signs with a certificate alone (signing.sh)" bash "$(dirname "$0")/signing.sh" "$@"
finish_checks wine
subject=spool check "tochkograf check after a killed exercise (ended_spool.sh)" bash "$(dirname "$0")/ended_spool.sh" "$@"
bash "$(dirname "$0")/lesson_paths.sh" "$@" && ((failures == 0))
