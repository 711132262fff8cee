/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* The header stands alone in a C translation unit. */
#include <diag/vwarnx.h>

#ifdef DIAG_BREAK
/* A reserved name of the includer's own still warns: the silence ends
 * with the header. */
void _not_ours(void);
#endif

extern void (*const warn_routines[])(const char *, va_list);
void (*const warn_routines[])(const char *, va_list) = {vwarnx, _vwarnx};
