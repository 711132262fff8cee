/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* The library of tests/binding/other.c. */
#ifndef DIAG_TESTS_BINDING_OTHER_H
#define DIAG_TESTS_BINDING_OTHER_H

#include <stdarg.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*warn_routine)(const char *, va_list);

/* Calls vwarnx with the list of the arguments. */
void other_warn(const char *fmt, ...) __attribute__((__format__(__printf__, 1, 2)));

/* What vwarnx names inside the library: the routine its calls reach. */
warn_routine other_vwarnx(void);

#ifdef __cplusplus
}
#endif

#endif
