#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the sheet file reader with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, toml++ compiled in as headers so that the
# fuzzer sees the parser's branches, and runs it from the nine sheets.
# toml++'s internal assertions are compiled out, as in Debian's own build of
# the library (built with NDEBUG by GCC, which has no __builtin_assume): one of
# them fails on an input such as `a = [}]`, which the library then reports as
# a syntax error.
#   fuzz.sh SOURCE_DIR WORK_DIR SECONDS
set -euo pipefail
src=$1 work=$2 seconds=$3
# Debian's default clang (14 on Debian 12, 19 on Debian 13) and its runtime.
cxx=$(command -v clang++ || true)
if [ -z "$cxx" ] || [ ! -e "$("$cxx" -print-resource-dir)/lib/linux/libclang_rt.fuzzer-x86_64.a" ]; then
    echo "clang and libclang-rt-dev are needed to fuzz" >&2
    exit 77
fi
mkdir -p "$work/corpus"
cp "$src"/sheets/*.tochkograf.toml "$work/corpus/"
"$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -DTOML_HEADER_ONLY=1 -DTOML_SHARED_LIB=0 "-DTOML_ASSERT(expr)=static_assert(true)" -I"$src" $(pkg-config --cflags Qt6Core) -fPIC \
    "$src/tests/fuzz/sheetfile_fuzz.cpp" "$src/sheetfile/utf8_text.cpp" "$src/sheetfile/limits.cpp" "$src/sheetfile/read.cpp" \
    "$src/sheetfile/within_limits.cpp" "$src/sheetfile/write.cpp" \
    $(pkg-config --libs Qt6Core) -o "$work/sheetfile_fuzz"
# Sheets are small: inputs up to 64 KiB reach every limit but the file size.
# A crash fails the run (libFuzzer's own code for it, 77, would read as a skip).
"$work/sheetfile_fuzz" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -error_exitcode=1 -artifact_prefix="$work/" \
    -print_final_stats=1 "$work/corpus" 2>&1 | tail -25
