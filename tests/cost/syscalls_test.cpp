// Write system calls per line, as the kernel counts them for this thread:
// three for an unbuffered stderr (name, message, newline), one for a
// line-buffered one, none until the flush for a fully buffered one; and no
// more than the same three stream calls make when written inline.
#include "bench/buffering.h"
#include "bench/lines.h"
#include "capture.h"
#include "warn.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The "syscw" field of /proc/thread-self/io, or -1 if the kernel keeps no
// such count. Read with bare system calls, which are not write-type.
long writes_so_far()
{
    int fd = open("/proc/thread-self/io", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char text[512];
    ssize_t got = read(fd, text, sizeof text - 1);
    close(fd);
    if (got <= 0)
        return -1;
    text[got] = '\0';
    const char *field = std::strstr(text, "syscw: ");
    return field != nullptr ? std::strtol(field + 7, nullptr, 10) : -1;
}

// Valgrind preloads its own libraries into the program it runs.
bool under_valgrind()
{
    const char *preload = std::getenv("LD_PRELOAD");
    return preload != nullptr && std::strstr(preload, "/vgpreload_") != nullptr;
}

using Writer = void (*)(const char *, ...);

struct Case {
    const char *label;
    Buffering mode;
    const char *format; // given "disk full" as its one argument
    long in_call;       // writes while the line is written
    long at_flush;      // writes when the stream is flushed after it
    const char *expected;
};

struct Count {
    long in_call;
    long at_flush;
};

Count count_writes(Writer write, const Case &c, std::string &bytes)
{
    Count count{};
    bytes = capture([&] {
                set_stderr_buffering(c.mode);
                // A stream given a buffer after it has been used takes the
                // buffer up only at its next write, which the line would pay
                // for; one line beforehand settles it, as setting the mode at
                // start-up would.
                write(c.format, "disk full");
                std::fflush(stderr);
                long before = writes_so_far();
                write(c.format, "disk full");
                long written = writes_so_far();
                std::fflush(stderr);
                long flushed = writes_so_far();
                set_stderr_buffering(Buffering::unbuffered);
                count = {written - before, flushed - written};
            }).err;
    return count;
}

TEST(WriteCalls, PerLineByBufferingMode)
{
    // The count holds natively and under qemu-user, whose guest writes are
    // host writes made by the same thread; valgrind adds writes of its own
    // around the program's system calls, so there is nothing to count.
    if (writes_so_far() < 0)
        GTEST_SKIP() << "this kernel keeps no write count in /proc/thread-self/io";
    if (under_valgrind())
        GTEST_SKIP() << "valgrind makes write system calls of its own on this thread";
    ScopedProgramName name("cost");
    const Case cases[] = {
        {"unbuffered", Buffering::unbuffered, "%s", 3, 0, "cost: disk full\n"},
        {"unbuffered, null format", Buffering::unbuffered, nullptr, 2, 0, "cost: \n"},
        {"line-buffered", Buffering::line, "%s", 1, 0, "cost: disk full\n"},
        {"line-buffered, null format", Buffering::line, nullptr, 1, 0, "cost: \n"},
        {"fully buffered", Buffering::full, "%s", 0, 1, "cost: disk full\n"},
    };
    const struct {
        const char *label;
        Writer write;
    } writers[] = {{"vwarnx", line_via_vwarnx}, {"inline stream calls", line_inline}};
    for (const Case &c : cases) {
        for (const auto &w : writers) {
            SCOPED_TRACE(std::string(c.label) + ", " + w.label);
            std::string bytes;
            Count count = count_writes(w.write, c, bytes);
            EXPECT_BYTES(std::string(c.expected) + c.expected, bytes);
            EXPECT_EQ(c.in_call, count.in_call) << "write calls during the line";
            EXPECT_EQ(c.at_flush, count.at_flush) << "write calls at the flush after it";
        }
    }
}

} // namespace
