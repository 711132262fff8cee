/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* Counts the heap allocations the whole process makes between a start and a
 * stop, by replacing malloc, calloc, realloc and free in the test program. */
#ifndef DIAG_TESTS_COUNT_ALLOCATIONS_H
#define DIAG_TESTS_COUNT_ALLOCATIONS_H

#ifdef __cplusplus
extern "C" {
#endif

void allocations_start(void);
/* Calls of malloc, calloc and realloc since allocations_start. */
long allocations_stop(void);

#ifdef __cplusplus
}
#endif

#endif
