/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * Linked into a program that calls vwarnx and does not check where the
 * call lands itself (the example): before main, ends the program with a
 * line saying where vwarnx lies if it is not this library's.
 */
#include "reached.h"

#include <stdio.h>
#include <stdlib.h>

static void reached_at_start(void) __attribute__((__constructor__));

static void reached_at_start(void)
{
    const char *elsewhere = diag_elsewhere(vwarnx);
    if (elsewhere != NULL) {
        fprintf(stderr, "reached_at_start: vwarnx lies in %s, not in this library\n", elsewhere);
        _Exit(1);
    }
}
