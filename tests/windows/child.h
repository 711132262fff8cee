/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * What the Windows programs that start themselves again as a child share:
 * the standard error they hand it (a file, a pipe or NUL), starting it
 * with that handle, and the name the routine prints for it.
 */
#ifndef DIAG_TESTS_WINDOWS_CHILD_H
#define DIAG_TESTS_WINDOWS_CHILD_H

#include "../c/scratch_windows.h"

#include <windows.h>

#include <io.h>
#include <stdio.h>
#include <string.h>

/* An inheritable handle to the scratch file fd; INVALID_HANDLE_VALUE if
 * none. */
static inline HANDLE child_file(int fd)
{
    HANDLE target;
    if (!DuplicateHandle(GetCurrentProcess(), (HANDLE)_get_osfhandle(fd), GetCurrentProcess(),
                         &target, 0, TRUE, DUPLICATE_SAME_ACCESS))
        return INVALID_HANDLE_VALUE;
    return target;
}

/* An inheritable handle of kind ("file", "pipe" or "nul") for a child's
 * standard error: a file's descriptor in *fd, a pipe's reading end (not
 * inherited) in *reader. INVALID_HANDLE_VALUE, said on stderr, if none. */
static inline HANDLE child_target(const char *program, const char *kind, int *fd, HANDLE *reader)
{
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, NULL, TRUE};
    HANDLE target = INVALID_HANDLE_VALUE;

    if (strcmp(kind, "pipe") == 0) {
        if (CreatePipe(reader, &target, &inherited, 0))
            SetHandleInformation(*reader, HANDLE_FLAG_INHERIT, 0);
        else
            target = INVALID_HANDLE_VALUE;
    } else if (strcmp(kind, "nul") == 0) {
        target = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                             OPEN_EXISTING, 0, NULL);
    } else if (strcmp(kind, "file") == 0 && (*fd = diag_scratch()) >= 0) {
        target = child_file(*fd);
    }
    if (target == INVALID_HANDLE_VALUE)
        fprintf(stderr, "%s: no %s to write on (error %lu)\n", program, kind, GetLastError());
    return target;
}

/* Starts command with standard error on target and the standard input
 * and output of this program; nonzero, said on stderr, if it could not. */
static inline int child_start(const char *program, char *command, HANDLE target,
                              PROCESS_INFORMATION *process)
{
    STARTUPINFOA start;

    memset(&start, 0, sizeof start);
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    start.hStdError = target;
    fflush(stdout);
    if (!CreateProcessA(NULL, command, NULL, NULL, TRUE, 0, NULL, NULL, &start, process)) {
        fprintf(stderr, "%s: starting the child: error %lu\n", program, GetLastError());
        return 1;
    }
    return 0;
}

/* The program's name as the routine prints it: argv[0] after its folder. */
static inline const char *child_name(void)
{
    const char *slash = strrchr(_pgmptr, '\\');
    return slash != NULL ? slash + 1 : _pgmptr;
}

#endif
