/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * A byte table of C programs: each case runs in a child process of its own,
 * which must exit 0, write nothing on standard output and exactly the
 * expected bytes on standard error.
 */
#ifndef DIAG_TESTS_C_TABLE_H
#define DIAG_TESTS_C_TABLE_H

#include "printf_format.h"

#include <stddef.h>

/*
 * In expected, NAME stands for the program's name (its argv[0] without the
 * directories) and LONG for TABLE_LONG_SIZE bytes 'x'.
 */
struct table_case {
    const char *name;
    void (*run)(void);
    const char *expected;
};

#define TABLE_LONG_SIZE 65536

/* The platform's forms, beside its runner: renames the program as the
 * program-name facility sees it, so that it shows name; and opens a
 * descriptor on which every write fails (-1 if it cannot). */
void table_rename(const char *name);
int table_failing_descriptor(void);

/*
 * Prints the names under which the runner takes the cases, one a line, on
 * standard output; 0 if it could.
 */
int table_list(const struct table_case *cases, size_t count);

/*
 * usage: PROGRAM CASE
 * Runs the case named CASE after reached() has said that the program
 * reaches the library's routine (it returns NULL, or else what is wrong).
 */
int table_main(int argc, char **argv, const struct table_case *cases, size_t count,
               const char *(*reached)(void));

#endif
