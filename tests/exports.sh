#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: exports.sh SOURCE MAJOR
# The files that must name diag's exports name exactly those of
# diag/exports.txt: the Debian symbols file of the SONAME's MAJOR version,
# debian/libdiagMAJOR.symbols, and .clang-tidy's reserved names allowed
# (the exports that begin with an underscore).
set -eu
source=$1 major=$2
exports=$source/diag/exports.txt
symbols=$source/debian/libdiag$major.symbols
tidy=$source/.clang-tidy
status=0

words() { LC_ALL=C sort | tr '\n' ' '; }
# same WHAT EXPECTED FOUND
same() {
    [ "$2" = "$3" ] && return 0
    printf "exports.sh: %s names '%s', not those of %s: '%s'\n" "$1" "$3" "$exports" "$2" >&2
    status=1
}

expected=$(sed -e '/^#/d' -e '/^$/d' "$exports" | words)
[ -n "$expected" ] || { echo "exports.sh: $exports names no export" >&2; exit 1; }

if [ -f "$symbols" ]; then
    # The symbol lines, " NAME@VERSION MINVER", after the library's line.
    same "$symbols" "$expected" "$(sed -n 's/^ \([^@ ]*\)@[^ ]* .*/\1/p' "$symbols" | words)"
else
    echo "exports.sh: there is no $symbols, the symbols file of libdiag.so.$major" >&2
    status=1
fi

reserved=$(printf '%s' "$expected" | tr ' ' '\n' | sed -n '/^_/p' | words)
allowed=$(sed -n '/key: *bugprone-reserved-identifier.AllowedIdentifiers/{n;s/^ *value: *'"'"'\(.*\)'"'"' *$/\1/p;}' "$tidy" |
    tr ';' '\n' | sed '/^$/d' | words)
same "$tidy (bugprone-reserved-identifier.AllowedIdentifiers)" "$reserved" "$allowed"
exit $status
