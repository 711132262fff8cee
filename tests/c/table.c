/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * The byte table of a C program that links the library: the same cases and
 * bytes on every C library and target. The program lists the table's cases
 * (--list), and tests/c/CMakeLists.txt registers a test for each.
 */
/* dladdr */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE /* NOLINT(bugprone-reserved-identifier): glibc's own switch */
#endif
#include "table.h"
#include "reached.h"

#include <diag/vwarnx.h>

#include <errno.h>
#include <stdarg.h>
#include <stddef.h>
#include <string.h>
#include <unistd.h>

static void warn(const char *fmt, ...) __attribute__((__format__(DIAG_TEST_PRINTF, 1, 2)));
static void warn_reserved(const char *fmt, ...) __attribute__((__format__(DIAG_TEST_PRINTF, 1, 2)));
static void warn_null(int unread, ...);

static void warn(const char *fmt, ...)
{
    va_list ap;

    va_start(ap, fmt);
    vwarnx(fmt, ap);
    va_end(ap);
}

static void warn_reserved(const char *fmt, ...)
{
    va_list ap;

    va_start(ap, fmt);
    _vwarnx(fmt, ap);
    va_end(ap);
}

/* A null format, with an argument list it must leave unread; through
 * volatile, as gcc checks a literal null against the list. */
static void warn_null(int unread, ...)
{
    const char *volatile none = NULL;
    va_list ap;

    va_start(ap, unread);
    vwarnx(none, ap);
    va_end(ap);
}

static void null_format(void) { warn_null(0, "unread"); }

/* Through volatile, so the compiler cannot see the empty literal. */
static void empty_format(void)
{
    const char *volatile empty = "";

    warn(empty, 0);
}

static void message(void) { warn("disk %d%% full", 93); }

static void reserved_name(void) { warn_reserved("retrying in %u s", 5u); }

/* More arguments than the registers of any target hold. */
static void many_arguments(void)
{
    warn("%d %d %d %d %d %d %d %d %d %d|%ld %lld %c %s %x %o %.2f %.1f %.3e %g", 1, 2, 3, 4, 5, 6,
         7, 8, 9, 10, -7L, 1LL << 40, 'c', "str", 255u, 8u, 0.25, -1.5, 1.0e10, 0.5);
}

/* Conversions on which msvcrt's printf family and the C99 one differ; the
 * literal is checked against the header's format attribute. */
static void warn_sized(int unused, ...)
{
    va_list ap;

    va_start(ap, unused);
    vwarnx("%zu %hhd %.2Lf %lld", ap);
    va_end(ap);
}

static void sized_conversions(void) { warn_sized(0, (size_t)42, 300, 1.5L, -(1LL << 40)); }

static void trailing_newline(void) { warn("line\n"); }

static void long_message(void)
{
    static char text[TABLE_LONG_SIZE + 1];

    /* NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.*): the C libraries have no memset_s */
    memset(text, 'x', TABLE_LONG_SIZE);
    warn("%s", text);
}

/* What errno says is no part of the line. */
static void errno_absent(void)
{
    errno = ENOENT;
    warn("no file");
}

/* The name is read on every call, so a program that renames itself shows
 * the new name in the next line. */
static void name_each_call(void)
{
    warn("one");
    table_rename("renamed");
    warn("two");
}

/* Lines to a device that fails every write and to a closed descriptor
 * are lost; the next line, once standard error works again, arrives
 * whole. */
static void failed_writes_then_good(void)
{
    int saved = dup(STDERR_FILENO);
    int full = table_failing_descriptor();

    if (saved < 0 || full < 0 || dup2(full, STDERR_FILENO) < 0)
        _exit(125);
    warn("to a full device");
    close(STDERR_FILENO);
    warn("to a closed descriptor");
    if (dup2(saved, STDERR_FILENO) < 0)
        _exit(125);
    warn("after");
}

static const struct table_case cases[] = {
    {"null_format", null_format, "NAME: \n"},
    {"empty_format", empty_format, "NAME: \n"},
    {"message", message, "NAME: disk 93% full\n"},
    {"reserved_name", reserved_name, "NAME: retrying in 5 s\n"},
    {"many_arguments", many_arguments,
     "NAME: 1 2 3 4 5 6 7 8 9 10|-7 1099511627776 c str ff 10 0.25 -1.5 1.000e+10 0.5\n"},
    {"sized_conversions", sized_conversions, "NAME: 42 44 1.50 -1099511627776\n"},
    {"trailing_newline", trailing_newline, "NAME: line\n\n"},
    {"long_message", long_message, "NAME: LONG\n"},
    {"errno_absent", errno_absent, "NAME: no file\n"},
    {"name_each_call", name_each_call, "NAME: one\nrenamed: two\n"},
    {"failed_writes_then_good", failed_writes_then_good, "NAME: after\n"},
};

/* Both names reach the library's routine. */
static const char *reached(void)
{
    const char *elsewhere = diag_elsewhere(vwarnx);

    return elsewhere != NULL ? elsewhere : diag_elsewhere(_vwarnx);
}

/* usage: PROGRAM --list: the names of the cases, one a line, which the
 * suite registers as its tests when ctest starts; otherwise as table_main. */
int main(int argc, char **argv)
{
    size_t count = sizeof cases / sizeof cases[0];

    if (argc == 2 && strcmp(argv[1], "--list") == 0)
        return table_list(cases, count);
    return table_main(argc, argv, cases, count, reached);
}
