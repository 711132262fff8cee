/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * A shared library that calls vwarnx but links the C library alone, as one
 * built against the C library's own vwarnx does. In a process that links
 * libdiag its calls reach libdiag's routine.
 */
#include "other.h"

#include <diag/vwarnx.h>

void other_warn(const char *fmt, ...)
{
    va_list ap;

    va_start(ap, fmt);
    vwarnx(fmt, ap);
    va_end(ap);
}

warn_routine other_vwarnx(void) { return vwarnx; }
