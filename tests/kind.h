/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * What tells a GoogleTest program built against the shared library from its
 * twin built against the static one. Their objects are compiled once, for
 * both (DIAG_TEST_KIND_AT_RUN), and each program links kind.c, built for it
 * alone, which defines these.
 */
#ifndef DIAG_TESTS_KIND_H
#define DIAG_TESTS_KIND_H

#ifdef __cplusplus
extern "C" {
#endif

/* Nonzero when the program links the shared library (libdiag.so.MAJOR,
 * libdiag.dll), zero when it links the static one. */
extern const int diag_test_shared;
/* The name the routine prints for the program, where it has one. */
extern const char diag_test_program[];
/* The C program one_warning of the same kind, where it has one. */
extern const char diag_test_child[];

#ifdef __cplusplus
}
#endif

#endif
