/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* kind.h's facts for one program: DIAG_TEST_SHARED, and the program's
 * DIAG_TEST_PROGRAM and DIAG_TEST_CHILD where it is given them. */
#include "kind.h"

#ifdef DIAG_TEST_SHARED
const int diag_test_shared = 1;
#else
const int diag_test_shared = 0;
#endif
#ifdef DIAG_TEST_PROGRAM
const char diag_test_program[] = DIAG_TEST_PROGRAM;
#endif
#ifdef DIAG_TEST_CHILD
const char diag_test_child[] = DIAG_TEST_CHILD;
#endif
