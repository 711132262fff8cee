/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
// Standard error's buffering modes, as the benchmarks and tests set them.
#ifndef DIAG_BENCH_BUFFERING_H
#define DIAG_BENCH_BUFFERING_H

enum class Buffering { unbuffered, line, full };

// "unbuffered", "line-buffered" or "fully buffered".
const char *buffering_name(Buffering mode);

// Flushes stderr and gives it the mode; the buffered modes use one buffer of
// BUFSIZ bytes kept for the program, so no run pays for allocating it.
void set_stderr_buffering(Buffering mode);

#endif
