/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * usage: wine_bench [ROUNDS [FILE]]
 * Times one warning line on Windows, in one process: through diag's DLL
 * (loaded at run time, so that the archive can be linked beside it),
 * through its archive, and as the routine's three stream calls written in
 * the caller, formatted by msvcrt's family and by MinGW's. Messages of 16
 * B, 1 KiB and 64 KiB; standard error as started, then unbuffered
 * (setvbuf _IONBF, which cannot be undone); in text mode, as a program's
 * standard error starts, into FILE (wine_bench.out unless given), emptied
 * between batches, and into NUL. Each round takes
 * every cell in a new random order, so drift of the machine spreads over
 * all ways alike; a cell's batch writes lines until 20 ms have passed.
 * Prints the median ns per line of ROUNDS rounds (9 unless given) and the
 * ratios to msvcrt's family on standard output.
 */
#include "lines.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

typedef void line_fn(const char *format, va_list ap);

enum { WAYS = 4, LENGTHS = 3, SINKS = 2, MODES = 2, MAX_ROUNDS = 99 };
static const char *const way_names[WAYS] = {"diag DLL", "diag archive", "msvcrt", "MinGW"};
static const size_t lengths[LENGTHS] = {16, 1024, 65536};
static const char *const sink_names[SINKS] = {"file", "NUL"};
static const char *const mode_names[MODES] = {"as started", "unbuffered"};

static line_fn *ways[WAYS];
static char *messages[LENGTHS];
static int sinks[SINKS];
static double times[MODES][SINKS][LENGTHS][WAYS][MAX_ROUNDS];

static void line(line_fn *way, const char *format, ...)
{
    va_list ap;

    va_start(ap, format);
    way(format, ap);
    va_end(ap);
}

static double now_ns(void)
{
    static LARGE_INTEGER frequency;
    LARGE_INTEGER count;

    if (frequency.QuadPart == 0)
        QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&count);
    return (double)count.QuadPart * 1e9 / (double)frequency.QuadPart;
}

/* ns per line of one batch of WAY's lines of message L into SINK. */
static double batch(int way, int l, int sink)
{
    double start, end;
    long lines = 0;

    fflush(stderr);
    if (_dup2(sinks[sink], 2) != 0 ||
        (sink == 0 && (_lseek(2, 0, SEEK_SET) != 0 || _chsize(2, 0) != 0))) {
        fprintf(stdout, "wine_bench: cannot put the %s, emptied, on descriptor 2\n",
                sink_names[sink]);
        exit(1);
    }
    start = now_ns();
    do {
        line(ways[way], "%s", messages[l]);
        lines++;
        end = now_ns();
    } while (end - start < 20e6);
    return (end - start) / (double)lines;
}

static int by_value(const void *a, const void *b)
{
    double x = *(const double *)a, y = *(const double *)b;

    return (x > y) - (x < y);
}

static double median(double *values, int count)
{
    qsort(values, (size_t)count, sizeof *values, by_value);
    return count % 2 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
}

int main(int argc, char **argv)
{
    int rounds = argc > 1 ? atoi(argv[1]) : 9;
    const char *file = argc > 2 ? argv[2] : "wine_bench.out";
    enum { CELLS = SINKS * LENGTHS * WAYS };
    int order[CELLS], mode, round, i, s, l, w;
    HMODULE dll;

    if (rounds < 1 || rounds > MAX_ROUNDS) {
        fprintf(stdout, "wine_bench: ROUNDS must be 1 to %d, not '%s'\n", MAX_ROUNDS, argv[1]);
        return 2;
    }
    dll = LoadLibraryA(DIAG_BENCH_DLL);
    ways[0] = dll != NULL ? (line_fn *)(void (*)(void))GetProcAddress(dll, "vwarnx") : NULL;
    ways[1] = line_archive;
    ways[2] = line_msvcrt;
    ways[3] = line_mingw;
    sinks[0] = _open(file, _O_WRONLY | _O_CREAT | _O_TRUNC | _O_TEXT, _S_IREAD | _S_IWRITE);
    sinks[1] = _open("NUL", _O_WRONLY | _O_TEXT);
    if (ways[0] == NULL || sinks[0] < 0 || sinks[1] < 0) {
        fprintf(stdout, "wine_bench: cannot load %s's vwarnx or open %s and NUL\n", DIAG_BENCH_DLL,
                file);
        return 1;
    }
    for (l = 0; l < LENGTHS; l++) {
        messages[l] = malloc(lengths[l] + 1);
        if (messages[l] == NULL)
            return 1;
        memset(messages[l], 'x', lengths[l]);
        messages[l][lengths[l]] = '\0';
    }
    srand((unsigned)GetTickCount());
    for (mode = 0; mode < MODES; mode++) {
        if (mode == 1)
            setvbuf(stderr, NULL, _IONBF, 0);
        for (round = 0; round < rounds; round++) {
            for (i = 0; i < CELLS; i++)
                order[i] = i;
            for (i = CELLS - 1; i > 0; i--) {
                int j = rand() % (i + 1), t = order[i];

                order[i] = order[j];
                order[j] = t;
            }
            for (i = 0; i < CELLS; i++) {
                s = order[i] / (LENGTHS * WAYS);
                l = order[i] / WAYS % LENGTHS;
                w = order[i] % WAYS;
                times[mode][s][l][w][round] = batch(w, l, s);
            }
        }
    }
    fflush(stderr);

    printf("Median ns per line, %d rounds; ratios to msvcrt's family's three calls\n", rounds);
    printf("%-10s %-4s %6s %12s %12s %12s %12s %8s %8s %8s\n", "stderr", "into", "bytes",
           way_names[0], way_names[1], way_names[2], way_names[3], "DLL/ms", "arch/ms", "MinGW/ms");
    for (mode = 0; mode < MODES; mode++)
        for (s = 0; s < SINKS; s++)
            for (l = 0; l < LENGTHS; l++) {
                double m[WAYS];

                for (w = 0; w < WAYS; w++)
                    m[w] = median(times[mode][s][l][w], rounds);
                printf("%-10s %-4s %6lu %12.0f %12.0f %12.0f %12.0f %8.2f %8.2f %8.2f\n",
                       mode_names[mode], sink_names[s], (unsigned long)lengths[l], m[0], m[1], m[2],
                       m[3], m[0] / m[2], m[1] / m[2], m[3] / m[2]);
            }
    return fflush(stdout) == 0 ? 0 : 1;
}
