#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: archive.sh NM OBJDUMP ARCHIVE EXPORTS
# libdiag.a on Windows: it defines each name of EXPORTS (one a line, '#'
# comments); vwarnx in a member of its own that defines nothing else and
# hands the call to _vwarnx; and no other global name a program might
# define, but the toolchain's own (beginning with '.') and the C runtime
# headers' inline functions, which the linker keeps one copy of (COMDAT).
# Names are read as C declares them: i386's objects decorate each C name
# with a leading underscore (__vwarnx for _vwarnx), x86-64's do not.
set -eu
nm=$1 objdump=$2 archive=$3 exports=$4
export LC_ALL=C

decoration=
if "$objdump" -f "$archive" | grep -q 'file format pe-i386$'; then
    decoration=_
fi
# undecorated: each line's last field, the name, without the decoration.
undecorated() {
    awk -v d="$decoration" '{ if (d != "" && index($NF, d) == 1) $NF = substr($NF, 2); print }'
}
defined=$("$nm" -A -g --defined-only "$archive" | awk '{ split($1, at, ":"); print at[2], $NF }' |
    undecorated)
comdat=$("$objdump" -h "$archive" | sed -n 's/.*(COMDAT \([^ ]*\) .*/\1/p' | undecorated | sort -u)
failed=
missing=$(sed -e '/^#/d' -e '/^[[:space:]]*$/d' "$exports" | awk -v defined="$defined" '
    BEGIN { n = split(defined, lines, "\n")
            for (i = 1; i <= n; i++) { split(lines[i], f, " "); have[f[2]] = 1 } }
    !($1 in have) { printf "%s%s", sep, $1; sep = " " }')
[ -z "$missing" ] || failed="it does not define $missing"
member=$(printf '%s\n' "$defined" | awk '$2 == "vwarnx" { print $1 }')
others=$(printf '%s\n' "$defined" | awk -v member="$member" '$1 == member && $2 != "vwarnx"')
[ -z "$others" ] || failed="${failed:+$failed; }vwarnx's member $member defines more: $others"
"$nm" -u "$archive" 2>/dev/null | undecorated | awk -v member="$member:" '
    $0 == member { in_member = 1; next } /:$/ { in_member = 0 }
    in_member && $NF == "_vwarnx" { found = 1 } END { exit !found }' ||
    failed="${failed:+$failed; }vwarnx's member ${member:-(none)} does not call _vwarnx"
allowed=$(printf '%s\n' "$comdat"; sed -e '/^#/d' "$exports")
extra=$(printf '%s\n' "$defined" | awk -v allowed="$allowed" '
    BEGIN { n = split(allowed, names, "\n"); for (i = 1; i <= n; i++) ok[names[i]] = 1 }
    $2 !~ /^[.]/ && !($2 in ok) { print $2 }' | sort -u)
[ -z "$extra" ] || failed="${failed:+$failed; }it defines other global names: $extra"
if [ -n "$failed" ]; then
    echo "archive.sh: $archive: $failed" >&2
    echo "its global definitions (member, name):" >&2
    printf '%s\n' "$defined" >&2
    exit 1
fi
