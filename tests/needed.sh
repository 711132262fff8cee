#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: needed.sh READELF LIBRARY LIBC SONAME
# The shared library carries its SONAME (libdiag.so.MAJOR, project()'s
# major version) and needs the C library alone, whose SONAME is LIBC
# (libc.so.6 for glibc, libc.so for musl).
set -eu
readelf=$1 lib=$2 libc=$3 expected_soname=$4
dynamic=$("$readelf" -d "$lib")
needed=$(printf '%s\n' "$dynamic" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
soname=$(printf '%s\n' "$dynamic" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
status=0
[ "$needed" = "$libc " ] || { echo "needed.sh: $lib needs '$needed', not '$libc' alone" >&2; status=1; }
[ "$soname" = "$expected_soname" ] || { echo "needed.sh: $lib has SONAME '$soname', not $expected_soname" >&2; status=1; }
exit $status
