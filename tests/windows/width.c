/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * Where a caller's width or precision runs out of stack. MinGW's C99
 * formatter puts a number's digits, padded to the width or the precision,
 * on the stack, about one byte of it for each (docs/behaviour.md has the
 * measured bound). The program starts itself again for each case, a child
 * whose thread of 1 MiB of stack writes one line onto a file, "%*d|" or
 * "%.*d|" of 7: a width of 1,024,000 must write its line, exactly; one of
 * 1,048,576, the whole stack, must end the child with a stack overflow. A
 * toolchain whose formatter takes much less or more stack for a width
 * fails one of them.
 */
#include <diag/vwarnx.h>

#include "child.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { STACK = 1 << 20, FITS = 1024000, OVERFLOWS = 1 << 20 };

static int width;
static const char *format;

static void warn(const char *f, ...)
{
    va_list ap;

    va_start(ap, f);
    vwarnx(f, ap);
    va_end(ap);
}

static DWORD WINAPI writer(void *unused)
{
    (void)unused;
    /* NOLINTNEXTLINE(clang-diagnostic-format-nonliteral): one of two literals */
    warn(format, width, 7);
    return 0;
}

/* An overflow ends the process with its code, without wine's debugger. */
static LONG WINAPI end_with(EXCEPTION_POINTERS *exception)
{
    TerminateProcess(GetCurrentProcess(), exception->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

static int child(void)
{
    HANDLE thread;

    SetUnhandledExceptionFilter(end_with);
    if (_setmode(2, _O_BINARY) == -1)
        return 125;
    thread = CreateThread(NULL, STACK, writer, NULL, STACK_SIZE_PARAM_IS_A_RESERVATION, NULL);
    return thread == NULL || WaitForSingleObject(thread, INFINITE) != WAIT_OBJECT_0 ? 125 : 0;
}

/* Runs the child with width w and the conversion conv ('w' for "%*d|",
 * 'p' for "%.*d|"), standard error on fd; its exit code. */
static DWORD run(int w, char conv, int fd)
{
    PROCESS_INFORMATION process;
    char command[MAX_PATH + 64];
    DWORD code = 1;
    HANDLE target = child_file(fd);

    if (target == INVALID_HANDLE_VALUE)
        return 1;
    snprintf(command, sizeof command, "\"%s\" %d %c", _pgmptr, w, conv);
    if (child_start("width", command, target, &process) == 0) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &code);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    CloseHandle(target);
    return code;
}

/* The line the child wrote on fd is name, ": ", the number 7 padded to w
 * with blanks or zeros, "|" and a newline. */
static int line_is(int fd, int w, char conv)
{
    const char *name = child_name();
    size_t prefix = strlen(name) + 2, size = prefix + (size_t)w + 2;
    char *want = malloc(size), *got = malloc(size + 1);
    int same;

    if (want == NULL || got == NULL || _lseek(fd, 0, SEEK_SET) != 0)
        return 0;
    sprintf(want, "%s: ", name);
    memset(want + prefix, conv == 'w' ? ' ' : '0', (size_t)w - 1);
    memcpy(want + prefix + w - 1, "7|\n", 3);
    same = _read(fd, got, (unsigned)size + 1) == (int)size && memcmp(got, want, size) == 0;
    free(want);
    free(got);
    return same;
}

int main(int argc, char **argv)
{
    static const char convs[] = {'w', 'p'};
    int status = 0, fd;
    size_t i;
    DWORD code;

    if (argc == 3) {
        width = atoi(argv[1]);
        format = argv[2][0] == 'w' ? "%*d|" : "%.*d|";
        return child();
    }
    for (i = 0; i < sizeof convs; i++) {
        const char *shown = convs[i] == 'w' ? "%*d|" : "%.*d|";

        fd = diag_scratch();
        code = fd < 0 ? 1 : run(FITS, convs[i], fd);
        if (code != 0 || !line_is(fd, FITS, convs[i])) {
            printf("%s with %d in a thread of %d bytes of stack: exit 0x%lx, %s\n", shown, FITS,
                   STACK, code, code == 0 ? "not the line" : "not 0");
            status = 1;
        } else {
            printf("%s with %d in a thread of %d bytes of stack: the line, exactly\n", shown, FITS,
                   STACK);
        }
        _close(fd);
        fd = diag_scratch();
        code = fd < 0 ? 1 : run(OVERFLOWS, convs[i], fd);
        printf("%s with %d: exit 0x%lx (a stack overflow is 0x%lx)\n", shown, OVERFLOWS, code,
               (unsigned long)STATUS_STACK_OVERFLOW);
        status |= code != (DWORD)STATUS_STACK_OVERFLOW;
        _close(fd);
    }
    return status;
}
