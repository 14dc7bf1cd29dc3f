#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package holds the nine programs under their Latin aliases, each with its
# manual pages, menu entry, icons and metainfo; every command in /usr/bin is
# ASCII and has a manual page; it installs under /usr, files in Education, and
# depends on the Qt 6 runtime and the fonts the sheets are drawn in.
#   deb_contents.sh OUT SUITE_ID alias=Name...
. "$(dirname "$0")/lib.sh"
need dpkg-deb
deb=$(the_deb "$1") || exit $?
id=$2
shift 2

listing=$(dpkg-deb -c "$deb") || exit 1
# "-rwxr-xr-x root/root ... ./usr/bin/krab"
has() { grep -qE "^$1 root/root .* \./usr/$2\$" <<<"$listing" || fail "the package lacks $2"; }
for program; do
    alias=${program%%=*} name=${program#*=} app=$id.$alias
    has '-rwxr-xr-x' "bin/$alias"
    has '-rw-r--r--' "share/applications/$app.desktop"
    has '-rw-r--r--' "share/metainfo/$app.metainfo.xml"
    has '-rw-r--r--' "share/man/ru/man1/$alias.1.gz"
    for size in 48 128 256; do
        has '-rw-r--r--' "share/icons/hicolor/${size}x$size/apps/$app.png"
    done
done
has '-rw-r--r--' "share/doc/$(dpkg-deb -f "$deb" Package)/copyright"
while read -r cmd; do
    LC_ALL=C grep -q '^[a-z0-9][a-z0-9.+-]*$' <<<"$cmd" || fail "/usr/bin/$cmd is not a plain ASCII name"
    has '-rw-r--r--' "share/man/man1/$cmd.1.gz"
done < <(deb_files "$deb" | sed -n 's|^/usr/bin/||p')
grep -vE ' \./usr/' <<<"$listing" | grep -v ' \./$' && fail "files outside /usr"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dep in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2; do
    [[ ", $depends," == *", $dep "* || ", $depends," == *", $dep,"* ]] || fail "no dependency on $dep"
done
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "not in Section education"
finish
