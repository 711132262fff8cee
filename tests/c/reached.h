/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * Where a call of the routine lands. The C library may have a routine of
 * the same name that writes the same bytes, so a test that calls ours
 * proves that it reached ours. C and C++ include it; include it before any
 * other header, since dladdr, dladdr1 and dlsym's RTLD_NEXT need
 * _GNU_SOURCE.
 *
 * DIAG_TEST_SHARED says the program links libdiag.so.MAJOR, and the routine
 * must lie in a file of that name (MAJOR is project()'s, whichever it is:
 * the SONAME's test checks it); otherwise the program links libdiag.a,
 * and the routine must lie in the object this header is compiled into.
 * With DIAG_TEST_KIND_AT_RUN, the program says which when it runs
 * (kind.h): its objects serve both.
 */
#ifndef DIAG_TESTS_C_REACHED_H
#define DIAG_TESTS_C_REACHED_H

#ifdef DIAG_TEST_KIND_AT_RUN
#include "../kind.h"
#define DIAG_TEST_LINKS_SHARED diag_test_shared
#elif defined(DIAG_TEST_SHARED)
#define DIAG_TEST_LINKS_SHARED 1
#else
#define DIAG_TEST_LINKS_SHARED 0
#endif

#ifdef _WIN32
/* Windows has no dladdr: the same check against the modules. */
#include "reached_windows.h"
#else

#ifndef _GNU_SOURCE
#define _GNU_SOURCE /* NOLINT(bugprone-reserved-identifier): glibc's own switch */
#endif

#include <diag/vwarnx.h>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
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

/* Whether the file named object is libdiag.so.MAJOR. */
static inline int diag_is_the_library(const char *object)
{
    static const char soname[] = "libdiag.so.";
    const char *slash = strrchr(object, '/');
    const char *file = slash != NULL ? slash + 1 : object;
    const char *major;
    if (strncmp(file, soname, sizeof soname - 1) != 0)
        return 0;
    major = file + sizeof soname - 1;
    return *major != '\0' && strspn(major, "0123456789") == strlen(major);
}

/* Where a call of routine (at address) lands: routine's own address, except in a
 * program built without PIE (m68k's, say). Such a program has no address
 * of an imported function but its own stub's, which it makes the
 * function's address everywhere: dladdr finds there the program's symbol
 * of the import, undefined but given the stub's value. Its calls land
 * where the import is bound, in the first object after the program that
 * defines the name. */
static inline const void *diag_landing_at(const void *address)
{
#ifdef __GLIBC__
    Dl_info info;
    const ElfW(Sym) *symbol = NULL;
    /* NOLINTNEXTLINE(google-readability-casting): C includes it too */
    if (dladdr1(address, &info, (void **)&symbol, RTLD_DL_SYMENT) != 0 && symbol != NULL &&
        symbol->st_shndx == SHN_UNDEF && info.dli_sname != NULL) {
        const void *bound = dlsym(RTLD_NEXT, info.dli_sname);
        if (bound != NULL)
            return bound;
    }
#endif
    /* musl has no dladdr1; its programs (x86-64's) are built with PIE. */
    return address;
}

static inline const void *diag_landing(diag_routine routine)
{
    const void *address;
    /* ISO C converts no function pointer to an object pointer: copy it. */
    /* NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.*): glibc has no memcpy_s */
    memcpy(&address, &routine, sizeof address);
    return diag_landing_at(address);
}

/* Whether two routines are one: equal as function pointers (where an
 * address is a descriptor, hppa's plabels, two names of one function may
 * have two, which compare equal only so), or, in a program built without
 * PIE, whose stubs for two names are two, landing at one address. */
static inline int diag_same_routine(diag_routine one, diag_routine other)
{
    return one == other || diag_landing(one) == diag_landing(other);
}

/* NULL when routine is this library's; otherwise where it lies instead. */
static inline const char *diag_elsewhere(diag_routine routine)
{
    const void *address = diag_landing(routine);
    const void *base = NULL;
    const char *object = diag_object_of(address, &base);
    if (object == NULL)
        return "no loaded object";
    if (DIAG_TEST_LINKS_SHARED) {
        if (diag_is_the_library(object))
            return NULL;
    } else {
        const char *(*self)(diag_routine) = diag_elsewhere;
        const void *own = NULL;
        /* NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.*): glibc has no memcpy_s */
        memcpy(&address, &self, sizeof address);
        if (diag_object_of(address, &own) != NULL && own == base)
            return NULL;
    }
    return object[0] != '\0' ? object : "the program itself";
}
/* NOLINTEND(modernize-use-nullptr) */

#endif /* _WIN32 */

#endif
