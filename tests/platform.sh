#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: platform.sh READELF NM INTERPRETER CHECKED ROOT
# Every ELF file under ROOT that the build or its tests made (CMake's own
# probes in CMakeFiles left aside): each program that names a loader names
# INTERPRETER (empty: not checked), and, when CHECKED is OFF (a C library
# without _FORTIFY_SOURCE's checked functions, as musl), no object, archive,
# library or program references a glibc __*_chk function.
set -eu
readelf=$1 nm=$2 interpreter=$3 checked=$4 root=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ELF files and archives, one a line (the names have no blanks).
find "$root" -path '*/CMakeFiles' -prune -o -type f \
    \( -perm -u+x -o -name '*.o' -o -name '*.a' -o -name '*.so*' \) -print | LC_ALL=C sort |
    while read -r file; do
        case $file in
        *.a) echo "$file" ;;
        *) [ "$(od -An -c -N4 "$file" | tr -d ' ')" != 177ELF ] || echo "$file" ;;
        esac
    done >"$work/files"
count=$(wc -l <"$work/files")
if [ "$count" -eq 0 ]; then
    echo "platform.sh: no ELF file under $root" >&2
    exit 1
fi

status=0
if [ -n "$interpreter" ]; then
    grep -v '[.][ao]$' "$work/files" | xargs "$readelf" -l -W 2>/dev/null |
        awk -v want="$interpreter" '
            /^File: / { file = $2 }
            /Requesting program interpreter: / {
                loader = $0
                sub(/.*interpreter: /, "", loader); sub(/\].*/, "", loader)
                if (loader != want) print file " is loaded by " loader ", not " want
            }' >"$work/loaders"
    if [ -s "$work/loaders" ]; then
        sed 's/^/platform.sh: /' "$work/loaders" >&2
        status=1
    fi
fi
case $checked in
OFF | FALSE | NO | 0 | off | false | no)
    xargs "$nm" -u -A <"$work/files" 2>/dev/null | awk '$NF ~ /^__.*_chk$/ { print $1, $NF }' |
        sort -u >"$work/checked"
    if [ -s "$work/checked" ]; then
        sed 's/^/platform.sh: references a glibc checked function: /' "$work/checked" >&2
        status=1
    fi ;;
esac
echo "platform.sh: $count ELF files checked under $root"
exit $status
