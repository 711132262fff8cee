// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
#include "ratios.h"

#include "buffering.h"

#include <cstdio>
#include <ostream>

// Passes results on to the console reporter and keeps one CPU time per length, mode and function
// on the way. The benchmark library calls ReportRuns as groups of runs finish and Finalize once
// after them, which turns the collected times_ into the ratio table.
void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // Without repetitions the lone iteration run counts; with them only the median aggregate
        // does, so single repetitions never overwrite it.
        bool single = run.repetitions <= 1 && run.run_type == Run::RT_Iteration;
        bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        long length = 0;
        int mode = 0;
        if (run.error_occurred || !(single || median) ||
            // NOLINTNEXTLINE(cert-err34-c): the arguments this program gave its own runs
            std::sscanf(run.run_name.args.c_str(), "len:%ld/mode:%d", &length, &mode) != 2)
            continue;
        // The adjusted time is in the run's own unit: 2.5 in microseconds has multiplier 1e6, so
        // 2.5 * 1000 = 2500 ns.
        double ns = run.GetAdjustedCPUTime() *
                    (1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit));
        times_[{length, mode}][run.run_name.function_name] = ns;
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::ostream &out = GetOutputStream();
    out << "\nCPU time per line (median), (a) via vwarnx, (b) inline stream calls,"
           " (c) one fprintf:\n";
    char row[160];
    std::snprintf(row, sizeof row, "%-8s %-15s %10s %10s %10s %8s %8s\n", "length", "stderr",
                  "(a) ns", "(b) ns", "(c) ns", "(a)/(b)", "(a)/(c)");
    out << row;
    for (const auto &[key, by_name] : times_) {
        auto [length, mode] = key;
        auto a = by_name.find("via_vwarnx");
        auto b = by_name.find("inline_calls");
        auto c = by_name.find("one_fprintf");
        // A benchmark filter can leave out one of the three, and the row's ratios need them all.
        if (a == by_name.end() || b == by_name.end() || c == by_name.end())
            continue;
        std::snprintf(row, sizeof row, "%-8ld %-15s %10.1f %10.1f %10.1f %8.3f %8.3f\n", length,
                      buffering_name(static_cast<Buffering>(mode)), a->second, b->second, c->second,
                      a->second / b->second, a->second / c->second);
        out << row;
    }
}
