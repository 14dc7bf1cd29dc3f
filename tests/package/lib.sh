# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the package tests. Sourced; the programs come as alias=Name.
# Skipping, the processes a test starts and the X server come from the
# end-to-end tests' library; a failure here is one line on stderr.
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

need() { need_tools "" "$@"; }
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
finish() {
    [ "$failed" = 0 ] && echo "OK"
    exit "$failed"
}

# Width and height of a PNG, from its header.
png_size() {
    local b
    b=($(od -An -tu1 -j16 -N8 "$1"))
    [ "${#b[@]}" = 8 ] || return 1
    echo "$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))x$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))"
}

# The one .deb of the suite that the package test built (its debug symbols
# come in a -dbgsym package beside it).
the_deb() {
    local debs=() d
    for d in "$1"/*.deb; do [[ $d == *-dbgsym_* ]] || debs+=("$d"); done
    [ -f "${debs[0]}" ] || skip "no package in $1 (the package was not built)"
    [ "${#debs[@]}" = 1 ] || { echo "FAIL: several packages in $1" >&2; exit 1; }
    echo "${debs[0]}"
}

# The files of a package (no directories), one path a line from /usr on.
deb_files() { dpkg-deb -c "$1" | grep -v '^d' | sed -E 's|^.* \./([^ ]*)( -> .*)?$|/\1|'; }
