/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * What the C library's standard I/O does with the routine's lines, beyond
 * the routine itself: buffering modes, failed writes, cancellation of a
 * blocked write, and a %n in writable memory. measure.sh builds it against
 * a build's libdiag.a and counts its write calls with strace.
 *
 * usage: stdio facts
 *        stdio line unbuffered|line-null|full-null|line-own|full-own LENGTH
 *        stdio failures
 *        stdio cancel
 *        stdio percent-n
 * Results go to standard output; standard error carries the lines alone.
 */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE /* NOLINT(bugprone-reserved-identifier): dladdr, pipe2 */
#endif
#include "../../tests/c/reached.h"

#include <diag/vwarnx.h>

#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static void warn(const char *fmt, ...) __attribute__((__format__(__printf__, 1, 2)));

static void warn(const char *fmt, ...)
{
    va_list ap;

    va_start(ap, fmt);
    vwarnx(fmt, ap);
    va_end(ap);
}

static void pause_briefly(void)
{
    const struct timespec tenth = {0, 100000000};

    nanosleep(&tenth, NULL);
}

/* One line of length bytes 'x' in the buffering mode named. */
static int line(const char *mode, long length)
{
    static char own[BUFSIZ];
    char *message = malloc((size_t)length + 1);
    int type = _IONBF;
    char *buffer = NULL;

    if (message == NULL)
        return 1;
    if (strncmp(mode, "line", 4) == 0)
        type = _IOLBF;
    else if (strncmp(mode, "full", 4) == 0)
        type = _IOFBF;
    if (strstr(mode, "-own") != NULL)
        buffer = own;
    if (setvbuf(stderr, buffer, type, BUFSIZ) != 0) {
        printf("setvbuf(%s) failed\n", mode);
        return 1;
    }
    memset(message, 'x', (size_t)length);
    message[length] = '\0';
    warn("%s", message);
    fflush(stderr);
    printf("line %s %ld: written\n", mode, length);
    free(message);
    return 0;
}

/* Lines to a full device, a closed descriptor and a pipe with no reader,
 * then one to a working pipe: does it arrive whole? */
static int failures(void)
{
    int saved = dup(2), full = open("/dev/full", O_WRONLY), fds[2];
    char got[256];
    ssize_t size;

    signal(SIGPIPE, SIG_IGN);
    if (saved < 0 || full < 0 || pipe(fds) != 0)
        return 1;
    dup2(full, 2);
    errno = 0;
    warn("to /dev/full");
    printf("failures: to /dev/full: %s\n", strerror(errno));
    close(2);
    errno = 0;
    warn("to a closed descriptor");
    printf("failures: to a closed descriptor: %s\n", strerror(errno));
    dup2(fds[1], 2);
    close(fds[0]);
    errno = 0;
    warn("to a pipe with no reader");
    printf("failures: to a pipe with no reader: %s\n", strerror(errno));
    if (pipe(fds) != 0)
        return 1;
    dup2(fds[1], 2);
    close(fds[1]);
    warn("after");
    size = read(fds[0], got, sizeof got - 1);
    dup2(saved, 2);
    got[size > 0 ? size : 0] = '\0';
    printf("failures: next line on a working pipe: \"%.*s\\n\" (%zd bytes)\n",
           size > 0 ? (int)size - 1 : 0, got, size);
    return 0;
}

static void *blocked_warn(void *unused)
{
    (void)unused;
    warn("blocked until the reader drains the pipe");
    return NULL;
}

/* A thread blocked in the routine's write is cancelled: does it end
 * cancelled, or return? And is the stream usable after? */
static int cancel(void)
{
    int saved = dup(2), fds[2];
    pthread_t thread;
    void *result;
    char drain[65536];
    ssize_t got;

    if (saved < 0 || pipe2(fds, O_NONBLOCK) != 0)
        return 1;
    while (write(fds[1], drain, sizeof drain) > 0 || errno == EINTR)
        ;
    fcntl(fds[1], F_SETFL, 0);
    dup2(fds[1], 2);
    if (pthread_create(&thread, NULL, blocked_warn, NULL) != 0)
        return 1;
    pause_briefly();
    pthread_cancel(thread);
    pause_briefly();
    while ((got = read(fds[0], drain, sizeof drain)) == (ssize_t)sizeof drain)
        ;
    pthread_join(thread, &result);
    printf("cancel: the blocked thread %s\n",
           result == PTHREAD_CANCELED ? "ended cancelled" : "returned normally");
    while (read(fds[0], drain, sizeof drain) > 0)
        ;
    fcntl(fds[0], F_SETFL, 0);
    warn("after");
    got = read(fds[0], drain, sizeof drain);
    dup2(saved, 2);
    printf("cancel: the next line %s\n", got > 8 && memcmp(drain + got - 8, ": after\n", 8) == 0
                                             ? "arrives whole"
                                             : "is lost or cut");
    return 0;
}

/* A %n in a format that lies in writable memory. */
static int percent_n(void)
{
    static char format[] = "12345%n";
    int stored = -1, status;
    pid_t child = fork();

    if (child == 0) {
        warn(format, &stored);
        printf("percent-n: the line is written and %%n stored %d\n", stored);
        exit(0);
    }
    if (child < 0 || waitpid(child, &status, 0) != child)
        return 1;
    if (WIFSIGNALED(status))
        printf("percent-n: the process ends on signal %d (%s)\n", WTERMSIG(status),
               strsignal(WTERMSIG(status)));
    return 0;
}

int main(int argc, char **argv)
{
    const char *elsewhere = diag_elsewhere(vwarnx);

    if (elsewhere != NULL) {
        printf("vwarnx lies in %s, not in the library\n", elsewhere);
        return 1;
    }
    setvbuf(stdout, NULL, _IONBF, 0);
    if (argc == 2 && strcmp(argv[1], "facts") == 0)
        return printf("facts: BUFSIZ %d\n", BUFSIZ) < 0;
    if (argc == 4 && strcmp(argv[1], "line") == 0)
        return line(argv[2], strtol(argv[3], NULL, 10));
    if (argc == 2 && strcmp(argv[1], "failures") == 0)
        return failures();
    if (argc == 2 && strcmp(argv[1], "cancel") == 0)
        return cancel();
    if (argc == 2 && strcmp(argv[1], "percent-n") == 0)
        return percent_n();
    fprintf(stderr, "usage: %s facts|line MODE LENGTH|failures|cancel|percent-n\n", argv[0]);
    return 2;
}
