/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* Runs one case of a byte table in a child and compares what it wrote. */
#ifndef _GNU_SOURCE
/* syscall, program_invocation_short_name */
#define _GNU_SOURCE /* NOLINT(bugprone-reserved-identifier): glibc's own switch */
#endif
#include "bytes.h"
#include "emulator_limits.h"
#include "table.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

/* Deadline of a child: a hang fails the case rather than the whole run. */
enum { CHILD_SECONDS = 60 };

void table_rename(const char *name) { program_invocation_short_name = (char *)name; }

/* Every write to a full device fails. */
int table_failing_descriptor(void) { return open("/dev/full", O_WRONLY); }

/* The whole of a file the child wrote; data NULL if it cannot be read. */
static struct bytes contents(FILE *file)
{
    struct bytes b = {NULL, 0};
    struct stat st;

    if (fstat(fileno(file), &st) != 0)
        return b;
    b.data = malloc((size_t)st.st_size + 1);
    if (b.data == NULL)
        return b;
    b.size = (size_t)st.st_size;
    if (pread(fileno(file), b.data, b.size, 0) != (ssize_t)b.size) {
        free(b.data);
        b.data = NULL;
    }
    return b;
}

/* Where the emulator cannot run a forked child (qemu-i386 7.2 crashes the
 * child of the C library's fork() before it runs a line), the child of the
 * system call itself runs. The program has one thread, so it needs none of
 * what fork() does around the call. */
static pid_t fork_child(void)
{
#if defined(DIAG_TEST_LIMIT_FORK) && defined(SYS_fork)
    if (DIAG_TEST_LIMITS_HOLD)
        return (pid_t)syscall(SYS_fork);
#endif
    return fork();
}

/* Runs the case in a child writing to out and err; its wait status in
 * status. Nonzero if the child could not be run. */
static int run(const struct table_case *c, FILE *out, FILE *err, int *status)
{
    pid_t child;

    fflush(NULL);
    child = fork_child();
    if (child < 0) {
        perror("table: fork");
        return 1;
    }
    if (child == 0) {
        alarm(CHILD_SECONDS);
        if (dup2(fileno(out), STDOUT_FILENO) < 0 || dup2(fileno(err), STDERR_FILENO) < 0)
            _exit(125);
        c->run();
        exit(0);
    }
    if (waitpid(child, status, 0) != child) {
        perror("table: waitpid");
        return 1;
    }
    return 0;
}

/* Whether the child exited 0 and wrote exactly what the case expects;
 * says on stderr what differs. */
static int check(const struct table_case *c, int status, struct bytes out, struct bytes err,
                 struct bytes want)
{
    int ok = 1;

    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (WIFSIGNALED(status))
            fprintf(stderr, "%s: the child ended on signal %d\n", c->name, WTERMSIG(status));
        else
            fprintf(stderr, "%s: the child exited %d, not 0\n", c->name, WEXITSTATUS(status));
        ok = 0;
    }
    return same_streams(c, out, err, want) && ok;
}

int table_list(const struct table_case *cases, size_t count)
{
    size_t i;

    for (i = 0; i < count; i++)
        printf("%s\n", cases[i].name);
    return fflush(stdout) == 0 ? 0 : 1;
}

int table_main(int argc, char **argv, const struct table_case *cases, size_t count,
               const char *(*reached)(void))
{
    const struct table_case *c;
    const char *name, *wrong;
    FILE *out, *err;
    struct bytes want, got_out, got_err;
    int status, result = 1;

    if (argc != 2 || (c = find(cases, count, argv[1])) == NULL) {
        fprintf(stderr, "usage: %s CASE: no case '%s'\n", argv[0], argc > 1 ? argv[1] : "");
        return 2;
    }
    wrong = reached();
    if (wrong != NULL) {
        fprintf(stderr, "%s: not the library's routine: %s\n", argv[0], wrong);
        return 1;
    }
    name = strrchr(argv[0], '/') != NULL ? strrchr(argv[0], '/') + 1 : argv[0];
    want = expand(c->expected, name);
    out = tmpfile();
    err = tmpfile();
    if (want.data == NULL || out == NULL || err == NULL) {
        perror("table: setting up the case");
    } else if (run(c, out, err, &status) == 0) {
        got_out = contents(out);
        got_err = contents(err);
        if (got_out.data == NULL || got_err.data == NULL)
            perror("table: reading what the child wrote");
        else if (check(c, status, got_out, got_err, want))
            result = 0;
        free(got_out.data);
        free(got_err.data);
    }
    free(want.data);
    return result;
}
