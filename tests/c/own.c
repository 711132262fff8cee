/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * The byte table's case of a program with its own strong vwarnx: it takes
 * the public name over without a link conflict, and _vwarnx still reaches
 * the library's routine.
 */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE /* NOLINT(bugprone-reserved-identifier): dladdr */
#endif
#include "reached.h"
#include "table.h"

#include <diag/vwarnx.h>

#include <stdarg.h>
#include <stdio.h>

void vwarnx(const char *format, va_list arglist)
{
    fputs("own vwarnx\n", stderr);
    _vwarnx(format, arglist);
}

static void warn(const char *fmt, ...) __attribute__((__format__(__printf__, 1, 2)));

static void warn(const char *fmt, ...)
{
    va_list ap;

    va_start(ap, fmt);
    vwarnx(fmt, ap);
    va_end(ap);
}

static void own_vwarnx(void) { warn("disk %d%% full", 93); }

int main(int argc, char **argv);

/* _vwarnx is the library's, and vwarnx the program's own. */
static const char *reached(void)
{
    void (*volatile entry)(void) = (void (*)(void))main;
    const char *wrong = diag_reached_definition();

    if (wrong != NULL)
        return wrong;
    if (diag_routine_address(vwarnx) == diag_routine_address(_vwarnx))
        return "vwarnx is the library's routine, not the program's own";
    if (diag_object_of(diag_routine_address(vwarnx)) != diag_object_of(diag_code_address(&entry)))
        return "vwarnx resolves outside the program";
    return NULL;
}

static const struct table_case cases[] = {
    {"own_vwarnx", own_vwarnx, "own vwarnx\nNAME: disk 93% full\n"},
};

int main(int argc, char **argv)
{
    return table_main(argc, argv, cases, sizeof cases / sizeof cases[0], reached);
}
