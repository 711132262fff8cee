#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: symbols.sh NM LIBRARY archive|shared [NAME...]
# _vwarnx must be global (T) and vwarnx weak (W) at the same value; a shared
# library must export nothing but the library's own names, besides the
# NAMEs that the C library's start-up objects may make it export (musl's
# _init and _fini).
set -eu
nm=$1 lib=$2 kind=$3
shift 3

fail() { printf 'symbols.sh: %s: %s\n' "$lib" "$1" >&2; printf '%s\n' "$syms" >&2; exit 1; }

case $kind in
archive) syms=$("$nm" --defined-only "$lib") ;;
shared) syms=$("$nm" -D --defined-only "$lib") ;;
*) echo "symbols.sh: kind must be archive or shared, not '$kind'" >&2; exit 2 ;;
esac

field() { printf '%s\n' "$syms" | awk -v name="$1" -v f="$2" 'NF == 3 && $3 == name { print $f }'; }

[ "$(field _vwarnx 2)" = T ] || fail "_vwarnx is not a global definition (T)"
[ "$(field vwarnx 2)" = W ] || fail "vwarnx is not a weak definition (W)"
[ "$(field _vwarnx 1)" = "$(field vwarnx 1)" ] || fail "_vwarnx and vwarnx are at different addresses"

if [ "$kind" = shared ]; then
    exported=$(printf '%s\n' "$syms" | awk -v startup=" $* " 'NF == 3 && index(startup, " " $3 " ") == 0 { print $3 }' |
        LC_ALL=C sort | tr '\n' ' ')
    [ "$exported" = "_getprogname _vwarnx vwarnx " ] || fail "exports '$exported'${1:+ besides $*}"
fi
