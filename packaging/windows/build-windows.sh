#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the suite for 64-bit Windows and packs it three times: an installer,
# an MSI for Group Policy and a portable zip of the same files, all signed
# when the environment names a certificate (sign.sh).
#   packaging/windows/build-windows.sh HOST_BUILD OUT [JOBS]
# HOST_BUILD is a build for this machine, whose icon, worksheet and guide
# tools the Windows build runs; Qt for Windows comes from build-qt.sh's cache
# (${XDG_CACHE_HOME:-~/.cache}/tochkograf). OUT gets the build tree (suite/),
# the files as installed (Tochkograf/) and the packages (packages/).
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
here=$src/packaging/windows
host=$1 out=$2 jobs=${3:-8}
mkdir -p "$out"
out=$(cd "$out" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tochkograf
mingw=x86_64-w64-mingw32
timing() { printf '%-34s %4d s\n' "$1" "$2" | tee -a "$out/times.txt"; }
: >"$out/times.txt"

t=$SECONDS
qt=$("$here/build-qt.sh" "$cache" "$jobs" | tail -n 1)
timing "Qt for Windows ($(basename "$qt"))" $((SECONDS - t))

t=$SECONDS
cmake -S "$src" -B "$host" -G Ninja >/dev/null
cmake --build "$host" --parallel "$jobs" --target ex_icon tochkograf guide_tool >"$out/host.log" 2>&1 ||
    { tail -n 30 "$out/host.log"; exit 1; }
timing "the host's tools" $((SECONDS - t))

t=$SECONDS
# RelWithDebInfo as on Linux (-O2: the same code and warnings); the debug
# information goes with the stripping below.
cmake -S "$src" -B "$out/suite" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -Dtomlplusplus_DIR="$here/tomlplusplus" -DEX_HOST_TOOLS="$(cd "$host" && pwd)/host-tools.cmake" \
    -DBUILD_TESTING=OFF -DEX_DATA_FROM_BIN=. >"$out/suite.log" 2>&1 ||
    { tail -n 30 "$out/suite.log"; exit 1; }
cmake --build "$out/suite" --parallel "$jobs" >>"$out/suite.log" 2>&1 || { grep -A5 FAILED "$out/suite.log" | head -n 60; exit 1; }
timing "the suite for Windows" $((SECONDS - t))

t=$SECONDS
# The folder as installed: the programs by their Latin names, the DLLs they
# import, Qt's plugins and Russian texts, the guide and the worksheets.
stage=$out/Tochkograf
rm -rf "$stage"
mkdir -p "$stage"/{platforms,styles,translations,guide,worksheets,icons}
bin=$out/suite/bin
# tochkograf.com is tochkograf.exe's console twin, for commands typed in a
# console (apps/CMakeLists.txt).
cp "$bin/tochkograf.exe" "$bin/tochkograf.com" "$bin/maker.exe" "$stage/"
# EX_PROGRAMS in CMakeLists.txt: alias and name, the first two words a line.
programs=$(sed -n '/^set(EX_PROGRAMS/,/^)/{//!p}' "$src/CMakeLists.txt" | awk '{print $1, $2}')
while read -r alias name; do
    cp "$bin/$name.exe" "$stage/$alias.exe"
done <<<"$programs"
# The commands that write files run Qt offscreen, as on Linux.
cp "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/platforms/qoffscreen.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp /usr/share/qt6/translations/qtbase_ru.qm "$stage/translations/"
# Qt looks for its plugins and translations from the programs' folder.
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$stage/qt.conf"
# Every DLL imported by a program, a plugin or another such DLL that Qt or
# MinGW provides; the system's own are Windows's.
dll_dirs=("$qt/bin" "/usr/lib/gcc/$mingw/12-posix" "/usr/$mingw/lib")
pending=("$stage"/*.exe "$stage"/*.com "$stage"/platforms/*.dll "$stage"/styles/*.dll)
while ((${#pending[@]})); do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    for dll in $("$mingw-objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
        [ -e "$stage/$dll" ] && continue
        for dir in "${dll_dirs[@]}"; do
            if [ -f "$dir/$dll" ]; then
                cp "$dir/$dll" "$stage/"
                pending+=("$stage/$dll")
                break
            fi
        done
    done
done
find "$stage" \( -name '*.exe' -o -name '*.com' \) -exec "$mingw-strip" --strip-all {} +
find "$stage" -name '*.dll' -exec "$mingw-strip" --strip-unneeded {} +
guide=$out/suite/docs/guide
cp "$guide"/guide.pdf "$guide"/guide.en.pdf "$guide"/guide.html "$guide"/guide.en.html "$stage/guide/"
cp -r "$guide/img" "$stage/guide/"
cp "$out"/suite/worksheets/*.pdf "$stage/worksheets/"
cp "$src/LICENSES/GPL-3.0-or-later.txt" "$stage/licence.txt"
# The faces the sheets are drawn in, which Windows lacks (the programs add
# those in fonts/ beside them), with their licence.
mkdir -p "$stage/fonts"
cp /usr/share/fonts/truetype/liberation2/Liberation{Sans,Serif}-*.ttf "$stage/fonts/"
cp /usr/share/doc/fonts-liberation2/copyright "$stage/fonts/copyright.txt"
# Signed before they are packed, with a certificate: the programs and any
# DLL built here, not Qt's or MinGW's.
ours=("$stage"/*.exe)
for dll in "$stage"/*.dll; do
    [[ ! -e $bin/${dll##*/} ]] || ours+=("$dll")
done
"$here/sign.sh" "${ours[@]}"
# The shortcuts' icons, from the drawn ones.
icons=$out/suite/tools/icons/hicolor
for name in $(awk '{print $1}' <<<"$programs") tochkograf maker; do
    convert "$icons"/{16x16,24x24,32x32,48x48,256x256}/apps/ru.tochkograf.$name.png "$stage/icons/$name.ico"
done
timing "the files as installed" $((SECONDS - t))

version=$(sed -n 's/^project(Tochkograf VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
packages=$out/packages
rm -rf "$packages"
mkdir -p "$packages"

t=$SECONDS
(cd "$out" && zip -q -r -X "$packages/tochkograf-$version-windows-x64.zip" Tochkograf)
timing "the zip" $((SECONDS - t))

t=$SECONDS
# The installer's lists: each file installed and removed by name, so that
# the uninstaller removes what it installed and nothing else; then, apart,
# the folders, deepest first, if they are empty.
nsh=$out/installer
mkdir -p "$nsh"
{
    (cd "$stage" && find . -mindepth 1 -type d | sort) | while read -r dir; do
        printf 'CreateDirectory "$INSTDIR\\%s"\n' "${dir#./}" | tr / '\\'
    done
    (cd "$stage" && find . -type f | sort) | while read -r file; do
        win=$(tr / '\\' <<<"${file#./}")
        printf 'File "/oname=%s" "%s"\n' "$win" "$stage/${file#./}"
    done
} >"$nsh/install.nsh"
(cd "$stage" && find . -type f | sort) | while read -r file; do
    printf 'Delete "$INSTDIR\\%s"\n' "$(tr / '\\' <<<"${file#./}")"
done >"$nsh/uninstall.nsh"
(cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    printf 'RMDir "$INSTDIR\\%s"\n' "$(tr / '\\' <<<"${dir#./}")"
done >"$nsh/uninstall-folders.nsh"
# A shortcut each in the Start menu's folder: the programs by their names.
while read -r alias name; do
    printf '!insertmacro ${PROGRAM} "%s" "%s"\n' "$alias" "$name"
done <<<"$programs" >"$nsh/programs.nsh"
# The uninstaller that makensis writes is signed as it goes in.
sign_uninstaller=()
[[ -z ${TOCHKOGRAF_SIGN_PFX:-} ]] || sign_uninstaller=("-X!uninstfinalize '\"$here/sign.sh\" \"%1\"'")
makensis -V2 -INPUTCHARSET UTF8 "${sign_uninstaller[@]}" \
    -DVERSION="$version" -DINCLUDES="$nsh" -DLICENCE="$stage/licence.txt" \
    -DOUTFILE="$packages/tochkograf-$version-setup.exe" "$here/installer.nsi" >"$out/nsis.log" 2>&1 ||
    { cat "$out/nsis.log"; exit 1; }
"$here/sign.sh" "$packages/tochkograf-$version-setup.exe"
timing "the installer" $((SECONDS - t))

t=$SECONDS
msi=$packages/tochkograf-$version-x64.msi
"$here/msi/build-msi.sh" "$src" "$stage" "$version" "$msi" >"$out/msi.log" 2>&1 || { cat "$out/msi.log"; exit 1; }
"$here/sign.sh" "$msi"
timing "the MSI" $((SECONDS - t))
ls -l "$packages"
