/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* Writes one warning, for tests that start it in unusual ways, once it
 * knows that the call reaches this library's vwarnx. */
#include "reached.h"

#include <diag/vwarnx.h>

#include <stdarg.h>
#include <stdio.h>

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
    const char *elsewhere = diag_elsewhere(vwarnx);
    if (elsewhere != NULL) {
        fprintf(stderr, "one_warning: vwarnx lies in %s, not in this library\n", elsewhere);
        return 1;
    }
    warn("%s", "message");
    return 0;
}
