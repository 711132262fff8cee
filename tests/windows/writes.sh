#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# Usage: writes.sh PROGRAM TARGET EMULATOR...
# The system writes of a line: PROGRAM (writes.c) writes LINES lines onto a
# standard error of kind TARGET (file, pipe, nul), in each buffering and
# newline mode and at each message size, under wine with its file trace on;
# each NtWriteFile on the child's standard error handle is a system write.
# Prints one row per case and fails if any line took more than 3 writes on
# average, if a case wrote nothing, or if the program saw wrong bytes.
set -u
program=$1 target=$2
shift 2
emulator=("$@")
lines=8 most=3
status=0 trace=$(mktemp) out=$(mktemp)
trap 'rm -f "$trace" "$out"' EXIT

# The emulator with wine's file trace on, in place of its WINEDEBUG.
traced=()
for word in "${emulator[@]}"; do
    case $word in
    WINEDEBUG=*) traced+=("WINEDEBUG=+pid,trace+file") ;;
    *) traced+=("$word") ;;
    esac
done
if [[ " ${traced[*]} " != *" WINEDEBUG=+pid,trace+file "* ]]; then
    echo "writes.sh: the emulator sets no WINEDEBUG to turn the trace on in: ${emulator[*]}" >&2
    exit 2
fi

printf '%-8s %-7s %-6s %5s  %s\n' target buffering mode size writes/line
for buffering in started none line full; do
    for mode in binary text; do
        # 16 B and 1 KiB, and the longest message that is still one system
        # write when unbuffered: the routine's piece buffer holds 4,095
        # bytes, and in text mode msvcrt writes at most 2,047 at a time.
        largest=4095
        [ $mode = text ] && largest=2047
        for size in 16 1024 $largest; do
            "${traced[@]}" "$program" "$target" "$buffering" "$mode" "$size" "$lines" \
                >"$out" 2>"$trace"
            code=$?
            read -r pid handle _ < <(tr -d '\r' <"$out")
            if [ $code -ne 0 ] || [ -z "${handle:-}" ]; then
                grep -v ':trace:' "$trace" >&2
                echo "writes.sh: $target $buffering $mode $size: the program failed ($code)" >&2
                status=1
                continue
            fi
            # wine traces "PID:TID:trace:file:NtWriteFile (HANDLE,...", PID
            # as 4 hex digits, HANDLE as 0x and its hex digits.
            pattern="^$(printf %04x $((16#$pid))):[0-9a-f]*:trace:file:NtWriteFile"
            pattern+=" ($(printf 0x%x $((16#$handle))),"
            count=$(grep -c "$pattern" "$trace")
            per_line=$(awk -v c="$count" -v l=$lines 'BEGIN { printf "%.2f", c / l }')
            printf '%-8s %-7s %-6s %5d  %s\n' "$target" "$buffering" "$mode" "$size" "$per_line"
            if [ "$count" -eq 0 ] || [ "$count" -gt $((most * lines)) ]; then
                echo "writes.sh: $target $buffering $mode $size: $count system writes for $lines lines (at most $((most * lines)), at least 1)" >&2
                status=1
            fi
        done
    done
done
exit $status
