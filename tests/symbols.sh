#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: symbols.sh READELF LIBRARY archive|shared|aliases EXPORTS [NAME...]
# _vwarnx must be a global function and vwarnx a weak one, each defined
# once, at the same value in the same section. The kinds are read as the
# ELF symbol table gives them (type, binding, section), never as nm's
# letters, which tell an ABI's way of calling rather than the kind: on
# ppc64's ELFv1 a function's symbol names its descriptor in .opd, which nm
# shows as data (D). The library defines no global name but those of
# EXPORTS (diag/exports.txt, one name a line): the archive's objects
# define exactly those, so a program can have a function of any other
# name, and the shared library exports exactly those, besides the NAMEs
# that the C library's start-up objects may make it export (musl's _init
# and _fini) and the linker's own absolute symbols, which name no code or
# data of the library (hppa's _GLOBAL_OFFSET_TABLE_). aliases checks an
# archive's two names alone: an instrumented build's objects define the
# sanitizers' names too.
set -eu
readelf=$1 lib=$2 kind=$3 exports=$4
shift 4
also="$*"

fail() { printf 'symbols.sh: %s: %s\n' "$lib" "$1" >&2; printf '%s\n' "$syms" >&2; exit 1; }

# An archive built for link-time optimisation holds members of the
# compiler's own code (clang's bitcode, gcc's slim objects), whose names
# only the binutils' plugin reads: readelf passes over those members, and
# the nm beside it gives the names the archive defines.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
case $kind in
archive | aliases)
    table=$("$readelf" -sW "$lib" 2>"$errors") ||
        if grep -qv 'This is a LLVM bitcode file' "$errors"; then
            cat "$errors" >&2
            exit 2
        fi
    ;;
shared) table=$("$readelf" --dyn-syms -W "$lib") ;;
*) echo "symbols.sh: kind must be archive, shared or aliases, not '$kind'" >&2; exit 2 ;;
esac
expected=$(sed -e '/^#/d' -e '/^$/d' "$exports" | LC_ALL=C sort | tr '\n' ' ')
[ -n "$expected" ] || { echo "symbols.sh: $exports names no export" >&2; exit 2; }

# The defined names that other objects see, one a line: the archive member
# ("-" in a shared library), name, type, binding, section and value. A
# dynamic symbol's version (name@@VERSION) is not part of its name, nor
# is what the ABI adds after the visibility in brackets (alpha's
# "[STD GPLOAD]") a field.
syms=$(printf '%s\n' "$table" | awk '
    /^File: / { member = $2; next }
    { sub(/ \[[^]]*\] /, " ") }
    $1 ~ /^[0-9]+:$/ && NF >= 8 && $7 != "UND" && ($5 == "GLOBAL" || $5 == "WEAK" || $5 == "UNIQUE") {
        name = $8; sub(/@.*/, "", name)
        print (member == "" ? "-" : member), name, $4, $5, $7, $3 }')

# where NAME: its type and binding, then where it stands (member, section,
# value), on one line for each definition of it.
where() { printf '%s\n' "$syms" | awk -v name="$1" '$2 == name { print $3, $4 "\t" $1, $5, $6 }'; }
definition=$(where _vwarnx) alias=$(where vwarnx)
once() { [ -n "$1" ] && [ "$(printf '%s\n' "$1" | wc -l)" -eq 1 ]; }
once "$definition" || fail "_vwarnx is not defined exactly once"
once "$alias" || fail "vwarnx is not defined exactly once"
tab=$(printf '\t')
[ "${definition%%"$tab"*}" = "FUNC GLOBAL" ] || fail "_vwarnx is not a global function (FUNC GLOBAL)"
[ "${alias%%"$tab"*}" = "FUNC WEAK" ] || fail "vwarnx is not a weak function (FUNC WEAK)"
[ "${definition#*"$tab"}" = "${alias#*"$tab"}" ] || fail "_vwarnx and vwarnx are at different places"
[ "$kind" != aliases ] || exit 0

# The names defined, once each; in a shared library less the NAMEs and the
# linker's absolute symbols. In an archive, less the names no program can
# write, the toolchain's own (i386's hidden __x86.get_pc_thunk.bx, once
# per program, DW.ref.*): only a C or C++ identifier can clash with a
# program's.
[ "$kind" = shared ] || also=
if [ "$kind" = shared ]; then
    names=$(printf '%s\n' "$syms" | awk '$5 != "ABS" { print $2 }')
else
    names=$("${readelf%readelf}nm" -g --defined-only -P "$lib" | awk '!/:$/ { print $1 }')
fi
defined=$(printf '%s\n' "$names" | awk -v also=" $also " -v kind="$kind" '
    index(also, " " $1 " ") == 0 && (kind == "shared" || $1 ~ /^[A-Za-z_][A-Za-z0-9_]*$/) { print $1 }' |
    LC_ALL=C sort -u | tr '\n' ' ')
if [ "$defined" != "$expected" ]; then
    case $kind in
    archive) what="the archive's objects define" ;;
    shared) what="exports" ;;
    esac
    fail "$what '$defined', not exactly the names of $exports: '$expected'${also:+ (besides $also)}"
fi
