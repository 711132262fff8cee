#include "capture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace {

// Starts the program with no arguments at all, not even argv[0], and
// returns what it wrote on standard error.
std::string run_without_argv(const char *path)
{
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0)
        return "pipe failed";
    pid_t child = fork();
    if (child == 0) {
        dup2(pipe_fds[1], 2);
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        char *const argv[] = {nullptr};
        execve(path, argv, environ);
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
    EXPECT_BYTES(": message\n", run_without_argv(DIAG_TEST_CHILD));
}

} // namespace
