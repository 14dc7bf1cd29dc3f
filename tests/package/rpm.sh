#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The RPM, packed by cpack from the Debian package's own build, holds the same
# files as the .deb (Debian's copyright and changelog are the .deb's own, the
# licence's text the RPM's), and rpmlint finds no error in it.
#   rpm.sh OUT PACKAGING   (PACKAGING holds rpmlintrc and rpmlint.toml)
. "$(dirname "$0")/lib.sh"
need rpmlint rpm dpkg-deb
deb=$(the_deb "$1") || exit $?
out=$1 packaging=$2
rpms=("$out"/*.rpm)
[ -f "${rpms[0]}" ] || skip "no RPM in $out (rpmbuild was missing when the packages were built)"
[ "${#rpms[@]}" = 1 ] || { fail "several RPMs: ${rpms[*]}"; finish; }
rpm=${rpms[0]}

lint=$(rpmlint -c "$packaging/rpmlint.toml" -r "$packaging/rpmlintrc" "$rpm" 2>&1)
echo "$lint"
grep -qE ': E: ' <<<"$lint" && fail "rpmlint reports errors"
grep -qE '^ *[0-9]+ packages and [0-9]+ specfiles checked; 0 errors' <<<"$lint" || fail "rpmlint did not finish its check"

package=$(dpkg-deb -f "$deb" Package)
doc=/usr/share/doc/$package
# Debian compresses what it puts in the documentation folder.
deb_files "$deb" | grep -vxE "$doc/(copyright|changelog\.gz)" | sed "s|^\($doc/.*\)\.gz$|\1|" |
    sort >"$out/deb.files"
# Directories are listed by rpm too: keep the files only.
rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm" | grep -v '^d' | cut -d' ' -f2 |
    grep -vxE "$doc/GPL-3\.0-or-later\.txt" | sort >"$out/rpm.files"
diff -u "$out/deb.files" "$out/rpm.files" || fail "the RPM and the .deb hold different files"
rpm -qp --qf '%{LICENSE}\n' "$rpm" | grep -qx 'GPL-3.0-or-later' || fail "the RPM's licence is not GPL-3.0-or-later"
rpm -qlp "$rpm" | grep -qx "$doc/GPL-3.0-or-later.txt" || fail "the RPM lacks the licence's text"
finish
