#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: manifest.sh VERSION [OPTION...] [NAME=VALUE...]
#   --component all|Runtime|Development  what cmake --install puts there
#                                        (all: both components)
#   --kinds WORDS                        the library kinds built (shared,
#                                        static); default both
#   --package NAME                       what the Debian package NAME holds
#   --system Linux|Windows               the system installed for (CMake's
#                                        name); default Linux
# Prints the files and links of manifest.txt (beside this script) that
# match, one a line, sorted: "f PATH" or "l PATH -> TARGET". VERSION is
# project()'s VERSION; each NAME=VALUE gives one of the manifest's
# directories (bindir, libdir, includedir, mandir, docdir) or the configuration
# (config).
set -eu
here=$(dirname "$0")
fail() { printf 'manifest.sh: %s\n' "$1" >&2; exit 2; }

[ $# -gt 0 ] || fail "usage: manifest.sh VERSION [OPTION...] [NAME=VALUE...]"
version=$1
shift
case $version in
[0-9]*.[0-9]*.[0-9]*) ;;
*) fail "the version must be MAJOR.MINOR.PATCH, not '$version'" ;;
esac
component='' kinds='shared static' package='' system=Linux values="version=$version major=${version%%.*}"
while [ $# -gt 0 ]; do
    case $1 in
    --component) [ $# -ge 2 ] || fail "$1 needs a value"; component=$2; shift 2 ;;
    --kinds) [ $# -ge 2 ] || fail "$1 needs a value"; kinds=$2; shift 2 ;;
    --package) [ $# -ge 2 ] || fail "$1 needs a value"; package=$2; shift 2 ;;
    --system) [ $# -ge 2 ] || fail "$1 needs a value"; system=$2; shift 2 ;;
    *=*) values="$values $1"; shift ;;
    *) fail "unknown argument '$1'" ;;
    esac
done
case $component in
"" | all | Runtime | Development) ;;
*) fail "the component must be all, Runtime or Development, not '$component'" ;;
esac
case $system in
Linux | Windows) ;;
*) fail "the system must be Linux or Windows, not '$system'" ;;
esac
[ -n "$component" ] || [ -n "$package" ] || component=all

listing=$(awk -v values="$values" -v component="$component" -v kinds=" $kinds " -v package="$package" \
    -v os="$system" '
    BEGIN {
        n = split(values, pairs, " ")
        for (i = 1; i <= n; i++) {
            eq = index(pairs[i], "=")
            value[substr(pairs[i], 1, eq - 1)] = substr(pairs[i], eq + 1)
        }
    }
    function expand(text,    out, name, at) {
        out = ""
        while (match(text, /\{[a-z]+\}/)) {
            name = substr(text, RSTART + 1, RLENGTH - 2)
            if (!(name in value)) {
                printf "manifest.sh: line %d names {%s}, which was not given\n", NR, name > "/dev/stderr"
                failed = 1
                exit 2
            }
            out = out substr(text, 1, RSTART - 1) value[name]
            text = substr(text, RSTART + RLENGTH)
        }
        return out text
    }
    /^#/ || NF == 0 { next }
    NF != 7 || ($1 != "f" && $1 != "l") || ($7 != "any" && $7 != "Linux" && $7 != "Windows") {
        printf "manifest.sh: line %d is not TYPE PATH TARGET COMPONENT LIBRARY PACKAGE SYSTEM: %s\n", NR, $0 > "/dev/stderr"
        failed = 1
        exit 2
    }
    component == "all" && $4 == "-" { next }
    component != "" && component != "all" && $4 != component { next }
    $5 != "any" && index(kinds, " " $5 " ") == 0 { next }
    $7 != "any" && $7 != os { next }
    package != "" && expand($6) != package { next }
    { print $1 " " expand($2) ($1 == "l" ? " -> " expand($3) : "") }
    END { if (failed) exit 2 }
' "$here/manifest.txt") || exit 2
[ -z "$listing" ] || printf '%s\n' "$listing" | LC_ALL=C sort
