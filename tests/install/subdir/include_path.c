/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* A parent project's include path shows diag's public header alone: none
 * of diag's own sources, tests or benchmarks. */
#if __has_include(<host/getprogname.h>) || __has_include(<tests/capture.h>) || \
    __has_include(<bench/lines/lines.h>) || __has_include(<diag/vwarnx.cpp>)
#error "the include path shows more of diag than its public header"
#endif
#include <diag/vwarnx.h>

int main(void) { return 0; }
