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
#     (packaging/manifest.txt), which lists no link for another name.
#     Each difference is told as the line to add or remove.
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
# among WORD WORDS: WORD is one of WORDS.
among() { case " $2 " in *" $1 "*) return 0 ;; *) return 1 ;; esac; }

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
    for routine in $routines; do
        among "$routine" "$named" ||
            fail "$page's NAME section lacks $routine, a routine of $exports that $header declares:" \
                "add the line '.Nm $routine' to it (with ' ,' after every name but the last)"
    done
    for name in $named; do
        among "$name" "$routines" ||
            fail "$page's NAME section names $name, not a routine of $exports that $header declares:" \
                "remove its .Nm line, or add $name to $exports and declare it in $header"
    done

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
    # A link: the page's line with the link's path and the page as target.
    columns=$(sed -n "s|^f {mandir}/man$section/$file  *- *||p" "$manifest" | tr -s " ")
    for routine in $routines; do
        grep -Eq "^[fl] \{mandir\}/man$section/${routine}[.]$extension " "$manifest" ||
            fail "$manifest lacks the page or link {mandir}/man$section/$routine.$extension for $routine:" \
                "add the line 'l {mandir}/man$section/$routine.$extension $file $columns'"
    done
    links=$(sed -n "s|^l {mandir}/man$section/\([^ ]*\)[.]$extension .*|\1|p" "$manifest")
    for name in $links; do
        among "$name" "$routines" ||
            fail "$manifest lists the page link {mandir}/man$section/$name.$extension, not a routine's" \
                "(of $exports that $header declares): remove its line"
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
