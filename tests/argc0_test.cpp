// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
#include "c/emulator_limits.h"
#include "capture.h"
#include "kind.h"

#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// Starts the program with no arguments at all, not even argv[0] (but see
// below for emulation), and returns what it wrote on standard error.
std::string run_without_argv(const char *path)
{
    // Under user-mode emulation a target program is started through the
    // emulator, which always hands its guest an argv[0]. The nearest start
    // it offers is an empty argv[0] ("-0 ''"), which is also what Linux
    // gives a program started with no argv at all.
    const char *emulator[] = {DIAG_TEST_EMULATOR nullptr};
    std::vector<const char *> argv(emulator, emulator + std::size(emulator) - 1);
    if (!argv.empty())
        argv.insert(argv.end(), {"-0", "", path});
    argv.push_back(nullptr);
    const char *program = argv.size() > 1 ? argv[0] : path;

    int pipe_fds[2];
    if (pipe(pipe_fds) != 0)
        return "pipe failed";
    pid_t child = fork();
    if (child == 0) {
        dup2(pipe_fds[1], 2);
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        execve(program, const_cast<char *const *>(argv.data()), environ);
        _exit(127);
    }
    close(pipe_fds[1]);
    std::string bytes;
    char chunk[4096];
    ssize_t got;
    while ((got = read(pipe_fds[0], chunk, sizeof chunk)) > 0)
        bytes.append(chunk, static_cast<size_t>(got));
    close(pipe_fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return bytes;
}

TEST(Vwarnx, ProcessWithoutArgvZeroHasAnEmptyName)
{
#ifdef DIAG_TEST_UNDER_VALGRIND
    GTEST_SKIP() << "skipped: valgrind cannot start a program with no argv[0]";
#endif
#ifdef DIAG_TEST_LIMIT_FORK
    if (DIAG_TEST_LIMITS_HOLD)
        GTEST_SKIP() << "skipped: " DIAG_TEST_LIMIT_FORK;
#endif
    EXPECT_BYTES(": message\n", run_without_argv(diag_test_child));
}

} // namespace
