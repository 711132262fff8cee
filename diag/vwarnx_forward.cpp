// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
#include "diag/vwarnx.h"

// libdiag.a on Windows: the linker leaves the weak alias of vwarnx.cpp
// unresolved in an archive, so vwarnx is this member of its own, handing
// the call to _vwarnx. A program with its own vwarnx never pulls it in.
extern "C" void vwarnx(const char *format, va_list arglist) { _vwarnx(format, arglist); }
