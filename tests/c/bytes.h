/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* What a byte table's runner does on every platform: the expected bytes,
 * and the comparison with what the child wrote, shown escaped. */
#ifndef DIAG_TESTS_C_BYTES_H
#define DIAG_TESTS_C_BYTES_H

#include "table.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct bytes {
    char *data;
    size_t size;
};

static inline void put(struct bytes *b, const char *data, size_t size)
{
    /* NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.*): the C libraries have no memcpy_s */
    memcpy(b->data + b->size, data, size);
    b->size += size;
}

/* expected with NAME and LONG replaced; NULL if out of memory. */
static inline struct bytes expand(const char *expected, const char *name)
{
    struct bytes b = {NULL, 0};
    size_t most = strlen(expected) * (strlen(name) + TABLE_LONG_SIZE) + 1;

    b.data = malloc(most);
    if (b.data == NULL)
        return b;
    while (*expected != '\0') {
        if (strncmp(expected, "NAME", 4) == 0) {
            put(&b, name, strlen(name));
            expected += 4;
        } else if (strncmp(expected, "LONG", 4) == 0) {
            /* NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.*): nor memset_s */
            memset(b.data + b.size, 'x', TABLE_LONG_SIZE);
            b.size += TABLE_LONG_SIZE;
            expected += 4;
        } else {
            put(&b, expected++, 1);
        }
    }
    return b;
}

/* Writes the bytes on stderr as a C string literal would show them, at
 * most limit of them. */
static inline void show(const char *label, struct bytes b, size_t limit)
{
    size_t i;

    fprintf(stderr, "%s (%zu bytes): \"", label, b.size);
    for (i = 0; i < b.size && i < limit; i++) {
        unsigned char c = (unsigned char)b.data[i];
        if (c == '\n')
            fputs("\\n", stderr);
        else if (c == '\\' || c == '"')
            fprintf(stderr, "\\%c", c);
        else if (c < 0x20 || c >= 0x7f)
            fprintf(stderr, "\\x%02x", c);
        else
            fputc(c, stderr);
    }
    fprintf(stderr, "\"%s\n", b.size > limit ? "..." : "");
}

/* The bytes of b from byte at on. */
static inline struct bytes from(struct bytes b, size_t at)
{
    struct bytes rest = {b.data + (at < b.size ? at : b.size), at < b.size ? b.size - at : 0};

    return rest;
}

/* Shows where the bytes written part from the bytes expected. */
static inline void show_difference(struct bytes got, struct bytes want)
{
    const size_t shown = 512, context = 32;
    size_t at = 0;

    while (at < got.size && at < want.size && got.data[at] == want.data[at])
        at++;
    if (got.size <= shown && want.size <= shown) {
        show("wrote", got, shown);
        show("expected", want, shown);
        return;
    }
    fprintf(stderr, "first difference at byte %zu; from byte %zu on:\n", at,
            at > context ? at - context : 0);
    at = at > context ? at - context : 0;
    show("wrote", from(got, at), 2 * context);
    show("expected", from(want, at), 2 * context);
}

static inline const struct table_case *find(const struct table_case *cases, size_t count,
                                            const char *name)
{
    size_t i;

    for (i = 0; i < count; i++)
        if (strcmp(cases[i].name, name) == 0)
            return &cases[i];
    return NULL;
}

/* Whether the child wrote nothing on standard output and exactly want on
 * standard error; says on stderr what differs. */
static inline int same_streams(const struct table_case *c, struct bytes out, struct bytes err,
                               struct bytes want)
{
    int ok = 1;

    if (out.size != 0) {
        fprintf(stderr, "%s: standard output is not empty\n", c->name);
        show("wrote", out, 512);
        ok = 0;
    }
    if (err.size != want.size || memcmp(err.data, want.data, want.size) != 0) {
        fprintf(stderr, "%s: standard error differs\n", c->name);
        show_difference(err, want);
        ok = 0;
    }
    return ok;
}

#endif
