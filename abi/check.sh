#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
#
# usage: abi/check.sh [--renew] LIBRARY [DEBUG_DIR]
#
# Compares the ABI of LIBRARY, a libdiag.so built with debug information
# (in it, or in detached files under DEBUG_DIR, as a -dbgsym package lays
# them out under usr/lib/debug), with the baseline named after its SONAME,
# abi/libdiag.so.1.abi, and fails on any change: a function, a parameter,
# a type or a symbol gained or lost. --renew writes the baseline anew from
# LIBRARY instead.
#
# The description leaves out everything that differs between two builds of
# the same code: paths, source lines, the C library's symbols.
set -eu

fail() {
    printf 'abi/check.sh: %s\n' "$*" >&2
    exit 1
}

renew=
if [ "${1-}" = --renew ]; then
    renew=1
    shift
fi
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    fail "usage: abi/check.sh [--renew] LIBRARY [DEBUG_DIR]"
fi
library=$1 debug=${2-}
[ -f "$library" ] || fail "no library $library"
soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[ -n "$soname" ] || fail "$library has no SONAME"
baseline=$(cd "$(dirname "$0")" && pwd)/$soname.abi
if ! command -v abidw >/dev/null || ! command -v abidiff >/dev/null; then
    fail "abidw and abidiff not found: install the Debian package abigail-tools"
fi

current=$(mktemp "${TMPDIR:-/tmp}/libdiag.abi.XXXXXX")
trap 'rm -f "$current"' EXIT
abidw ${debug:+--debug-info-dir "$debug"} \
    --no-corpus-path --no-comp-dir-path --short-locs --no-show-locs \
    --drop-undefined-syms --type-id-style hash \
    --out-file "$current" "$library" || fail "abidw cannot read $library"
# Without debug information abidw knows the symbols but not their types.
grep -q "<function-decl name='_vwarnx'" "$current" ||
    fail "$library has no debug information for _vwarnx: build it with -g, or give DEBUG_DIR"

if [ -n "$renew" ]; then
    cp "$current" "$baseline"
    echo "abi/check.sh: wrote $baseline from $library"
    exit 0
fi
[ -f "$baseline" ] || fail "no baseline $baseline: make it with --renew"
status=0
# No suppression file at all: abidiff would otherwise read ~/.abignore and
# the system's default one, and let the changes they name through.
abidiff --no-default-suppression "$baseline" "$current" || status=$?
[ $status -eq 0 ] || fail "the ABI of $library differs from $baseline (abidiff status $status)"
echo "abi/check.sh: $library matches $baseline"
