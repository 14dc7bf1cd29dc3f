#!/bin/bash
# SPDX-FileCopyrightText: The Tochkograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI of the staged files, with Debian's wixl:
#   packaging/windows/msi/build-msi.sh SOURCE STAGE VERSION OUT.msi
# SOURCE is the source tree (for the list of programs), STAGE the files as
# installed (build-windows.sh's Tochkograf/). Writes the lists that
# tochkograf.wxs includes, then the MSI.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$1 stage=$(cd "$2" && pwd) version=$3 msi=$4

# Never to change: every version's MSI carries it, and so a newer one
# replaces an older one.
upgrade_code=9181C152-310E-4484-A900-00EC4BC60912

# guid NAME: a GUID of its own for NAME, the same in every build, so that a
# file's component keeps its GUID from version to version, as Windows
# Installer's rules want.
guid() {
    local h
    h=$(printf '%s/%s' "$upgrade_code" "$1" | sha1sum)
    printf '%s-%s-5%s-%x%s-%s\n' "${h:0:8}" "${h:8:4}" "${h:13:3}" $(((0x${h:16:1} & 3) | 8)) "${h:17:3}" \
        "${h:20:12}" | tr a-f A-F
}
xml() { sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; s/"/\&quot;/g' <<<"$1"; }
# An identifier of the database for a path: letters, digits, _ and . only.
id() { tr -c 'A-Za-z0-9_.\n' _ <<<"$1"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# files.wxs: each file a component of its own, keyed by the file, in its
# folder (DIR_ and the path); the components in the group Files.
folder() {
    local dir=$1 indent=$2 entry rel
    for entry in "$stage${dir:+/$dir}"/*; do
        rel=${entry#"$stage"/}
        if [[ -d $entry ]]; then
            printf '%s<Directory Id="DIR_%s" Name="%s">\n' "$indent" "$(id "$rel")" "$(xml "${rel##*/}")"
            folder "$rel" "$indent  "
            printf '%s</Directory>\n' "$indent"
        else
            printf '%s<Component Id="C_%s" Guid="%s" Win64="yes">\n' "$indent" "$(id "$rel")" "$(guid "file:$rel")"
            printf '%s  <File Id="F_%s" Name="%s" Source="%s" KeyPath="yes"/>\n' "$indent" "$(id "$rel")" \
                "$(xml "${rel##*/}")" "$(xml "$rel")"
            printf '%s</Component>\n' "$indent"
        fi
    done
}
{
    echo '<?xml version="1.0" encoding="utf-8"?>'
    echo '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi"><Fragment>'
    echo '<DirectoryRef Id="INSTALLDIR">'
    folder "" "  "
    echo '</DirectoryRef>'
    echo '<ComponentGroup Id="Files">'
    (cd "$stage" && find . -type f | sort) | while read -r file; do
        printf '  <ComponentRef Id="C_%s"/>\n' "$(id "${file#./}")"
    done
    echo '</ComponentGroup>'
    echo '</Fragment></Wix>'
} >"$work/files.wxs"
# Two paths that differ only where id() puts _ would share an identifier.
dups=$(grep -o 'Component Id="[^"]*"' "$work/files.wxs" | sort | uniq -d)
[[ -z $dups ]] || { echo "build-msi.sh: two files with one identifier: $dups" >&2; exit 1; }

# The nine's shortcuts and icons: EX_PROGRAMS in CMakeLists.txt, alias and
# name the first two words a line.
programs=$(sed -n '/^set(EX_PROGRAMS/,/^)/{//!p}' "$src/CMakeLists.txt" | awk '{print $1, $2}')
{
    echo '<Include>'
    while read -r alias name; do
        printf '  <Shortcut Id="S_%s" Name="%s" Target="[INSTALLDIR]%s.exe" WorkingDirectory="INSTALLDIR" Icon="%s.ico"/>\n' \
            "$alias" "$(xml "$name")" "$alias" "$alias"
    done <<<"$programs"
    echo '</Include>'
} >"$work/programs.wxi"
{
    echo '<Include>'
    while read -r alias name; do
        printf '  <Icon Id="%s.ico" SourceFile="icons/%s.ico"/>\n' "$alias" "$alias"
    done <<<"$programs"
    echo '</Include>'
} >"$work/icons.wxi"

# Cyrillic names: wixl writes the database's strings in the code page of
# WINDOWS_LANGUAGE's language (1252 when unset, which has no Cyrillic: they
# come out empty, and msiexec crashes at the shortcuts), yet marks the
# database with none, for each Windows to read in its own; msibuild then
# marks it 1251, as Codepage in tochkograf.wxs marks the summary.
export WINDOWS_LANGUAGE=ru
printf '\r\n1251\t_ForceCodepage\r\n\r\n' >"$work/_ForceCodepage.idt"
# wixl takes files by paths relative to the folder it runs in.
msi=$(realpath "$msi")
trap 'rm -rf "$work" "$msi.part"' EXIT
cd "$stage"
# A product code of each version's own, the same in every build of it.
wixl -a x64 -I "$work" -o "$msi.part" \
    -D Version="$version" -D UpgradeCode="$upgrade_code" \
    -D ProductCode="$(guid "product:$version")" -D StartMenuGuid="$(guid start-menu)" \
    -D OpenWithGuid="$(guid open-with)" \
    "$here/tochkograf.wxs" "$work/files.wxs"
msibuild "$msi.part" -i "$work/_ForceCodepage.idt"
mv "$msi.part" "$msi"
