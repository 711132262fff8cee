/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * Writes lines with the library onto a standard error of one kind, in one
 * of the stream's buffering and newline modes:
 *   writes TARGET BUFFERING MODE SIZE LINES
 * TARGET file, pipe or nul; BUFFERING started (as the C runtime starts it),
 * none, line or full (setvbuf, BUFSIZ); MODE binary or text; SIZE the
 * message's length. The program starts itself again as the child that
 * writes, with its standard error on the target, and checks the bytes that
 * reached a file or a pipe. The child says on standard output its process
 * id and its standard error's handle, "PID HANDLE" in hexadecimal, for
 * writes.sh to count that handle's system writes in wine's trace.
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

static void warn(const char *format, ...)
{
    va_list ap;

    va_start(ap, format);
    vwarnx(format, ap);
    va_end(ap);
}

static int child(const char *buffering, const char *mode, size_t size, long lines)
{
    char *message = malloc(size + 1);
    int kind = -1;
    long i;

    if (strcmp(buffering, "none") == 0)
        kind = _IONBF;
    else if (strcmp(buffering, "line") == 0)
        kind = _IOLBF;
    else if (strcmp(buffering, "full") == 0)
        kind = _IOFBF;
    else if (strcmp(buffering, "started") != 0)
        return 2;
    if (message == NULL || _setmode(2, strcmp(mode, "text") == 0 ? _O_TEXT : _O_BINARY) == -1 ||
        (kind != -1 && setvbuf(stderr, NULL, kind, kind == _IONBF ? 0 : BUFSIZ) != 0))
        return 125;
    memset(message, 'm', size);
    message[size] = '\0';
    printf("%lx %llx\n", (unsigned long)GetCurrentProcessId(),
           (unsigned long long)(UINT_PTR)GetStdHandle(STD_ERROR_HANDLE));
    if (fflush(stdout) != 0)
        return 125;
    for (i = 0; i < lines; i++)
        warn("%s", message);
    return 0;
}

/* What the child must have written. */
static char *expected(const char *name, const char *mode, size_t size, long lines, size_t *length)
{
    const char *newline = strcmp(mode, "text") == 0 ? "\r\n" : "\n";
    size_t line = strlen(name) + 2 + size + strlen(newline), at = 0;
    char *bytes = malloc(line * (size_t)lines + 1);
    long i;

    for (i = 0; bytes != NULL && i < lines; i++) {
        at += (size_t)sprintf(bytes + at, "%s: ", name);
        memset(bytes + at, 'm', size);
        at += size;
        at += (size_t)sprintf(bytes + at, "%s", newline);
    }
    *length = at;
    return bytes;
}

int main(int argc, char **argv)
{
    PROCESS_INFORMATION process;
    HANDLE target, reader = NULL;
    char command[2 * MAX_PATH], *got, *want;
    size_t size, got_length = 0, want_length, room;
    long lines;
    DWORD code = 1, n;
    int fd = -1;

    if (argc < 6) {
        fprintf(stderr, "usage: %s file|pipe|nul started|none|line|full binary|text SIZE LINES\n",
                argv[0]);
        return 2;
    }
    size = strtoul(argv[4], NULL, 10);
    lines = strtol(argv[5], NULL, 10);
    if (argc == 7)
        return child(argv[2], argv[3], size, lines);

    target = child_target("writes", argv[1], &fd, &reader);
    if (target == INVALID_HANDLE_VALUE)
        return 1;
    snprintf(command, sizeof command, "\"%s\" %s %s %s %s %s child", _pgmptr, argv[1], argv[2],
             argv[3], argv[4], argv[5]);
    if (child_start("writes", command, target, &process) != 0)
        return 1;
    CloseHandle(target);
    want = expected(child_name(), argv[3], size, lines, &want_length);
    room = want_length + 2;
    got = malloc(room);
    if (want == NULL || got == NULL)
        return 1;
    if (reader != NULL)
        while (got_length < room &&
               ReadFile(reader, got + got_length, (DWORD)(room - got_length), &n, NULL) && n > 0)
            got_length += n;
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &code);
    if (fd >= 0 && _lseek(fd, 0, SEEK_SET) == 0)
        got_length = (size_t)_read(fd, got, (unsigned)room);
    if (code != 0) {
        fprintf(stderr, "writes: the child exited %lu, not 0\n", code);
        return 1;
    }
    if (fd >= 0 || reader != NULL) {
        if (got_length != want_length || memcmp(got, want, want_length) != 0) {
            fprintf(stderr, "writes: %lu bytes reached the %s, not the %lu bytes of %ld lines\n",
                    (unsigned long)got_length, argv[1], (unsigned long)want_length, lines);
            return 1;
        }
    }
    return 0;
}
