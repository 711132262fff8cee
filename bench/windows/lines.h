/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* The lines the Windows benchmark sets beside diag's: the routine's three
 * stream calls written in the caller, formatted once by msvcrt's own printf
 * family and once by MinGW's C99 one (each in a file of its own, compiled
 * with __USE_MINGW_ANSI_STDIO 0 or 1), and a line through the archive's
 * vwarnx. Kept apart from the timing loop so none is folded into it. */
#ifndef DIAG_BENCH_WINDOWS_LINES_H
#define DIAG_BENCH_WINDOWS_LINES_H

#include <stdarg.h>

/* The archive's program-name facility, which all three lines call. */
const char *_getprogname(void);

void line_msvcrt(const char *format, va_list ap);
void line_mingw(const char *format, va_list ap);
void line_archive(const char *format, va_list ap);

#endif
