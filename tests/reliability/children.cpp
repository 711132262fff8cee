// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
#include "children.h"

#include "c/reached.h"

#include "c/emulator_limits.h"

#include <diag/vwarnx.h>

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

#ifdef DIAG_TEST_LIMIT_FORK
// Where a forked child of the guest cannot run (under qemu-i386 7.2 it
// hangs, or with rseq off crashes, before it runs a line of its own), no
// case here can run.
class ForkLimit : public ::testing::Environment {
    void SetUp() override
    {
        if (DIAG_TEST_LIMITS_HOLD)
            GTEST_SKIP() << "skipped: " DIAG_TEST_LIMIT_FORK;
    }
};
// NOLINTNEXTLINE(cert-err58-cpp): gtest owns the environment from here on
::testing::Environment *const fork_limit = ::testing::AddGlobalTestEnvironment(new ForkLimit);
#endif

void write_all(int fd, const std::string &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

long long now_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Reads both pipes until every child has closed them or the deadline passes.
bool drain(int err_fd, int report_fd, Children &result, long long deadline)
{
    pollfd fds[2] = {{err_fd, POLLIN, 0}, {report_fd, POLLIN, 0}};
    std::string *sinks[2] = {&result.err, &result.report};
    int open_count = 2;
    char chunk[65536];
    while (open_count > 0) {
        long long left = deadline - now_ms();
        if (left <= 0)
            return false;
        int ready = poll(fds, 2, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return false;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
            if (n > 0) {
                sinks[i]->append(chunk, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                fds[i].fd = -1;
                --open_count;
            }
        }
    }
    return true;
}

} // namespace

Children run_children(int count, const std::function<std::string(int)> &body, int timeout)
{
    Children result;
    int err_pipe[2], report_pipe[2];
    if (pipe(err_pipe) != 0 || pipe(report_pipe) != 0) {
        result.report = std::string("pipe: ") + std::strerror(errno);
        return result;
    }
    // Whatever sits in the buffers would otherwise be written once more by
    // each child.
    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<pid_t> pids;
    for (int i = 0; i < count; ++i) {
        pid_t pid = fork();
        if (pid == 0) {
            close(err_pipe[0]);
            close(report_pipe[0]);
            dup2(err_pipe[1], 2);
            close(err_pipe[1]);
            write_all(report_pipe[1], body(i));
            _exit(0);
        }
        if (pid < 0) {
            result.report += std::string("fork: ") + std::strerror(errno) + "\n";
            break;
        }
        pids.push_back(pid);
    }
    close(err_pipe[1]);
    close(report_pipe[1]);

    result.timed_out = !drain(err_pipe[0], report_pipe[0], result, now_ms() + timeout * 1000LL);
    if (result.timed_out) {
        for (pid_t pid : pids)
            kill(pid, SIGKILL);
    }
    close(err_pipe[0]);
    close(report_pipe[0]);
    for (pid_t pid : pids) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        result.status.push_back(status);
    }
    return result;
}

void expect_clean_exit(const Children &run, size_t children)
{
    EXPECT_FALSE(run.timed_out) << "the children hung and were killed";
    ASSERT_EQ(children, run.status.size());
    for (int status : run.status)
        EXPECT_EQ("exited 0", describe(status));
    EXPECT_EQ("", run.report);
}

std::string describe(int status)
{
    if (WIFEXITED(status))
        return "exited " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    return "wait status " + std::to_string(status);
}

void say(const char *format, ...)
{
    // Once a process: the threads' cases call it tens of thousands of
    // times. No gtest in a child: the line and the abort fail the case.
    static const char *const elsewhere = diag_elsewhere(vwarnx);
    if (elsewhere != nullptr) {
        std::fprintf(stderr, "say: vwarnx lies in %s, not in this library\n", elsewhere);
        std::abort();
    }
    va_list ap;
    va_start(ap, format);
    vwarnx(format, ap);
    va_end(ap);
}
