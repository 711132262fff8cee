/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
// Console output of the benchmarks, followed by a table of the ratios of
// the three ways of writing a line, taken from the same run.
#ifndef DIAG_BENCH_RATIOS_H
#define DIAG_BENCH_RATIOS_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    // CPU time per line in ns, by message length and buffering mode, then
    // by benchmark name; the median when the run has repetitions.
    std::map<std::pair<long, int>, std::map<std::string, double>> times_;
};

#endif
