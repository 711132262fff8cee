#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# Consumers of an installed diag, the way a user builds against it.
#
# usage: consumer.sh [--emulator EMULATOR] [--version VERSION] COMMAND ARGS...
#   EMULATOR: the command line, as a CMake list (words split at ';'), that
#       checked programs of a cross build run through
#   VERSION: project()'s VERSION, which diag.pc must give and whose first
#       number the SONAME carries; the cmake and pkg-config commands need it
#
#   consumer.sh stage CMAKE BUILD PREFIX CONFIG [COMPONENT]
#       a fresh install of BUILD into PREFIX, of COMPONENT alone if given;
#       the list of what it installed is kept as PREFIX.install_manifest.txt
#   consumer.sh relocate FROM TO
#       copies the install FROM to TO; nothing in it may name FROM
#   consumer.sh drop FROM TO LIBDIR shared|static
#       copies the install FROM to TO without one library kind: its files
#       and its export set, as a distribution that ships the other alone
#   consumer.sh cmake READELF PREFIX LIBDIR SOURCE BINARY PROGRAMS CMAKE ARGS...
#       configures and builds the project SOURCE in BINARY, then checks its
#       programs warn_*_shared and warn_*_static (warn_cxx_* are C++, the
#       others C); PREFIX is - for a project that builds diag itself.
#       PROGRAMS (words) are the programs it must build: each must be there,
#       and no other warn_* may be
#   consumer.sh pkg-config READELF PREFIX LIBDIR BINARY PKG_CONFIG CC [KINDS]
#       builds consumer.c with the flags diag.pc gives, shared and --static,
#       then checks both programs; KINDS (words, default "shared static")
#       names the libraries installed, and so the programs built; compiled
#       with CFLAGS, LDFLAGS and DIAG_WERROR from the environment (the
#       build's flags)
#
# A checked program must write exactly its two warnings on standard error,
# nothing on standard output, exit 0, and be linked the way its kind says.
set -eu
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    printf 'consumer.sh: %s\n' "$*" >&2
    exit 1
}

# run PROGRAM: runs it, through the emulator if there is one.
run() {
    (
        IFS=';'
        set -f
        # shellcheck disable=SC2086 # the emulator's words split at ';'
        exec $emulator "$@"
    )
}

# check READELF PROGRAM shared|static PREFIX LIBDIR
check() {
    readelf=$1 program=$2 kind=$3 prefix=$4 libdir=$5
    name=$(basename "$program")
    printf '%s: disk 93%% full\n%s: retrying in 5 s\n' "$name" "$name" >"$program.expected"
    status=0
    run "$program" >"$program.stdout" 2>"$program.stderr" || status=$?
    failed=
    [ $status -eq 0 ] || failed="it exited $status, not 0"
    cmp -s "$program.expected" "$program.stderr" ||
        failed="${failed:+$failed; }its standard error differs from $program.expected"
    [ ! -s "$program.stdout" ] || failed="${failed:+$failed; }it wrote on standard output"
    if [ -n "$failed" ]; then
        {
            echo "consumer.sh: $program: $failed"
            echo "on standard error it wrote:"
            od -c "$program.stderr"
            echo "expected:"
            od -c "$program.expected"
            echo "on standard output (expected nothing):"
            cat "$program.stdout"
        } >&2
        exit 1
    fi

    dynamic=$("$readelf" -d "$program")
    needed=$(printf '%s\n' "$dynamic" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
    soname=libdiag.so.${version%%.*}
    case $kind in
    shared)
        case " $needed" in *" $soname "*) ;; *) fail "$program does not need $soname (needs: $needed)" ;; esac
        # It must load the library it was built against, not another copy;
        # a project that builds diag, or an install in /usr, needs no path.
        case $prefix in
        - | /usr) ;;
        *)
            runpath=$(printf '%s\n' "$dynamic" | sed -n -e 's/.*(RUNPATH).*\[\(.*\)\]/\1/p' -e 's/.*(RPATH).*\[\(.*\)\]/\1/p')
            case ":$runpath:" in
            *":$prefix/$libdir:"*) ;;
            *) fail "$program's run path '$runpath' lacks $prefix/$libdir" ;;
            esac ;;
        esac ;;
    static)
        case " $needed" in *libdiag*) fail "$program, linked with libdiag.a, still needs: $needed" ;; esac ;;
    esac
    case $name in
    *cxx*) ;;
    *)
        case " $needed" in *libstdc++*) fail "$program, a C program, needs the C++ runtime: $needed" ;; esac
        # Ninja names the link rule after the driver's language.
        ninja=$(dirname "$program")/build.ninja
        if [ -f "$ninja" ] && ! grep -q "^build $name: C_EXECUTABLE_LINKER__" "$ninja"; then
            fail "$program, a C program, is not linked by the C compiler: $(grep "^build $name:" "$ninja")"
        fi ;;
    esac
}

emulator='' version=''
while :; do
    case ${1-} in
    --emulator)
        [ $# -ge 2 ] || fail "--emulator needs the emulator's command line"
        emulator=$2 ;;
    --version)
        [ $# -ge 2 ] || fail "--version needs project()'s VERSION"
        version=$2 ;;
    *) break ;;
    esac
    shift 2
done
command=${1-}
[ $# -gt 0 ] && shift
case $command in
cmake | pkg-config)
    case $version in
    [0-9]*.[0-9]*.[0-9]*) ;;
    *) fail "$command needs --version MAJOR.MINOR.PATCH, not '$version'" ;;
    esac ;;
esac
case $command in
stage)
    cmake=$1 build=$2 prefix=$3 config=$4 component=${5-}
    # What cmake --install lists as installed, for layout.sh to hold to the
    # files: taken from this install alone, not from one before it.
    manifest=$build/install_manifest${component:+_$component}.txt
    rm -rf "$prefix" "$manifest" "$prefix.install_manifest.txt"
    "$cmake" --install "$build" --prefix "$prefix" ${config:+--config "$config"} \
        ${component:+--component "$component"} >/dev/null
    [ -f "$manifest" ] || fail "cmake --install wrote no $manifest"
    mv "$manifest" "$prefix.install_manifest.txt"
    ;;
relocate)
    from=$1 to=$2
    rm -rf "$to"
    mkdir -p "$(dirname "$to")"
    cp -a "$from" "$to"
    if grep -rlF "$from" "$to" >&2; then
        fail "the files above still name the install's first place, $from"
    fi
    ;;
drop)
    from=$1 to=$2 libdir=$3 kind=$4
    rm -rf "$to"
    mkdir -p "$(dirname "$to")"
    cp -a "$from" "$to"
    case $kind in
    shared) rm "$to/$libdir"/libdiag.so* "$to/$libdir"/cmake/diag/diagSharedTargets*.cmake ;;
    static) rm "$to/$libdir"/libdiag.a "$to/$libdir"/cmake/diag/diagStaticTargets*.cmake ;;
    *) fail "the kind to drop must be shared or static, not '$kind'" ;;
    esac
    ;;
cmake)
    readelf=$1 prefix=$2 libdir=$3 source=$4 binary=$5 programs=$6 cmake=$7
    shift 7
    [ -n "$programs" ] || fail "no program named for $source"
    rm -rf "$binary"
    "$cmake" -S "$source" -B "$binary" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF "$@" >"$binary.configure.log" 2>&1 ||
        { cat "$binary.configure.log" >&2; fail "configuring $source failed"; }
    "$cmake" --build "$binary" >"$binary.build.log" 2>&1 ||
        { cat "$binary.build.log" >&2; fail "building $source failed"; }
    found=$(sed -n 's/^diag_DIR:[A-Z]*=//p' "$binary/CMakeCache.txt")
    case $found in
    "" | "$prefix/$libdir/cmake/diag") ;;
    *) fail "find_package found diag in $found, not in $prefix/$libdir/cmake/diag" ;;
    esac
    # Every program named is checked, and nothing else was built: a program
    # left out, or a target find_package should not have offered, fails.
    for program in "$binary"/warn_*; do
        name=${program##*/}
        case $name in *.*) continue ;; esac # what check writes beside it
        [ -e "$program" ] || continue
        case " $programs " in
        *" $name "*) ;;
        *) fail "$source built $name, which is not one of: $programs" ;;
        esac
    done
    for name in $programs; do
        [ -x "$binary/$name" ] || fail "$source did not build $name"
        check "$readelf" "$binary/$name" "${name##*_}" "$prefix" "$libdir"
    done
    ;;
pkg-config)
    readelf=$1 prefix=$2 libdir=$3 binary=$4 pkg_config=$5 cc=$6 kinds=${7-shared static}
    if [ -z "$pkg_config" ] || ! command -v "$pkg_config" >/dev/null; then
        fail "pkg-config not found: install the Debian package pkgconf"
    fi
    # Only this install's diag.pc, never one the system may have.
    PKG_CONFIG_LIBDIR=$prefix/$libdir/pkgconfig
    PKG_CONFIG_PATH=
    export PKG_CONFIG_LIBDIR PKG_CONFIG_PATH
    # The install's paths are the target's as they stand: no sysroot before them.
    unset PKG_CONFIG_SYSROOT_DIR
    pc_version=$("$pkg_config" --modversion diag) || fail "pkg-config finds no diag.pc in $PKG_CONFIG_LIBDIR"
    [ "$pc_version" = "$version" ] || fail "diag.pc says version '$pc_version', not $version"
    found_libdir=$("$pkg_config" --variable=libdir diag)
    [ "$(cd "$found_libdir" && pwd -P)" = "$(cd "$prefix/$libdir" && pwd -P)" ] ||
        fail "diag.pc's libdir $found_libdir is not $prefix/$libdir"
    rm -rf "$binary"
    mkdir -p "$binary"
    # The build's own flags and its choice of warnings as errors.
    # shellcheck disable=SC2086 # the build's flags are meant to split into words
    strict_cc() { "$cc" -std=c99 -Wall -Wextra -Wpedantic ${DIAG_WERROR-} ${CFLAGS-} "$@" ${LDFLAGS-}; }
    case " $kinds " in
    *" shared "*)
        # shellcheck disable=SC2046 # the flags are meant to split into words
        strict_cc -o "$binary/warn_shared" "$here/consumer.c" \
            $("$pkg_config" --cflags --libs diag) -Wl,-rpath,"$prefix/$libdir" ;;
    esac
    case " $kinds " in
    *" static "*)
        # The usual way to take one library from its archive: the flags for
        # a static link, between -Bstatic and -Bdynamic.
        # shellcheck disable=SC2046 # these flags too are meant to split
        strict_cc -o "$binary/warn_static" "$here/consumer.c" \
            $("$pkg_config" --static --cflags diag) \
            -Wl,-Bstatic $("$pkg_config" --static --libs diag) -Wl,-Bdynamic ;;
    esac
    [ -n "$kinds" ] || fail "no library kind named"
    for kind in $kinds; do
        check "$readelf" "$binary/warn_$kind" "$kind" "$prefix" "$libdir"
    done
    ;;
*)
    echo "consumer.sh: the command must be stage, relocate, drop, cmake or pkg-config, not '$command'" >&2
    exit 2
    ;;
esac
