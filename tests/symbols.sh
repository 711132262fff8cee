#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: symbols.sh NM LIBRARY archive|shared|aliases EXPORTS [NAME...]
# _vwarnx must be global (T) and vwarnx weak (W) at the same value. The
# library defines no global name but those of EXPORTS (diag/exports.txt,
# one name a line): the archive's objects define exactly those, so a
# program can have a function of any other name, and the shared library
# exports exactly those, besides the NAMEs that the C library's start-up
# objects may make it export (musl's _init and _fini). aliases checks an
# archive's two names alone: an instrumented build's objects define the
# sanitizers' names too.
set -eu
nm=$1 lib=$2 kind=$3 exports=$4
shift 4
also="$*"

fail() { printf 'symbols.sh: %s: %s\n' "$lib" "$1" >&2; printf '%s\n' "$syms" >&2; exit 1; }

case $kind in
archive | aliases) syms=$("$nm" --defined-only --extern-only "$lib") ;;
shared) syms=$("$nm" -D --defined-only "$lib") ;;
*) echo "symbols.sh: kind must be archive, shared or aliases, not '$kind'" >&2; exit 2 ;;
esac
expected=$(sed -e '/^#/d' -e '/^$/d' "$exports" | LC_ALL=C sort | tr '\n' ' ')
[ -n "$expected" ] || { echo "symbols.sh: $exports names no export" >&2; exit 2; }

field() { printf '%s\n' "$syms" | awk -v name="$1" -v f="$2" 'NF == 3 && $3 == name { print $f }'; }

[ "$(field _vwarnx 2)" = T ] || fail "_vwarnx is not a global definition (T)"
[ "$(field vwarnx 2)" = W ] || fail "vwarnx is not a weak definition (W)"
[ "$(field _vwarnx 1)" = "$(field vwarnx 1)" ] || fail "_vwarnx and vwarnx are at different addresses"
[ "$kind" != aliases ] || exit 0

# The names defined, once each; in a shared library less the NAMEs.
# In an archive, less the names no program can write, the toolchain's own
# (i386's hidden __x86.get_pc_thunk.bx, once per program, DW.ref.*): only
# a C or C++ identifier can clash with a program's.
[ "$kind" = shared ] || also=
defined=$(printf '%s\n' "$syms" | awk -v also=" $also " -v kind="$kind" '
    NF == 3 && index(also, " " $3 " ") == 0 && (kind == "shared" || $3 ~ /^[A-Za-z_][A-Za-z0-9_]*$/) { print $3 }' |
    LC_ALL=C sort -u | tr '\n' ' ')
if [ "$defined" != "$expected" ]; then
    case $kind in
    archive) what="the archive's objects define" ;;
    shared) what="exports" ;;
    esac
    fail "$what '$defined', not exactly the names of $exports: '$expected'${also:+ (besides $also)}"
fi
