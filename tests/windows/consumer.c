/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * A C program built against an installed diag on Windows: its two lines,
 * once it knows that both names reach the library it linked.
 */
#include "c/printf_format.h"
#include "c/reached.h"

#include <diag/vwarnx.h>

#include <stdarg.h>
#include <stdio.h>

static void warn(const char *fmt, ...) __attribute__((__format__(DIAG_TEST_PRINTF, 1, 2)));
static void warn_reserved(const char *fmt, ...) __attribute__((__format__(DIAG_TEST_PRINTF, 1, 2)));

static void warn(const char *fmt, ...)
{
    va_list ap;

    va_start(ap, fmt);
    vwarnx(fmt, ap);
    va_end(ap);
}

static void warn_reserved(const char *fmt, ...)
{
    va_list ap;

    va_start(ap, fmt);
    _vwarnx(fmt, ap);
    va_end(ap);
}

int main(void)
{
    const char *elsewhere = diag_elsewhere(vwarnx);

    if (elsewhere == NULL)
        elsewhere = diag_elsewhere(_vwarnx);
    if (elsewhere != NULL) {
        fprintf(stderr, "consumer: the routine lies in %s, not in the library\n", elsewhere);
        return 1;
    }
    warn("disk %d%% full", 93);
    warn_reserved("retrying in %u s", 5u);
    return 0;
}
