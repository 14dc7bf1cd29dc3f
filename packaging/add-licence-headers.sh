#!/bin/sh
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every tracked file that has none the project's licence header, in
# the comment style of its kind; `reuse lint` then checks the whole tree.
# Files that cannot carry a header are covered by .reuse/dep5 instead.
#   packaging/add-licence-headers.sh
set -eu
cd "$(dirname "$0")/.."
git -c core.quotepath=off ls-files | while IFS= read -r f; do
    licence=GPL-3.0-or-later style=
    case $f in
        LICENSES/*|.reuse/*|debian/changelog|debian/copyright|debian/source/*|*.png|*.pdf|tests/golden/*|sheets/expected-findings.txt) continue ;;
        *.metainfo.xml.in) licence=FSFAP style=html ;;
        *.scd|*.scd.in) continue ;;  # scdoc: the title line first, then "; SPDX-..." lines by hand
        *.menu.in) style=html ;;
        *.in|*.supp|*rpmlintrc|*.desktop|debian/*|setup|.ci/*) style=python ;;
        *.ts) style=html ;;
    esac
    reuse annotate --skip-existing --exclude-year --copyright="The Tochkograf developers" \
        --license="$licence" ${style:+--style="$style"} "$f" >/dev/null
done
reuse lint
