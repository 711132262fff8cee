// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// The Windows routine formats a piece into a 4,096-byte buffer and writes
// it whole; a longer piece is formatted again straight onto the stream.
// Both sides of that bound give the same exact bytes, as started and
// unbuffered.
#include "warn.h"

#include <cstdio>
#include <string>

namespace {

// n bytes, a letter each, and a last byte that shows where they end.
std::string letters(size_t n)
{
    std::string text(n, '\0');
    for (size_t i = 0; i < n; ++i)
        text[i] = static_cast<char>('a' + i % 26);
    text.back() = 'Z';
    return text;
}

struct Piece {
    const char *name;
    size_t name_length;    // of the program's name
    size_t message_length; // of a "%s" message, or
    int width;             // of a "%*d" one of 7 (0: a "%s" message)
};

void PrintTo(const Piece &c, std::ostream *os) { *os << c.name; }

const Piece pieces[] = {
    {"message_4095_in_the_buffer", 8, 4095, 0},
    {"message_4096_past_it", 8, 4096, 0},
    {"message_1MiB", 8, 1 << 20, 0},
    {"width_4095_in_the_buffer", 8, 0, 4095},
    {"width_4096_past_it", 8, 0, 4096},
    // The prefix is the name and ": ".
    {"name_4093_in_the_buffer", 4093, 1, 0},
    {"name_4094_past_it", 4094, 1, 0},
};

class Bound : public ::testing::TestWithParam<std::tuple<Piece, bool>> {};

TEST_P(Bound, BothSidesWriteTheExactLine)
{
    const auto &[c, unbuffered] = GetParam();
    if (unbuffered) {
        ASSERT_EQ(0, std::setvbuf(stderr, nullptr, _IONBF, 0));
    }
    std::string name = letters(c.name_length);
    ScopedProgramName scoped(name.c_str());
    if (c.width == 0) {
        std::string message = letters(c.message_length);
        EXPECT_BYTES(name + ": " + message + "\n", warn("%s", message.c_str()));
    } else {
        std::string message = std::string(static_cast<size_t>(c.width) - 1, ' ') + "7";
        EXPECT_BYTES(name + ": " + message + "\n", warn("%*d", c.width, 7));
    }
}

INSTANTIATE_TEST_SUITE_P(Vwarnx, Bound,
                         ::testing::Combine(::testing::ValuesIn(pieces), ::testing::Bool()),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_unbuffered" : "_as_started");
                         });

} // namespace
