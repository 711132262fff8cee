/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
#include "lines.h"

#include <diag/vwarnx.h>

void line_archive(const char *format, va_list ap) { vwarnx(format, ap); }
