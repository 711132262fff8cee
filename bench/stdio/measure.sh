#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: bench/stdio/measure.sh BUILD
# Builds stdio.c with BUILD's C compiler (gcc for glibc, musl-gcc for the
# musl preset) against BUILD's libdiag.a, and reports what the C library's
# standard I/O does with the routine's lines: BUFSIZ, the write calls
# (write and writev on descriptor 2, counted by strace, empty ones too) per
# line in each buffering mode, failed writes, the cancellation of a thread
# blocked in the routine's write, and a %n in writable memory.
# Needs strace.
set -eu
build=$(cd "${1:?usage: measure.sh BUILD}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
cc=$(sed -n 's/^set(CMAKE_C_COMPILER "\(.*\)")$/\1/p' "$build"/CMakeFiles/*/CMakeCCompiler.cmake)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
program=$work/stdio

"$cc" -std=c99 -O2 -Wall -Wextra -Wpedantic -pthread -I"$build/include" -o "$program" \
    "$here/stdio.c" "$build/diag/libdiag.a" -ldl

# calls ARGUMENT...: the write calls on descriptor 2 of one run, as
# "N calls (M empty)"; the program's own report goes to $work/report.
calls() {
    strace -f -qq -e trace=write,writev -e signal=none -o "$work/trace" \
        "$program" "$@" >"$work/report" 2>/dev/null
    awk '/^([0-9]+ +)?writev?\(2,/ { n++; if ($NF == 0) empty++ }
         END { printf "%d calls (%d empty)\n", n, empty }' "$work/trace"
}

echo "C compiler: $cc"
"$program" facts
echo
echo "| buffering | message bytes | write calls on fd 2 |"
echo "| --- | --- | --- |"
for mode in unbuffered line-null full-null line-own full-own; do
    for length in 16 2000; do
        echo "| $mode | $length | $(calls line "$mode" "$length") |"
    done
done
echo
echo "failures: $(calls failures)"
cat "$work/report"
"$program" cancel
"$program" percent-n 2>/dev/null
