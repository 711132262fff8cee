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

/* _vwarnx reaches the library's routine, and vwarnx is the program's own. */
static const char *reached(void)
{
    diag_routine volatile own = vwarnx;
    diag_routine volatile library = _vwarnx;

    if (own == library)
        return "vwarnx is the library's routine, not the program's own";
    return diag_elsewhere(library);
}

static const struct table_case cases[] = {
    {"own_vwarnx", own_vwarnx, "own vwarnx\nNAME: disk 93% full\n"},
};

int main(int argc, char **argv)
{
    return table_main(argc, argv, cases, sizeof cases / sizeof cases[0], reached);
}
