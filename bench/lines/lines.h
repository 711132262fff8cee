/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
// Three ways a caller writes one warning line on standard error, set side by
// side by the benchmarks and the cost tests. They live in their own file so
// the compiler cannot fold them into the code that measures them.
#ifndef DIAG_BENCH_LINES_H
#define DIAG_BENCH_LINES_H

// (a) A caller's own variadic helper handing its list to vwarnx.
void line_via_vwarnx(const char *format, ...) __attribute__((__format__(__printf__, 1, 2)));

// (b) The same three stream calls written in the caller: the least that a
// line made of three writes can cost.
void line_inline(const char *format, ...) __attribute__((__format__(__printf__, 1, 2)));

// (c) One fprintf of the whole line, what a caller might write instead.
void line_one_fprintf(const char *message);

#endif
