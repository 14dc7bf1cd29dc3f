#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the record reader with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer and runs it from records in the format.
#   classview_fuzz.sh SOURCE_DIR WORK_DIR SECONDS
set -euo pipefail
src=$1 work=$2 seconds=$3
# Debian's default clang (14 on Debian 12, 19 on Debian 13) and its runtime.
cxx=$(command -v clang++ || true)
if [ -z "$cxx" ] || [ ! -e "$("$cxx" -print-resource-dir)/lib/linux/libclang_rt.fuzzer-x86_64.a" ]; then
    echo "clang and libclang-rt-dev are needed to fuzz" >&2
    exit 77
fi
rm -rf "$work/classview-files" && mkdir -p "$work/classview-corpus" "$work/classview-files"
cp "$src"/tests/fuzz/classview-seeds/*.jsonl "$work/classview-corpus/"
"$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$src" $(pkg-config --cflags Qt6Core) -fPIC \
    "$src/tests/fuzz/classview_fuzz.cpp" "$src/classview/statement.cpp" "$src/classview/reader.cpp" "$src/classview/plain_file.cpp" "$src/lesson/spool.cpp" "$src/classview/printable.cpp" \
    $(pkg-config --libs Qt6Core) -o "$work/classview_fuzz"
# A line is at most 16 KiB: inputs of 64 KiB hold a few, and lines past it.
TMPDIR="$work/classview-files" "$work/classview_fuzz" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -error_exitcode=1 \
    -artifact_prefix="$work/classview-" -print_final_stats=1 "$work/classview-corpus" 2>&1 | tail -25
