// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
#include "host/getprogname.h"

#include <stdlib.h> // __argc, __argv

// The C runtime's argv[0], read on every call, so a name the program
// changes shows in the next line. The folder goes, after the last '\' or
// '/' (Windows takes both); ".exe" stays as the program was started, as
// cutting it would mean a copy, with a length limit or a buffer that
// threads share. A process started with no argv[0] gets "".
extern "C" const char *_getprogname(void)
{
    const char *name = __argc > 0 && __argv != nullptr ? __argv[0] : nullptr;
    if (name == nullptr)
        return "";
    for (const char *at = name; *at != '\0'; ++at)
        if (*at == '\\' || *at == '/')
            name = at + 1;
    return name;
}
