/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* A variadic wrapper of vwarnx must carry a format attribute of its own. */
#include "tests/c/printf_format.h"

#include <diag/vwarnx.h>

#include <stdarg.h>

#ifdef DIAG_BREAK
#define WRAPPER_FORMAT
#else
#define WRAPPER_FORMAT __attribute__((__format__(DIAG_TEST_PRINTF, 1, 2)))
#endif

void warn_wrapper(const char *fmt, ...) WRAPPER_FORMAT;

void warn_wrapper(const char *fmt, ...)
{
    va_list ap;

    va_start(ap, fmt);
    vwarnx(fmt, ap);
    va_end(ap);
}
