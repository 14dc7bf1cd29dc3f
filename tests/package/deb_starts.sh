#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Each program of the unpacked package, started by its command in a real X
# server, shows its window with the plane painted; the window carries the
# program's own 256-pixel icon from the package, and the window class that
# the program's menu entry names (so that the desktop pairs the two).
#   deb_starts.sh OUT WORK SUITE_ID alias=Name...
. "$(dirname "$0")/lib.sh"
clean_env "$@"
need dpkg-deb Xvfb xdotool xprop import convert
deb=$(the_deb "$1") || exit $?
work=$2 id=$3
shift 3

rm -rf "$work"
mkdir -p "$work/root" "$work/home"
mkdir -m 700 "$work/runtime"
dpkg-deb -x "$deb" "$work/root" || exit 1

start_x 1280x1024 || exit 1
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
app=

# The icon's pixels as _NET_WM_ICON spells them: width, height, then ARGB
# (straight alpha, opaque where the PNG has none). The header's last field
# is the colour space (ImageMagick 7's header has one field more than 6's).
png_as_wm_icon() {
    convert "$1" -depth 8 txt:- | awk -F'[(),]' '
        NR == 1 { n = split($0, h, /[ :,]+/); print h[5]; print h[6]; alpha = h[n] ~ /a$/; next }
        { printf "%.0f\n", (alpha ? $6 : 255) * 16777216 + $3 * 65536 + $4 * 256 + $5 }'
}

for program; do
    alias=${program%%=*} name=${program#*=} app_id=$id.$alias
    spawn app "$work/root/usr/bin/$alias" 2>"$work/$alias.log"
    wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" 2>/dev/null | head -1)
    if [ -z "$wid" ]; then
        cat "$work/$alias.log"
        fail "$name showed no window"
    else
        # The plane is a large white box; wait for the first paint.
        white=0
        for _ in $(seq 50); do
            import -window "$wid" "$work/$alias.png" 2>/dev/null &&
                white=$(convert "$work/$alias.png" -fill black +opaque white -format '%[fx:int(mean*w*h)]' info:)
            [ "${white:-0}" -gt 10000 ] && break
            sleep 0.1
        done
        [ "${white:-0}" -gt 10000 ] || fail "$name's window shows no plane ($white white pixels)"

        entry=$work/root/usr/share/applications/$app_id.desktop
        want=$(sed -n 's/^StartupWMClass=//p' "$entry")
        class=$(xprop -id "$wid" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
        [ -n "$want" ] && [ "$class" = "$want" ] ||
            fail "$name's window class is '$class', its menu entry's StartupWMClass '$want'"

        icon=$work/root/usr/share/icons/hicolor/256x256/apps/$app_id.png
        # xprop counts the items of a 32-bit property as 8-byte longs.
        xprop -len $((8 * (2 + 256 * 256))) -id "$wid" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //; s/, /\n/g' >"$work/$alias.wm"
        png_as_wm_icon "$icon" >"$work/$alias.icon"
        pixels=$(wc -l <"$work/$alias.icon")
        [ "$pixels" = $((2 + 256 * 256)) ] || fail "cannot read $icon"
        head -n "$pixels" "$work/$alias.wm" | cmp -s - "$work/$alias.icon" ||
            fail "$name's window icon is not $icon (starts $(head -c 40 "$work/$alias.wm" | tr '\n' ' '))"
    fi
    stop app
done
finish
