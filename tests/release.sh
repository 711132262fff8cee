#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: release.sh SOURCE VERSION [packages|changelogs|all]
# The files a release changes agree with project()'s VERSION (tools/release
# writes them):
#   packages: the runtime package is named after the SONAME's major version
#       (libdiag.so.MAJOR in libdiagMAJOR), in debian/control, its symbols
#       file and its install file, and no other runtime package is left;
#   changelogs: debian/changelog's latest entry is VERSION, and CHANGELOG.md
#       has an Unreleased section above VERSION's, which gives its date.
# all (the default) checks both.
set -eu
source=$1 version=$2 what=${3-all}
case $version in
[0-9]*.[0-9]*.[0-9]*) ;;
*) echo "release.sh: the version must be MAJOR.MINOR.PATCH, not '$version'" >&2; exit 2 ;;
esac
case $what in
packages | changelogs | all) ;;
*) echo "release.sh: what to check is packages, changelogs or all, not '$what'" >&2; exit 2 ;;
esac
major=${version%%.*}
runtime=libdiag$major
debian=$source/debian
status=0
fail() { printf 'release.sh: %s\n' "$1" >&2; status=1; }

if [ "$what" != changelogs ]; then
    packages=$(sed -n 's/^Package: *\(libdiag[0-9][0-9]*\) *$/\1/p' "$debian/control")
    packages=$(printf '%s\n' "$packages" | tr '\n' ' ' | sed 's/ $//')
    others=
    for file in "$debian"/libdiag[0-9]*.symbols "$debian"/libdiag[0-9]*.install; do
        name=${file##*/}
        if [ -e "$file" ] && [ "${name%.*}" != "$runtime" ]; then
            others="$others $name"
        fi
    done
    if [ "$packages" != "$runtime" ] || [ -n "$others" ] ||
        ! grep -qx " $runtime (= \${binary:Version})," "$debian/control" ||
        ! [ -f "$debian/$runtime.install" ] ||
        ! grep -qx "libdiag.so.$major $runtime #MINVER#" "$debian/$runtime.symbols" 2>/dev/null; then
        old=${packages%% *}
        old=${old:-libdiagN}
        fail "diag $version has the SONAME libdiag.so.$major, so its runtime package must be $runtime, not '$packages'${others:+ (debian/ holds$others)}. To rename it:
  - in debian/control, rename the package $old to $runtime, in its Package line and in libdiag-dev's Depends;
  - git mv debian/$old.symbols debian/$runtime.symbols; make its first line 'libdiag.so.$major $runtime #MINVER#' and every name's version $version~, since the new SONAME starts afresh;
  - git mv debian/$old.install debian/$runtime.install;
  - in the consumer projects tests/install/find_c and find_cxx, ask for find_package(diag $major REQUIRED), as users will;
  - once built, write the new SONAME's ABI baseline: abi/check.sh --renew build/default/diag/libdiag.so.$major, and git rm abi/$(echo "$old" | sed 's/^libdiag/libdiag.so./').abi;
then run tools/release $version again."
    fi
fi

if [ "$what" != packages ]; then
    latest=$(sed -n '1s/^diag (\([^)]*\)).*/\1/p' "$debian/changelog")
    [ "$latest" = "$version" ] ||
        fail "debian/changelog's latest entry is '$latest', not $version: a release is made with tools/release $version"
    headings=$(sed -n 's/^## //p' "$source/CHANGELOG.md")
    first=$(printf '%s\n' "$headings" | sed -n 1p)
    [ "$first" = Unreleased ] ||
        fail "CHANGELOG.md's first section is '$first', not Unreleased, where changes wait for the next release"
    printf '%s\n' "$headings" | grep -Eqx "$(printf '%s' "$version" | sed 's/\./\\./g') - [0-9]{4}-[0-9]{2}-[0-9]{2}" ||
        fail "CHANGELOG.md has no section '$version - YYYY-MM-DD': a release is made with tools/release $version"
fi
exit $status
