#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# Instructions per call of a warning line, (a) through vwarnx and (b) as the
# same three stream calls inline, counted by callgrind.
#   callgrind.sh [-l LENGTH] CALLS_PROGRAM...
# (build/bench/bench/calls_shared, calls_static; messages of 16 bytes unless
# LENGTH says otherwise). Each program runs with N and with 3N lines; the
# difference of the totals, divided by 2N, is one call with the start-up
# cost cancelled out.
set -euo pipefail
# A failure inside $(...) must end the script, not yield an empty figure.
shopt -s inherit_errexit

length=16
if [ "${1:-}" = -l ] && [ $# -ge 2 ]; then
    length=$2
    shift 2
fi
if [ $# -eq 0 ] || ! [[ $length =~ ^[0-9]+$ ]]; then
    echo "usage: $0 [-l LENGTH] CALLS_PROGRAM..." >&2
    exit 2
fi
if ! command -v valgrind >/dev/null; then
    echo "$0: valgrind not found: install the Debian package valgrind" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Long lines take long under callgrind: fewer of them do.
lines=1000
if [ "$length" -gt 4096 ]; then
    lines=20
fi

# Total instructions executed by: PROGRAM WAY COUNT MODE LENGTH
instructions() {
    local out="$work/callgrind.out"
    if ! valgrind --tool=callgrind --callgrind-out-file="$out" --log-file="$work/log" \
        "$@" 2>/dev/null; then
        echo "$0: $* failed under callgrind:" >&2
        cat "$work/log" >&2
        exit 1
    fi
    local total
    total=$(sed -n 's/^summary: *\([0-9][0-9]*\).*/\1/p' "$out")
    # Without it the per-call figure would silently come out as 0.
    if ! [[ $total =~ ^[0-9]+$ ]]; then
        echo "$0: callgrind's output for $* has no summary line:" >&2
        head -n 20 "$out" >&2
        exit 1
    fi
    echo "$total"
}

per_call() {
    local low high
    low=$(instructions "$1" "$2" "$lines" "$3" "$length")
    high=$(instructions "$1" "$2" $((3 * lines)) "$3" "$length")
    echo $(((high - low) / (2 * lines)))
}

echo "instructions per call, $length-byte message"
printf '%-14s %-11s %10s %10s %8s\n' program stderr "(a) Ir" "(b) Ir" "(a)-(b)"
for program in "$@"; do
    for mode in unbuffered line full; do
        a=$(per_call "$program" vwarnx "$mode")
        b=$(per_call "$program" inline "$mode")
        printf '%-14s %-11s %10d %10d %8d\n' "$(basename "$program")" "$mode" "$a" "$b" $((a - b))
    done
done
