#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: archive_consumers.sh BUILD NAME WORK TOOLCHAIN WINE WINESERVER OBJDUMP DLLTOOL
#            [MSVC_TARGET CLANG LLD_LINK]
# Makes BUILD's release archive NAME.zip (packaging/archive.cmake), unpacks
# it into WORK, a fresh folder, where it must hold exactly the files of its
# layout, and uses it in a fresh wine prefix (WINE's, WINESERVER its
# server) as its user would. Each program must write exactly its lines,
# each newline as CR LF since standard error is in text mode:
# - the MinGW project archive_consumer (with the build's TOOLCHAIN file),
#   each library through the CMake package and through diag.pc, the DLL
#   found on wine's PATH (WINEPATH);
# - a program linked with the DLL, started where the DLL is not found:
#   wine ends it with STATUS_DLL_NOT_FOUND's low byte, 53, and, with its
#   messages off, nothing written;
# - with MSVC_TARGET (clang's triple of the MSVC ABI), msvc_consumer.c,
#   compiled by CLANG and linked by LLD_LINK with the archive's diag.lib
#   (and a kernel32.lib that DLLTOOL makes), the DLL beside the program;
#   it must import both names from libdiag.dll.
set -eu
build=$1 name=$2 work=$3 toolchain=$4 wine=$5 server=$6 objdump=$7 dlltool=$8
msvc=${9-} clang=${10-} lld_link=${11-}
here=$(cd "$(dirname "$0")" && pwd)
source=$(cd "$here/../.." && pwd)
expect="$here/../expect_output.sh"

rm -rf "$work"
mkdir -p "$work"
cmake -DDIAG_BUILD="$build" -DDIAG_SOURCE="$source" -DDIAG_NAME="$name" \
    -DDIAG_OUTPUT="$work/$name.zip" -P "$source/packaging/archive.cmake" >/dev/null
mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "../$name.zip")
root=$work/unpacked/$name

# It holds these files, under the folder NAME, and no other (CONFIG: the
# build's configuration).
held=$(cd "$work/unpacked" && find . -type f | sed -e "s#^[.]/$name/##" \
    -e 's#Targets-[a-z]*[.]cmake$#Targets-CONFIG.cmake#' | LC_ALL=C sort)
layout='bin/libdiag.dll
include/diag/vwarnx.h
lib/cmake/diag/diagConfig.cmake
lib/cmake/diag/diagConfigVersion.cmake
lib/cmake/diag/diagSharedTargets-CONFIG.cmake
lib/cmake/diag/diagSharedTargets.cmake
lib/cmake/diag/diagStaticTargets-CONFIG.cmake
lib/cmake/diag/diagStaticTargets.cmake
lib/diag.def
lib/diag.lib
lib/libdiag.a
lib/libdiag.dll.a
lib/pkgconfig/diag.pc
share/doc/diag/LICENSE
share/doc/diag/vwarnx.html'
if [ "$held" != "$layout" ]; then
    echo "archive_consumers.sh: $name.zip holds other files than its layout; expected -, found +:" >&2
    printf '%s\n' "$layout" >"$work/layout.expected"
    printf '%s\n' "$held" | diff -u "$work/layout.expected" - >&2 || true
    exit 1
fi
if ! grep -qx 'LIBRARY libdiag.dll' "$root/lib/diag.def"; then
    echo "archive_consumers.sh: $name.zip's diag.def does not name its DLL: LIBRARY libdiag.dll" >&2
    exit 1
fi
WINEDEBUG=-all WINEPREFIX=$work/wine
export WINEDEBUG WINEPREFIX
unset WINEPATH
"$wine" wineboot --init >/dev/null 2>&1 || { echo "archive_consumers.sh: wine could not make $WINEPREFIX" >&2; exit 1; }

# expected PROGRAM LINE...: PROGRAM.expected, each line with the program's name.
expected() {
    program=$1
    shift
    : >"$program.expected"
    for line in "$@"; do
        printf '%s: %s\r\n' "$(basename "$program")" "$line" >>"$program.expected"
    done
}

PKG_CONFIG_LIBDIR=$root/lib/pkgconfig PKG_CONFIG_PATH=
export PKG_CONFIG_LIBDIR PKG_CONFIG_PATH
cmake -S "$here/archive_consumer" -B "$work/mingw" -G Ninja --toolchain "$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$root" -DCMAKE_FIND_ROOT_PATH="$root" \
    -DDIAG_TESTS_DIR="$here/.." >"$work/configure.log" ||
    { cat "$work/configure.log"; exit 1; }
cmake --build "$work/mingw" >"$work/build.log" || { cat "$work/build.log"; exit 1; }
for how in cmake pc; do
    for kind in shared static; do
        program=$work/mingw/warn_${how}_$kind.exe
        expected "$program" "disk 93% full" "retrying in 5 s"
        WINEPATH="$root/bin" "$expect" "$program.expected" "$wine" "$program"
    done
done

status=0
"$wine" "$work/mingw/warn_cmake_shared.exe" >"$work/not_found.out" 2>&1 || status=$?
if [ "$status" != 53 ] || [ -s "$work/not_found.out" ]; then
    echo "archive_consumers.sh: without the DLL on its path, warn_cmake_shared.exe exited" \
        "$status (not 53) and wrote:" >&2
    od -c "$work/not_found.out" >&2
    exit 1
fi

# passed: the prefix, a gigabyte of wine's own files, goes once every
# program has passed; a failure leaves it for a look. Its server is
# stopped first: a server on its way out writes the prefix's registry,
# into a folder being removed. Status 1: no server was up.
passed() {
    status=0
    "$server" -k || status=$?
    if [ "$status" -gt 1 ]; then
        echo "archive_consumers.sh: $server -k failed (status $status)" >&2
        exit 1
    fi
    rm -rf "$WINEPREFIX"
    exit 0
}

[ -n "$msvc" ] || passed
mkdir "$work/msvc"
program=$work/msvc/msvc_consumer.exe
# The one name of kernel32.dll the program calls, for its import library:
# no Windows SDK is at hand. i386 decorates a __stdcall name with its
# arguments' size, which the DLL's export lacks (-k).
case $msvc in
x86_64-*) machine=i386:x86-64 exit_process=ExitProcess kill= ;;
*) machine=i386 exit_process=ExitProcess@4 kill=-k ;;
esac
printf 'LIBRARY kernel32.dll\nEXPORTS\n    %s\n' "$exit_process" >"$work/msvc/kernel32.def"
"$dlltool" -m "$machine" ${kill:+"$kill"} -d "$work/msvc/kernel32.def" -l "$work/msvc/kernel32.lib"
"$clang" --target="$msvc" -fms-compatibility -O2 -std=c11 -Wall -Wextra -Werror -I"$root/include" \
    -c -o "$work/msvc/msvc_consumer.obj" "$here/msvc_consumer.c"
"$lld_link" /nologo /entry:start /subsystem:console /nodefaultlib /out:"$program" \
    "$work/msvc/msvc_consumer.obj" "$root/lib/diag.lib" "$work/msvc/kernel32.lib"
imports=$("$objdump" -p "$program" | awk '
    /DLL Name:/ { dll = $3 } dll == "libdiag.dll" && $NF ~ /vwarnx$/ { print $NF }' | sort | tr '\n' ' ')
if [ "$imports" != "_vwarnx vwarnx " ]; then
    echo "archive_consumers.sh: $program imports '$imports' from libdiag.dll, not '_vwarnx vwarnx '" >&2
    "$objdump" -p "$program" >&2
    exit 1
fi
cp "$root/bin/libdiag.dll" "$work/msvc/"
expected "$program" "msvc-abi 42 str 1.50 -1099511627776" ""
"$expect" "$program.expected" "$wine" "$program"
passed
