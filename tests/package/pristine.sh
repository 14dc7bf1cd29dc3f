#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package on a pristine (minbase) root of the Debian release it was built
# for (its version's +deb12u1 or +deb13u1; without one, this machine's): apt
# installs it with what it depends on from that release's own archive alone,
# ldd finds every library its programs need there, every program starts from
# its command and shows its window on this machine's X server, and apt-get
# purge leaves none of the files that dpkg -L listed. Needs root (chroot,
# mounts) and Debian's mirror.
# The base root is made once by mmdebstrap and kept in FRESH_DEBIAN_CACHE
# (~/.cache/fresh-debian), as ../shared/tools/fresh-debian keeps it.
#   pristine.sh OUT WORK alias=Name...
. "$(dirname "$0")/lib.sh"
[ "$(id -u)" = 0 ] || skip "needs root"
need mmdebstrap Xvfb xdotool
deb=$(the_deb "$1") || exit $?
work=$2
shift 2
package=$(dpkg-deb -f "$deb" Package)
# The releases known, by number.
declare -A suite=([12]=bookworm [13]=trixie)
release=$(dpkg-deb -f "$deb" Version | sed -n 's/.*+deb\([0-9][0-9]*\)u[0-9]*$/\1/p')
[ -n "$release" ] || release=$(. /etc/os-release && echo "${VERSION_ID:-}")
codename=${suite[$release]:-}
[ -n "$codename" ] || skip "no pristine root known for Debian '$release'"
echo "Debian $release ($codename), package $(dpkg-deb -f "$deb" Version)"
cache=${FRESH_DEBIAN_CACHE:-$HOME/.cache/fresh-debian}
base=$cache/$codename-minbase.tar
if [ ! -s "$base" ]; then
    mkdir -p "$cache"
    # mmdebstrap writes a tarball when the name ends in .tar.
    mmdebstrap --variant=minbase --quiet "$codename" "$cache/new-$codename.tar" &&
        mv "$cache/new-$codename.tar" "$base" || skip "could not make a Debian $release root (no mirror?)"
fi

root=$work/root
app=
mounts=(proc sys dev tmp/.X11-unix)
# On exit, once the programs and the X server have ended; and first, for
# what a run before may have left.
unmount_root() {
    local m
    for m in "${mounts[@]}"; do mountpoint -q "$root/$m" && umount -l "$root/$m"; done
    rm -rf --one-file-system "$work"
}
on_exit unmount_root
unmount_root
mkdir -p "$root" && tar -C "$root" -xf "$base" || exit 1
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/tmp/.X11-unix"
mount -t proc proc "$root/proc" && mount --rbind /sys "$root/sys" && mount --rbind /dev "$root/dev" &&
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" || exit 1
in_root=(chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8)
in_root() { "${in_root[@]}" "$@"; }

cp "$deb" "$root/tmp/$package.deb"
in_root apt-get update -q >"$work/apt.log" 2>&1 &&
    in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "/tmp/$package.deb" >>"$work/apt.log" 2>&1 ||
    { grep -i -A3 -e "^dpkg: error" -e "^E: " "$work/apt.log" | head -n 20; tail -n 20 "$work/apt.log"; fail "apt could not install the package"; finish; }
in_root dpkg -L "$package" >"$work/files" || exit 1
# What apt could take it from: the release's own archive and nothing else.
in_root apt-get indextargets --format '$(CODENAME)' | sort -u >"$work/suites"
[ -s "$work/suites" ] || fail "apt lists no archive in the root"
grep -qvE "^$codename(-updates|-security)?\$" "$work/suites" && fail "the root has other suites: $(xargs <"$work/suites")"
while read -r path; do
    [[ $path == /usr/bin/* ]] || continue
    missing=$(in_root ldd "$path" 2>&1 | grep 'not found')
    [ -z "$missing" ] || fail "$path needs libraries that Debian $release does not give: $missing"
done <"$work/files"

start_x 1280x1024 || exit 1
display=$DISPLAY
for program; do
    alias=${program%%=*} name=${program#*=}
    # chroot and env hand on their process: $! is the program's.
    spawn app "${in_root[@]}" DISPLAY="$display" XDG_RUNTIME_DIR=/tmp QT_QPA_PLATFORM=xcb "/usr/bin/$alias" \
        2>"$work/$alias.log"
    wid=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --pid "$app" 2>/dev/null | head -1)
    title=$([ -n "$wid" ] && DISPLAY=$display xdotool getwindowname "$wid")
    [ "$title" = "$name" ] || { cat "$work/$alias.log"; fail "$alias showed no window titled $name ($title)"; }
    stop app
done

in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "$package" >>"$work/apt.log" 2>&1 ||
    fail "apt-get purge failed"
in_root dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qvx not-installed &&
    fail "dpkg still knows $package after the purge"
left=0
while read -r path; do
    # Directories such as /usr/bin are shared; what the package brought is not.
    [ -e "$root$path" ] && [ ! -d "$root$path" ] && { echo "left behind: $path"; left=1; }
done <"$work/files"
[ $left = 0 ] || fail "files left behind after apt-get purge"
[ "$(grep -c "^/usr/bin/" "$work/files")" -ge $# ] || fail "dpkg -L listed fewer commands than programs"
finish
