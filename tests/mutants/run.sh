#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# The mutation gate: each mutant of the routine or of the stand-in must make
# the native suite fail.
#   tests/mutants/run.sh [NAME...]
# Each tests/mutants/NAME.patch is one fault: a unified diff (paths a/... and
# b/..., as from the top of the source tree) after a line that says what the
# fault is. With no NAME, every mutant runs.
#
# The tracked sources are copied into build/mutants/source and built there
# once, as the default preset builds them; the unmutated sources must pass
# the whole suite. Then, for each mutant: apply it, rebuild, run the suite
# up to its first failure, and put the sources back. The gate fails when a
# mutant passes the suite (it survived) or does not apply or build (it is
# broken: never counted as caught).
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/../.."
root=$PWD

work=$root/build/mutants
src=$work/source
bld=$work/build
logs=$work/logs
pristine=$work/pristine

if [ $# -gt 0 ]; then
    mutants=()
    for name in "$@"; do
        mutants+=("$root/tests/mutants/$name.patch")
        if [ ! -f "${mutants[-1]}" ]; then
            echo "$0: no mutant $name (tests/mutants/$name.patch)" >&2
            exit 2
        fi
    done
else
    mutants=("$root"/tests/mutants/*.patch)
fi
if ! git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "$0: needs a git checkout, to know which files are the sources" >&2
    exit 2
fi

start=$SECONDS
rm -rf "$work"
mkdir -p "$src" "$logs" "$pristine"
# The working tree's tracked files, as they stand (edits included).
git -C "$root" ls-files -z |
    while IFS= read -r -d '' file; do
        if [ -e "$file" ] || [ -L "$file" ]; then
            printf '%s\0' "$file"
        fi
    done |
    tar -C "$root" --null -T - -cf - | tar -C "$src" -xf -

# Runs the suite serially, in the order the tests are defined (the quick,
# exact ones first), stopping at the first failure when asked to. The cost
# and failure records of earlier runs would change that order.
suite() {
    rm -f "$bld/Testing/Temporary/CTestCostData.txt" "$bld/Testing/Temporary/LastTestsFailed.log"
    ctest --test-dir "$bld" --no-tests=error --output-on-failure --timeout 300 "$@"
}

# The name of the first test that failed in the last run, or nothing.
first_failed() {
    local failed=$bld/Testing/Temporary/LastTestsFailed.log
    if [ -f "$failed" ]; then
        sort -t: -k1,1n "$failed" | head -n 1 | cut -d: -f2- | sed "s/  # GetParam.*//"
    fi
}

echo "=== mutants: the unmutated sources, built as the default preset does"
if ! cmake -S "$src" -B "$bld" --preset default >"$logs/unmutated.log" 2>&1 ||
    ! cmake --build "$bld" >>"$logs/unmutated.log" 2>&1; then
    tail -n 40 "$logs/unmutated.log" >&2
    echo "mutants: the unmutated sources do not build ($logs/unmutated.log)" >&2
    exit 1
fi
if ! suite >>"$logs/unmutated.log" 2>&1; then
    sed -n '/The following tests FAILED:/,$p' "$logs/unmutated.log" >&2
    echo "mutants: the unmutated sources fail the suite ($logs/unmutated.log)" >&2
    exit 1
fi
echo "=== mutants: the unmutated sources pass ($((SECONDS - start)) s)"

caught=0
survived=()
broken=()
for mutant in "${mutants[@]}"; do
    name=$(basename "$mutant" .patch)
    log=$logs/$name.log
    mutant_start=$SECONDS
    mapfile -t files < <(sed -n 's|^+++ b/\([^[:space:]]*\).*|\1|p' "$mutant")
    if [ ${#files[@]} -eq 0 ]; then
        echo "mutant $name: BROKEN: names no file (+++ b/PATH)"
        broken+=("$name")
        continue
    fi
    missing=
    for file in "${files[@]}"; do
        if [ ! -f "$src/$file" ]; then
            missing=$file
            continue
        fi
        mkdir -p "$pristine/$(dirname "$file")"
        cp "$src/$file" "$pristine/$file"
    done
    if [ -n "$missing" ]; then
        echo "mutant $name: BROKEN: there is no $missing"
        broken+=("$name")
        continue
    fi

    verdict=
    # No fuzz: a patch whose context has changed must be brought up to date,
    # not put in somewhere near.
    if ! patch -d "$src" -p1 --batch --forward --fuzz=0 --no-backup-if-mismatch -r - \
        -i "$mutant" >"$log" 2>&1; then
        verdict="BROKEN: does not apply to the present sources"
    elif ! cmake --build "$bld" >>"$log" 2>&1; then
        verdict="BROKEN: does not build"
    elif suite --stop-on-failure >>"$log" 2>&1; then
        verdict="SURVIVED: the whole suite passes"
    else
        test=$(first_failed)
        if [ -z "$test" ]; then
            verdict="BROKEN: the suite could not run"
        else
            verdict="caught by $test"
        fi
    fi

    # Copied back, so the files are newer than the mutant's objects.
    for file in "${files[@]}"; do
        cp "$pristine/$file" "$src/$file"
    done

    printf 'mutant %-32s %s (%d s)\n' "$name" "$verdict" $((SECONDS - mutant_start))
    case $verdict in
    caught*) caught=$((caught + 1)) ;;
    SURVIVED*) survived+=("$name") ;;
    *)
        broken+=("$name")
        tail -n 20 "$log" | sed 's/^/    /'
        ;;
    esac
done

echo "mutants: ${#mutants[@]} run, $caught caught, ${#survived[@]} survived," \
    "${#broken[@]} broken, in $((SECONDS - start)) s (logs in $logs)"
if [ ${#survived[@]} -gt 0 ]; then
    echo "mutants: the suite does not notice: ${survived[*]}" >&2
fi
if [ ${#broken[@]} -gt 0 ]; then
    echo "mutants: broken, to be brought up to date: ${broken[*]}" >&2
fi
[ ${#survived[@]} -eq 0 ] && [ ${#broken[@]} -eq 0 ]
