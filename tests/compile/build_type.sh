#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: build_type.sh SOURCE WORK CC CXX BUILD_TYPE FLAGS [has:WORD | not:WORD]...
# Configures the project in SOURCE afresh in WORK, as a builder would, with
# CMAKE_BUILD_TYPE=BUILD_TYPE and FLAGS as the C and C++ flags (the
# environment's own left out), and checks the library's compile command:
# each has:WORD must be one of its words, no not:WORD may be.
set -eu
source=$1 work=$2 cc=$3 cxx=$4 type=$5 flags=$6
shift 6
rm -rf "$work"
if ! env -u CFLAGS -u CXXFLAGS -u CPPFLAGS -u LDFLAGS -u CMAKE_TOOLCHAIN_FILE \
    cmake -S "$source" -B "$work" -G Ninja \
    -DCMAKE_BUILD_TYPE="$type" -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DBUILD_TESTING=OFF -DDIAG_BUILD_EXAMPLES=OFF >"$work.log" 2>&1; then
    cat "$work.log" >&2
    echo "build_type.sh: the configure failed" >&2
    exit 1
fi
command=$(sed -n 's/^ *"command": "\(.*diag_objects[.]dir\/vwarnx[.]cpp[.]o .*\)",$/\1/p' \
    "$work/compile_commands.json")
if [ -z "$command" ]; then
    echo "build_type.sh: no compile command of diag/vwarnx.cpp in $work/compile_commands.json" >&2
    exit 1
fi
words=" $command "
failed=0
for check in "$@"; do
    word=${check#*:}
    case $check:$words in
    has:*" $word "*) ;;
    has:*) echo "build_type.sh: build type '$type', flags '$flags': no $word" >&2; failed=1 ;;
    not:*" $word "*) echo "build_type.sh: build type '$type', flags '$flags': $word" >&2; failed=1 ;;
    not:*) ;;
    *) echo "build_type.sh: '$check' is neither has:WORD nor not:WORD" >&2; exit 2 ;;
    esac
done
if [ "$failed" != 0 ]; then
    echo "in the library's compile command: $command" >&2
fi
exit "$failed"
