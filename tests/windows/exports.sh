#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: exports.sh OBJDUMP DLL EXPORTS
# The DLL's export table holds exactly the names of EXPORTS (one a line,
# '#' comments), and each NAME beside a _NAME at _NAME's address: one
# routine, as diag's vwarnx is _vwarnx's. (A user's DLL exports its own
# names alone.)
set -eu
export LC_ALL=C
objdump=$1 dll=$2 exports=$3

table=$("$objdump" -p "$dll")
# The export address table's RVAs by ordinal index, then the names with
# theirs: "NAME RVA", sorted by name.
found=$(printf '%s\n' "$table" | awk '
    /^Export Address Table -- Ordinal Base/ { rvas = 1; next }
    rvas && /Export RVA/ { gsub(/[][]/, " "); rva[$1] = $(NF - 2); next }
    rvas && /^$/ { rvas = 0 }
    /^\[Ordinal\/Name Pointer\] Table/ { names = 1; next }
    names && /^\t\[/ { gsub(/[][]/, " "); print $2, rva[$1]; next }
    names && /^$/ { names = 0 }' | sort)
want=$(sed -e '/^#/d' -e '/^[[:space:]]*$/d' "$exports" | sort)

failed=
if [ "$(printf '%s\n' "$found" | cut -d' ' -f1)" != "$want" ]; then
    failed="its exports differ from $exports"
fi
at() { printf '%s\n' "$found" | awk -v name="$1" '$1 == name { print $2 }'; }
# Each NAME beside a _NAME is _NAME's weak alias: one routine.
for name in $want; do
    printf '%s\n' "$want" | grep -qxF "_$name" || continue
    if [ -z "$(at "_$name")" ] || [ "$(at "$name")" != "$(at "_$name")" ]; then
        failed="${failed:+$failed; }$name is not at _$name's address"
    fi
done
if [ -n "$failed" ]; then
    echo "exports.sh: $dll: $failed" >&2
    echo "exported (name, RVA):" >&2
    printf '%s\n' "$found" >&2
    echo "expected names:" >&2
    printf '%s\n' "$want" >&2
    exit 1
fi
