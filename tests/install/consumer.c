/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * A C program built against an installed diag. Besides its warnings it
 * proves the calls reach diag's routine and not the host C library's
 * vwarnx, which writes the same bytes.
 */
/* Where the calls land, a program built without PIE's stubs followed. */
#include "../c/reached.h"

#include <diag/vwarnx.h>

#include <dlfcn.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

/* Only diag defines it, so the object that holds it is diag's. */
const char *_getprogname(void);

static void warn(const char *fmt, ...) __attribute__((__format__(__printf__, 1, 2)));
static void warn_reserved(const char *fmt, ...) __attribute__((__format__(__printf__, 1, 2)));

static void warn(const char *fmt, ...)
{
    va_list ap;

    va_start(ap, fmt);
    vwarnx(fmt, ap);
    va_end(ap);
}

static void warn_reserved(const char *fmt, ...)
{
    va_list ap;

    va_start(ap, fmt);
    _vwarnx(fmt, ap);
    va_end(ap);
}

/* The load address of the object (program or library) holding address. */
static const void *object_of(const void *address)
{
    Dl_info info;

    return dladdr(address, &info) != 0 ? info.dli_fbase : NULL;
}

int main(void)
{
    /* Read through volatile: the compiler may fold a comparison of two
     * declarations. Compared as functions (diag_same_routine): where a
     * function's address is a descriptor (hppa's plabels), each name may
     * have its own. Copied out for dladdr, as C has no function-to-data
     * cast. */
    void (*volatile alias)(const char *, va_list) = vwarnx;
    void (*volatile definition)(const char *, va_list) = _vwarnx;
    const char *(*volatile name)(void) = _getprogname;
    const char *(*name_copy)(void) = name;
    const void *alias_at, *name_at;

    if (!diag_same_routine(alias, definition)) {
        puts("vwarnx and _vwarnx are different functions");
        return 1;
    }
    alias_at = diag_landing(alias);
    memcpy(&name_at, &name_copy, sizeof name_at);
    name_at = diag_landing_at(name_at);
    if (object_of(alias_at) == NULL || object_of(alias_at) != object_of(name_at)) {
        puts("vwarnx does not resolve into the object that holds _getprogname");
        return 1;
    }

    warn("disk %d%% full", 93);
    warn_reserved("retrying in %u s", 5u);
    return 0;
}
