#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: c_program.sh [--reached] CC SOURCE LIBRARY OUTPUT EXPECTED [EMULATOR...]
# Builds SOURCE against LIBRARY with the C compiler alone, and runs it
# through expect_output.sh: it must exit 0, write nothing on standard
# output, and on standard error exactly EXPECTED (backslash escapes as
# printf's %b reads them, with NAME standing for the program's name).
# CFLAGS and LDFLAGS are the build's own, DIAG_WERROR its flag for warnings
# as errors (empty when warnings stay warnings). The program's sources see
# DIAG_TEST_SHARED when LIBRARY is the shared one (see c/reached.h);
# --reached links c/reached_at_start.c in too, for a SOURCE that does not
# prove where its calls of vwarnx land.
set -eu
tests=$(cd "$(dirname "$0")" && pwd)
reached=
if [ "${1-}" = --reached ]; then
    reached=$tests/c/reached_at_start.c
    shift
fi
cc=$1 src=$2 lib=$3 out=$4 expected=$5
shift 5
rpath='' shared=''
case $lib in
*.so | *.so.*) rpath="-Wl,-rpath,$(dirname "$lib")" shared=-DDIAG_TEST_SHARED ;;
*.dll.a) shared=-DDIAG_TEST_SHARED ;;
esac

# shellcheck disable=SC2086 # the build's flags are meant to split into words
"$cc" -std=c99 -Wall -Wextra -Wpedantic ${DIAG_WERROR-} ${CFLAGS-} -I"$tests/.." ${shared:+"$shared"} \
    -o "$out" "$src" ${reached:+"$reached"} "$lib" ${rpath:+"$rpath"} ${LDFLAGS-}

name=$(basename "$out")
printf '%b' "$expected" | sed "s/NAME/$name/g" >"$out.expected"
exec "$tests/expect_output.sh" "$out.expected" "$@" "$out"
