#!/bin/bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` put under the prefix for the guide: both languages
# as PDF and HTML with their images, /share/doc/PACKAGE/guide a relative link
# to them, and the menu entry that opens the PDF through the package's own
# command.
#   installed.sh PREFIX GUIDE_DIR PACKAGE SUITE_ID
prefix=$1 dir=$2 package=$3 id=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

guide=$prefix/$dir
for f in guide.pdf guide.html guide.en.pdf guide.en.html img/krab-start.png img/icon-krab.png; do
    [ -s "$guide/$f" ] || fail "$guide/$f is not installed"
done
link=$prefix/share/doc/$package/guide
target=$(readlink "$link") || fail "$link is not a link"
[[ $target == /* ]] && fail "$link points at the absolute $target"
[ "$(realpath "$link")" = "$(realpath "$guide")" ] || fail "$link does not lead to $guide"

entry=$prefix/share/applications/$id.guide.desktop
for line in "Exec=tochkograf --gui-errors guide" "Name[ru]=Руководство учителя" "Name=Teachers' guide"; do
    grep -qxF "$line" "$entry" 2>/dev/null || fail "$entry lacks $line"
done
[ $failures = 0 ] && echo "guide installed as expected"
exit $((failures > 0))
