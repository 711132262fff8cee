// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// Standard error that cannot be written, a cancelled writer, a small stack:
// the call returns, the process goes on, and the next line comes out whole.
#include "capture.h"
#include "children.h"
#include "warn.h"

#include "c/emulator_limits.h"

#include <diag/vwarnx.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// Seconds. Native runs take milliseconds; under an emulator (qemu, valgrind)
// they take far longer. A fault that holds a lock waits out the whole of it.
#if defined(DIAG_TEST_EMULATED) || defined(DIAG_TEST_UNDER_VALGRIND)
constexpr int timeout = 60;
#else
constexpr int timeout = 15;
#endif

// Each fault puts a stream on descriptor 2 whose every write fails.
struct Fault {
    const char *name;
    bool (*set_up)();
    int error; // what the failed write leaves in errno
};

void PrintTo(const Fault &f, std::ostream *os) { *os << f.name; }

bool close_it() { return close(2) == 0; }

bool on_dev_full()
{
    int fd = open("/dev/full", O_WRONLY);
    return fd >= 0 && dup2(fd, 2) == 2 && close(fd) == 0;
}

bool on_pipe_without_reader()
{
    int fds[2];
    return signal(SIGPIPE, SIG_IGN) != SIG_ERR && pipe(fds) == 0 && close(fds[0]) == 0 &&
           dup2(fds[1], 2) == 2 && close(fds[1]) == 0;
}

const Fault faults[] = {
    {"closed", close_it, EBADF},
    {"dev_full", on_dev_full, ENOSPC},
    {"pipe_without_reader", on_pipe_without_reader, EPIPE},
};

class Faults : public ::testing::TestWithParam<Fault> {};

TEST_P(Faults, CallReturnsErrnoIsTheStreamsAndTheNextLineArrives)
{
    const Fault &fault = GetParam();
    auto child = [&](int) -> std::string {
        ScopedProgramName name("rel");
        int good = dup(2);
        if (good < 0 || !fault.set_up())
            return std::string("cannot set up the fault: ") + std::strerror(errno);
        errno = EDOM; // neither kept nor restored by the routine
        say("lost %d", 1);
        int error = errno;
        bool stream_failed = std::ferror(stderr) != 0;
        dup2(good, 2);
        // The error indicator belongs to the stream; cleared, the stream
        // promises to write again, and the routine must simply use it.
        std::clearerr(stderr);
        say("later %s", "works");
        std::string problems;
        if (!stream_failed)
            problems += "the stream saw no failed write; ";
        if (error != fault.error)
            problems += std::string("errno after the call is \"") + std::strerror(error) +
                        "\", not \"" + std::strerror(fault.error) + "\"";
        return problems;
    };
    Children run = run_children(1, child, timeout);
    expect_clean_exit(run, 1);
    EXPECT_BYTES("rel: later works\n", run.err);
}

// An unbuffered stream that counts each write it tries and passes it on to
// descriptor 2, where the fault makes it fail. The C library's own streams
// write straight to the kernel, past any write a test could put in front of
// them, and the kernel counts none on a closed descriptor; this stream runs
// the same buffering code, and shows every write.
std::FILE *counting_stream(int *tries)
{
    cookie_io_functions_t io{};
    io.write = [](void *count, const char *bytes, size_t size) -> ssize_t {
        ++*static_cast<int *>(count);
        ssize_t written = write(2, bytes, size);
        return written < 0 ? 0 : written; // a cookie stream's way to fail
    };
    std::FILE *stream = fopencookie(tries, "w", io);
    if (stream != nullptr && std::setvbuf(stream, nullptr, _IONBF, 0) != 0) {
        std::fclose(stream);
        return nullptr;
    }
    return stream;
}

// A failed write does not stop the ones after it: the name, the message and
// the newline are each tried.
TEST_P(Faults, EveryWriteOfTheLineIsTriedAfterAFailedOne)
{
    const Fault &fault = GetParam();
    auto child = [&](int) -> std::string {
        ScopedProgramName name("rel");
        int tries = 0;
        std::FILE *counted = counting_stream(&tries);
        if (counted == nullptr || !fault.set_up())
            return std::string("cannot set up the fault: ") + std::strerror(errno);
        stderr = counted; // the child ends without using the old one again
        say("lost %d", 1);
        return tries == 3 ? "" : "the line tried " + std::to_string(tries) + " writes, not 3";
    };
    Children run = run_children(1, child, timeout);
    expect_clean_exit(run, 1);
    EXPECT_BYTES("", run.err);
}

INSTANTIATE_TEST_SUITE_P(Reliability, Faults, ::testing::ValuesIn(faults),
                         [](const auto &info) { return std::string(info.param.name); });

timespec in_seconds(int seconds)
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    t.tv_sec += seconds;
    return t;
}

// Starts a thread on the given stack size (0: the default) and waits a
// bounded time for it. Returns "" or what went wrong.
std::string run_thread(void *(*start)(void *), void *arg, size_t stack, void **result)
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    if (stack != 0 && pthread_attr_setstacksize(&attr, stack) != 0)
        return "cannot set a stack of " + std::to_string(stack) + " bytes";
    pthread_t thread;
    int error = pthread_create(&thread, &attr, start, arg);
    pthread_attr_destroy(&attr);
    if (error != 0)
        return std::string("pthread_create: ") + std::strerror(error);
    timespec deadline = in_seconds(timeout / 2);
    if (pthread_timedjoin_np(thread, result, &deadline) != 0)
        return "the thread did not end";
    return "";
}

// Puts a pipe on descriptor 2 with no room left in it, so that the next
// write on it blocks. Returns the pipe's read end.
int full_pipe_on_stderr()
{
    int fds[2];
    if (pipe(fds) != 0 || dup2(fds[1], 2) != 2)
        return -1;
    close(fds[1]);
    int flags = fcntl(2, F_GETFL);
    fcntl(2, F_SETFL, flags | O_NONBLOCK);
    static const char filler[4096] = {};
    for (size_t size : {sizeof filler, size_t{1}}) {
        while (write(2, filler, size) > 0) {
        }
    }
    fcntl(2, F_SETFL, flags);
    return fds[0];
}

void drain(int fd)
{
    int flags = fcntl(fd, F_GETFL);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    char chunk[4096];
    while (read(fd, chunk, sizeof chunk) > 0) {
    }
}

std::atomic<bool> writer_started{false};
std::atomic<bool> caller_unwound{false};

// Its destructor runs only if the unwinder finds the caller's cleanup.
struct Guard {
    Guard() = default;
    Guard(const Guard &) = delete;
    Guard &operator=(const Guard &) = delete;
    ~Guard() { caller_unwound = true; }
};

// A C++ caller holding an object with a destructor across the call: it
// keeps its cleanup for the call only while the header lets the routine
// throw, and a forced unwind needs that cleanup.
void say_guarded(const char *format, ...) __attribute__((__format__(__printf__, 1, 2)));

void say_guarded(const char *format, ...)
{
    Guard guard;
    va_list ap;
    va_start(ap, format);
    vwarnx(format, ap);
    va_end(ap);
}

// Under some emulators (qemu-arm, for one: cmake/limits.txt) the
// cancellation's unwind skips the caller's cleanup whenever a frame that
// makes calls of its own lies between the caller and the write: a plain
// C++ function making the same three stream calls does it too, while a
// caller that calls vfprintf itself runs its destructor. The rest of the
// case still holds there.
bool caller_cleanup_runs()
{
#ifdef DIAG_TEST_LIMIT_CALLER_CLEANUP
    return !DIAG_TEST_LIMITS_HOLD;
#else
    return true;
#endif
}

void *blocked_writer(void *)
{
    writer_started = true;
    say_guarded("never %s", "seen");
    return nullptr;
}

// Cancellation unwinds through the routine's frame and its C++ caller's: a
// noexcept routine would end the process there, a header that declares it
// non-throwing would skip the caller's destructors, and a stream lock left
// held would block every later writer.
TEST(Reliability, CancelledInTheWriteUnwindsTheCallerAndLeavesTheStreamUsable)
{
#ifdef DIAG_TEST_LIMIT_CANCEL_UNWIND
    // Under qemu-ppc the unwinder cannot step out of the frame the emulator
    // builds for the cancellation signal, so any program that cancels a
    // thread blocked in write aborts there, with or without us. The s390x
    // and ARM emulators build frames it can step out of.
    if (DIAG_TEST_LIMITS_HOLD)
        GTEST_SKIP() << "skipped: " DIAG_TEST_LIMIT_CANCEL_UNWIND;
#endif
    auto child = [](int) -> std::string {
        ScopedProgramName name("rel");
        int good = dup(2);
        int reader = full_pipe_on_stderr();
        if (good < 0 || reader < 0)
            return std::string("cannot set up the full pipe: ") + std::strerror(errno);
        pthread_t thread;
        if (pthread_create(&thread, nullptr, blocked_writer, nullptr) != 0)
            return "pthread_create failed";
        while (!writer_started)
            usleep(1000);
        // Give it the time to block in the write; a cancellation that comes
        // sooner still acts there, the first cancellation point it meets.
        usleep(50000);
        pthread_cancel(thread);
        void *result = nullptr;
        timespec deadline = in_seconds(timeout / 2);
        if (pthread_timedjoin_np(thread, &result, &deadline) != 0)
            // A noexcept frame on the way ends the process, and the
            // message it writes first blocks on the full pipe.
            return "the cancelled thread did not end";
        if (result != PTHREAD_CANCELED)
            return "the thread was not cancelled: it returned";
        if (caller_cleanup_runs() && !caller_unwound)
            return "the cancelled thread's C++ caller ran no destructor";
        drain(reader);
        dup2(good, 2);
        // From this thread, not a new one: a new thread may get the
        // cancelled one's descriptor again, and with it a lock left held.
        // A lock left held blocks here until the deadline.
        say("after %s", "cancel");
        return "";
    };
    Children run = run_children(1, child, timeout);
    expect_clean_exit(run, 1);
    EXPECT_BYTES("rel: after cancel\n", run.err);
}

void *say_message(void *message)
{
    say("%s", static_cast<const char *>(message));
    return nullptr;
}

// The message is formatted straight onto the stream: a buffer of the
// routine's own that held it would overflow this stack.
TEST(Reliability, OneMebibyteMessageFromA64KibStack)
{
    std::string message(1 << 20, '\0');
    for (size_t i = 0; i < message.size(); ++i)
        message[i] = static_cast<char>('a' + i % 26);
    // Where the host's least stack is larger (128 KiB on PowerPC), that one.
    size_t stack = std::max<size_t>(64 << 10, PTHREAD_STACK_MIN);
    auto child = [&](int) -> std::string {
        ScopedProgramName name("rel");
        return run_thread(say_message, message.data(), stack, nullptr);
    };
    Children run = run_children(1, child, timeout);
    expect_clean_exit(run, 1);
    EXPECT_BYTES("rel: " + message + "\n", run.err);
}

} // namespace
