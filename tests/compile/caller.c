/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* A caller of both routines in the oldest C and C++ the header serves, C89
 * and C++98, compiled as either: linked against the library, its calls
 * must find the routines' C names (link.sh runs it). */
#include <diag/vwarnx.h>

#include <stdarg.h>

static void warn(const char *format, ...)
{
    va_list arglist;

    va_start(arglist, format);
    vwarnx(format, arglist);
    va_end(arglist);
}

static void warn_reserved(const char *format, ...)
{
    va_list arglist;

    va_start(arglist, format);
    _vwarnx(format, arglist);
    va_end(arglist);
}

int main(void)
{
    warn("%s %d", "vwarnx", 1);
    warn_reserved("%s %d", "_vwarnx", 2);
    return 0;
}
