/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* Formatted by MinGW's C99 family, as diag's own calls are: built with
 * __USE_MINGW_ANSI_STDIO=1. */
#include "lines.h"

#include <stdio.h>

void line_mingw(const char *format, va_list ap)
{
    fprintf(stderr, "%s: ", _getprogname());
    if (format != NULL)
        vfprintf(stderr, format, ap);
    fputc('\n', stderr);
}
