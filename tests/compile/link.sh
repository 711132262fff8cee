#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: link.sh CC COMPILER STD LIBRARY OUTPUT [EMULATOR...]
# Compiles caller.c with COMPILER at -std=STD (as C++ when STD is c++*),
# links it against LIBRARY with that compiler's driver, and runs it: it
# must write its two lines, whose calls land in LIBRARY (CC, the C
# compiler of the same family, builds c/reached_at_start.c, which checks
# it before main). CFLAGS, CXXFLAGS, LDFLAGS and DIAG_WERROR are the
# build's, as for c_program.sh; DIAG_NEWLINE is how a newline reaches the
# program's standard error, as printf's %b reads it (\r\n on Windows,
# whose stream is in text mode; \n if unset).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
tests=$(dirname "$here")
cc=$1 compiler=$2 std=$3 lib=$4 out=$5
shift 5
rpath='' shared=''
case $lib in
*.so | *.so.*) rpath="-Wl,-rpath,$(dirname "$lib")" shared=-DDIAG_TEST_SHARED ;;
*.dll) shared=-DDIAG_TEST_SHARED ;;
esac
case $std in
c++*) language=c++ flags=${CXXFLAGS-} ;;
*) language=c flags=${CFLAGS-} ;;
esac

# shellcheck disable=SC2086 # the build's flags are meant to split into words
"$cc" -std=c99 ${CFLAGS-} -I"$tests/.." ${shared:+"$shared"} -c -o "$out.reached.o" \
    "$tests/c/reached_at_start.c"
# shellcheck disable=SC2086 # the same
"$compiler" -x "$language" -std="$std" -Wall -Wextra -Wpedantic ${DIAG_WERROR-} $flags \
    -I"$tests/.." -c -o "$out.o" "$here/caller.c"
# shellcheck disable=SC2086 # the same
"$compiler" $flags -o "$out" "$out.o" "$out.reached.o" "$lib" ${rpath:+"$rpath"} ${LDFLAGS-}

name=$(basename "$out")
newline=${DIAG_NEWLINE-\\n}
printf '%s: vwarnx 1%b%s: _vwarnx 2%b' "$name" "$newline" "$name" "$newline" >"$out.expected"
exec "$tests/expect_output.sh" "$out.expected" "$@" "$out"
