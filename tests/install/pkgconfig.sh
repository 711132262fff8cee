#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: pkgconfig.sh PKG_CONFIG PCDIR VERSION CFLAGS LIBS STATIC_LIBS
# What diag.pc in PCDIR, and no other, gives a user: --modversion must be
# VERSION, and --cflags, --libs and --static --libs exactly the flags
# CFLAGS, LIBS and STATIC_LIBS, word for word and in order (pkg-config's
# spacing between and after them aside). A static link needs nothing
# beyond the C library, so STATIC_LIBS names no other library.
set -eu
pkg_config=$1 pcdir=$2 version=$3
shift 3
if [ -z "$pkg_config" ] || ! command -v "$pkg_config" >/dev/null; then
    echo "pkgconfig.sh: pkg-config not found: install the Debian package pkgconf" >&2
    exit 1
fi
PKG_CONFIG_LIBDIR=$pcdir
PKG_CONFIG_PATH=
export PKG_CONFIG_LIBDIR PKG_CONFIG_PATH
unset PKG_CONFIG_SYSROOT_DIR

failed=0
# expect WHAT EXPECTED ARGUMENTS...: pkg-config ARGUMENTS... diag prints
# the words of EXPECTED.
expect() {
    what=$1 expected=$2
    shift 2
    if ! output=$("$pkg_config" "$@" diag); then
        echo "pkgconfig.sh: pkg-config $* diag failed (PKG_CONFIG_LIBDIR=$pcdir)" >&2
        failed=1
        return
    fi
    # shellcheck disable=SC2086 # split into words, to set pkg-config's spacing aside
    words=$(set -f && echo $output)
    if [ "$words" != "$expected" ]; then
        printf 'pkgconfig.sh: pkg-config %s diag gives the wrong %s\n  expected: "%s"\n  actual:   "%s"\n' \
            "$*" "$what" "$expected" "$words" >&2
        failed=1
    fi
}
expect version "$version" --modversion
expect "compile flags" "$1" --cflags
expect "link flags" "$2" --libs
expect "static link flags" "$3" --static --libs
exit $failed
