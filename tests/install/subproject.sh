#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: subproject.sh VIA BINARY VERSION LIBDIR INCLUDEDIR MANDIR KINDS CMAKE ARGS...
# The project subproject/, taking diag by VIA (add_subdirectory or
# FetchContent), configured by CMAKE ARGS in BINARY/default, built and
# installed: the install holds its own program, bin/warn, and nothing
# else. Then again in BINARY/on with -DDIAG_INSTALL=ON: the install holds
# the program and exactly diag's files (layout.sh, for diag VERSION with
# the directories and library KINDS given).
set -eu
[ $# -ge 8 ] || { echo "usage: subproject.sh VIA BINARY VERSION LIBDIR INCLUDEDIR MANDIR KINDS CMAKE ARGS..." >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
via=$1 binary=$2 version=$3 lib=$4 include=$5 man=$6 kinds=$7
shift 7

fail() {
    printf 'subproject.sh: %s\n' "$*" >&2
    exit 1
}

# consume NAME ARGS...: configures, builds and installs into BINARY/NAME/prefix.
consume() {
    name=$1
    shift
    work=$binary/$name
    rm -rf "$work"
    mkdir -p "$work"
    if ! {
        "$@" -S "$here/subproject" -B "$work/build" -DDIAG_VIA="$via" \
            -DCMAKE_INSTALL_LIBDIR="$lib" -DCMAKE_INSTALL_INCLUDEDIR="$include" \
            -DCMAKE_INSTALL_MANDIR="$man" &&
            "$1" --build "$work/build" &&
            "$1" --install "$work/build" --prefix "$work/prefix"
    } >"$work/log" 2>&1; then
        cat "$work/log" >&2
        fail "$via, $name: the consumer did not configure, build and install"
    fi
}

# own PREFIX: PREFIX holds the consumer's program (warn.exe on Windows),
# which is then taken out.
own() {
    for program in "$1/bin/warn" "$1/bin/warn.exe"; do
        if [ -f "$program" ]; then
            rm "$program"
            rmdir "$1/bin" 2>/dev/null || true
            return 0
        fi
    done
    fail "$via: the install of $1 lacks the consumer's own program, bin/warn"
}

consume default "$@"
own "$binary/default/prefix"
left=$(cd "$binary/default/prefix" && find . ! -type d -printf '%P\n' | LC_ALL=C sort)
if [ -n "$left" ]; then
    printf '%s\n' "$left" >&2
    fail "$via: a subproject's install holds diag's files (above), without DIAG_INSTALL"
fi
echo "subproject.sh: $via: the consumer's install holds its program alone"

consume on "$@" -DDIAG_INSTALL=ON
own "$binary/on/prefix"
"$here/layout.sh" "$binary/on/prefix" "$version" "$lib" "$include" "$man" all "$kinds" ||
    fail "$via: with -DDIAG_INSTALL=ON the install does not hold exactly diag's files"
echo "subproject.sh: $via: with -DDIAG_INSTALL=ON the install holds the program and diag's files"
