# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# What every CI leg starts with, sourced as its first command:
#     . "$(dirname "$0")/lib.sh"
# strict mode, the top of the checkout as working directory, and the
# package helpers. A leg runs alone as well as from .ci/run.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "${BASH_SOURCE[0]}")/.."
export DEBIAN_FRONTEND=noninteractive
# The suites run as many tests at once as there are cores: ctest runs one
# at a time unless told.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# ci_packages SET...: the Debian packages of each set, .ci/packages/SET.
ci_packages() {
    local set
    for set in "$@"; do
        if [ ! -f ".ci/packages/$set" ]; then
            echo "ci: no package set '$set' in .ci/packages" >&2
            return 2
        fi
        sed -e '/^#/d' -e '/^[[:space:]]*$/d' ".ci/packages/$set"
    done
}

# ci_apt_update: the package lists, read once per run. .ci/run reads them
# and says so in the environment; a leg run alone reads them itself.
ci_apt_update() {
    if [ -z "${DIAG_CI_APT_UPDATED-}" ]; then
        apt-get update
        export DIAG_CI_APT_UPDATED=1
    fi
}

# ci_install WORD...: installs what is missing of the named sets (.ci/packages)
# and of the words that name packages (containing ':' or '+', or not a set;
# PACKAGE:ARCH is one of architecture ARCH).
ci_install() {
    local word list packages=() missing=()
    for word in "$@"; do
        if [ -f ".ci/packages/$word" ]; then
            # Not through a process substitution, which would lose a failure.
            list=$(ci_packages "$word")
            [ -z "$list" ] || mapfile -t -O "${#packages[@]}" packages <<<"$list"
        else
            packages+=("$word")
        fi
    done
    for word in "${packages[@]}"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$word" 2>/dev/null | grep -qx installed ||
            missing+=("$word")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    if [ "$(id -u)" != 0 ]; then
        echo "ci: missing packages, to be installed as root: ${missing[*]}" >&2
        return 1
    fi
    # A package of another architecture (wine32:i386) needs that
    # architecture added to dpkg, and the package lists read again.
    local arch
    for arch in $(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*:\([a-z0-9]*\)$/\1/p' | sort -u); do
        if [ "$arch" != "$(dpkg --print-architecture)" ] &&
            ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
            dpkg --add-architecture "$arch"
            unset DIAG_CI_APT_UPDATED
        fi
    done
    ci_apt_update
    # Other installs may hold dpkg's lock for a while; wait for them. The
    # downloaded packages go once installed: a whole run installs some
    # gigabytes of compilers and wine, and its builds need the disk.
    apt-get -o DPkg::Lock::Timeout=600 -o APT::Keep-Downloaded-Packages=false \
        install -y --no-install-recommends "${missing[@]}"
}

# ci_build_deps: the Debian package's Build-Depends, from debian/control,
# with the package lists read first.
ci_build_deps() {
    ci_apt_update
    apt-get -o DPkg::Lock::Timeout=600 -o APT::Keep-Downloaded-Packages=false \
        build-dep -y --no-install-recommends ./
}

# The labels of the C set: what a build for a platform runs when it runs
# less than the whole suite.
# shellcheck disable=SC2034 # read by the legs
ci_c_set='^(example|c|shape|target)$'
# The tests that run no program of the target, only checks of its files
# (exports, needed libraries, ELF facts): all a "build" target runs.
# shellcheck disable=SC2034 # read by the legs
ci_build_set='^(shape[.](symbols|needed)[.].*|target[.](shared|static)[.]elf_facts)$'

# ci_platforms FIELD...: the cross targets of cmake/platforms.txt, one line
# each, with the fields named (name triplet emulator ...), tab-separated;
# tools/table reads it.
ci_platforms() {
    tools/table cmake/platforms.txt "$@"
}

# ci_results JUNIT: each test of ctest's JUnit file (--output-junit), its
# status and its name, tab-separated: run, fail or notrun (skipped).
ci_results() {
    awk '/<testcase / {
            match($0, / name="[^"]*"/); name = substr($0, RSTART + 7, RLENGTH - 8)
            match($0, / status="[^"]*"/); status = substr($0, RSTART + 9, RLENGTH - 10)
            print status "\t" name }' "$1"
}

# ci_all_failed JUNIT: every test of ctest's JUnit file failed, and it
# has one at least; if not, lists each with its status, and fails. A test
# that passed or was skipped is one the limit does not hold for.
ci_all_failed() {
    local results status all=yes
    results=$(ci_results "$1") || return
    [ -n "$results" ] || all=no
    while IFS=$'\t' read -r status _; do
        [ "$status" = fail ] || all=no
    done <<<"$results"
    [ "$all" = no ] || return 0
    printf '%s\n' "${results:-(no test)}" >&2
    return 1
}

# ci_workflow PRESET [ARG...]: runs the workflow preset (with cmake's ARGs),
# then lists the tests it skipped, each with its reason.
ci_workflow() {
    local preset=$1 build
    shift
    # Returns its failure itself: a caller may test it, which turns set -e off.
    cmake --workflow --preset "$preset" "$@" || return
    build=build/$preset
    [ "$preset" != test ] || build=build/default
    if [ -f "$build/Testing/Temporary/LastTest.log" ]; then
        ci_skipped "$preset" "$build"
    fi
}

# ci_skipped NAME BUILD: the tests the last ctest run in BUILD skipped,
# each with its reason, under NAME.
ci_skipped() {
    tools/skipped "$2" | sed "s/^/$1: skipped /"
}

# ci_project_version: project()'s VERSION, where the version stands alone;
# everything else derives from it.
ci_project_version() {
    tools/version
}

# ci_package_files VERSION PACKAGE MULTIARCH: the files and links of the
# Debian package (directories aside) that packaging/manifest.txt gives it,
# as debhelper lays them out: under /usr, the configuration "none", the
# manual pages compressed. One a line, sorted.
ci_package_files() {
    packaging/manifest.sh "$1" --package "$2" libdir="usr/lib/$3" includedir=usr/include \
        mandir=usr/share/man config=none |
        sed -e '\#^. usr/share/man/#{s# -> #.gz -> #;s#$#.gz#;}' -e 's/^. //' | LC_ALL=C sort
}

# ci_deb_files DEB: the files and links the package holds, in the same form.
ci_deb_files() {
    dpkg-deb -c "$1" | awk '
        { type = substr($1, 1, 1); path = substr($6, 3) }
        type == "-" { print path }
        type == "l" { print path " -> " $8 }' | LC_ALL=C sort
}

# ci_deb_holds DEB PACKAGE VERSION MULTIARCH: DEB holds exactly the files
# and links that packaging/manifest.txt gives PACKAGE at VERSION (directories
# aside); if not, the difference.
ci_deb_holds() {
    local expected found
    expected=$(ci_package_files "$3" "$2" "$4")
    found=$(ci_deb_files "$1")
    if [ -z "$expected" ] || [ "$found" != "$expected" ]; then
        echo "ci: $(basename "$1") holds a different set of files; expected -, found +:" >&2
        diff -u <(printf '%s\n' "$expected") <(printf '%s\n' "$found") >&2 || true
        return 1
    fi
    echo "$(basename "$1"): the expected files"
}
