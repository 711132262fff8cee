/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * Proof that a C program reaches diag's routine and not a C library's
 * vwarnx, which may write the same bytes: the names resolve into the object
 * (the program, or libdiag.so) that holds _getprogname, which diag alone
 * defines. Define _GNU_SOURCE before any include, for dladdr; link
 * ${CMAKE_DL_LIBS}.
 */
#ifndef DIAG_TESTS_C_REACHED_H
#define DIAG_TESTS_C_REACHED_H

#include <diag/vwarnx.h>

#include <dlfcn.h>
#include <stdarg.h>
#include <string.h>

const char *_getprogname(void);

typedef void (*diag_routine)(const char *, va_list);

/* The load address of the object (program or library) that holds code. */
static inline const void *diag_object_of(const void *code)
{
    Dl_info info;

    return dladdr(code, &info) != 0 ? info.dli_fbase : NULL;
}

/* C has no cast from a function to data: the bits are copied out. Read
 * through volatile, so the compiler cannot fold two declarations. */
static inline const void *diag_code_address(void (*volatile const *function)(void))
{
    void (*copy)(void) = *function;
    const void *address;

    /* NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.*): the C libraries have no memcpy_s */
    memcpy(&address, &copy, sizeof address);
    return address;
}

static inline const void *diag_routine_address(diag_routine routine)
{
    void (*volatile function)(void) = (void (*)(void))routine;

    return diag_code_address(&function);
}

/* NULL when _vwarnx is diag's routine, or else what is wrong. */
static inline const char *diag_reached_definition(void)
{
    void (*volatile name)(void) = (void (*)(void))_getprogname;
    const void *name_at = diag_object_of(diag_code_address(&name));

    if (name_at == NULL)
        return "dladdr finds no object holding _getprogname";
    if (diag_object_of(diag_routine_address(_vwarnx)) != name_at)
        return "_vwarnx resolves outside the object that holds _getprogname";
    return NULL;
}

/* NULL when vwarnx and _vwarnx are both diag's routine, or else what is wrong. */
static inline const char *diag_reached_ours(void)
{
    const char *wrong = diag_reached_definition();

    if (wrong != NULL)
        return wrong;
    if (diag_routine_address(vwarnx) != diag_routine_address(_vwarnx))
        return "vwarnx and _vwarnx are at different addresses";
    return NULL;
}

#endif
