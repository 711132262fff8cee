#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: configured.sh SOURCE BINARY PKG_CONFIG VERSION PREFIX LIBDIR INCLUDEDIR KINDS CMAKE [ARGS...]
# Configures diag (project() VERSION) in BINARY the way a builder would, with the install
# prefix, CMAKE_INSTALL_LIBDIR and CMAKE_INSTALL_INCLUDEDIR given (each
# directory relative or absolute) and the library kinds KINDS (words:
# shared, static) built, builds it and installs it below BINARY/stage with
# DESTDIR. The stage must hold exactly diag's files where those settings
# put them, install_manifest.txt list them, and diag.pc's prefix, libdir
# and includedir must resolve to where the install put them; under /usr its
# flags must be the system's plain ones.
set -eu
source=$1 binary=$2 pkg_config=$3 version=$4 prefix=$5 libdir=$6 includedir=$7 kinds=$8 cmake=$9
shift 9
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    printf 'configured.sh: %s\n' "$*" >&2
    exit 1
}

# The directory a setting names once installed: absolute as given, or
# under the prefix.
installed() {
    case $1 in
    /*) printf '%s\n' "$1" ;;
    *) printf '%s/%s\n' "$prefix" "$1" ;;
    esac
}

shared=OFF static=OFF
for kind in $kinds; do
    case $kind in
    shared) shared=ON ;;
    static) static=ON ;;
    *) fail "a library kind is shared or static, not '$kind'" ;;
    esac
done

rm -rf "$binary"
mkdir -p "$binary"
stage=$binary/stage
"$cmake" -S "$source" -B "$binary" "$@" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$libdir" \
    -DCMAKE_INSTALL_INCLUDEDIR="$includedir" \
    -DDIAG_BUILD_SHARED=$shared -DDIAG_BUILD_STATIC=$static \
    -DBUILD_TESTING=OFF -DDIAG_BUILD_EXAMPLES=OFF \
    >"$binary.configure.log" 2>&1 ||
    { cat "$binary.configure.log" >&2; fail "configuring $source failed"; }
"$cmake" --build "$binary" >"$binary.build.log" 2>&1 ||
    { cat "$binary.build.log" >&2; fail "building $source failed"; }
DESTDIR=$stage "$cmake" --install "$binary" >"$binary.install.log" 2>&1 ||
    { cat "$binary.install.log" >&2; fail "installing $binary failed"; }

lib=$(installed "$libdir")
include=$(installed "$includedir")
man=$(installed share/man)
"$here/layout.sh" --manifest "$binary/install_manifest.txt" / \
    "$stage" "$version" "${lib#/}" "${include#/}" "${man#/}" all "$kinds"

if [ -z "$pkg_config" ] || ! command -v "$pkg_config" >/dev/null; then
    fail "pkg-config not found: install the Debian package pkgconf"
fi
PKG_CONFIG_LIBDIR=$stage$lib/pkgconfig
PKG_CONFIG_PATH=
export PKG_CONFIG_LIBDIR PKG_CONFIG_PATH
unset PKG_CONFIG_SYSROOT_DIR
# Each variable, resolved, must name the installed place: a path the file
# names relative to itself lies in the stage, an absolute one the stage
# holds below DESTDIR.
for variable in prefix libdir includedir; do
    case $variable in
    prefix) expected=$prefix ;;
    libdir) expected=$lib ;;
    includedir) expected=$include ;;
    esac
    value=$("$pkg_config" --variable=$variable diag) ||
        fail "pkg-config cannot read $PKG_CONFIG_LIBDIR/diag.pc"
    resolved=$(realpath -m -s -- "$value")
    resolved=${resolved#"$stage"}
    resolved=${resolved:-/}
    [ "$resolved" = "$expected" ] ||
        fail "diag.pc's $variable is $value, which is $resolved once installed, not $expected:
$(cat "$PKG_CONFIG_LIBDIR/diag.pc")"
done

# Under /usr a user's flags are exactly what the package's autopkgtest
# expects: the system's own directories, which pkg-config leaves out for
# the system it is built for, and -ldiag alone.
if [ "$prefix" = /usr ]; then
    cflags=
    [ "$include" = /usr/include ] || cflags=-I$include
    PKG_CONFIG_SYSTEM_INCLUDE_PATH=/usr/include PKG_CONFIG_SYSTEM_LIBRARY_PATH=$lib \
        "$here/pkgconfig.sh" "$pkg_config" "$PKG_CONFIG_LIBDIR" "$version" "$cflags" -ldiag -ldiag
fi
