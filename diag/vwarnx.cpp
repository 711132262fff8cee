// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
#include "diag/vwarnx.h"

#include "host/getprogname.h"

#include <cstdio>

// Three separate stream calls and no result tested: a failed write must
// not stop the ones after it, and the caller sees errno as they leave it.
// NOLINTBEGIN(cert-err33-c): the results are left unexamined by design.
extern "C" void _vwarnx(const char *format, va_list arglist)
{
    const char *name = _getprogname();
    std::fprintf(stderr, "%s: ", name);
    if (format != nullptr)
        std::vfprintf(stderr, format, arglist);
    std::fputc('\n', stderr);
}
// NOLINTEND(cert-err33-c)

// Weak, so a program's own vwarnx wins without a link conflict.
extern "C" void vwarnx(const char *format, va_list arglist)
    __attribute__((__weak__, __alias__("_vwarnx")));
