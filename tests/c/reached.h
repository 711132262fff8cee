/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * Where a call of the routine lands. The C library may have a routine of
 * the same name that writes the same bytes, so a test that calls ours
 * proves that it reached ours. C and C++ include it; include it before any
 * other header, since dladdr needs _GNU_SOURCE.
 *
 * DIAG_TEST_SHARED says the program links libdiag.so.MAJOR, and the routine
 * must lie in a file of that name (MAJOR is project()'s, whichever it is:
 * the SONAME's test checks it); otherwise the program links libdiag.a,
 * and the routine must lie in the object this header is compiled into.
 */
#ifndef DIAG_TESTS_C_REACHED_H
#define DIAG_TESTS_C_REACHED_H

#ifdef _WIN32
/* Windows has no dladdr: the same check against the modules. */
#include "reached_windows.h"
#else

#ifndef _GNU_SOURCE
#define _GNU_SOURCE /* NOLINT(bugprone-reserved-identifier): glibc's own switch */
#endif

#include <diag/vwarnx.h>

#include <dlfcn.h>
#include <stdarg.h>
#include <string.h>

/* NOLINTBEGIN(modernize-use-nullptr): C includes it too */
typedef void (*diag_routine)(const char *, va_list);

/* The object that holds address, as dladdr names it ("" for the program
 * itself on some hosts), or NULL when no loaded object does. */
static inline const char *diag_object_of(const void *address, const void **base)
{
    Dl_info info;
    if (dladdr(address, &info) == 0 || info.dli_fname == NULL)
        return NULL;
    *base = info.dli_fbase;
    return info.dli_fname;
}

/* NULL when routine is this library's; otherwise where it lies instead. */
static inline const char *diag_elsewhere(diag_routine routine)
{
    const void *address;
    const void *base = NULL;
    const char *object;
    /* ISO C converts no function pointer to an object pointer: copy it. */
    /* NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.*): glibc has no memcpy_s */
    memcpy(&address, &routine, sizeof address);
    object = diag_object_of(address, &base);
    if (object == NULL)
        return "no loaded object";
#ifdef DIAG_TEST_SHARED
    {
        static const char soname[] = "libdiag.so.";
        const char *slash = strrchr(object, '/');
        const char *name = slash != NULL ? slash + 1 : object;
        if (strncmp(name, soname, sizeof soname - 1) == 0) {
            const char *major = name + sizeof soname - 1;
            if (*major != '\0' && strspn(major, "0123456789") == strlen(major))
                return NULL;
        }
    }
#else
    {
        const char *(*self)(diag_routine) = diag_elsewhere;
        const void *own = NULL;
        /* NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.*): glibc has no memcpy_s */
        memcpy(&address, &self, sizeof address);
        if (diag_object_of(address, &own) != NULL && own == base)
            return NULL;
    }
#endif
    return object[0] != '\0' ? object : "the program itself";
}
/* NOLINTEND(modernize-use-nullptr) */

#endif /* _WIN32 */

#endif
