/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * A program with its own strong vwarnx: it takes the public name over
 * without a link conflict, and _vwarnx still reaches the library's routine.
 */
#include "reached.h"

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

int main(void)
{
    const char *elsewhere = diag_elsewhere(_vwarnx);
    if (elsewhere != NULL) {
        fprintf(stderr, "own_vwarnx: _vwarnx lies in %s, not in this library\n", elsewhere);
        return 1;
    }
    warn("disk %d%% full", 93);
    return 0;
}
