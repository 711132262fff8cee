#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: layout.sh [--manifest FILE ROOT] [--windows BINDIR DOCDIR] PREFIX VERSION LIBDIR INCLUDEDIR MANDIR [COMPONENT [KINDS]]
# The files and links of the install in PREFIX are exactly the ones
# packaging/manifest.txt lists for diag VERSION (project()'s). COMPONENT is
# all (the default), Runtime or Development; KINDS (words, default
# "shared static") the libraries built. FILE, the install_manifest.txt
# cmake --install wrote, must list exactly the same paths below ROOT, each
# once: an uninstall by it must take away all it put there. (ROOT is
# PREFIX for cmake --install --prefix, and / for an install with DESTDIR,
# which the list leaves out.) --windows: the install is a Windows one,
# whose DLL lies in BINDIR and its licence and HTML manual in DOCDIR.
set -eu
install_manifest='' system=Linux bindir='' docdir=''
if [ "${1-}" = --manifest ]; then
    install_manifest=$2 manifest_root=${3%/}/
    shift 3
fi
if [ "${1-}" = --windows ]; then
    system=Windows bindir=$2 docdir=$3
    shift 3
fi
where=$1 version=$2 lib=$3 include=$4 man=$5 component=${6-all} kinds=${7-shared static}
manifest=$(dirname "$0")/../../packaging/manifest.sh

expected=$("$manifest" "$version" --component "$component" --kinds "$kinds" --system "$system" \
    ${bindir:+bindir="$bindir"} ${docdir:+docdir="$docdir"} libdir="$lib" includedir="$include" mandir="$man" config=CONFIG) || exit 2

[ -d "$where" ] || { echo "layout.sh: no install at $where" >&2; exit 1; }
listing=$(cd "$where" && find . ! -type d -printf '%y %P -> %l\n' | sed 's/ -> $//')
# The export file is named after the build's configuration.
configless() { sed 's|/\(diag[A-Za-z]*Targets\)-[a-z]*\.cmake$|/\1-CONFIG.cmake|'; }
listing=$(printf '%s\n' "$listing" | configless | LC_ALL=C sort)

# differ WHAT EXPECTED ACTUAL: shows how ACTUAL differs from EXPECTED.
differ() {
    echo "layout.sh: $1; expected -, found +:" >&2
    printf '%s\n' "$2" >"${TMPDIR:-/tmp}/layout.expected.$$"
    printf '%s\n' "$3" | diff -u "${TMPDIR:-/tmp}/layout.expected.$$" - >&2 || true
    rm -f "${TMPDIR:-/tmp}/layout.expected.$$"
}

failed=0
if [ "$listing" != "$expected" ]; then
    differ "$where holds a different set of files" "$expected" "$listing"
    failed=1
fi
if [ -n "$install_manifest" ]; then
    [ -f "$install_manifest" ] || { echo "layout.sh: no $install_manifest" >&2; exit 1; }
    paths=$(printf '%s\n' "$expected" | cut -d' ' -f2 | LC_ALL=C sort)
    recorded=$(awk -v root="$manifest_root" '
        index($0, root) == 1 { print substr($0, length(root) + 1); next }
        { print "(outside " root ") " $0 }' "$install_manifest" | configless | LC_ALL=C sort)
    if [ "$recorded" != "$paths" ]; then
        differ "$install_manifest lists other paths than the install's" "$paths" "$recorded"
        failed=1
    fi
fi
exit $failed
