/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* The header stands alone in a C translation unit, and a second include of
 * it adds no declaration (-Wredundant-decls). */
#include <diag/vwarnx.h>
/* Again, as a unit whose own headers each include it does. */
#include <diag/vwarnx.h>

#ifdef DIAG_BREAK
/* A reserved name of the includer's own still warns: the silence ends
 * with the header. */
void _not_ours(void);
#endif

extern void (*const warn_routines[])(const char *, va_list);
void (*const warn_routines[])(const char *, va_list) = {vwarnx, _vwarnx};
