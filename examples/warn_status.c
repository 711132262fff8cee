/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* A program's own variadic warning helper, built on vwarnx. */
#include <diag/vwarnx.h>

#include <stdarg.h>

static void warn_status(const char *fmt, ...) __attribute__((__format__(__printf__, 1, 2)));

static void warn_status(const char *fmt, ...)
{
    va_list ap;

    va_start(ap, fmt);
    vwarnx(fmt, ap);
    va_end(ap);
}

int main(void)
{
    const char *config = "/etc/warn_status.conf";

    warn_status("%s: not found, using defaults", config);
    warn_status("cache %d%% full (%.1f of %d MiB)", 93, 476.2, 512);
    warn_status("retrying in %u s", 5u);
    return 0;
}
