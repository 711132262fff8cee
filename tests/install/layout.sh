#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: layout.sh PREFIX LIBDIR INCLUDEDIR MANDIR [COMPONENT [KINDS]]
# The files and links of the install in PREFIX are exactly the ones diag
# ships. COMPONENT is all (the default), Runtime or Development;
# KINDS (words, default "shared static") the libraries built.
set -eu
where=$1 lib=$2 include=$3 man=$4 component=${5-all} kinds=${6-shared static}

case $component in
all | Runtime | Development) ;;
*) echo "layout.sh: the component must be all, Runtime or Development, not '$component'" >&2; exit 2 ;;
esac
has() { case " $kinds " in *" $1 "*) ;; *) return 1 ;; esac; }
runtime=
development="f $include/diag/vwarnx.h
f $lib/cmake/diag/diagConfig.cmake
f $lib/cmake/diag/diagConfigVersion.cmake
f $lib/pkgconfig/diag.pc
f $man/man3/vwarnx.3diag
l $man/man3/_vwarnx.3diag -> vwarnx.3diag"
if has shared; then
    runtime="f $lib/libdiag.so.1.0.0
l $lib/libdiag.so.1 -> libdiag.so.1.0.0"
    development="$development
l $lib/libdiag.so -> libdiag.so.1
f $lib/cmake/diag/diagSharedTargets.cmake
f $lib/cmake/diag/diagSharedTargets-CONFIG.cmake"
fi
if has static; then
    development="$development
f $lib/libdiag.a
f $lib/cmake/diag/diagStaticTargets.cmake
f $lib/cmake/diag/diagStaticTargets-CONFIG.cmake"
fi
case $component in
all) expected="$runtime
$development" ;;
Runtime) expected=$runtime ;;
Development) expected=$development ;;
esac
expected=$(printf '%s\n' "$expected" | sed '/^$/d' | LC_ALL=C sort)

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
