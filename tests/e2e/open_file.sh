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

. "$(dirname "$0")/lib.sh"
clean_env "$@"
bin=$1 src=$2 entry=$3 mime=$4

need_tools "xvfb xdotool libglib2.0-bin shared-mime-info desktop-file-utils" \
    Xvfb xdotool timeout gio update-mime-database update-desktop-database

make_work e2e-open
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# A desktop of its own: the MIME type and the menu entry installed for this
# user only, tochkograf on the PATH. The desktop starts the program, not this
# script: the tochkograf on the PATH notes its PID, by which it is ended.
mkdir -p "$work/data/mime/packages" "$work/data/applications" "$work/bin"
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=/usr/share XDG_CONFIG_DIRS=/etc/xdg
cp "$mime" "$work/data/mime/packages/tochkograf.xml"
cp "$entry" "$work/data/applications/"
printf '#!/bin/bash\necho $$ >>"%s/started"\nexec -a tochkograf "%s/tochkograf" "$@"\n' \
    "$work" "$bin" >"$work/bin/tochkograf"
chmod +x "$work/bin/tochkograf"
export PATH=$work/bin:$PATH
update-mime-database "$work/data/mime" >/dev/null 2>&1
update-desktop-database "$work/data/applications" 2>/dev/null

# Ends every tochkograf the desktop started.
end_started() {
    local pid
    [[ -s $work/started ]] || return 0
    while read -r pid; do
        track "$pid"
        end_pid "$pid"
    done <"$work/started"
    : >"$work/started"
}
on_exit end_started

start_x 1280x1024 || exit 1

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
end_started
for _ in $(seq 50); do
    [[ -z $(xdotool search --name '^Собака$' 2>/dev/null) ]] && break
    sleep 0.1
done

# A broken file: one message, exit 2 and no window, and no box is left waiting
# when the program was not started for the desktop.
printf 'format = 1\nprogram = 5\n' >"$work/broken.tochkograf.toml"
timeout 10 tochkograf "$work/broken.tochkograf.toml" 2>"$work/err"
code=$?
: >"$work/started"   # it has ended: timeout waited for it
[[ $code -eq 2 ]] || fail "a broken file exited $code, not 2"
grep -q 'broken.tochkograf.toml:2: program:' "$work/err" || fail "no message naming the file, line and field: $(cat "$work/err")"
sleep 0.3
[[ -z $(xdotool search --name 'Собака|Tochkograf' 2>/dev/null) ]] || fail "a window was left open"

[[ $failed -eq 0 ]] && echo "PASS: a double-clicked sheet file opens its exercise"
exit $failed
