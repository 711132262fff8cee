// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// Heap allocations during one warning line: the routine, the stand-in it
// asks for the name included, must make none beyond what the same three
// stream calls make when written inline with the name as the host holds it.
// The program replaces malloc and friends to count them
// (count_allocations.c).
#include "buffering.h"
#include "capture.h"
#include "count_allocations.h"
#include "lines.h"
#include "warn.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

// The baseline: the three stream calls, with the name taken from the host
// directly. Through the stand-in, what the stand-in allocates would be paid
// on both sides of the comparison and go unseen.
void line_inline_without_stand_in(const char *format, ...)
    __attribute__((__format__(__printf__, 1, 2)));

void line_inline_without_stand_in(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    std::fprintf(stderr, "%s: ", program_invocation_short_name);
    if (format != nullptr)
        // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized): started above; the analyzer errs
        std::vfprintf(stderr, format, ap);
    std::fputc('\n', stderr);
    va_end(ap);
}

using Writer = void (*)(const char *, ...);

struct Case {
    const char *label;
    Buffering mode;
    void (*line)(Writer write);
    std::string expected; // the line's bytes
};

// Made before any counting starts.
const std::string sixteen(16, 'm');
const std::string mebibyte(1 << 20, 'm');

// A conversion whose output no fixed buffer holds, so that the C library's
// printf allocates a work area for it. glibc keeps the digits on the stack
// up to 64 KiB: 16 Ki digits on 2.36, which holds them as wide characters,
// and 64 Ki on 2.41; a million is far past either.
constexpr int digits = 1 << 20;
const std::string decimals = "0." + std::string(digits, '0');
const Case allocating{"decimals past any fixed buffer", Buffering::unbuffered,
                      [](Writer w) { w("%.*f", digits, 0.0); }, "cost: " + decimals + "\n"};

struct Measured {
    long allocations;
    std::string bytes;
};

Measured measure(const Case &c, Writer write)
{
    long allocations = 0;
    std::string bytes = capture([&] {
                            set_stderr_buffering(c.mode);
                            allocations_start();
                            c.line(write);
                            allocations = allocations_stop();
                            set_stderr_buffering(Buffering::unbuffered);
                        }).err;
    return {allocations, bytes};
}

// The line's allocations through vwarnx equal the inline calls', and its
// bytes are right; returns the inline calls' count.
long compare(const Case &c)
{
    SCOPED_TRACE(c.label);
    // Anything the C library sets up once, on the first use of a
    // conversion, is paid here rather than by either measured call.
    measure(c, line_inline_without_stand_in);
    Measured via = measure(c, line_via_vwarnx);
    Measured inline_calls = measure(c, line_inline_without_stand_in);
    EXPECT_EQ(inline_calls.allocations, via.allocations);
    EXPECT_BYTES(c.expected, via.bytes);
    return inline_calls.allocations;
}

TEST(Allocations, NoneBeyondTheInlineStreamCalls)
{
    ScopedProgramName name("cost");
    const Case cases[] = {
        {"16 B, unbuffered", Buffering::unbuffered, [](Writer w) { w("%s", sixteen.c_str()); },
         "cost: " + sixteen + "\n"},
        {"16 B, line-buffered", Buffering::line, [](Writer w) { w("%s", sixteen.c_str()); },
         "cost: " + sixteen + "\n"},
        {"16 B, fully buffered", Buffering::full, [](Writer w) { w("%s", sixteen.c_str()); },
         "cost: " + sixteen + "\n"},
        {"1 MiB, unbuffered", Buffering::unbuffered, [](Writer w) { w("%s", mebibyte.c_str()); },
         "cost: " + mebibyte + "\n"},
        {"1 MiB, line-buffered", Buffering::line, [](Writer w) { w("%s", mebibyte.c_str()); },
         "cost: " + mebibyte + "\n"},
        {"null format", Buffering::unbuffered, [](Writer w) { w(nullptr); }, "cost: \n"},
        {"numbers", Buffering::unbuffered,
         [](Writer w) { w("%d %5.2f %lx %c", -7, 0.5, 255UL, 'z'); }, "cost: -7  0.50 ff z\n"},
    };
    for (const Case &c : cases)
        compare(c);
    // Counts compared where the C library does allocate, not 0 with 0.
    EXPECT_LT(0, compare(allocating))
        << "the inline stream calls made no allocation for " << allocating.label
        << ", so equal counts prove nothing: this C library's printf needs a larger conversion";
}

// Without this, equal counts of zero would not show that the counter sees
// the C library's allocations inside a call.
TEST(Allocations, CounterSeesTheStreamCallsOwnAllocations)
{
    EXPECT_LT(0, measure(allocating, line_inline).allocations)
        << "this C library's printf made no allocation for " << allocating.label
        << ": the counter is not seen to count inside a stream call";
}

} // namespace
