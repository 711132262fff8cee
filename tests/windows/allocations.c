/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * Heap allocations of a line, with libdiag.a: the program is linked with
 * --wrap for malloc, calloc and realloc, so every call of them from the
 * code linked into it (the routine, the program-name stand-in and MinGW's
 * formatter) is counted; msvcrt's own, inside its DLL, are the stream's.
 * The messages programs write must allocate nothing. The formatter's
 * floating-point conversion allocates for a long precision: that case
 * must count some, or the counter sees nothing.
 */
#include <diag/vwarnx.h>

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

void *__real_malloc(size_t size);
void *__real_calloc(size_t count, size_t size);
void *__real_realloc(void *block, size_t size);

static int counting;
static long counted;

void *__wrap_malloc(size_t size)
{
    counted += counting;
    return __real_malloc(size);
}

void *__wrap_calloc(size_t count, size_t size)
{
    counted += counting;
    return __real_calloc(count, size);
}

void *__wrap_realloc(void *block, size_t size)
{
    counted += counting;
    return __real_realloc(block, size);
}

static void warn(const char *format, ...)
{
    va_list ap;

    va_start(ap, format);
    counted = 0;
    counting = 1;
    vwarnx(format, ap);
    counting = 0;
    va_end(ap);
}

static char kibibyte[1025], longest[4096];

int main(void)
{
    int status = 0;

    memset(kibibyte, 'k', sizeof kibibyte - 1);
    memset(longest, 'l', sizeof longest - 1);
    setvbuf(stderr, NULL, _IONBF, 0);

#define NONE(...)                                                                                  \
    do {                                                                                           \
        warn(__VA_ARGS__);                                                                         \
        printf("%ld allocations: %s\n", counted, #__VA_ARGS__);                                    \
        status |= counted != 0;                                                                    \
    } while (0)
    NONE("disk %d%% full", 93);
    NONE("%s=%c %x %lld %5.2f %p", "ratio", 'x', 255u, -(1LL << 40), 3.25, (void *)longest);
    NONE("%s", kibibyte);
    NONE("%s", longest);
    NONE(NULL);
#undef NONE
    warn("%.1000f", 1e300);
    printf("%ld allocations: \"%%.1000f\", 1e300 (must be some)\n", counted);
    status |= counted == 0;
    return status;
}
