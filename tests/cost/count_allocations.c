/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/* The replacements forward to the C library's own functions, found with
 * dlsym(RTLD_NEXT). dlsym may itself allocate before they are known: those
 * early requests are served from a static arena, whose blocks free ignores.
 * The tests run on one thread, so plain counters do. */
#define _GNU_SOURCE /* NOLINT(bugprone-reserved-identifier): glibc's own switch */
#include "count_allocations.h"

#include <dlfcn.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void *(*real_malloc)(size_t);
static void *(*real_calloc)(size_t, size_t);
static void *(*real_realloc)(void *, size_t);
static void (*real_free)(void *);

static int counting;
static long count;

static _Alignas(max_align_t) char arena[16384];
static size_t arena_used;
static int resolving;

static void *from_arena(size_t size)
{
    size_t rounded = (size + sizeof(max_align_t) - 1) / sizeof(max_align_t) * sizeof(max_align_t);
    if (rounded > sizeof arena - arena_used)
        return NULL;
    void *block = arena + arena_used;
    arena_used += rounded;
    return block;
}

static int in_arena(const void *block)
{
    return (const char *)block >= arena && (const char *)block < arena + sizeof arena;
}

static void lookup(void *function_pointer, const char *name)
{
    void *symbol = dlsym(RTLD_NEXT, name);
    if (symbol == NULL) {
        fputs("count_allocations: dlsym found no next ", stderr);
        fputs(name, stderr);
        fputc('\n', stderr);
        abort();
    }
    /* An object pointer is not convertible to a function pointer in ISO C. */
    /* NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.*): glibc has no memcpy_s */
    memcpy(function_pointer, &symbol, sizeof symbol);
}

static int resolve(void)
{
    if (real_free != NULL)
        return 1;
    if (resolving)
        return 0;
    resolving = 1;
    lookup(&real_malloc, "malloc");
    lookup(&real_calloc, "calloc");
    lookup(&real_realloc, "realloc");
    lookup(&real_free, "free");
    resolving = 0;
    return 1;
}

void *malloc(size_t size)
{
    if (!resolve())
        return from_arena(size);
    count += counting;
    return real_malloc(size);
}

void *calloc(size_t n, size_t size)
{
    if (!resolve())
        return n != 0 && size > sizeof arena / n ? NULL : from_arena(n * size);
    count += counting;
    return real_calloc(n, size);
}

void *realloc(void *block, size_t size)
{
    if (!resolve())
        return NULL;
    count += counting;
    if (in_arena(block)) {
        /* Its size is unknown: copy what the arena holds from there on. */
        void *moved = real_malloc(size);
        size_t left = (size_t)(arena + sizeof arena - (char *)block);
        if (moved != NULL)
            /* NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.*): glibc has no memcpy_s */
            memcpy(moved, block, size < left ? size : left);
        return moved;
    }
    return real_realloc(block, size);
}

void free(void *block)
{
    if (block == NULL || in_arena(block))
        return;
    if (resolve())
        real_free(block);
}

void allocations_start(void)
{
    count = 0;
    counting = 1;
}

long allocations_stop(void)
{
    counting = 0;
    return count;
}
