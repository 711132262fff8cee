/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* A bad conversion in a literal format handed straight to the routine
 * ROUTINE names: vwarnx or _vwarnx. */
#include <diag/vwarnx.h>

#include <stdarg.h>

#ifdef DIAG_BREAK
#define FORMAT "value %y"
#elif defined(DIAG_SIZED)
/* Conversions msvcrt's printf family lacks: MinGW's GCC checks the header's
 * formats as that family unless the attribute says gnu_printf. */
#define FORMAT "value %zu %hhd %Lf %lld"
#else
#define FORMAT "value %d"
#endif

void warn_value(int dummy, ...);

void warn_value(int dummy, ...)
{
    va_list ap;

    va_start(ap, dummy);
    ROUTINE(FORMAT, ap);
    va_end(ap);
}
