/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * Threads writing at once keep each of the routine's pieces whole:
 *   pieces TARGET BUFFERING
 * TARGET file or pipe; BUFFERING started (as the C runtime starts it) or
 * none (setvbuf _IONBF). The program starts itself again as a child whose
 * standard error, in binary mode, is the target, and whose 64 threads each
 * write 2,000 lines at once. Each line is three pieces, the prefix, the
 * message and the newline, and other threads' pieces may fall between
 * them; the bytes that arrive must be whole pieces alone, each message
 * exactly once. Says what it found, and fails on any torn piece or stray
 * byte.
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

enum { THREADS = 64, LINES = 2000 };

/* 36 characters after each line's numbers: "T07 L1234 0123...xyz". */
static const char tail[] = "0123456789abcdefghijklmnopqrstuvwxyz";

static HANDLE go;

static void warn(const char *format, ...)
{
    va_list ap;

    va_start(ap, format);
    vwarnx(format, ap);
    va_end(ap);
}

static DWORD WINAPI writer(void *number)
{
    int thread = (int)(INT_PTR)number, line;

    WaitForSingleObject(go, INFINITE);
    for (line = 0; line < LINES; line++)
        warn("T%02d L%04d %s", thread, line, tail);
    return 0;
}

static int child(const char *buffering)
{
    HANDLE threads[THREADS];
    int i;

    if (_setmode(2, _O_BINARY) == -1 ||
        (strcmp(buffering, "none") == 0 && setvbuf(stderr, NULL, _IONBF, 0) != 0))
        return 125;
    go = CreateEventA(NULL, TRUE, FALSE, NULL);
    for (i = 0; i < THREADS; i++)
        if (go == NULL ||
            (threads[i] = CreateThread(NULL, 0, writer, (void *)(INT_PTR)i, 0, NULL)) == NULL)
            return 125;
    SetEvent(go);
    /* At most 64 handles a wait. */
    return WaitForMultipleObjects(THREADS, threads, TRUE, INFINITE) == WAIT_FAILED ? 125 : 0;
}

/* The message at bytes, "Tnn Lnnnn " and the tail, as its thread and line
 * in *thread and *line; 0 if there is none there. */
static int message_at(const char *bytes, size_t left, int *thread, int *line)
{
    const size_t length = 10 + sizeof tail - 1;
    char want[64];

    if (left < length || sscanf(bytes, "T%2d L%4d ", thread, line) != 2 || *thread < 0 ||
        *thread >= THREADS || *line < 0 || *line >= LINES)
        return 0;
    snprintf(want, sizeof want, "T%02d L%04d %s", *thread, *line, tail);
    return memcmp(bytes, want, length) == 0;
}

/* Splits got into whole pieces; nonzero if anything else is there. */
static int check(const char *got, size_t size, const char *prefix)
{
    static unsigned char seen[THREADS][LINES];
    size_t at = 0, prefixes = 0, newlines = 0, messages = 0, stray = 0, twice = 0, missing = 0;
    size_t prefix_length = strlen(prefix);
    int thread, line;

    while (at < size) {
        if (size - at >= prefix_length && memcmp(got + at, prefix, prefix_length) == 0) {
            prefixes++;
            at += prefix_length;
        } else if (got[at] == '\n') {
            newlines++;
            at++;
        } else if (message_at(got + at, size - at, &thread, &line)) {
            twice += seen[thread][line]++ != 0;
            messages++;
            at += 10 + sizeof tail - 1;
        } else {
            stray++;
            at++;
        }
    }
    for (thread = 0; thread < THREADS; thread++)
        for (line = 0; line < LINES; line++)
            missing += seen[thread][line] == 0;
    printf("%lu bytes: %lu prefixes, %lu messages, %lu newlines; %lu stray bytes, "
           "%lu messages twice, %lu missing\n",
           (unsigned long)size, (unsigned long)prefixes, (unsigned long)messages,
           (unsigned long)newlines, (unsigned long)stray, (unsigned long)twice,
           (unsigned long)missing);
    return prefixes != (size_t)THREADS * LINES || newlines != prefixes || messages != prefixes ||
           stray != 0 || twice != 0 || missing != 0;
}

int main(int argc, char **argv)
{
    PROCESS_INFORMATION process;
    HANDLE target, reader = NULL;
    char command[2 * MAX_PATH], prefix[MAX_PATH + 3], *got;
    size_t room, size = 0;
    DWORD code = 1, n;
    int fd = -1;

    if (argc < 3) {
        fprintf(stderr, "usage: %s file|pipe started|none\n", argv[0]);
        return 2;
    }
    if (argc == 4)
        return child(argv[2]);

    target = child_target("pieces", argv[1], &fd, &reader);
    if (target == INVALID_HANDLE_VALUE)
        return 1;
    snprintf(prefix, sizeof prefix, "%s: ", child_name());
    /* Twice what the lines make: more would be stray bytes too. */
    room = 2 * (size_t)THREADS * LINES * (strlen(prefix) + 10 + sizeof tail);
    got = malloc(room);
    if (got == NULL) {
        fprintf(stderr, "pieces: no room for %lu bytes\n", (unsigned long)room);
        return 1;
    }
    snprintf(command, sizeof command, "\"%s\" %s %s child", _pgmptr, argv[1], argv[2]);
    if (child_start("pieces", command, target, &process) != 0)
        return 1;
    CloseHandle(target);
    if (reader != NULL)
        while (size < room && ReadFile(reader, got + size, (DWORD)(room - size), &n, NULL) && n > 0)
            size += n;
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &code);
    if (fd >= 0 && _lseek(fd, 0, SEEK_SET) == 0)
        size = (size_t)_read(fd, got, (unsigned)room);
    if (code != 0) {
        fprintf(stderr, "pieces: the child exited %lu, not 0\n", code);
        return 1;
    }
    return check(got, size, prefix);
}
