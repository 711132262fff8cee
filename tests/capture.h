/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
// Captures what a piece of code writes to file descriptors 1 and 2.
#ifndef DIAG_TESTS_CAPTURE_H
#define DIAG_TESTS_CAPTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

struct Output {
    std::string out; // bytes that reached file descriptor 1
    std::string err; // bytes that reached file descriptor 2
};

// Runs body with descriptors 1 and 2 on temporary files, flushing both
// streams around it, and returns what arrived.
Output capture(const std::function<void()> &body);

// The bytes as a C string literal body: "\n", "\t", "\\", "\"", "\xNN".
std::string escaped(std::string_view bytes);

// For EXPECT_PRED_FORMAT2: exact comparison whose failure shows both sides
// escaped, their lengths and the first differing offset.
::testing::AssertionResult bytes_equal(const char *expected_expr, const char *actual_expr,
                                       std::string_view expected, std::string_view actual);

#define EXPECT_BYTES(expected, actual) EXPECT_PRED_FORMAT2(bytes_equal, expected, actual)

#endif
