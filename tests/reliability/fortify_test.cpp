// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// An optimised build compiles the library with _FORTIFY_SOURCE=2, so the
// C library's checked vfprintf formats the message: a %n in a format that
// lies in writable memory, the classic format-string attack, ends the
// process with SIGABRT, while the same format as a literal writes its line
// and its count.
#include "children.h"
#include "warn.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                         \
    __has_feature(memory_sanitizer)
#define DIAG_TEST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DIAG_TEST_SANITIZED 1
#endif

namespace {

constexpr int timeout = 60; // seconds

// The level the library must have, a fixed fact rather than the build's own
// reckoning, which a fault would share: the builder's, where its flags (which
// compile this test too) set one; else 2 in a build that optimises, and none
// in one that does not.
#if defined(_FORTIFY_SOURCE)
constexpr int expected_fortify = _FORTIFY_SOURCE + 0;
#elif defined(__OPTIMIZE__)
constexpr int expected_fortify = 2;
#else
constexpr int expected_fortify = 0;
#endif

// The count %n stores; say() hands it on through the list.
int count = -1;

std::string count_problem(int expected)
{
    if (count == expected)
        return "";
    return "%n stored " + std::to_string(count) + ", not " + std::to_string(expected);
}

TEST(Fortify, LiteralFormatWithPercentNWritesItsLineAndCount)
{
    Children run = run_children(
        1,
        [](int) -> std::string {
            ScopedProgramName name("rel");
            count = -1;
            say("count%n", &count);
            return count_problem(5);
        },
        timeout);
    expect_clean_exit(run, 1);
    EXPECT_BYTES("rel: count\n", run.err);
}

TEST(Fortify, PercentNInAWritableFormatEndsTheProcess)
{
    if (expected_fortify < 2)
        GTEST_SKIP() << "skipped: the library is built with _FORTIFY_SOURCE=" << expected_fortify
                     << ", which does not check %n: a build that does not optimise, or a level "
                        "the builder chose";
#ifdef DIAG_TEST_SANITIZED
    GTEST_SKIP()
        << "skipped: the sanitizer's own vfprintf stands in for the C library's checked one";
#endif
    Children run = run_children(
        1,
        [](int) -> std::string {
            ScopedProgramName name("rel");
            // No core file; the C library's message on descriptor 2, not the
            // terminal.
            rlimit no_core{0, 0};
            setrlimit(RLIMIT_CORE, &no_core);
            setenv("LIBC_FATAL_STDERR_", "1", 1);
            char format[] = "count%n";
            count = -1;
            say(format, &count);
            return "the call returned; %n stored " + std::to_string(count);
        },
        timeout);
    EXPECT_FALSE(run.timed_out) << "the child hung and was killed";
    ASSERT_EQ(1u, run.status.size());
    int status = run.status[0];
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << describe(status);
    EXPECT_EQ("", run.report);
    std::string err = run.err;
#ifdef DIAG_TEST_EMULATED
    // The emulator reports the signal that ended its guest on its own line.
    size_t emulator_line = err.find("qemu: uncaught target signal");
    if (emulator_line != std::string::npos)
        err.erase(emulator_line);
#endif
    // The name went out before the message's check stopped the process.
    EXPECT_BYTES("rel: *** %n in writable segment detected ***\n", err);
}

} // namespace
