#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every tracked C++ file (*.cpp, *.h, *.cpp.in) is as
# .clang-format lays it out, naming each one that is not; exit code 1 then.
#   tests/format.sh [SOURCE_DIR]
#   tests/format.sh --tool     prints the clang-format it uses
# Only clang-format 14 (Debian 12's) counts: other versions lay the same
# code out differently.
set -euo pipefail

tool() {
    local t
    for t in clang-format-14 clang-format; do
        command -v "$t" >/dev/null || continue
        "$t" --version | grep -q 'version 14\.' && { command -v "$t"; return 0; }
    done
    echo "No clang-format 14 (Debian 12's clang-format-14 or clang-format)" >&2
    return 1
}

if [ "${1:-}" = --tool ]; then tool; exit; fi
cd "${1:-$(dirname "$0")/..}"
format=$(tool) || exit 1

# One clang-format per file, four at a time; a generated main.cpp.in is read
# as the .cpp it becomes.
export format
bad=$(git ls-files -z -- '*.cpp' '*.h' '*.cpp.in' |
    xargs -0 -r -n 1 -P 4 sh -c 'f=$1; "$format" --style=file --assume-filename="${f%.in}" <"$f" | cmp -s - "$f" ||
        echo "$f"' sh | sort)
if [ -n "$bad" ]; then
    echo "Out of format (fix with $format -i FILE; .githooks/pre-commit formats what you commit):" >&2
    sed 's/^/  /' <<<"$bad" >&2
    exit 1
fi
echo "Every C++ file is in format ($(git ls-files -- '*.cpp' '*.h' '*.cpp.in' | wc -l) files)."
