#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian, as Debian runs it on an upload, finds no error and no warning in
# the package. Its info and pedantic tags are printed, to be read.
#   lintian.sh OUT
. "$(dirname "$0")/lib.sh"
need lintian
deb=$(the_deb "$1") || exit $?
out=$(lintian --display-info --pedantic "$deb" 2>&1)
status=$?
grep -v 'running with root privileges' <<<"$out"
[ $status = 0 ] || fail "lintian exited with $status"
grep -qE '^[EW]: ' <<<"$out" && fail "lintian reports errors or warnings"
finish
