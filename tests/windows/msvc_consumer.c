/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * A program of the MSVC ABI (x86-64 or i386) that calls libdiag.dll
 * through the archive's diag.lib: its two lines, the second from a null
 * format. No MSVC C runtime is at hand, so the program is its own entry
 * point and leaves through kernel32; _fltused is what the compiler asks
 * of a program that uses floating point, which that runtime would define.
 */
#include <diag/vwarnx.h>

#include <stdarg.h>

__declspec(dllimport) void __stdcall ExitProcess(unsigned int code);

int _fltused = 0; /* NOLINT(bugprone-reserved-identifier): the runtime's name */

static void warn(const char *fmt, ...) __attribute__((__format__(__printf__, 1, 2)));
static void warn_reserved(const char *fmt, ...);

static void warn(const char *fmt, ...)
{
    va_list ap;

    va_start(ap, fmt);
    vwarnx(fmt, ap);
    va_end(ap);
}

static void warn_reserved(const char *fmt, ...)
{
    va_list ap;

    va_start(ap, fmt);
    _vwarnx(fmt, ap);
    va_end(ap);
}

void start(void);

void start(void)
{
    warn("msvc-abi %d %s %.2f %lld", 42, "str", 1.5, -1099511627776LL);
    warn_reserved(0, 7);
    ExitProcess(0);
}
