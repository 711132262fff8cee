/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
// Runs code in forked children whose standard error is one shared pipe, so
// that a fault, a crash or a hang fails its own test and nothing else.
#ifndef DIAG_TESTS_RELIABILITY_CHILDREN_H
#define DIAG_TESTS_RELIABILITY_CHILDREN_H

#include <functional>
#include <string>
#include <vector>

struct Children {
    std::string err;         // every byte the children wrote on descriptor 2
    std::string report;      // what the bodies returned: empty when all went well
    std::vector<int> status; // each child's wait status
    bool timed_out = false;  // killed at the deadline
};

// Forks count children; child i runs body(i) and exits 0 at once, without
// flushing or running destructors. Bodies must not use gtest: they return
// a description of what went wrong, or "". All are killed after timeout
// seconds, so a deadlock fails the test instead of hanging it.
Children run_children(int count, const std::function<std::string(int)> &body, int timeout);

// For the test itself, after the run: expects that all of the given number
// of children ran, none hung, each exited 0, and no body reported a problem.
void expect_clean_exit(const Children &run, size_t children);

// "exited 0", "exited 3", "killed by signal 6 (Aborted)".
std::string describe(int status);

// Calls vwarnx(format, the list of the arguments), writing wherever
// descriptor 2 and the stream stand.
void say(const char *format, ...) __attribute__((__format__(__printf__, 1, 2)));

#endif
