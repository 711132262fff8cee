/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* The format archetype vwarnx.h gives the routine, for the tests' own
 * variadic helpers: GCC's printf on Windows means msvcrt's family, and the
 * library formats with MinGW's C99 one. */
#ifndef DIAG_TESTS_PRINTF_FORMAT_H
#define DIAG_TESTS_PRINTF_FORMAT_H

#if defined(_WIN32) && defined(__GNUC__) && !defined(__clang__)
#define DIAG_TEST_PRINTF __gnu_printf__
#else
#define DIAG_TEST_PRINTF __printf__
#endif

#endif
