// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
#include "host/getprogname.h"

#include <errno.h> // program_invocation_short_name

// Read on every call, so a name the program changes shows in the next line.
// The host leaves it null or empty for a process started with no argv[0].
extern "C" const char *_getprogname(void)
{
    const char *name = program_invocation_short_name;
    return name != nullptr ? name : "";
}
