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
status=0
count=0
files=$(find "$root" -path '*/CMakeFiles' -prune -o -type f \
    \( -perm -u+x -o -name '*.o' -o -name '*.a' -o -name '*.so*' \) -print | LC_ALL=C sort)
for file in $files; do
    case $(od -An -c -N4 "$file" | tr -d ' ') in
    177ELF) ;;
    *) case $file in *.a) ;; *) continue ;; esac ;;
    esac
    count=$((count + 1))
    if [ -n "$interpreter" ]; then
        loader=$("$readelf" -l "$file" 2>/dev/null |
            sed -n 's/.*\[Requesting program interpreter: \(.*\)\]/\1/p')
        if [ -n "$loader" ] && [ "$loader" != "$interpreter" ]; then
            echo "platform.sh: $file is loaded by $loader, not $interpreter" >&2
            status=1
        fi
    fi
    case $checked in
    OFF | FALSE | NO | 0 | off | false | no)
        chk=$("$nm" -u "$file" 2>/dev/null | awk '$NF ~ /^__.*_chk$/ { print $NF }' | sort -u | tr '\n' ' ')
        if [ -n "$chk" ]; then
            echo "platform.sh: $file references glibc's checked functions: $chk" >&2
            status=1
        fi ;;
    esac
done
if [ "$count" -eq 0 ]; then
    echo "platform.sh: no ELF file under $root" >&2
    exit 1
fi
echo "platform.sh: $count ELF files checked under $root"
exit $status
