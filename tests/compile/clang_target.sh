#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: clang_target.sh CLANG TRIPLE
# Whether CLANG can compile for TRIPLE at all (clang 14 knows no hppa,
# alpha or sh4): exits 0 if it can; otherwise prints why, clang's first
# line, and exits 1. The configure asks it before it adds clang's header
# checks for a cross target, and tools/skips to say what a target skips.
set -eu
clang=${1:?usage: clang_target.sh CLANG TRIPLE} triple=${2:?usage: clang_target.sh CLANG TRIPLE}
if error=$("$clang" --target="$triple" -fsyntax-only -x c /dev/null 2>&1); then
    exit 0
fi
printf 'clang cannot compile for %s (%s)\n' "$triple" "$(printf '%s\n' "$error" | sed -n 1p)"
exit 1
