// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
#include "kind.h"
#include "warn.h"

#include "c/emulator_limits.h"

#include <diag/vwarnx.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Case {
    const char *name;
    std::string (*call)();
    const char *message; // what must stand between "diagtest: " and "\n"
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

const Case cases[] = {
    {"plain", [] { return warn("disk almost full"); }, "disk almost full"},
    {"int_min", [] { return warn("%d", INT_MIN); }, "-2147483648"},
    {"llong_max", [] { return warn("%lld", LLONG_MAX); }, "9223372036854775807"},
    {"doubles", [] { return warn("%f %g %e", 1.5, 0.0001, 12345.678); },
     "1.500000 0.0001 1.234568e+04"},
    {"string_char_percent", [] { return warn("%s=%c %d%%", "ratio", 'x', 50); }, "ratio=x 50%"},
    {"width_precision_star",
     [] { return warn("[%5d|%-5s|%.3f|%*d|%.*s]", 42, "ab", 3.14159, 4, 7, 2, "xyz"); },
     "[   42|ab   |3.142|   7|xy]"},
    {"positional", [] { return warn_unchecked("%2$s %1$s", "world", "hello"); }, "hello world"},
    {"empty_format", [] { return warn_unchecked(""); }, ""},
    {"errno_not_reported",
     [] {
         errno = ENOENT;
         return warn("open failed");
     },
     "open failed"},
    // %m reads errno as the caller left it: the routine must not change it
    // before the message is formatted.
    {"errno_as_percent_m",
     [] {
         errno = ENOENT;
         return warn_unchecked("open cfg: %m");
     },
     "open cfg: No such file or directory"},
    // The routine adds its newline even after the message's own.
    {"trailing_newline", [] { return warn("done\n"); }, "done\n"},
};

class Format : public ::testing::TestWithParam<Case> {
protected:
    ScopedProgramName name_{"diagtest"};
};

TEST_P(Format, LineIsNameColonBlankMessageNewline)
{
    const Case &c = GetParam();
#ifdef DIAG_TEST_LIMIT_POSITIONAL
    if (std::string(c.name) == "positional" && DIAG_TEST_LIMITS_HOLD)
        GTEST_SKIP() << "skipped: " DIAG_TEST_LIMIT_POSITIONAL;
#endif
    EXPECT_BYTES(std::string("diagtest: ") + c.message + "\n", c.call());
}

INSTANTIATE_TEST_SUITE_P(Vwarnx, Format, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

const std::string &long_name()
{
    static const std::string name(4096, 'n');
    return name;
}

// Past PATH_MAX, which a precision or a buffer of that size would cut.
const std::string &longer_than_path_max()
{
    static const std::string name(5000, 'p');
    return name;
}

// Hands a null format on, then reads the first argument itself: it is
// still there only if the routine left the list alone. Also gives errno as
// the call left it, set to EDOM before.
std::string warn_null(int *error, int *first, ...)
{
    va_list ap;
    va_start(ap, first);
    // Through a variable: gcc counts the list as an extra argument of a
    // literal null format.
    const char *none = nullptr;
    std::string got = capture([&] {
                          errno = EDOM;
                          vwarnx(none, ap);
                          *error = errno;
                      }).err;
    *first = va_arg(ap, int);
    va_end(ap);
    return got;
}

TEST(Vwarnx, NullFormatWritesPrefixAndNewlineAndLeavesListUnread)
{
    ScopedProgramName name("diagtest");
    int error = 0;
    int first = 0;
    std::string line = warn_null(&error, &first, 4242, 7);
    EXPECT_EQ(4242, first);
    // No message, so no formatting call: the C library reports a null
    // format handed to it as EINVAL, an error where nothing failed.
    EXPECT_EQ(EDOM, error) << "errno after the call: " << std::strerror(error);
    EXPECT_BYTES("diagtest: \n", line);
    EXPECT_BYTES(warn_unchecked(""), line);
}

TEST(Vwarnx, LongMessageArrivesWhole)
{
    ScopedProgramName name("diagtest");
    std::string message(5 << 20, '\0');
    for (size_t i = 0; i < message.size(); ++i)
        message[i] = static_cast<char>('a' + i % 26);
    message.back() = 'Z';
    EXPECT_BYTES("diagtest: " + message + "\n", warn("%s", message.c_str()));
}

struct NameCase {
    const char *label;
    const char *name; // as the host holds it
    std::string line; // what warn("x") writes
};

void PrintTo(const NameCase &c, std::ostream *os) { *os << c.label; }

const NameCase name_cases[] = {
    {"printed_literally", "50%s%n%d", "50%s%n%d: x\n"},
    {"empty", "", ": x\n"},
    // The host may hold none at all; the line then starts as for an empty one.
    {"null", nullptr, ": x\n"},
    // Longer than any buffer a copy of it might be kept in.
    {"long", long_name().c_str(), long_name() + ": x\n"},
    {"longer_than_path_max", longer_than_path_max().c_str(), longer_than_path_max() + ": x\n"},
};

class Name : public ::testing::TestWithParam<NameCase> {};

TEST_P(Name, LineStartsWithTheNameAsTheHostHoldsIt)
{
    const NameCase &c = GetParam();
    ScopedProgramName name(c.name);
    EXPECT_BYTES(c.line, warn("x"));
}

INSTANTIATE_TEST_SUITE_P(Vwarnx, Name, ::testing::ValuesIn(name_cases),
                         [](const auto &info) { return std::string(info.param.label); });

TEST(Vwarnx, NameIsAskedForOnEveryCall)
{
    std::string first, second;
    {
        ScopedProgramName name("first");
        first = warn("one");
    }
    {
        ScopedProgramName name("second");
        second = warn("two");
    }
    EXPECT_BYTES("first: one\n", first);
    EXPECT_BYTES("second: two\n", second);
}

// A program may point stderr at another stream between two lines: each
// line goes to the stream stderr names at the call.
TEST(Vwarnx, StreamIsTheOneStderrNamesAtEachCall)
{
#ifdef DIAG_TEST_LIMIT_STDERR_FIXED
    // The case cannot even be written there: as written, it fails.
    if (DIAG_TEST_LIMITS_HOLD)
        GTEST_SKIP() << "skipped: " DIAG_TEST_LIMIT_STDERR_FIXED;
    FAIL() << "stderr cannot be pointed at another stream: " DIAG_TEST_LIMIT_STDERR_FIXED;
#else
    ScopedProgramName name("diagtest");
    EXPECT_BYTES("diagtest: first\n", warn("first"));
    std::FILE *other = std::tmpfile();
    ASSERT_NE(nullptr, other);
    std::FILE *saved = stderr;
    stderr = other;
    std::string on_descriptor_2 = warn("second");
    stderr = saved;
    std::string on_other;
    std::rewind(other);
    for (int c; (c = std::fgetc(other)) != EOF;)
        on_other += static_cast<char>(c);
    std::fclose(other);
    EXPECT_BYTES("diagtest: second\n", on_other);
    EXPECT_BYTES("", on_descriptor_2);
#endif
}

TEST(Vwarnx, DefaultNameIsTheInvocationName)
{
    EXPECT_BYTES(std::string(diag_test_program) + ": hello\n", warn("hello"));
}

} // namespace
