#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, the same
# version as the host's Qt (its moc, rcc and uic do the host's part), with only
# what the suite uses. The result goes to
# CACHE/qt-windows-VERSION-KEY and is reused while it is there.
#   packaging/windows/build-qt.sh CACHE [JOBS]
# Prints the Qt prefix on standard output, and what it does on standard error.
set -euo pipefail
cache=$1 jobs=${2:-8}
here=$(cd "$(dirname "$0")" && pwd)
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
version=${version%+b[0-9]*}   # a binary-only rebuild has its source's version
# Qt's options, only what the suite uses: Core, Gui, Widgets, Print Support
# and Concurrent. Host libraries must not leak in through pkg-config: Qt
# takes its bundled zlib, libpng, PCRE2, FreeType and HarfBuzz instead.
# Debian drops the bundled Wintab, hence no tablet events; Direct2D stays, as
# Print Support needs it to link.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_pkg_config=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=ON
    -DFEATURE_xml=OFF -DFEATURE_testlib=OFF -DFEATURE_printsupport=ON
)
# The cache is keyed by the version and the options: other options, another Qt.
key=$(printf '%s\n' "${options[@]}" | sha256sum | cut -c1-8)
prefix=$cache/qt-windows-$version-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
mkdir -p "$cache"
work=$(mktemp -d "$cache/qt-build.XXXXXX")
log=$work/qt.log
keep=0   # a failed build keeps its tree and log
cleanup() { [ $keep = 1 ] || rm -rf "$work"; }
trap cleanup EXIT

# The source: apt-get source needs deb-src lines, the same suites and keys as
# the machine's own. apt reads them, and keeps its lists and downloads, in the
# build folder alone, so that the machine's configuration stays as it was.
echo "Qt $version for Windows: fetching Debian's source" >&2
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
apt=$work/apt
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
{
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\n' "$codename" "$codename"
    printf 'Components: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n'
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian-security\nSuites: %s-security\n' "$codename"
    printf 'Components: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
} >"$apt/sources.list.d/qt-source.sources"
apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources.list.d"
             -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache")
# As root apt downloads as the user _apt, who may not enter the build folder.
[ "$(id -u)" -ne 0 ] || apt_options+=(-o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" update -q >"$log" 2>&1 &&
    (cd "$work" && apt-get "${apt_options[@]}" source -q --download-only "qt6-base=$version") >>"$log" 2>&1 ||
    { tail -n 20 "$log" >&2; echo "Could not fetch qt6-base $version's source" >&2; exit 1; }
(cd "$work" && dpkg-source -x --no-check qt6-base_*.dsc src) >>"$log" 2>&1 ||
    { tail -n 20 "$log" >&2; exit 1; }

echo "Qt $version for Windows: building with $jobs jobs (about 10 minutes at 6; log in $log while it runs)" >&2
start=$SECONDS
PKG_CONFIG_LIBDIR=/nonexistent PKG_CONFIG_PATH= \
cmake -S "$work/src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${options[@]}" \
    >>"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "Qt's configure failed; its log: $log" >&2; keep=1; exit 1; }
cmake --build "$work/build" --parallel "$jobs" >>"$log" 2>&1 ||
    { tail -n 40 "$log" >&2; echo "Qt's build failed; its log: $log" >&2; keep=1; exit 1; }
# The install names mkspecs that Debian's source leaves out (haiku-g++,
# win32-icc, ...): empty ones do, as CMake users need none of them.
grep -o '"[^"]*/src/mkspecs/[^"]*"' "$work/build/cmake_install.cmake" | tr -d '"' | sort -u |
    while read -r dir; do [ -e "$dir" ] || mkdir -p "$dir"; done
rm -rf "$prefix"
cmake --install "$work/build" >>"$log" 2>&1 || { tail -n 20 "$log" >&2; exit 1; }
echo "Qt $version for Windows: built in $((SECONDS - start)) s" >&2
# Only a whole install counts: an interrupted one is built again.
touch "$prefix/.complete"
echo "$prefix"
