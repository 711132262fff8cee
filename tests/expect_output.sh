#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: expect_output.sh EXPECTED PROGRAM [ARGUMENT...]
# Runs PROGRAM (an emulator and its arguments may come first) and fails
# unless it exits 0, writes nothing on standard output and, on standard
# error, exactly the bytes of the file EXPECTED.
set -eu
expected=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
"$@" >"$work/stdout" 2>"$work/stderr" || status=$?
failed=
[ "$status" -eq 0 ] || failed="it exited $status, not 0"
cmp -s "$expected" "$work/stderr" || failed="${failed:+$failed; }its standard error differs from $expected"
[ ! -s "$work/stdout" ] || failed="${failed:+$failed; }it wrote on standard output"
if [ -n "$failed" ]; then
    echo "expect_output.sh: $*: $failed" >&2
    echo "on standard error it wrote:" >&2
    od -c "$work/stderr" >&2
    echo "expected:" >&2
    od -c "$expected" >&2
    echo "on standard output (expected nothing):" >&2
    od -c "$work/stdout" >&2
    exit 1
fi
