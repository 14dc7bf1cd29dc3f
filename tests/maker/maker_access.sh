#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The maker as a screen reader hears it: under Xvfb, on a private session
# bus whose accessibility bus starts by itself, keys pressed in the window
# with xdotool, and the plane read through AT-SPI (read_plane.py): its name,
# the cursor's point and what lies there after an arrow key, and the
# announcement of what Space, Return and Delete did.
#
#   maker_access.sh BIN_DIR        exit 77 when a tool is missing
set -u
. "$(dirname "$0")/../e2e/lib.sh"
clean_env "$@"
need_tools "dbus xvfb xdotool" dbus-run-session Xvfb xdotool
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (packages python3-pyatspi at-spi2-core)"
# The session bus of this test alone, ended with it.
[[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || exec dbus-run-session -- bash "$0" "$@"
bin=$1 here=$(dirname "$0")
make_work maker-access
export XDG_DATA_HOME=$work/home/data
start_x 1280x900 || exit 1
subject=maker-access

# Qt offers its tree only where a screen reader asked, or where told to.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
LANGUAGE=ru spawn maker_pid "$bin/maker" 2>"$work/maker.log"
wid=$(wait_window 20 'Конструктор рисунков$')
[[ -n $wid ]] || { echo "FAIL maker-access: no window"; cat "$work/maker.log"; exit 1; }
xdotool windowfocus --sync "$wid"
heard=$(timeout 60 /usr/bin/python3 "$here/read_plane.py" Right Right Up space space Return Delete Delete 2>"$work/reader.log")
check "the reader heard every key" test $? = 0
echo "$heard"
# said KEY-INDEX FIELD TEXT: what the reader heard after that key.
said() {
    local got
    got=$(awk -v n="$1" -v f="$2: " '!/^(name|description|announcement):/ {k++} k == n && index($0, f) == 1 {print substr($0, length(f) + 1)}' <<<"$heard")
    [[ $got == "$3" ]] || { echo "    heard \"$got\""; return 1; }
}
check "the plane is named for what it is" grep -qx 'name: Координатная плоскость' <<<"$heard"
check "an arrow key: the cursor's point" said 1 description 'Курсор в (1; 0): здесь ничего не нарисовано.'
check "Up: the cursor's point" said 3 description 'Курсор в (2; 1): здесь ничего не нарисовано.'
check "Space: the point added is announced" said 4 announcement 'Точка (2; 1) добавлена в линию 1.'
check "Space: the cursor's point lies on the line" said 4 description 'Курсор в (2; 1): точка линии 1; здесь кончается начатая линия.'
check "Space again: nothing added, said so" said 5 announcement 'В точке (2; 1) ничего не добавлено.'
check "Return: the line ended is announced" said 6 announcement 'Линия 1 закончена.'
check "Delete: the point removed is announced" said 7 announcement 'Точка (2; 1) удалена.'
check "Delete again: nothing to remove, said so" said 8 announcement 'В (2; 1) нет точки, удалять нечего.'
[[ -s $work/reader.log ]] && cat "$work/reader.log"
finish_checks maker-access
