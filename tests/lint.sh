#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: tests/lint.sh [format] [tidy] [shell] [layout] [licence]
# The lint gates, all of them by default; any finding fails. Needs git,
# cmake, ninja, clang, clang-format, clang-tidy, shellcheck, editorconfig and
# reuse and the libraries the lint build finds (GoogleTest, Google
# Benchmark).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)

# Every C and C++ file as .clang-format lays it out.
gate_format() {
    clang-format --version
    git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

# Every translation unit of the lint build: library, tests, benchmarks and
# fuzz target, each in every configuration it is compiled in.
gate_tidy() {
    local build=build/lint
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DDIAG_BUILD_BENCH=ON -DDIAG_BUILD_FUZZ=ON \
        >"$build.configure.log" 2>&1 || { cat "$build.configure.log" >&2; return 1; }
    # The shared and static test programs compile most files the same way:
    # keep one entry for each distinct command, so each is checked once.
    mkdir -p "$build/tidy"
    python3 - "$build/compile_commands.json" "$build/tidy/compile_commands.json" <<'EOF' ||
import json, re, sys
entries, seen = [], set()
for entry in json.load(open(sys.argv[1])):
    key = (entry["file"], re.sub(r" -o \S+", "", entry["command"]))
    if key not in seen:
        seen.add(key)
        entries.append(entry)
json.dump(entries, open(sys.argv[2], "w"), indent=1)
print(f"clang-tidy: {len(entries)} compile commands")
EOF
        return 1
    # .clang-tidy makes every finding an error, which fails the run; a
    # warning left in the output fails it too.
    run-clang-tidy -p "$build/tidy" -j "$jobs" -quiet 2>"$build/tidy/stderr.log" |
        tee "$build/tidy/findings.log" || {
        grep -v 'warnings\? generated\.$' "$build/tidy/stderr.log" >&2
        return 1
    }
    ! sed 's/\x1b\[[0-9;]*m//g' "$build/tidy/findings.log" | grep -q ': warning: '
}

# Every shell script: .ci's legs, every *.sh, and whatever starts with a
# sh or bash interpreter line.
gate_shell() {
    local file scripts=()
    while IFS= read -r -d '' file; do
        case $file in
        .ci/* | *.sh) scripts+=("$file") ;;
        *) if head -n 1 -- "$file" | grep -qE '^#!.*[/ ](ba|da)?sh([[:space:]]|$)'; then
               scripts+=("$file")
           fi ;;
        esac
    done < <(git ls-files -z)
    echo "shellcheck: ${#scripts[@]} scripts"
    shellcheck -- "${scripts[@]}"
}

# Every tracked file against what .editorconfig asks of it.
gate_layout() {
    local file key value failed=0
    while IFS= read -r -d '' file; do
        local -A want=()
        while IFS='=' read -r key value; do
            want[$key]=$value
        done < <(editorconfig "$PWD/$file")
        if [ "${want[end_of_line]-}" = lf ] && grep -q $'\r' -- "$file"; then
            echo "$file: carriage returns, not lf line ends"; failed=1
        fi
        if [ "${want[insert_final_newline]-}" = true ] && [ -s "$file" ] &&
            [ -n "$(tail -c 1 -- "$file")" ]; then
            echo "$file: no newline at the end"; failed=1
        fi
        if [ "${want[trim_trailing_whitespace]-}" = true ]; then
            grep -nE '[[:blank:]]$' -- "$file" | sed "s|^|$file:|;s|$|  <- trailing blank|" &&
                failed=1
        fi
        if [ "${want[indent_style]-}" = space ]; then
            grep -nE $'^ *\t' -- "$file" | sed "s|^|$file:|;s|$|  <- tab in the indent|" &&
                failed=1
        fi
        if [[ ${want[max_line_length]-} =~ ^[0-9]+$ ]]; then
            awk -v max="${want[max_line_length]}" -v f="$file" \
                'length($0) > max { printf "%s:%d: longer than %d\n", f, FNR, max; bad = 1 }
                 END { exit bad }' "$file" || failed=1
        fi
        unset want
    done < <(git ls-files -z)
    [ "$failed" = 0 ]
}

# Every file says its copyright and licence, in a header or in .reuse/dep5.
gate_licence() {
    reuse lint
}

gates=("$@")
[ ${#gates[@]} -gt 0 ] || gates=(format tidy shell layout licence)
for gate in "${gates[@]}"; do
    case $gate in
    format | tidy | shell | layout | licence) ;;
    *) echo "lint.sh: no gate '$gate'; the gates are format, tidy, shell, layout and licence" >&2; exit 2 ;;
    esac
done
status=0
for gate in "${gates[@]}"; do
    echo "=== lint: $gate"
    start=$SECONDS
    case $gate in
    format) gate_format ;;
    tidy) gate_tidy ;;
    shell) gate_shell ;;
    layout) gate_layout ;;
    licence) gate_licence ;;
    esac && result=$? || result=$?
    if [ "$result" = 0 ]; then
        echo "=== lint: $gate passed in $((SECONDS - start)) s"
    else
        echo "=== lint: $gate FAILED" >&2
        status=1
    fi
done
exit "$status"
