#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# The routine's own stack frame, as -fstack-usage reports it: compiles
# diag/vwarnx.cpp with exactly the command the build uses for the library,
# taken from the build's compile_commands.json, once with the build's
# compiler and once with each other compiler found here.
#   stack-usage.sh BUILD_DIR     (a build configured with the "bench" preset)
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
commands="$1/compile_commands.json"
if [ ! -f "$commands" ]; then
    echo "$0: no $commands: configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON (the bench preset does)" >&2
    exit 1
fi
line=$(grep -E '"command": .* -c [^"]*/diag/vwarnx\.cpp"' "$commands" || true)
if [ -z "$line" ]; then
    echo "$0: no compile command for diag/vwarnx.cpp in $commands" >&2
    exit 1
fi
# The JSON string, unescaped, then split as the shell would.
command=$(sed -e 's/^ *"command": "//' -e 's/",\{0,1\}$//' -e 's/\\"/"/g' -e 's/\\\\/\\/g' <<<"$line")
directory=$(grep -B1 -F "$line" "$commands" | sed -n 's/^ *"directory": "\(.*\)",$/\1/p')
eval "set -- $command"
compiler=$1
shift
args=()
while [ $# -gt 0 ]; do
    case $1 in
    -o) shift ;;            # the object goes to a scratch directory instead
    *) args+=("$1") ;;
    esac
    shift
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "flags: ${args[*]}"
printf '%-24s %s\n' compiler "frame of _vwarnx (bytes, kind)"
for cxx in "$compiler" clang++ powerpc-linux-gnu-g++; do
    command -v "$cxx" >/dev/null || continue
    rm -f "$work"/*.su
    (cd "${directory:-.}" && "$cxx" "${args[@]}" -fstack-usage -o "$work/vwarnx.o")
    frame=$(grep -h '_vwarnx' "$work"/*.su | awk -F'\t' '{print $2 " " $3}')
    printf '%-24s %s\n' "$(basename "$cxx")" "${frame:-not reported}"
done
