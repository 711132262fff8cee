// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
#include "lines.h"

#include <diag/vwarnx.h>
#include <host/getprogname.h>

#include <cstdarg>
#include <cstdio>

// Each function writes the program name, ": ", a message and a newline on stderr; they differ in
// who makes the stdio calls and how many.
void line_via_vwarnx(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vwarnx(format, ap);
    va_end(ap);
}

// Has to match _vwarnx call for call, null check included, or (a)/(b) would measure more than the
// extra calls.
void line_inline(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::fprintf(stderr, "%s: ", _getprogname());
    if (format != nullptr)
        // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized): started above; the analyzer errs
        std::vfprintf(stderr, format, ap);
    std::fputc('\n', stderr);
    va_end(ap);
}

void line_one_fprintf(const char *message)
{
    std::fprintf(stderr, "%s: %s\n", _getprogname(), message);
}
