/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* What the target's emulator cannot do: the build defines
 * DIAG_TEST_LIMIT_<LIMIT> as the reason, from cmake/limits.txt, for a
 * target whose programs run emulated. A case it touches tests
 * DIAG_TEST_LIMITS_HOLD before it skips or asks less: with
 * DIAG_TEST_IGNORE_LIMITS in the environment it runs as written, so CI can
 * show that a listed limit still holds. */
#ifndef DIAG_TESTS_EMULATOR_LIMITS_H
#define DIAG_TESTS_EMULATOR_LIMITS_H

#include <stdlib.h>

#define DIAG_TEST_LIMITS_HOLD (getenv("DIAG_TEST_IGNORE_LIMITS") == NULL)

#endif
