#!/bin/bash
# The package holds the nine programs with their aliases, their menu entries,
# icons and metainfo, installs under /usr, and depends on the Qt 6 runtime
# and the fonts the sheets are drawn in.
#   deb_contents.sh OUT SUITE_ID alias=Name...
. "$(dirname "$0")/lib.sh"
need dpkg-deb
deb=$(the_deb "$1") || exit $?
id=$2
shift 2

listing=$(dpkg-deb -c "$deb") || exit 1
# "-rwxr-xr-x root/root ... ./usr/bin/Краб" and "lrwxrwxrwx ... ./usr/bin/krab -> Краб"
has() { grep -qE "^$1 root/root .* \./usr/$2\$" <<<"$listing" || fail "the package lacks $2"; }
for program; do
    alias=${program%%=*} name=${program#*=} app=$id.$alias
    has '-rwxr-xr-x' "bin/$name"
    has 'lrwxrwxrwx' "bin/$alias -> $name"
    has '-rw-r--r--' "share/applications/$app.desktop"
    has '-rw-r--r--' "share/metainfo/$app.metainfo.xml"
    for size in 48 128 256; do
        has '-rw-r--r--' "share/icons/hicolor/${size}x$size/apps/$app.png"
    done
done
grep -vE ' \./usr/' <<<"$listing" | grep -v ' \./$' && fail "files outside /usr"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dep in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2; do
    [[ ", $depends," == *", $dep "* || ", $depends," == *", $dep,"* ]] || fail "no dependency on $dep"
done
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"
finish
