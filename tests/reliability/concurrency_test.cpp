// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// Many writers on one pipe: with the stream's lock, or line buffering in
// separate processes, every line arrives whole; without either, every byte
// still arrives exactly once.
#include "capture.h"
#include "children.h"
#include "warn.h"

#include <stdio.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int timeout = 240; // seconds; under valgrind the threads take long

// Writer w's line number n, with a tail of w's own letter of pad bytes so
// that a torn line shows.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): writer, then line, as the line reads
void write_line(int w, int n, int pad)
{
    std::string tail(static_cast<size_t>(pad), static_cast<char>('a' + w));
    say("w%02d n%04d %s", w, n, tail.c_str());
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): writer, then line, as the line reads
std::string expected_line(int w, int n, int pad)
{
    char head[32];
    std::snprintf(head, sizeof head, "rel: w%02d n%04d ", w, n);
    return head + std::string(static_cast<size_t>(pad), static_cast<char>('a' + w)) + "\n";
}

int thread_pad(int w, int n) { return (w + n) % 8; }

// Lines of 100 to 3915 bytes: long enough to tear, short enough to pass a
// pipe in one write.
int process_pad(int w, int n) { return 100 + (w * 997 + n * 31) % 3800; }

// Every line must be one of writer w's, whole, and in w's own order; each
// writer's lines must all be there. Returns "" or the first problems.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): writers, then lines, as the runs are sized
std::string check_lines(const std::string &bytes, int writers, int lines, int (*pad)(int, int))
{
    std::vector<int> next(static_cast<size_t>(writers), 0);
    std::string problems;
    int reported = 0;
    size_t at = 0;
    while (at < bytes.size() && reported < 5) {
        size_t end = bytes.find('\n', at);
        std::string line = bytes.substr(at, end == std::string::npos ? end : end + 1 - at);
        at = end == std::string::npos ? bytes.size() : end + 1;
        int w = -1, n = -1;
        // NOLINTNEXTLINE(cert-err34-c): two and four digits cannot overflow an int
        bool known = std::sscanf(line.c_str(), "rel: w%2d n%4d ", &w, &n) == 2 && w >= 0 &&
                     w < writers && n == next[static_cast<size_t>(w)] &&
                     line == expected_line(w, n, pad(w, n));
        if (known) {
            ++next[static_cast<size_t>(w)];
        } else {
            problems += "unexpected line \"" + escaped(line.substr(0, 80)) + "\"\n";
            ++reported;
        }
    }
    for (int w = 0; w < writers && reported < 5; ++w) {
        if (next[static_cast<size_t>(w)] != lines) {
            problems += "writer " + std::to_string(w) + ": " +
                        std::to_string(next[static_cast<size_t>(w)]) + " lines in order, not " +
                        std::to_string(lines) + "\n";
            ++reported;
        }
    }
    return problems;
}

// Lists the bytes that do not occur as often in got as in expected.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): expected first, as in EXPECT_EQ
std::string compare_byte_counts(const std::string &expected, const std::string &got)
{
    std::array<size_t, 256> want{}, have{};
    for (unsigned char c : expected)
        ++want[c];
    for (unsigned char c : got)
        ++have[c];
    std::string problems;
    for (size_t c = 0; c < want.size(); ++c) {
        if (want[c] != have[c])
            problems += "\"" + escaped(std::string(1, static_cast<char>(c))) + "\" " +
                        std::to_string(have[c]) + " times, not " + std::to_string(want[c]) + "\n";
    }
    return problems;
}

constexpr int threads = 16;
constexpr int calls = 5000;

Children threads_writing(bool locked)
{
    auto child = [&](int) -> std::string {
        ScopedProgramName name("rel");
        std::vector<std::thread> writers;
        writers.reserve(threads);
        for (int w = 0; w < threads; ++w) {
            writers.emplace_back([w, locked] {
                for (int n = 0; n < calls; ++n) {
                    if (locked)
                        flockfile(stderr);
                    write_line(w, n, thread_pad(w, n));
                    if (locked)
                        funlockfile(stderr);
                }
            });
        }
        for (std::thread &writer : writers)
            writer.join();
        return "";
    };
    return run_children(1, child, timeout);
}

TEST(Reliability, ThreadsHoldingTheStreamLockWriteWholeLines)
{
    Children run = threads_writing(true);
    expect_clean_exit(run, 1);
    EXPECT_EQ("", check_lines(run.err, threads, calls, thread_pad));
}

// Lines may interleave, that is the design; but nothing is lost, doubled
// or made up, and nothing deadlocks.
TEST(Reliability, ThreadsWithoutTheLockLoseNoByte)
{
    Children run = threads_writing(false);
    expect_clean_exit(run, 1);
    std::string expected;
    for (int w = 0; w < threads; ++w) {
        for (int n = 0; n < calls; ++n)
            expected += expected_line(w, n, thread_pad(w, n));
    }
    EXPECT_EQ(expected.size(), run.err.size());
    EXPECT_EQ(threads * calls, std::count(run.err.begin(), run.err.end(), '\n'));
    EXPECT_EQ("", compare_byte_counts(expected, run.err));
}

TEST(Reliability, LineBufferedProcessesOnOnePipeWriteWholeLines)
{
    constexpr int processes = 8;
    constexpr int lines = 300;
    auto child = [&](int w) -> std::string {
        ScopedProgramName name("rel");
        setvbuf(stderr, nullptr, _IOLBF, 0);
        for (int n = 0; n < lines; ++n)
            write_line(w, n, process_pad(w, n));
        // The children end with _exit, which flushes nothing.
        std::fflush(stderr);
        return "";
    };
    Children run = run_children(processes, child, timeout);
    expect_clean_exit(run, processes);
    EXPECT_EQ("", check_lines(run.err, processes, lines, process_pad));
}

} // namespace
