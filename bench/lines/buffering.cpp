// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
#include "buffering.h"

#include <cstdio>

// Switches stderr between three stdio buffering modes and gives each a printable name, which the
// ratio table uses to label its rows.
const char *buffering_name(Buffering mode)
{
    switch (mode) {
    case Buffering::unbuffered: return "unbuffered";
    case Buffering::line: return "line-buffered";
    case Buffering::full: return "fully buffered";
    }
    return "?";
}

void set_stderr_buffering(Buffering mode)
{
    // Static because stdio goes on using the array after this returns, until the next setvbuf.
    static char buffer[BUFSIZ];
    std::fflush(stderr);
    switch (mode) {
    case Buffering::unbuffered: std::setvbuf(stderr, nullptr, _IONBF, 0); break;
    case Buffering::line: std::setvbuf(stderr, buffer, _IOLBF, sizeof buffer); break;
    case Buffering::full: std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer); break;
    }
}
