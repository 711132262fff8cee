#!/bin/sh
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: elf_facts.sh FILE TARGET
# FILE (a library or a program) is the code of TARGET, a name of
# cmake/platforms.txt: its ELF header has the target's class, data
# encoding and machine, and its header flags under ELF_FLAGS_MASK are
# ELF_FLAGS. The names are <elf.h>'s, expanded by the C preprocessor (cpp,
# or $CPP; it reads its standard input, run with "-P -").
# A target whose line gives no ELF facts ("-") has nothing here.
set -eu
file=${1:?usage: elf_facts.sh FILE TARGET} target=${2:?usage: elf_facts.sh FILE TARGET}
table=$(dirname "$0")/../tools/table
facts=$("$table" "$(dirname "$0")/../cmake/platforms.txt" "name=$target" \
    elf_class elf_data elf_machine elf_flags_mask elf_flags)
[ -n "$facts" ] || { echo "elf_facts.sh: no target '$target' in cmake/platforms.txt" >&2; exit 2; }
case $facts in
*-*) echo "skipped: $target's line gives no ELF facts"; exit 0 ;;
esac

# The facts as numbers, one a line.
# shellcheck disable=SC2086 # the facts are single words
numbers=$({
    printf '#include <elf.h>\n'
    printf 'diag_fact %s\n' $facts
} | ${CPP:-cpp} -P - | sed -n 's/^diag_fact //p')
# shellcheck disable=SC2086 # one word a number
set -- $numbers
[ $# -eq 5 ] || { echo "elf_facts.sh: cannot expand $target's facts with <elf.h>: $numbers" >&2; exit 2; }
class=$(($1)) data=$(($2)) machine=$(($3)) mask=$(($4)) flags=$(($5))

# The header's bytes, in decimal.
bytes=$(od -An -tu1 -v -N64 "$file")
# byte OFFSET: the header's byte at OFFSET.
byte() {
    offset=$1
    # shellcheck disable=SC2086 # one word a byte
    set -- $bytes
    [ "$offset" -lt $# ] || return 0
    shift "$offset"
    echo "$1"
}
if [ "$(byte 0) $(byte 1) $(byte 2) $(byte 3)" != "127 69 76 70" ] || [ -z "$(byte 51)" ]; then
    echo "elf_facts.sh: $file is not an ELF file" >&2
    exit 1
fi
# An N-byte field at OFFSET, in the file's byte order.
field() {
    value=0 i=0
    while [ $i -lt "$2" ]; do
        if [ "$(byte 5)" = 2 ]; then at=$(($1 + i)); else at=$(($1 + $2 - 1 - i)); fi
        value=$((value * 256 + $(byte $at)))
        i=$((i + 1))
    done
    echo $value
}
status=0
check() {
    [ "$2" = "$3" ] || { echo "$target: $1: $file has $3, not $2" >&2; status=1; }
}
check "ELF class" $class "$(byte 4)"
check "ELF data encoding" $data "$(byte 5)"
check "ELF machine" $machine "$(field 18 2)"
# e_flags lies after the entry point and two offsets, words of the class.
if [ "$(byte 4)" = 2 ]; then at=48; else at=36; fi
check "ELF header flags under the mask $(printf 0x%x $mask)" "$(printf 0x%x $flags)" \
    "$(printf 0x%x $(($(field $at 4) & mask)))"
[ $status = 0 ] && echo "$file: $target's ELF class, data encoding, machine and header flags"
exit $status
