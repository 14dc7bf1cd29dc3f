#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The packaged programs carry Debian's hardening: position-independent, full
# RELRO (read-only after relocation, bound at start), stack protector; and
# they are stripped, their symbols in the -dbgsym package.
#   hardened.sh OUT WORK alias=Name...
. "$(dirname "$0")/lib.sh"
need dpkg-deb readelf
deb=$(the_deb "$1") || exit $?
work=$2
shift 2
rm -rf "$work"
mkdir -p "$work"
dpkg-deb -x "$deb" "$work" || exit 1

for program; do
    name=${program%%=*}
    elf=$work/usr/bin/$name
    readelf -hW "$elf" | grep -q 'Type: *DYN' || fail "$name is not position-independent"
    readelf -lW "$elf" | grep -q GNU_RELRO || fail "$name has no RELRO segment"
    readelf -dW "$elf" | grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' || fail "$name is not bound at start"
    readelf -sW --dyn-syms "$elf" | grep -q __stack_chk_fail || fail "$name has no stack protector"
    readelf -SW "$elf" | grep -qE ' \.(symtab|debug_info) ' && fail "$name is not stripped"
done
finish
