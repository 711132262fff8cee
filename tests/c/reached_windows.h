/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * reached.h on Windows: where a call of the routine lands, by module.
 * DIAG_TEST_SHARED says the program links libdiag.dll, and the routine
 * must lie in a module of that name; otherwise it links libdiag.a, and the
 * routine must lie in the program's own module. A call through the import
 * library lands first on the program's thunk, "jmp *slot(%rip)": the
 * routine is where the slot points.
 */
#ifndef DIAG_TESTS_C_REACHED_WINDOWS_H
#define DIAG_TESTS_C_REACHED_WINDOWS_H

#include <diag/vwarnx.h>

#include <windows.h>

#include <stdarg.h>
#include <string.h>

/* NOLINTBEGIN(modernize-use-nullptr): C includes it too */
typedef void (*diag_routine)(const char *, va_list);

/* The address a call of routine ends at, past an import thunk. */
static inline const void *diag_target_of(diag_routine routine)
{
    const unsigned char *code;
    int offset;
    const void *target;

    /* ISO C converts no function pointer to an object pointer: copy it. */
    memcpy(&code, &routine, sizeof code);
    if (code[0] != 0xff || code[1] != 0x25)
        return code;
    memcpy(&offset, code + 2, sizeof offset);
    memcpy(&target, code + 6 + offset, sizeof target);
    return target;
}

/* NULL when routine is this library's; otherwise where it lies instead. */
static inline const char *diag_elsewhere(diag_routine routine)
{
    static char path[MAX_PATH + 1];
    HMODULE module = NULL;

    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            (LPCSTR)diag_target_of(routine), &module))
        return "no loaded module";
    if (GetModuleFileNameA(module, path, MAX_PATH) == 0)
        return "a module without a file name";
#ifdef DIAG_TEST_SHARED
    {
        const char *name = path;
        const char *at;

        for (at = path; *at != '\0'; at++)
            if (*at == '\\' || *at == '/')
                name = at + 1;
        if (_stricmp(name, "libdiag.dll") == 0)
            return NULL;
    }
#else
    if (module == GetModuleHandleA(NULL))
        return NULL;
#endif
    return path;
}
/* NOLINTEND(modernize-use-nullptr) */

#endif
