#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: hidden.sh NM LIBRARY EXPORTS
# LIBRARY links libdiag.a with -Wl,--exclude-libs,libdiag.a: it holds each
# of the archive's names, EXPORTS (diag/exports.txt, one name a line), and
# exports none of them.
set -eu
nm=$1 lib=$2 exports=$3
names=$(sed -e '/^#/d' -e '/^$/d' "$exports")
[ -n "$names" ] || { echo "hidden.sh: $exports names no export" >&2; exit 2; }
held=$("$nm" --defined-only "$lib")
exported=$("$nm" -D --defined-only "$lib")
has() { printf '%s\n' "$1" | awk -v name="$2" 'NF == 3 && $3 == name { found = 1 } END { exit !found }'; }
status=0
for name in $names; do
    has "$held" "$name" || { echo "hidden.sh: $lib does not hold $name" >&2; status=1; }
    if has "$exported" "$name"; then
        echo "hidden.sh: $lib exports $name" >&2
        status=1
    fi
done
exit $status
