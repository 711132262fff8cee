// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// Arguments that the platform's calling convention passes in different
// places (registers, then the stack; 64-bit values aligned; doubles apart
// from integers, or in the same slots) must all reach the message through
// the list, which is a different thing on each: a pointer into the stack
// (i386, mipsel, mips64el, ppc64el's ELFv2; armhf and armel, where AAPCS
// wraps it in a one-field structure), or a structure of offsets into saved
// registers and a stack pointer (x86-64, ppc32, s390x; arm64's has five
// fields). Where each runs out of argument registers:
//   x86-64    six integer, eight vector
//   i386      none: every argument lies on the stack
//   ppc32     eight integer words, eight doubles
//   ppc64el   eight integer doublewords, thirteen doubles (ELFv2; a
//             variadic double also takes its integer slot)
//   s390x     five integer, four doubles
//   armhf     four words, doubles in aligned pairs of them (variadic calls
//   armel     use the core registers alone, hard-float or not)
//   arm64     eight integer, eight vector
//   mips64el  eight slots shared by both kinds (n64: variadic doubles
//             travel in integer registers)
//   mipsel    four words, doubles in aligned pairs (o32)
// so the cases run past each. The expected bytes are the same on every
// platform.
#include "warn.h"

#include "c/emulator_limits.h"
#include "c/reached.h"

#include <diag/vwarnx.h>

#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// How the formatter writes %p of 0x1234 and of a null pointer, which C
// leaves to it: the build says where it differs from glibc's.
#ifndef DIAG_TEST_POINTER_1234
#define DIAG_TEST_POINTER_1234 "0x1234"
#define DIAG_TEST_POINTER_NULL "(nil)"
#endif

namespace {

struct Case {
    const char *name;
    std::string (*call)();
    const char *expected; // the whole line
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

// NOLINTNEXTLINE(performance-no-int-to-ptr): made-up addresses, only ever printed with %p
void *address(std::uintptr_t value) { return reinterpret_cast<void *>(value); }

const Case formats[] = {
    {"ints_past_registers",
     [] {
         return warn("%d %d %d %d %d %d %d %d %d %d %d %d", 1, -2, 3, -4, 5, -6, 7, -8, 9, -10,
                     INT_MAX, INT_MIN);
     },
     "va: 1 -2 3 -4 5 -6 7 -8 9 -10 2147483647 -2147483648\n"},
    {"promoted_small_types_past_registers",
     [] {
         return warn("%hhd %hd %c %hhu %hu %c %hhd %hd %c %hhu %hu %c",
                     static_cast<signed char>(-100), static_cast<short>(-30000), 'a',
                     static_cast<unsigned char>(200), static_cast<unsigned short>(60000), 'b',
                     static_cast<signed char>(99), static_cast<short>(12345), 'c',
                     static_cast<unsigned char>(255), static_cast<unsigned short>(65535), 'd');
     },
     "va: -100 -30000 a 200 60000 b 99 12345 c 255 65535 d\n"},
    {"doubles_past_registers",
     [] {
         return warn("%g %g %g %g %g %g %g %g %g %g %g", 0.5, -1.25, 2.5e10, -3.75e-5, 4.0, 5.5,
                     -6.125, 7e100, 8.0625, -9e-300, static_cast<double>(1.5f));
     },
     "va: 0.5 -1.25 2.5e+10 -3.75e-05 4 5.5 -6.125 7e+100 8.0625 -9e-300 1.5\n"},
    // Past ppc64el's thirteen floating-point registers, and every other's.
    {"doubles_past_every_register",
     [] {
         return warn("%g %g %g %g %g %g %g %g %g %g %g %g %g %g %g %g", 1.5, -2.5, 3.5, -4.5, 5.5,
                     -6.5, 7.5, -8.5, 9.5, -10.5, 11.5, -12.5, 13.5, -14.5, 1e300, -1e-300);
     },
     "va: 1.5 -2.5 3.5 -4.5 5.5 -6.5 7.5 -8.5 9.5 -10.5 11.5 -12.5 13.5 -14.5 1e+300 -1e-300\n"},
    // Integers and doubles take separate registers but share the stack,
    // where each double is aligned after a lone int.
    {"ints_and_doubles_interleaved",
     [] {
         return warn("%d %.2f %d %.2f %d %.2f %d %.2f %d %.2f "
                     "%d %.2f %d %.2f %d %.2f %d %.2f %d %.2f",
                     1, 1.25, 2, 2.5, 3, 3.75, 4, 4.25, 5, 5.5, 6, 6.75, 7, 7.25, 8, 8.5, 9, 9.75,
                     10, 10.25);
     },
     "va: 1 1.25 2 2.50 3 3.75 4 4.25 5 5.50 6 6.75 7 7.25 8 8.50 9 9.75 10 10.25\n"},
    // On ppc32 a 64-bit integer takes an aligned register pair, skipping a
    // register after an odd count of words, and an 8-byte-aligned slot on
    // the stack.
    {"long_longs_after_ints",
     [] {
         return warn("%d %lld %d %lld %d %lld %d %llu %d %lld %d", 1, LLONG_MIN, 2,
                     0x0102030405060708LL, 3, -1LL, 4, ULLONG_MAX, 5, LLONG_MAX, 6);
     },
     "va: 1 -9223372036854775808 2 72623859790382856 3 -1 4 18446744073709551615 5 "
     "9223372036854775807 6\n"},
    // Types whose width differs between platforms (size_t, long,
    // ptrdiff_t, long double), with values that print the same on all.
    {"every_width_mixed",
     [] {
         return warn("%d %p %lld %s %f %zu %c %jd %p %llu %hd %Lg %td %ld %s %g %lu", -7,
                     address(0x1234), 0x7eadbeefcafef00dLL, "str", 2.75,
                     static_cast<size_t>(4000000000u), 'z', static_cast<intmax_t>(INT64_MIN),
                     static_cast<void *>(nullptr), 42ULL, static_cast<short>(-1), 2.5L,
                     static_cast<ptrdiff_t>(-5), -2147483647L - 1, "end", -0.0, 4294967295UL);
     },
     "va: -7 " DIAG_TEST_POINTER_1234 " 9128161956862029837 str 2.750000 4000000000 z "
     "-9223372036854775808 " DIAG_TEST_POINTER_NULL " 42 -1 2.5 -5 -2147483648 end -0 "
     "4294967295\n"},
    {"positional_past_registers",
     [] {
         return warn_unchecked("%12$d %11$s %10$lld %9$g %8$d %7$d %6$d %5$d %4$d %3$d %2$d %1$d",
                               1, 2, 3, 4, 5, 6, 7, 8, 9.5, -10LL, "eleven", 12);
     },
     "va: 12 eleven -10 9.5 8 7 6 5 4 3 2 1\n"},
    {"positional_reused_across_types",
     [] {
         return warn_unchecked("%2$lld %1$d %3$.1f %4$s %2$lld %1$d %5$Lg %3$.3f", 7,
                               0x0102030405060708LL, 2.25, "four", 5.5L);
     },
     "va: 72623859790382856 7 2.2 four 72623859790382856 7 5.5 2.250\n"},
};

class Formats : public ::testing::TestWithParam<Case> {
protected:
    ScopedProgramName name_{"va"};
};

TEST_P(Formats, EveryArgumentReachesTheMessage)
{
    const Case &c = GetParam();
#ifdef DIAG_TEST_LIMIT_POSITIONAL
    if (std::string(c.name).rfind("positional", 0) == 0 && DIAG_TEST_LIMITS_HOLD)
        GTEST_SKIP() << "skipped: " DIAG_TEST_LIMIT_POSITIONAL;
#endif
    EXPECT_BYTES(c.expected, c.call());
}

INSTANTIATE_TEST_SUITE_P(VaList, Formats, ::testing::ValuesIn(formats),
                         [](const auto &info) { return std::string(info.param.name); });

// A caller's variadic function that reads the leading arguments itself,
// as kinds says ('i' int, 'd' double, 'l' long long), then takes the
// format from the list and hands the rest of it on. Returns what it read,
// a '|', and the line.
std::string read_then_warn(const char *kinds, ...)
{
    va_list ap;
    va_start(ap, kinds);
    std::string read;
    // The list is started above; the analyzer loses track of that here.
    // NOLINTBEGIN(clang-analyzer-valist.Uninitialized)
    for (const char *kind = kinds; *kind != '\0'; ++kind) {
        char text[32];
        if (*kind == 'i')
            std::snprintf(text, sizeof text, "%d,", va_arg(ap, int));
        else if (*kind == 'd')
            std::snprintf(text, sizeof text, "%g,", va_arg(ap, double));
        else
            std::snprintf(text, sizeof text, "%lld,", va_arg(ap, long long));
        read += text;
    }
    const char *format = va_arg(ap, const char *);
    // NOLINTEND(clang-analyzer-valist.Uninitialized)
    if (const char *elsewhere = diag_elsewhere(vwarnx))
        ADD_FAILURE() << "vwarnx lies in " << elsewhere << ", not in this library";
    Output got = capture([&] { vwarnx(format, ap); });
    va_end(ap);
    EXPECT_BYTES("", got.out);
    return read + "|" + got.err;
}

const Case handed_on[] = {
    {"nothing_read", [] { return read_then_warn("", "%d %s %g", 1, "two", 3.5); },
     "|va: 1 two 3.5\n"},
    {"two_ints_read", [] { return read_then_warn("ii", 1, 2, "%d %s", 3, "four"); },
     "1,2,|va: 3 four\n"},
    // The format and everything after it lie on the stack.
    {"integer_registers_used_up",
     [] {
         return read_then_warn("iiiiiiii", 1, 2, 3, 4, 5, 6, 7, 8, "%d %g %lld", 9, 10.5, -11LL);
     },
     "1,2,3,4,5,6,7,8,|va: 9 10.5 -11\n"},
    // Doubles left come from the stack, integers still from registers.
    {"double_registers_used_up",
     [] {
         return read_then_warn("ddddddddd", 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, "%g %d %g",
                               10.5, 11, 12.5);
     },
     "1.5,2.5,3.5,4.5,5.5,6.5,7.5,8.5,9.5,|va: 10.5 11 12.5\n"},
    // Each kind of register partly used before the list is handed on: every
    // offset of a structure list, and the stack pointer, stand mid-way.
    {"both_register_kinds_part_used",
     [] {
         return read_then_warn("idid", 1, 2.5, 3, 4.5, "%d %g %d %g %d %g %d %g %d %g %lld %g", 5,
                               6.5, 7, 8.5, 9, 10.5, 11, 12.5, 13, 14.5, -15LL, 16.5);
     },
     "1,2.5,3,4.5,|va: 5 6.5 7 8.5 9 10.5 11 12.5 13 14.5 -15 16.5\n"},
    // Both kinds used up by the caller: everything the list hands on lies
    // on the stack, on every platform.
    {"both_register_kinds_used_up",
     [] {
         return read_then_warn("iiiiiiiidddddddddddddd", 1, 2, 3, 4, 5, 6, 7, 8, 1.5, 2.5, 3.5, 4.5,
                               5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5, 13.5, 14.5,
                               "%d %g %lld %s", 9, 15.5, -10LL, "end");
     },
     "1,2,3,4,5,6,7,8,1.5,2.5,3.5,4.5,5.5,6.5,7.5,8.5,9.5,10.5,11.5,12.5,13.5,14.5,|va: 9 15.5 "
     "-10 end\n"},
    // The list hands on a 64-bit value that needs a register pair of its
    // own after an odd number of words, and then one that spills.
    {"long_long_straddles_the_registers",
     [] { return read_then_warn("iil", 1, 2, 3LL, "%lld %d %lld", 0x0102030405060708LL, 4, -5LL); },
     "1,2,3,|va: 72623859790382856 4 -5\n"},
};

INSTANTIATE_TEST_SUITE_P(HandedOn, Formats, ::testing::ValuesIn(handed_on),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
