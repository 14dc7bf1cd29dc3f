#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A sheet file opened as a file manager opens it on a double click: through
# its MIME type and the menu entry of tochkograf, in a real X server. The
# exercise window of the file appears; a broken file opens none.
#
#   open_file.sh BIN_DIR SOURCE_DIR MENU_ENTRY MIME_XML
#
# Exits non-zero on a failure, 77 when a needed tool is missing.
set -u

if [[ -z ${E2E_CLEAN_ENV:-} ]]; then
    exec env -i E2E_CLEAN_ENV=1 PATH=/usr/bin:/bin:/usr/local/bin LANG=C.UTF-8 bash "$0" "$@"
fi
bin=$1 src=$2 entry=$3 mime=$4

for tool in Xvfb xdotool timeout gio update-mime-database update-desktop-database; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (packages xvfb xdotool libglib2.0-bin shared-mime-info desktop-file-utils)"
        exit 77
    fi
done

work=$(mktemp -d /tmp/e2e-open.XXXXXX) || exit 2
xvfb_pid=
cleanup() {
    pkill -f "$work/" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# A desktop of its own: the MIME type and the menu entry installed for this
# user only, tochkograf on the PATH.
mkdir -m 700 "$work/runtime"
mkdir -p "$work/home" "$work/data/mime/packages" "$work/data/applications" "$work/bin"
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/data
export XDG_DATA_DIRS=/usr/share XDG_CONFIG_DIRS=/etc/xdg QT_QPA_PLATFORM=xcb
cp "$mime" "$work/data/mime/packages/tochkograf.xml"
cp "$entry" "$work/data/applications/"
ln -s "$bin/tochkograf" "$work/bin/tochkograf"
export PATH=$work/bin:$PATH
update-mime-database "$work/data/mime" >/dev/null 2>&1
update-desktop-database "$work/data/applications" 2>/dev/null

Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ $(wc -l < "$work/display") -ge 1 ]] && break
    sleep 0.1
done
export DISPLAY=":$(head -1 "$work/display")"

cp "$src/sheets/sobaka.tochkograf.toml" "$work/Моя собака.tochkograf.toml"
type=$(gio info -a standard::content-type "$work/Моя собака.tochkograf.toml" | sed -n 's/.*content-type: //p')
[[ $type == application/x-tochkograf-sheet ]] || fail "a sheet file is of type '$type'"

# The double click: the desktop's default handler of the file.
gio open "$work/Моя собака.tochkograf.toml" 2>"$work/gio.log" || fail "gio open failed: $(cat "$work/gio.log")"
window=
for _ in $(seq 100); do
    window=$(xdotool search --name '^Собака$' 2>/dev/null | head -1)
    [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || fail "no exercise window opened for the sheet file"
pkill -f 'Моя собака' 2>/dev/null
for _ in $(seq 50); do
    [[ -z $(xdotool search --name '^Собака$' 2>/dev/null) ]] && break
    sleep 0.1
done

# A broken file: one message, exit 2 and no window, and no box is left waiting
# when the program was not started for the desktop.
printf 'format = 1\nprogram = 5\n' >"$work/broken.tochkograf.toml"
timeout 10 tochkograf "$work/broken.tochkograf.toml" 2>"$work/err"
code=$?
[[ $code -eq 2 ]] || fail "a broken file exited $code, not 2"
grep -q 'broken.tochkograf.toml:2: program:' "$work/err" || fail "no message naming the file, line and field: $(cat "$work/err")"
sleep 0.3
[[ -z $(xdotool search --name 'Собака|Tochkograf' 2>/dev/null) ]] || fail "a window was left open"

[[ $failed -eq 0 ]] && echo "PASS: a double-clicked sheet file opens its exercise"
exit $failed
