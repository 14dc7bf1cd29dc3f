#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The MSI under Wine, in a fresh prefix on a private Xvfb, as Group Policy
# installs it (msiexec /qn): it refuses Windows 7; on Windows 10 it installs
# the zip's files into Program Files, the Start menu of all users by
# Cyrillic names, "Open with" and an Add/Remove Programs entry, unless the
# NSIS installer's installation is there; Краб starts from its shortcut; an
# MSI of a newer version replaces it, an older one refuses; msiexec /x
# leaves no file, shortcut or key behind.
#
#   msi.sh PACKAGES HOST_BIN FACTS SOURCE OUT
#
# As wine.sh, which runs it: PACKAGES holds the MSI and the zip, FACTS is
# this build's e2e_facts, SOURCE the source tree; OUT gets a screenshot of
# every failure. Exits non-zero on a failure, 77 when a tool is missing.
set -u

. "$(dirname "$0")/../e2e/lib.sh"
. "$(dirname "$0")/lib.sh"
clean_env "$@"
packages=$(realpath "$1") facts=$(realpath "$3") src=$(realpath "$4") out=$5

need_tools "wine wine64 xvfb xdotool msitools wixl unzip" \
    wine wineserver winepath Xvfb xdotool import convert wixl msibuild msiinfo unzip timeout iconv
msi=$(echo "$packages"/tochkograf-*-x64.msi)
zip=$(echo "$packages"/tochkograf-*-windows-x64.zip)
[[ -f $msi && -f $zip ]] || { echo "FAIL: no MSI or zip in $packages"; exit 1; }
mkdir -p "$out" || exit 2
rm -f "$out"/msi-fail-*.png

make_work msi
start_x 1024x768 || exit 1
wine_prefix || exit 1

pf="$WINEPREFIX/drive_c/Program Files/Tochkograf"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Точкограф"
user_menu="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Точкограф"
arp='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# reg_text KEY: the key's values as reg export writes them, in UTF-8 (the
# console would show Cyrillic as question marks).
reg_text() {
    rm -f "$work/key.reg"
    wine reg export "$1" "$(winepath -w "$work/key.reg")" /y >/dev/null 2>&1 &&
        iconv -f UTF-16 -t UTF-8 "$work/key.reg" | tr -d '\r'
}
product_code() { msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }
# msi_install MSI [OPTION...]: msiexec /i, silently; its exit code.
msi_install() { timeout 120 wine msiexec /i "$(winepath -w "$1")" /qn "${@:2}"; }

# --- Installing ---------------------------------------------------------------
subject=MSI
code=$(product_code "$msi")
version=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductVersion\t//p')

# A new prefix says Windows 7, which Qt 6 no longer runs on.
msi_install "$msi"
check "refuses Windows 7 (exit code $?)" test $? -ne 0
check "installs nothing on Windows 7" test ! -e "$pf"

wine winecfg /v win10
# As the NSIS installer registers itself.
nsis_key="$arp\\Tochkograf"
wine reg add "$nsis_key" /v UninstallString /d '"C:\Program Files\Tochkograf\uninstall.exe"' /f >/dev/null 2>&1
msi_install "$msi"
check "refuses while the NSIS installer's installation is there (exit code $?)" test $? -ne 0
check "and installs nothing" test ! -e "$pf"
wine reg delete "$nsis_key" /f >/dev/null 2>&1

msi_install "$msi"
check "installs silently (exit code $?)" test $? -eq 0
unzip -Z1 "$zip" | grep -v '/$' | sed 's|^Tochkograf/||' | sort >"$work/zip.list"
files_in "$pf" >"$work/installed.list"
check "installs the zip's $(wc -l <"$work/zip.list") files into Program Files" \
    cmp -s "$work/zip.list" "$work/installed.list"

{
    "$facts" --list | awk '{print $2}'
    printf '%s\n' Точкограф 'Конструктор рисунков' Класс 'Руководство учителя' 'Листы для печати'
} | sed 's/$/.lnk/' | sort >"$work/menu.expected"
(cd "$menu" 2>/dev/null && ls) | sort >"$work/menu.list"
check "the Start menu of all users holds every program, the guide and the worksheets" \
    cmp -s "$work/menu.expected" "$work/menu.list"
check "and the installing user's holds none" test ! -e "$user_menu"
# lnk_has LINK TEXT: the shortcut's target or arguments hold TEXT (a .lnk
# keeps them in UTF-16, ASCII once its zero bytes go).
lnk_has() { { tr -d '\0' <"$menu/$1.lnk"; } 2>/dev/null | grep -qaF -- "$2"; }
check "«Класс» opens the class view" lnk_has Класс '--gui-errors class'

check "\"Open with\" lists Точкограф for .toml" \
    reg_has 'HKLM\Software\Classes\.toml\OpenWithProgids' Tochkograf.Sheet
check "under a file type with its name" \
    grep -qxF '@="Лист Точкографа"' <(reg_text 'HKLM\Software\Classes\Tochkograf.Sheet')
check "that opens a sheet with tochkograf.exe" \
    grep -qxF '@="\"C:\\Program Files\\Tochkograf\\tochkograf.exe\" \"%1\""' \
    <(reg_text 'HKLM\Software\Classes\Tochkograf.Sheet\shell\open\command')
check "and takes no default for .toml" not reg_default 'HKLM\Software\Classes\.toml'

reg_text "$arp\\$code" >"$work/arp.txt"
check "Add/Remove Programs lists it by its name" grep -qxF '"DisplayName"="Точкограф"' "$work/arp.txt"
check "with its publisher" grep -qxF '"Publisher"="The Tochkograf developers"' "$work/arp.txt"
check "its version ($version)" grep -qxF "\"DisplayVersion\"=\"$version\"" "$work/arp.txt"
check "the folder installed into" \
    grep -qxF '"InstallLocation"="C:\\Program Files\\Tochkograf\\"' "$work/arp.txt"
# Windows takes the entry's icon from the package (Wine shows none); an
# export writes the icons into Icon/ beside it.
arp_icon=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ARPPRODUCTICON\t//p')
check "and its icon ($arp_icon), which the package holds" \
    grep -qxF "${arp_icon:-none}" <(cd "$work" && msiinfo export "$msi" Icon | tr -d '\r' | cut -f1)

# --- A program from its shortcut ---------------------------------------------
subject="Краб from the MSI's Start menu"
spawn app_pid wine start /unix "$menu/Краб.lnk" >"$work/krab.log" 2>&1
wid=$(wait_window 60 '^Краб$')
shots=$out/msi-fail
[[ -n $wid ]] || snap
check "shows its window" test -n "$wid"
shots=
# Краб and every process of this prefix end; Wine's RPC service would
# otherwise stall the next msiexec for 10 s.
wineserver -k
stop app_pid
until_true 10 test -z "$(xdotool search --onlyvisible --name '^Краб$' 2>/dev/null)"

# --- Upgrading --------------------------------------------------------------
subject="MSI upgrade"
# The same files as a version one higher in its last part.
newer_version=${version%.*}.$((${version##*.} + 1))
mkdir "$work/unzipped" && unzip -q "$zip" -d "$work/unzipped"
newer=$work/tochkograf-$newer_version-x64.msi
"$src/packaging/windows/msi/build-msi.sh" "$src" "$work/unzipped/Tochkograf" "$newer_version" "$newer" \
    >"$work/newer.log" 2>&1 || cat "$work/newer.log"
newer_code=$(product_code "$newer")
check "a newer version has a product code of its own" test -n "$newer_code" -a "$newer_code" != "$code"
msi_install "$newer"
check "installs over the older one (exit code $?)" test $? -eq 0
check "which it removes from Add/Remove Programs" not reg_has "$arp\\$code"
check "to list itself there" reg_has "$arp\\$newer_code" DisplayName
files_in "$pf" >"$work/upgraded.list"
check "with every file in place" cmp -s "$work/zip.list" "$work/upgraded.list"
msi_install "$msi"
check "the older one then refuses (exit code $?)" test $? -ne 0
check "and changes nothing" reg_has "$arp\\$newer_code" DisplayName

# --- Uninstalling ------------------------------------------------------------
subject="MSI uninstall"
timeout 120 wine msiexec /x "$(winepath -w "$newer")" /qn
check "uninstalls silently (exit code $?)" test $? -eq 0
check "removes every file and the folder" test ! -e "$pf"
check "and the Start menu's folder" test ! -e "$menu"
check "and \"Open with\"" not reg_has 'HKLM\Software\Classes\.toml\OpenWithProgids' Tochkograf.Sheet
check "and .toml, which it made" not reg_has 'HKLM\Software\Classes\.toml'
check "and its file type" not reg_has 'HKLM\Software\Classes\Tochkograf.Sheet'
check "and the application's key" not reg_has 'HKLM\Software\Classes\Applications\tochkograf.exe'
check "and its own key" not reg_has 'HKLM\Software\Tochkograf'
check "and its Add/Remove Programs entry" not reg_has "$arp\\$newer_code"

# Wine's processes end before the X server does, so that none complains.
wineserver -k 2>/dev/null
finish_checks msi
