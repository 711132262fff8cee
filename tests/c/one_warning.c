/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* Writes one warning, for tests that start it in unusual ways. */
#include <diag/vwarnx.h>

#include <stdarg.h>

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
    warn("%s", "message");
    return 0;
}
