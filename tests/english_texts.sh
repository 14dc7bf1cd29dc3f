#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Under a locale that is not Russian the programs speak English: their
# --help and the messages of bad input hold no Cyrillic but the data they
# quote (the built-in pictures' names); under a Russian locale the same
# texts are Russian.
#   english_texts.sh TOCHKOGRAF MAKER NAME...
set -uo pipefail
tochkograf=$1 maker=$2
shift 2
names=("$@")
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
printf 'this is not a sheet\n' >"$work/bad.tochkograf.toml"
failed=0

# Each case: a name, then the command; its output (both streams) is judged.
cases=(
    "tochkograf --help|$tochkograf --help"
    "maker --help|$maker --help"
    "check of a bad file|$tochkograf check $work/bad.tochkograf.toml"
    "print of a bad file|$tochkograf print $work/bad.tochkograf.toml -o $work/out.pdf"
    "print of no such picture|$tochkograf print nosuchpicture -o $work/out.pdf"
    "print into no folder|$tochkograf print krab -o $work/none/out.pdf"
    "class's CSV into no folder|$tochkograf class $work --csv $work/none/out.csv"
    "class's report into no folder|$tochkograf class $work --report $work/none/out.pdf"
    "class with no folder set|env XDG_CONFIG_HOME=$work XDG_CONFIG_DIRS=$work $tochkograf class --csv $work/out.csv"
)

run() {   # LOCALE COMMAND...: the output, with the data it may quote taken out
    local locale=$1
    shift
    local out
    out=$(env LANG="$locale" LC_ALL="$locale" LANGUAGE= QT_QPA_PLATFORM=offscreen "$@" 2>&1 |
          grep -v '^QStandardPaths:')
    for n in "${names[@]}"; do out=${out//$n/}; done
    printf '%s' "$out"
}

for c in "${cases[@]}"; do
    what=${c%%|*} command=${c#*|}
    # shellcheck disable=SC2086 # the command's words
    english=$(run C $command)
    # shellcheck disable=SC2086
    russian=$(run ru_RU.UTF-8 $command)
    if [ -z "$english" ]; then
        echo "FAIL: $what says nothing"; failed=1
    elif grep -qP '[\x{0400}-\x{04FF}]' <<<"$english"; then
        echo "FAIL: $what under LANG=C is not English:"; grep -P '[\x{0400}-\x{04FF}]' <<<"$english" | sed 's/^/    /'
        failed=1
    fi
    if ! grep -qP '[\x{0400}-\x{04FF}]' <<<"$russian"; then
        echo "FAIL: $what under a Russian locale is not Russian:"; sed 's/^/    /' <<<"$russian"
        failed=1
    fi
done
[ "$failed" = 0 ] && echo "OK: English under LANG=C, Russian under ru_RU"
exit $failed
