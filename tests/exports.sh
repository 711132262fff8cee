#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: exports.sh SOURCE MAJOR
# The source files that must name diag's exports name exactly those of
# diag/exports.txt: the Debian symbols file of the SONAME's MAJOR version,
# debian/libdiagMAJOR.symbols, and .clang-tidy's reserved names allowed
# (the exports that begin with an underscore). Each difference is told as
# the line to add to or remove from the file. (The DLL's module-definition
# file and the manual's links are made from the list in the build, and
# tests/manual.sh holds the manual and its installed links to it.)
set -eu
source=$1 major=$2
exports=$source/diag/exports.txt
symbols=$source/debian/libdiag$major.symbols
tidy=$source/.clang-tidy
key=bugprone-reserved-identifier.AllowedIdentifiers
status=0

fail() {
    printf 'exports.sh: %s\n' "$*" >&2
    status=1
}
lines() { LC_ALL=C sort -u; }
# only A B: the lines of A that B lacks.
only() { printf '%s\n' "$1" | LC_ALL=C grep -vxF -e "$2" -e '' || true; }

expected=$(sed -e '/^#/d' -e '/^$/d' "$exports" | lines)
[ -n "$expected" ] || { echo "exports.sh: $exports names no export" >&2; exit 1; }

# A name new to the list comes with a new minor version: the next one, or
# project()'s own when tools/release has just raised it.
version=$("$source/tools/version" "$source/CMakeLists.txt")
minor=${version#*.}
next=$major.$((${minor%%.*} + 1)).0

if [ -f "$symbols" ]; then
    # The symbol lines, " NAME@VERSION MINVER", after the library's line.
    named=$(sed -n 's/^ \([^@ ]*\)@[^ ]* .*/\1/p' "$symbols" | lines)
    for name in $(only "$expected" "$named"); do
        fail "$symbols lacks $name of $exports: add the line ' $name@Base $next~'," \
            "the release that first has it with a tilde: $next, the next minor one," \
            "or $version if tools/release has raised project()'s VERSION to it for this release"
    done
    for name in $(only "$named" "$expected"); do
        fail "$symbols names $name, which $exports does not: remove its line, or add $name to $exports"
    done
else
    fail "there is no $symbols, the symbols file of libdiag.so.$major"
fi

reserved=$(printf '%s\n' "$expected" | sed -n '/^_/p' | lines)
allowed=$(sed -n "/key: *$key/{n;s/^ *value: *'\\(.*\\)' *\$/\\1/p;}" "$tidy" |
    tr ';' '\n' | sed '/^$/d' | lines)
for name in $(only "$reserved" "$allowed"); do
    fail "$tidy lacks $name of $exports, a reserved name: add it to $key's value ('...;$name')"
done
for name in $(only "$allowed" "$reserved"); do
    fail "$tidy's $key names $name, which $exports does not: remove it"
done
exit $status
