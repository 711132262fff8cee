// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// Time per warning line written to /dev/null through the real stderr: (a) a
// caller's helper calling vwarnx, (b) the same three stream calls inline,
// (c) one fprintf of the line; by message length and buffering mode.
#include "buffering.h"
#include "lines.h"
#include "ratios.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

template <typename Write>
void measure(benchmark::State &state, Write write)
{
    std::string message(static_cast<size_t>(state.range(0)), 'm');
    auto mode = static_cast<Buffering>(state.range(1));
    set_stderr_buffering(mode);
    for (auto _ : state)
        write(message.c_str());
    std::fflush(stderr);
    set_stderr_buffering(Buffering::unbuffered);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void via_vwarnx(benchmark::State &state)
{
    measure(state, [](const char *message) { line_via_vwarnx("%s", message); });
}

void inline_calls(benchmark::State &state)
{
    measure(state, [](const char *message) { line_inline("%s", message); });
}

void one_fprintf(benchmark::State &state)
{
    measure(state, [](const char *message) { line_one_fprintf(message); });
}

void cases(benchmark::internal::Benchmark *bench)
{
    bench->ArgNames({"len", "mode"});
    bench->ArgsProduct({{16, 1 << 10, 64 << 10, 1 << 20},
                        {static_cast<int>(Buffering::unbuffered), static_cast<int>(Buffering::line),
                         static_cast<int>(Buffering::full)}});
}

BENCHMARK(via_vwarnx)->Apply(cases);
BENCHMARK(inline_calls)->Apply(cases);
BENCHMARK(one_fprintf)->Apply(cases);

// The library's own reporter takes its colours from --benchmark_color; one
// made here must be told. As the flag's default says: on a terminal only.
bool want_colour(int argc, char **argv)
{
    const char flag[] = "--benchmark_color=";
    std::string value = "auto";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, sizeof flag - 1) == 0)
            value = argv[i] + sizeof flag - 1;
    if (value == "auto")
        return isatty(STDOUT_FILENO) != 0;
    return value == "true" || value == "yes" || value == "1";
}

} // namespace

int main(int argc, char **argv)
{
    bool colour = want_colour(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The lines go through descriptor 2 to /dev/null; the reports go to stdout.
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0 || dup2(null, STDERR_FILENO) != STDERR_FILENO) {
        std::perror("vwarnx_bench: cannot put /dev/null on standard error");
        return 1;
    }
    close(null);
    RatioReporter reporter(colour ? benchmark::ConsoleReporter::OO_Defaults
                                  : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
