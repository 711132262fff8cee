#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: manual.sh names|index SOURCE
# The manual page, packaging/vwarnx.3, as a reader and man-db find it.
# names: its NAME section names exactly the exported routines that the
#     public header declares (diag/exports.txt's _getprogname is the host
#     facility's stand-in, which the header does not give callers), each
#     installed as a page or a link in the page's folder, and its title
#     (.Dt) is the page's name in the section it is installed in
#     (packaging/manifest.txt).
# index: man-db's lexgrog, which makes the whatis and apropos index, finds
#     each of those names, with the page's description; without lexgrog
#     (package man-db) it skips.
set -eu
mode=$1 source=$2
page=$source/packaging/vwarnx.3
exports=$source/diag/exports.txt
header=$source/diag/vwarnx.h
manifest=$source/packaging/manifest.txt
status=0

fail() {
    printf 'manual.sh: %s\n' "$*" >&2
    status=1
}
words() { LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//'; }

# The routines: the exports the header declares, as NAME(.
routines=$(sed -e '/^#/d' -e '/^$/d' "$exports" | while IFS= read -r name; do
    if grep -Eq "[^A-Za-z0-9_]${name}[(]" "$header"; then
        echo "$name"
    fi
done | words)
[ -n "$routines" ] || { echo "manual.sh: $header declares none of the names of $exports" >&2; exit 1; }

case $mode in
names)
    named=$(awk '/^\.Sh / { in_name = ($2 == "NAME") } in_name && /^\.Nm / { print $2 }' "$page" |
        words)
    [ "$named" = "$routines" ] ||
        fail "$page: NAME names '$named', not the routines of $exports that $header declares: '$routines'"

    # The installed page: {mandir}/manSECTION/PAGE.SECTIONSUFFIX, a file.
    title=$(sed -n 's/^\.Dt  *\([^ ]*\)  *\([^ ]*\).*/\1 \2/p' "$page")
    installed=$(sed -n 's|^f {mandir}/man\([^/ ]*\)/\([^ ]*\) .*|\1 \2|p' "$manifest")
    if [ -z "$installed" ] || [ "$(printf '%s\n' "$installed" | wc -l)" != 1 ]; then
        echo "manual.sh: $manifest lists not one manual page but: '$installed'" >&2
        exit 1
    fi
    section=${installed%% *} file=${installed#* }
    name=${file%%.*} extension=${file#*.}
    case $extension in
    "$section"*) ;;
    *) fail "$manifest: $file lies in man$section, but its extension is not section $section's" ;;
    esac
    expected_title="$(printf '%s' "$name" | tr '[:lower:]' '[:upper:]') $section"
    [ "$title" = "$expected_title" ] ||
        fail "$page: the title (.Dt) is '$title', not '$expected_title', as installed ($file in man$section)"
    for routine in $routines; do
        grep -Eq "^[fl] \{mandir\}/man$section/${routine}[.]$extension " "$manifest" ||
            fail "$manifest: no page or link {mandir}/man$section/$routine.$extension for $routine"
    done ;;
index)
    if ! command -v lexgrog >/dev/null; then
        echo "skipped: no lexgrog (package man-db), which makes the whatis index"
        exit 0
    fi
    description=$(sed -n 's/^\.Nd //p' "$page")
    indexed=$(lexgrog "$page") || fail "lexgrog finds no NAME section in $page"
    for routine in $routines; do
        printf '%s\n' "$indexed" | grep -qxF "$page: \"$routine - $description\"" ||
            fail "lexgrog does not index $routine as '$routine - $description'; it gives: $indexed"
    done ;;
*)
    echo "manual.sh: the mode is names or index, not '$mode'" >&2
    exit 2 ;;
esac
exit "$status"
