/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * reached.h on Windows: where a call of the routine lands, by module.
 * DIAG_TEST_SHARED says the program links libdiag.dll, and the routine
 * must lie in a module of that name; otherwise it links libdiag.a, and the
 * routine must lie in the program's own module (with DIAG_TEST_KIND_AT_RUN,
 * the program says which when it runs: reached.h). A call through the import
 * library lands first on the program's thunk, an indirect jump through
 * the import slot: the routine is where the slot points. The jump names
 * its slot as the machine the program is built for addresses data:
 * x86-64 relative to the next instruction, "jmp *slot(%rip)", and i386 by
 * its absolute address, "jmp *slot".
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
    const unsigned char *slot;
    const void *target;

    /* ISO C converts no function pointer to an object pointer: copy it. */
    memcpy(&code, &routine, sizeof code);
    if (code[0] != 0xff || code[1] != 0x25)
        return code;
#if defined(__x86_64__) || defined(_M_X64)
    {
        int offset;

        memcpy(&offset, code + 2, sizeof offset);
        slot = code + 6 + offset;
    }
#elif defined(__i386__) || defined(_M_IX86)
    memcpy(&slot, code + 2, sizeof slot);
#else
#error "the import thunk of this machine is not known here"
#endif
    memcpy(&target, slot, sizeof target);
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
    if (DIAG_TEST_LINKS_SHARED) {
        const char *name = path;
        const char *at;

        for (at = path; *at != '\0'; at++)
            if (*at == '\\' || *at == '/')
                name = at + 1;
        if (_stricmp(name, "libdiag.dll") == 0)
            return NULL;
    } else if (module == GetModuleHandleA(NULL)) {
        return NULL;
    }
    return path;
}
/* NOLINTEND(modernize-use-nullptr) */

#endif
