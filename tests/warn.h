/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
// A caller's own variadic helper, the way programs use vwarnx.
#ifndef DIAG_TESTS_WARN_H
#define DIAG_TESTS_WARN_H

#include "c/printf_format.h"
#include "capture.h"

#include <errno.h>

#include <string>

// Calls vwarnx(format, list of the arguments) and returns what it wrote on
// standard error; anything on standard output fails the test.
std::string warn(const char *format, ...) __attribute__((__format__(DIAG_TEST_PRINTF, 1, 2)));

// The same for formats that are valid but that the compiler's format check
// rejects under -Wpedantic: an empty one, a null one, positional arguments,
// %m.
std::string warn_unchecked(const char *format, ...);

// Where the host keeps the name the stand-in reads: on Windows the C
// runtime's argv[0].
#ifdef _WIN32
#include <stdlib.h>
#define DIAG_TEST_HOST_NAME __argv[0]
#else
#define DIAG_TEST_HOST_NAME program_invocation_short_name
#endif

// Sets the name the host reports for this process, until destroyed.
class ScopedProgramName {
public:
    explicit ScopedProgramName(const char *name) : saved_(DIAG_TEST_HOST_NAME)
    {
        DIAG_TEST_HOST_NAME = const_cast<char *>(name);
    }
    ~ScopedProgramName() { DIAG_TEST_HOST_NAME = saved_; }
    ScopedProgramName(const ScopedProgramName &) = delete;
    ScopedProgramName &operator=(const ScopedProgramName &) = delete;

private:
    char *saved_;
};

#endif
