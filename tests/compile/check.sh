#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: check.sh pass|fail PATTERN COMPILER ARGS...
# pass: the compiler accepts the source and says nothing.
# fail: the compiler rejects it, and its output matches PATTERN (grep -E),
#       so the failure is the one the case is about.
set -u
mode=$1 pattern=$2
shift 2
output=$("$@" 2>&1)
status=$?
case $mode in
pass)
    if [ $status -ne 0 ] || [ -n "$output" ]; then
        printf 'check.sh: expected a clean compile of: %s\n%s\n' "$*" "$output" >&2
        exit 1
    fi ;;
fail)
    if [ $status -eq 0 ]; then
        printf 'check.sh: expected this to fail to compile: %s\n' "$*" >&2
        exit 1
    fi
    if ! printf '%s\n' "$output" | grep -Eq -- "$pattern"; then
        printf 'check.sh: failed, but not with /%s/: %s\n%s\n' "$pattern" "$*" "$output" >&2
        exit 1
    fi ;;
*)
    echo "check.sh: mode must be pass or fail, not '$mode'" >&2
    exit 2 ;;
esac
