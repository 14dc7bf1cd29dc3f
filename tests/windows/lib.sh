# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Wine tests share, sourced after tests/e2e/lib.sh and make_work.

# wine_prefix: a Wine prefix of the test's own in $work/prefix, made now and
# ended with the test. Wine's prompts to install Mono and Gecko stay away,
# and so do its copies of the Start menu for the Linux desktop.
wine_prefix() {
    export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
    on_exit 'wineserver -k 2>/dev/null'
    timeout 120 wine wineboot -i >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; return 1; }
}

not() { ! "$@"; }
# files_in DIR: the files under DIR, relative to it, sorted.
files_in() { (cd "$1" && find . -type f | sed 's|^\./||' | sort); }
# reg_has KEY [VALUE]: the key, or its value of that name, is there.
reg_has() { wine reg query "$1" ${2:+/v "$2"} >/dev/null 2>&1; }
# reg_default KEY: the key has a default value that is set.
reg_default() { wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | grep -q 'REG_SZ *[^ (]'; }
