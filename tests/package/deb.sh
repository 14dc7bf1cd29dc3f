#!/bin/bash
# Builds the suite's .deb from the build tree into OUT, as `cpack -G DEB`.
#   deb.sh BUILD OUT
. "$(dirname "$0")/lib.sh"
build=$1 out=$2
# No package from an earlier run may stand in for this one.
rm -rf "$out"
need cpack dpkg-shlibdeps file
mkdir -p "$out"
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" || exit 1
the_deb "$out" >/dev/null
finish
