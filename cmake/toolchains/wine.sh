#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: wine.sh WINESERVER WINE PROGRAM [ARG...]
# Runs PROGRAM under WINE in $WINEPREFIX, with that prefix's server up to
# stay DIAG_WINE_LINGER seconds (60 unless set) after its last program
# ends. The server wine starts by itself (Debian's runs with -p0) shuts
# the prefix down, its services with it, the moment no program is left,
# which between one test and the next comes often: a program started
# then meets a server on its way out ("wine client error: recvmsg:
# Connection reset by peer") or services that are stopping.
#
# The server, and the services a prefix's first program starts, hold on to
# the streams they were started with, which would keep the caller waiting
# for as long as the server stays; so a server started here has none of
# the caller's, and is first given a program of its own, on none either.
# One caller at a time does this (the lock in the prefix), and none of the
# lasting processes keeps the lock's descriptor. A server already up (status 2) keeps its own lifetime.
server=$1 wine=$2
shift 2
prefix=${WINEPREFIX:-$HOME/.wine}
mkdir -p "$prefix" || exit 125
(
    flock 9 || exit 125
    status=0
    "$server" -p"${DIAG_WINE_LINGER:-60}" </dev/null >/dev/null 2>"$prefix/.diag-server.log" 9>&- ||
        status=$?
    case $status in
    0)
        "$wine" wineboot </dev/null >/dev/null 2>&1 9>&- || {
            echo "wine.sh: wine could not start the prefix $prefix" >&2
            exit 125
        }
        ;;
    2) ;;
    *)
        cat "$prefix/.diag-server.log" >&2
        echo "wine.sh: $server could not start the server of $prefix (status $status)" >&2
        exit 125
        ;;
    esac
) 9>"$prefix/.diag-server.lock" || exit 125

# Loaded, wine now and then ends a program before it has run, with a
# failing status and not a byte written, where any program of the suite
# that fails says why. Such a run is made once more, and said in the
# prefix's retries.log, not on the program's streams, which tests compare.
# The streams are kept in files meanwhile and handed on whole.
work=$(mktemp -d) || exit 125
trap 'rm -rf "$work"' EXIT
again=
while :; do
    status=0
    "$wine" "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
    if [ "$status" = 0 ] || [ -s "$work/stdout" ] || [ -s "$work/stderr" ] || [ -n "$again" ]; then
        break
    fi
    echo "$(date -u +%FT%TZ) wine retry: $wine $* ended with status $status" \
        "having written nothing; run once more" >>"$prefix/retries.log"
    again=1
done
cat "$work/stdout"
cat "$work/stderr" >&2
exit "$status"
