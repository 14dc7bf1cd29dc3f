#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# An exercise as a screen reader reads it: Краб, played with the keyboard,
# on a private Xvfb and a private D-Bus session with its accessibility bus;
# atspi_read.py reads the window's accessible tree and events.
#
#   atspi.sh BIN_DIR FACTS_PROGRAM [ALIAS]
set -u

if [[ $# -lt 2 ]]; then
    echo "usage: $0 BIN_DIR FACTS_PROGRAM [ALIAS]" >&2
    exit 2
fi

. "$(dirname "$0")/lib.sh"
clean_env "$@"

bin=$1
facts=$2
alias=${3:-krab}
here=$(cd "$(dirname "$0")" && pwd)

need_tools "xvfb xdotool dbus at-spi2-core" Xvfb xdotool dbus-run-session timeout
[[ -x /usr/libexec/at-spi-bus-launcher ]] || skip "the accessibility bus is not installed (package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (package python3-pyatspi)"

# The D-Bus session first, so that everything below shares it.
if [[ -z ${ATSPI_IN_SESSION:-} ]]; then
    ATSPI_IN_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

make_work atspi
start_x 1152x800 || exit 1
mkdir -p "$HOME/.config/tochkograf"
printf '[access]\nkeyboard = true\n' >"$HOME/.config/tochkograf/tochkograf.conf"

caption='' program='' keys=() equation=''
eval "$("$facts" "$alias")"
eval "$("$facts" --keys "$alias")"
program=$("$facts" --list | awk -v a="$alias" '$1 == a { print $2 }')

# The keys from the origin to the first target: those after the steps'
# Page Downs, up to the first Return.
to_target=()
for k in "${keys[@]}"; do
    [[ $k == Next ]] && continue
    [[ $k == Return ]] && break
    to_target+=("$k")
done

# Qt speaks AT-SPI only where it is asked to, or where a screen reader runs.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 spawn app_pid "$bin/$program" >"$work/app.log" 2>&1
wid=$(wait_window 15 "^$(re_escape "$caption")\$")
if [[ -z $wid ]]; then
    echo "FAIL: no window named \"$caption\""
    cat "$work/app.log"
    exit 1
fi
timeout 120 /usr/bin/python3 "$here/atspi_read.py" "$caption" "$wid" "$equation" "$("$facts" --announcements)" \
    "${to_target[@]}"
status=$?
stop app_pid
exit $status
