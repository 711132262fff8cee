// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// The header declares neither name non-throwing: a C++ caller keeps the
// cleanups around its call only then, and a cancellation unwinds through
// that caller.
#include <diag/vwarnx.h>

#include <utility>

static_assert(!noexcept(vwarnx(std::declval<const char *>(), std::declval<va_list &>())),
              "vwarnx is declared non-throwing");
static_assert(!noexcept(_vwarnx(std::declval<const char *>(), std::declval<va_list &>())),
              "_vwarnx is declared non-throwing");
