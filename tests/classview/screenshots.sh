#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The class view's screenshots under a private Xvfb, from the fixture's
# lesson: docs/class-view.png and docs/mistakes-map.png are made with
#   screenshots.sh build/tests/classview/class_screenshots docs
#   screenshots.sh TOOL OUT_DIR
set -u
. "$(dirname "$0")/../e2e/lib.sh"
clean_env "$@"
tool=$1 out=$2
need_tools "xvfb" Xvfb
mkdir -p "$out" || exit 2
make_work classview-screens
start_x 1280x720 || exit 1
LANG=ru_RU.UTF-8 LANGUAGE=ru QT_SCALE_FACTOR=1 "$tool" "$out" || { echo "FAIL: the screenshots were not made"; exit 1; }
for f in class-view.png mistakes-map.png; do
    [ -s "$out/$f" ] || { echo "FAIL: no $out/$f"; exit 1; }
done
echo "OK: $out/class-view.png, $out/mistakes-map.png"
