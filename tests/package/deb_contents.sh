#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package holds the nine programs under their Latin aliases, each with its
# manual pages, menu entry, icons and metainfo, the suite's icons and its menu
# folder; every command in /usr/bin is ASCII and has a manual page; it
# installs under /usr but for the merged menu in /etc, and depends on the
# Qt 6 runtime and the fonts the sheets are drawn in.
#   EX_ICON_SIZES="16 ..." deb_contents.sh OUT SUITE_ID SUITE_ICON... -- alias=Name...
. "$(dirname "$0")/lib.sh"
need dpkg-deb
deb=$(the_deb "$1") || exit $?
id=$2
shift 2
suite_icons=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do suite_icons+=("$1"); shift; done
shift
[ -n "${EX_ICON_SIZES:-}" ] || fail "EX_ICON_SIZES is not set"

listing=$(dpkg-deb -c "$deb") || exit 1
# "-rwxr-xr-x root/root ... ./usr/bin/krab"
has() { grep -qE "^$1 root/root .* \./usr/$2\$" <<<"$listing" || fail "the package lacks $2"; }
has_icon() {
    local size
    for size in $EX_ICON_SIZES; do
        has '-rw-r--r--' "share/icons/hicolor/${size}x$size/apps/$1.png"
    done
    has '-rw-r--r--' "share/icons/hicolor/scalable/apps/$1.svg"
}
for name in "${suite_icons[@]}"; do has_icon "$id.$name"; done
has '-rw-r--r--' "share/desktop-directories/$id.directory"
menu=/etc/xdg/menus/applications-merged/$id.menu
grep -qE "^-rw-r--r-- root/root .* \.$menu\$" <<<"$listing" || fail "the package lacks $menu"
conffiles=$(dpkg-deb -I "$deb" conffiles 2>/dev/null)
grep -qxF "$menu" <<<"$conffiles" || fail "$menu is no conffile (conffiles: $conffiles)"
for program; do
    alias=${program%%=*} name=${program#*=} app=$id.$alias
    has '-rwxr-xr-x' "bin/$alias"
    has '-rw-r--r--' "share/applications/$app.desktop"
    has '-rw-r--r--' "share/metainfo/$app.metainfo.xml"
    has '-rw-r--r--' "share/man/ru/man1/$alias.1.gz"
    has_icon "$app"
done
has '-rw-r--r--' "share/doc/$(dpkg-deb -f "$deb" Package)/copyright"
while read -r cmd; do
    LC_ALL=C grep -q '^[a-z0-9][a-z0-9.+-]*$' <<<"$cmd" || fail "/usr/bin/$cmd is not a plain ASCII name"
    has '-rw-r--r--' "share/man/man1/$cmd.1.gz"
done < <(deb_files "$deb" | sed -n 's|^/usr/bin/||p')
grep -vE ' \./usr/' <<<"$listing" | grep -vE " \./(|etc/|etc/xdg/|etc/xdg/menus/|etc/xdg/menus/applications-merged/|${menu#/})\$" &&
    fail "files outside /usr"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# Debian 13 names its Qt libraries with a t64 (its 64-bit time change).
for dep in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2; do
    named=", $dep(t64)?[ ,]"
    [[ ", $depends," =~ $named ]] || fail "no dependency on $dep"
done
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
[ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "not in Section education"
finish
