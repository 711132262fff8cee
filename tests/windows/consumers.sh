#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: consumers.sh cmake|pkg-config BUILD WORK TOOLCHAIN TARGET INCLUDEDIR CC PKG_CONFIG WINE...
# Installs BUILD into WORK/prefix, then builds consumer.c against each
# library as a MinGW user would: through the CMake package (cmake, with
# the build's TOOLCHAIN file and its TARGET given in the cache alone, the
# exported targets held to the header's directory, WORK/prefix/INCLUDEDIR,
# and a user's DLL beside the programs) or through diag.pc (pkg-config,
# with the C compiler CC). Each program runs under WINE (a command) in the build's
# wine prefix, finding the DLL in the install alone, and must write exactly
# its two lines, each newline as CR LF since standard error is in text mode.
set -eu
how=$1 build=$2 work=$3 toolchain=$4 target=$5 includedir=$6 cc=$7 pkg_config=$8
shift 8
here=$(cd "$(dirname "$0")" && pwd)
prefix=$work/prefix

rm -rf "$work"
cmake --install "$build" --prefix "$prefix" >/dev/null
case $how in
cmake)
    # As the toolchain file allows: the target in the cache, none in the
    # environment, so that its try_compile projects must get it handed on.
    env -u DIAG_TARGET cmake -S "$here/consumer" -B "$work/build" -G Ninja \
        --toolchain "$toolchain" -DDIAG_TARGET="$target" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DDIAG_TESTS_DIR="$here/.." \
        -DDIAG_EXPECTED_INCLUDEDIR="$prefix/$includedir" >"$work/configure.log" 2>&1 ||
        { cat "$work/configure.log"; exit 1; }
    env -u DIAG_TARGET cmake --build "$work/build"
    programs="$work/build/warn_shared.exe $work/build/warn_static.exe"
    ;;
pkg-config)
    command -v "$pkg_config" >/dev/null || {
        echo "consumers.sh: pkg-config not found: install the Debian package pkgconf" >&2
        exit 1
    }
    PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
    export PKG_CONFIG_LIBDIR PKG_CONFIG_PATH
    flags=$("$pkg_config" --cflags --libs diag)
    static_flags=$("$pkg_config" --static --cflags --libs diag)
    mkdir -p "$work/build"
    # -static: the archive, where -ldiag would take the DLL's import library.
    # shellcheck disable=SC2086 # the flags are meant to split into words
    "$cc" -std=c99 -Wall -Wextra -Wpedantic -Werror -I"$here/.." -DDIAG_TEST_SHARED \
        -o "$work/build/warn_shared.exe" "$here/consumer.c" $flags
    # shellcheck disable=SC2086
    "$cc" -std=c99 -Wall -Wextra -Wpedantic -Werror -I"$here/.." -static \
        -o "$work/build/warn_static.exe" "$here/consumer.c" $static_flags
    programs="$work/build/warn_shared.exe $work/build/warn_static.exe"
    ;;
*)
    echo "consumers.sh: the first word must be cmake or pkg-config, not '$how'" >&2
    exit 2
    ;;
esac

for program in $programs; do
    name=$(basename "$program")
    printf '%s: disk 93%% full\r\n%s: retrying in 5 s\r\n' "$name" "$name" >"$program.expected"
    "$here/../expect_output.sh" "$program.expected" env WINEDEBUG=-all \
        WINEPREFIX="$build/wine" WINEPATH="$prefix/bin" "$@" "$program"
done
