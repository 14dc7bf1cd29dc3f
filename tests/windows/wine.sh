#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows packages under Wine, in a fresh prefix on a private Xvfb: the
# installer refuses Windows 7 and installs silently on Windows 10, with the
# zip's files, the Start menu's shortcuts and "Open with"; every program
# shows its window; Краб draws the same first segment, pixel for pixel, as
# this build's Краб; tochkograf check and print give this build's findings
# and a two-page worksheet; the uninstaller leaves nothing behind. Wine's
# console shows Cyrillic as question marks, so output is compared as files,
# in English.
#
#   wine.sh PACKAGES HOST_BIN FACTS SOURCE OUT
#
# PACKAGES holds the installer and the zip; HOST_BIN this build's programs;
# FACTS its e2e_facts; SOURCE the source tree. Leaves a screenshot of every
# failure in OUT. Exits non-zero on a failure, 77 when a tool is missing.
set -u

. "$(dirname "$0")/../e2e/lib.sh"
clean_env "$@"
packages=$(realpath "$1") host_bin=$(realpath "$2") facts=$(realpath "$3") src=$(realpath "$4") out=$5

need_tools "wine wine64 xvfb xdotool x11-utils imagemagick poppler-utils unzip" \
    wine wineserver winepath Xvfb xdotool xwininfo import convert compare pdfinfo pdftotext unzip timeout
setup=$(echo "$packages"/tochkograf-*-setup.exe)
zip=$(echo "$packages"/tochkograf-*-windows-x64.zip)
[[ -f $setup && -f $zip ]] || { echo "FAIL: no installer or zip in $packages"; exit 1; }
mkdir -p "$out" || exit 2
rm -f "$out"/wine-fail-*.png

make_work wine
start_x 1152x800 || exit 1
# Wine's own prompts to install Mono and Gecko stay away.
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
on_exit 'wineserver -k 2>/dev/null'
timeout 120 wine wineboot -i >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }

pf="$WINEPREFIX/drive_c/Program Files/Tochkograf"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Точкограф"
win_dir='C:\Program Files\Tochkograf'
not() { ! "$@"; }
files_in() { (cd "$1" && find . -type f | sed 's|^\./||' | sort); }
# reg_has KEY [VALUE]: the key, or its value of that name, is there.
reg_has() { wine reg query "$1" ${2:+/v "$2"} >/dev/null 2>&1; }
# reg_default KEY: the key has a default value that is set.
reg_default() { wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | grep -q 'REG_SZ *[^ (]'; }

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

# --- Every program shows its window -----------------------------------------

app_pid=
# started EXE CAPTION [FOLDER]: the program, installed or in FOLDER, shows a
# visible window of that caption.
started() {
    subject=${3:+unzipped }$1
    spawn app_pid wine "${3:-$win_dir}\\$1" >"$work/$1.log" 2>&1
    wid=$(wait_window 60 "^$(re_escape "$2")\$")
    check "shows its window \"$2\"" test -n "$wid"
    stop app_pid
    until_true 10 test -z "$(xdotool search --onlyvisible --name "^$(re_escape "$2")\$" 2>/dev/null)"
}
while read -r alias name; do
    started "$alias.exe" "$name"
done < <("$facts" --list)
started tochkograf.exe Tochkograf
# The untitled picture's name is data; the maker's own name follows the
# locale, English under the C.UTF-8 that clean_env sets.
started maker.exe 'Рисунок — Picture maker'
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

# The zip's, unpacked anywhere, with nothing installed.
mkdir "$work/unzipped" && unzip -q "$zip" -d "$work/unzipped"
started krab.exe Краб "$(winepath -w "$work/unzipped/Tochkograf" 2>/dev/null)"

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

# --- tochkograf check and print ----------------------------------------------
subject="tochkograf check and print"
sheets=$work/sheets
mkdir "$sheets"
# A sheet with findings, by a plain file name: the same name on both sides.
cp "$src/sheets/dinozavr.tochkograf.toml" "$sheets/"
(cd "$sheets" && QT_QPA_PLATFORM=offscreen "$host_bin/tochkograf" check dinozavr.tochkograf.toml >linux.txt 2>&1)
linux_rc=$?
(cd "$sheets" && timeout 120 wine "$win_dir\\tochkograf.exe" check dinozavr.tochkograf.toml >wine.raw 2>&1)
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
(cd "$sheets" && timeout 120 wine "$win_dir\\tochkograf.exe" print dinozavr.tochkograf.toml -o wine.pdf >/dev/null 2>&1)
pdf_pages() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p'; }
pdf_size() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Page size: *//p'; }
check "print writes a two-page PDF under Wine ($(pdf_pages "$sheets/wine.pdf") pages)" \
    test "$(pdf_pages "$sheets/wine.pdf")" == 2
check "of the same page size as here ($(pdf_size "$sheets/wine.pdf"))" \
    test -n "$(pdf_size "$sheets/linux.pdf")" -a "$(pdf_size "$sheets/wine.pdf")" == "$(pdf_size "$sheets/linux.pdf")"
pdftotext "$sheets/linux.pdf" "$sheets/linux.pdf.txt" && pdftotext "$sheets/wine.pdf" "$sheets/wine.pdf.txt"
check "with the same text" cmp -s "$sheets/linux.pdf.txt" "$sheets/wine.pdf.txt"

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
bash "$(dirname "$0")/lesson_paths.sh" "$@" && ((failures == 0))
