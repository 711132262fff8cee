/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * Runs one case of a byte table on Windows, in a child and in one of the
 * stream's modes: usage PROGRAM MODE.CASE, MODE binary or text. Windows has
 * no fork, so the child is the program started again, PROGRAM MODE.CASE
 * child, with its standard output and error on files of the parent's. In
 * binary mode the bytes are those of every platform; in text mode the
 * stream turns each newline into CR LF and changes nothing else.
 */
#include "bytes.h"
#include "scratch_windows.h"
#include "table.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Deadline of a child: a hang fails the case rather than the whole run. */
enum { CHILD_MILLISECONDS = 60000 };

/* The folder's separators, both of which Windows takes. */
static const char *last_part(const char *path)
{
    const char *name = path;

    for (; *path != '\0'; path++)
        if (*path == '\\' || *path == '/')
            name = path + 1;
    return name;
}

void table_rename(const char *name)
{
    /* A path with both separators: the program-name facility drops it. */
    static char path[256];

    snprintf(path, sizeof path, "C:\\programs\\renamed/%s", name);
    __argv[0] = path;
}

/* A descriptor opened for reading alone fails every write. */
int table_failing_descriptor(void) { return _open("NUL", _O_RDONLY); }

/* b with each newline as CR LF, as a text-mode stream writes it. */
static struct bytes as_text(struct bytes b)
{
    struct bytes t = {malloc(2 * b.size + 1), 0};
    size_t i;

    if (t.data == NULL)
        return t;
    for (i = 0; i < b.size; i++) {
        if (b.data[i] == '\n')
            t.data[t.size++] = '\r';
        t.data[t.size++] = b.data[i];
    }
    return t;
}

/* The whole of the file behind fd; data NULL if it cannot be read. */
static struct bytes contents(int fd)
{
    struct bytes b = {NULL, 0};
    long size = _lseek(fd, 0, SEEK_END);

    if (size < 0 || _lseek(fd, 0, SEEK_SET) != 0)
        return b;
    b.data = malloc((size_t)size + 1);
    if (b.data != NULL && _read(fd, b.data, (unsigned)size) != size) {
        free(b.data);
        b.data = NULL;
    }
    b.size = b.data != NULL ? (size_t)size : 0;
    return b;
}

static const char *const modes[] = {"binary", "text"};

int table_list(const struct table_case *cases, size_t count)
{
    size_t i, m;

    for (m = 0; m < sizeof modes / sizeof modes[0]; m++)
        for (i = 0; i < count; i++)
            printf("%s.%s\n", modes[m], cases[i].name);
    return fflush(stdout) == 0 ? 0 : 1;
}

/* The case that MODE.CASE names, with its mode in text (1 for text mode);
 * NULL if there is none. */
static const struct table_case *find_in_mode(const struct table_case *cases, size_t count,
                                             const char *name, int *text)
{
    size_t m, length;

    for (m = 0; m < sizeof modes / sizeof modes[0]; m++) {
        length = strlen(modes[m]);
        if (strncmp(name, modes[m], length) == 0 && name[length] == '.') {
            *text = m == 1;
            return find(cases, count, name + length + 1);
        }
    }
    return NULL;
}

/* Starts the program again as the child of argv's case, with its standard
 * output and error on out and err; its exit code in code. Nonzero, and said
 * on stderr, if it could not be run or did not end in time. */
static int run(char **argv, int out, int err, DWORD *code)
{
    char quoted[2][MAX_PATH + 3];
    const char *args[4];
    int saved_out = _dup(1), saved_err = _dup(2), i;
    intptr_t child;
    DWORD waited;

    /* The C runtime joins the arguments with blanks, unquoted. */
    for (i = 0; i < 2; i++)
        snprintf(quoted[i], sizeof quoted[i], "\"%s\"", argv[i]);
    args[0] = quoted[0];
    args[1] = quoted[1];
    args[2] = "child";
    args[3] = NULL;
    fflush(NULL);
    if (saved_out < 0 || saved_err < 0 || _dup2(out, 1) != 0 || _dup2(err, 2) != 0)
        child = -1;
    else
        child = _spawnv(_P_NOWAIT, _pgmptr, args);
    _dup2(saved_out, 1);
    _dup2(saved_err, 2);
    if (child == -1) {
        perror("table: starting the child");
        return 1;
    }
    waited = WaitForSingleObject((HANDLE)child, CHILD_MILLISECONDS);
    if (waited != WAIT_OBJECT_0) {
        TerminateProcess((HANDLE)child, 124);
        fprintf(stderr, "table: the child did not end within %d ms\n", CHILD_MILLISECONDS);
    }
    if (!GetExitCodeProcess((HANDLE)child, code)) {
        fprintf(stderr, "table: no exit code of the child\n");
        waited = WAIT_FAILED;
    }
    CloseHandle((HANDLE)child);
    return waited != WAIT_OBJECT_0;
}

int table_main(int argc, char **argv, const struct table_case *cases, size_t count,
               const char *(*reached)(void))
{
    const struct table_case *c;
    const char *wrong;
    int text = 0, out, err, result = 1;
    struct bytes want, lines, got_out, got_err;
    DWORD code;

    if (argc < 2 || (c = find_in_mode(cases, count, argv[1], &text)) == NULL) {
        fprintf(stderr, "usage: %s binary.CASE|text.CASE: no case '%s'\n", argv[0],
                argc > 1 ? argv[1] : "");
        return 2;
    }
    if (argc == 3 && strcmp(argv[2], "child") == 0) {
        if (_setmode(1, text ? _O_TEXT : _O_BINARY) == -1 ||
            _setmode(2, text ? _O_TEXT : _O_BINARY) == -1)
            return 125;
        c->run();
        exit(0);
    }
    wrong = reached();
    if (wrong != NULL) {
        fprintf(stderr, "%s: not the library's routine: %s\n", argv[0], wrong);
        return 1;
    }
    lines = expand(c->expected, last_part(argv[0]));
    want = text ? as_text(lines) : lines;
    out = diag_scratch();
    err = diag_scratch();
    if (lines.data == NULL || want.data == NULL || out < 0 || err < 0) {
        perror("table: setting up the case");
    } else if (run(argv, out, err, &code) == 0) {
        got_out = contents(out);
        got_err = contents(err);
        if (got_out.data == NULL || got_err.data == NULL)
            perror("table: reading what the child wrote");
        else if (code != 0)
            fprintf(stderr, "%s: the child exited %lu, not 0\n", c->name, (unsigned long)code);
        if (got_out.data != NULL && got_err.data != NULL &&
            same_streams(c, got_out, got_err, want) && code == 0)
            result = 0;
        free(got_out.data);
        free(got_err.data);
    }
    if (want.data != lines.data)
        free(want.data);
    free(lines.data);
    return result;
}
