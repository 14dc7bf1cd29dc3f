#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every tracked C++ file (*.cpp, *.h, *.cpp.in) is as
# .clang-format lays it out, naming each one that is not; exit code 1 then.
#   tests/format.sh [SOURCE_DIR]
#   tests/format.sh --tool     prints the clang-format 14 that formats
#                              (the pre-commit hook's), or fails
# The tree is laid out by clang-format 14 (Debian 12's), and only 14 checks
# it exactly. Other versions break lines and space some constructs otherwise
# (Debian 13's clang-format 19 would change 12 of the files); with one of
# those the check says so and compares what does not depend on the version:
# each file's text less its spaces and line breaks, so that a missing
# namespace comment or a stray character still fails.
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
format=$(tool 2>/dev/null || command -v clang-format) || { echo "No clang-format (Debian's clang-format)" >&2; exit 1; }
version=$("$format" --version | sed -n 's/.*version \([0-9][0-9]*\)\..*/\1/p')
exact=$([ "$version" = 14 ] && echo 1 || echo 0)
[ "$exact" = 1 ] || echo "clang-format $version is not the tree's 14: checking all but spaces and line breaks." >&2

# Whether one file is in format; a generated main.cpp.in is read as the .cpp
# it becomes.
in_format() {
    local laid
    laid=$("$format" --style=file --assume-filename="${1%.in}" <"$1"; echo .) || return 1
    if [ "$exact" = 1 ]; then cmp -s <(printf %s "${laid%.}") "$1"
    else cmp -s <(printf %s "${laid%.}" | tr -d ' \t\n') <(tr -d ' \t\n' <"$1")
    fi
}
# One clang-format per file, four at a time.
export format exact
export -f in_format
bad=$(git ls-files -z -- '*.cpp' '*.h' '*.cpp.in' |
    xargs -0 -r -n 1 -P 4 bash -c 'in_format "$1" || echo "$1"' bash | sort)
if [ -n "$bad" ]; then
    echo "Out of format (fix with $format -i FILE; .githooks/pre-commit formats what you commit):" >&2
    sed 's/^/  /' <<<"$bad" >&2
    exit 1
fi
echo "Every C++ file is in format ($(git ls-files -- '*.cpp' '*.h' '*.cpp.in' | wc -l) files$([ "$exact" = 1 ] || echo ", all but the layout of clang-format 14"))."
