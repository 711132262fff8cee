#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: imports.sh OBJDUMP DLL MODULE...
# The DLL imports from exactly the MODULEs (the C runtime and the system's
# own), so nothing else need be on a program's path: no MinGW runtime DLL.
set -eu
objdump=$1 dll=$2
shift 2
export LC_ALL=C
found=$("$objdump" -p "$dll" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort)
want=$(printf '%s\n' "$@" | sort)
if [ "$found" != "$want" ]; then
    echo "imports.sh: $dll imports from other modules than expected" >&2
    echo "imports from:" >&2
    printf '%s\n' "$found" >&2
    echo "expected:" >&2
    printf '%s\n' "$want" >&2
    exit 1
fi
