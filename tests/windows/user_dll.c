/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * A user's own DLL that warns through libdiag.a: it exports its own name
 * alone, since the archive's objects ask for no export of theirs.
 */
#include "c/printf_format.h"

#include <diag/vwarnx.h>

#include <stdarg.h>

__declspec(dllexport) void user_warn(const char *fmt, ...)
    __attribute__((__format__(DIAG_TEST_PRINTF, 1, 2)));

__declspec(dllexport) void user_warn(const char *fmt, ...)
{
    va_list ap;

    va_start(ap, fmt);
    vwarnx(fmt, ap);
    va_end(ap);
}
