/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * A shared library that links libdiag.a for its own use and keeps it to
 * itself: linked with -Wl,--exclude-libs,libdiag.a, it exports none of the
 * archive's names.
 */
#include <diag/vwarnx.h>

#include <stdarg.h>

void hiding_warn(const char *fmt, ...) __attribute__((__format__(__printf__, 1, 2)));

void hiding_warn(const char *fmt, ...)
{
    va_list ap;

    va_start(ap, fmt);
    vwarnx(fmt, ap);
    va_end(ap);
}
