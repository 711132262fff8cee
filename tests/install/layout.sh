#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: layout.sh PREFIX VERSION LIBDIR INCLUDEDIR MANDIR [COMPONENT [KINDS]]
# The files and links of the install in PREFIX are exactly the ones
# packaging/manifest.txt lists for diag VERSION (project()'s). COMPONENT is
# all (the default), Runtime or Development; KINDS (words, default
# "shared static") the libraries built.
set -eu
where=$1 version=$2 lib=$3 include=$4 man=$5 component=${6-all} kinds=${7-shared static}
manifest=$(dirname "$0")/../../packaging/manifest.sh

expected=$("$manifest" "$version" --component "$component" --kinds "$kinds" \
    libdir="$lib" includedir="$include" mandir="$man" config=CONFIG) || exit 2

[ -d "$where" ] || { echo "layout.sh: no install at $where" >&2; exit 1; }
listing=$(cd "$where" && find . ! -type d -printf '%y %P -> %l\n' | sed 's/ -> $//')
# The export file is named after the build's configuration.
listing=$(printf '%s\n' "$listing" | sed 's|/\(diag[A-Za-z]*Targets\)-[a-z]*\.cmake$|/\1-CONFIG.cmake|' | LC_ALL=C sort)

if [ "$listing" != "$expected" ]; then
    echo "layout.sh: $where holds a different set of files; expected -, found +:" >&2
    printf '%s\n' "$expected" >"${TMPDIR:-/tmp}/layout.expected.$$"
    printf '%s\n' "$listing" | diff -u "${TMPDIR:-/tmp}/layout.expected.$$" - >&2 || true
    rm -f "${TMPDIR:-/tmp}/layout.expected.$$"
    exit 1
fi
