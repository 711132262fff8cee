// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
#include "warn.h"

#include "c/reached.h"

#include <diag/vwarnx.h>

#include <stdarg.h>

namespace {

// Both callers start the list and end it; after this call it may be used up, so they only va_end
// it.
std::string vwarn(const char *format, va_list ap)
{
    // Not fatal: the call below still runs and the caller gets its bytes to compare.
    if (const char *elsewhere = diag_elsewhere(vwarnx))
        ADD_FAILURE() << "vwarnx lies in " << elsewhere << ", not in this library";
    Output got = capture([&] { vwarnx(format, ap); });
    EXPECT_BYTES("", got.out) << "vwarnx wrote on standard output";
    return got.err;
}

} // namespace

std::string warn(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string got = vwarn(format, ap);
    va_end(ap);
    return got;
}

// Repeats warn's body because C++ cannot hand a "..." on to another variadic function; only a
// started va_list can be passed.
std::string warn_unchecked(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::string got = vwarn(format, ap);
    va_end(ap);
    return got;
}
