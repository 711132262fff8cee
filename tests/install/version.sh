#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: version.sh [--other-word-size BITS] PREFIX LIBDIR VERSION BINARY CMAKE ARGS...
# The CMake package installed in PREFIX, at VERSION (major.minor.patch),
# keeps to its version rule: find_package(diag M.0) and (diag M.m) take it;
# a newer minor, the next major and an older major do not, and turn down
# exactly this install's version. Each request configures the project in
# version/ in BINARY/REQUEST, with CMAKE and ARGS.
# With --other-word-size, ARGS name a compiler of the other word size than
# the install's BITS, and its request for M.m must be turned down with the
# install's word size named. Its search starts in LIBDIR/cmake, which the
# consumer would not search under a multiarch LIBDIR of the other word size.
set -eu
bits=
if [ "${1-}" = --other-word-size ]; then
    bits=$2
    shift 2
fi
prefix=$1 libdir=$2 version=$3 binary=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
major=${version%%.*}
rest=${version#*.}
minor=${rest%%.*}

failed=0
mkdir -p "$binary"
# check REQUEST EXPECTED CMAKE ARGS...: find_package(diag REQUEST) answers
# EXPECTED.
check() {
    wanted=$1 expected=$2
    shift 2
    work=$binary/$wanted
    rm -rf "$work"
    if ! "$@" -S "$here/version" -B "$work" -DCMAKE_PREFIX_PATH="$search" \
        -DDIAG_REQUEST="$wanted" >"$work.log" 2>&1; then
        cat "$work.log" >&2
        echo "version.sh: configuring for find_package(diag $wanted) failed" >&2
        failed=1
        return
    fi
    result=$(cat "$work/result.txt")
    if [ "$result" != "$expected" ]; then
        printf 'version.sh: find_package(diag %s)\n  expected: "%s"\n  actual:   "%s"\n' \
            "$wanted" "$expected" "$result" >&2
        failed=1
    fi
}
package=$prefix/$libdir/cmake/diag
found="found $version in $package"
refused="turned down $version in $package/diagConfig.cmake"
if [ -n "$bits" ]; then
    search=$prefix/$libdir/cmake
    check "$major.$minor" "turned down $version (${bits}bit) in $package/diagConfig.cmake" "$@"
    exit $failed
fi
search=$prefix
check "$major.0" "$found" "$@"
check "$major.$minor" "$found" "$@"
check "$major.$((minor + 1))" "$refused" "$@"
check "$((major + 1))" "$refused" "$@"
if [ "$major" -gt 0 ]; then
    check "$((major - 1)).5" "$refused" "$@"
fi
exit $failed
