/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* Formatted by msvcrt's family: this file alone is built with
 * __USE_MINGW_ANSI_STDIO=0. */
#include "lines.h"

#include <stdio.h>

void line_msvcrt(const char *format, va_list ap)
{
    fprintf(stderr, "%s: ", _getprogname());
    if (format != NULL)
        vfprintf(stderr, format, ap);
    fputc('\n', stderr);
}
