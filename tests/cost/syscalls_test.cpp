// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// Write system calls per line, as the kernel receives them:
// three for an unbuffered stderr (name, message, newline), one for a
// line-buffered one, none until the flush for a fully buffered one; and no
// more than the same three stream calls make when written inline.
#include "buffering.h"
#include "capture.h"
#include "lines.h"
#include "warn.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// Descriptor 2 on a pipe in packet mode while it lives: the kernel keeps
// each write on it as a packet of its own, and each read takes one packet,
// so the packets read are the write calls made. This holds natively, under
// user-mode emulation and under valgrind alike, whose own writes go to
// descriptors of their own.
class PacketPipe {
public:
    PacketPipe() : saved_(dup(2))
    {
        int fds[2];
        if (saved_ < 0 || pipe2(fds, O_DIRECT | O_CLOEXEC) != 0)
            return;
        if (dup2(fds[1], 2) == 2 && fcntl(fds[0], F_SETFL, O_NONBLOCK) == 0)
            read_ = fds[0];
        else
            close(fds[0]);
        close(fds[1]);
    }
    ~PacketPipe()
    {
        if (saved_ >= 0) {
            dup2(saved_, 2);
            close(saved_);
        }
        if (read_ >= 0)
            close(read_);
    }
    PacketPipe(const PacketPipe &) = delete;
    PacketPipe &operator=(const PacketPipe &) = delete;

    bool ready() const { return read_ >= 0; }

    // Write calls since the last count; their bytes go on the end of bytes.
    long writes(std::string &bytes)
    {
        long count = 0;
        char packet[65536];
        ssize_t got;
        while ((got = read(read_, packet, sizeof packet)) > 0) {
            ++count;
            bytes.append(packet, static_cast<size_t>(got));
        }
        return count;
    }

private:
    int saved_;
    int read_ = -1;
};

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
    std::fflush(stderr);
    PacketPipe pipe;
    EXPECT_TRUE(pipe.ready()) << "cannot put a pipe in packet mode on descriptor 2";
    if (!pipe.ready())
        return {-1, -1};
    set_stderr_buffering(c.mode);
    // A stream made fully buffered after it has been used still writes the
    // first piece of its next line at once; one line beforehand settles
    // it, as setting the mode at start-up would.
    write(c.format, "disk full");
    std::fflush(stderr);
    pipe.writes(bytes);
    write(c.format, "disk full");
    long in_call = pipe.writes(bytes);
    std::fflush(stderr);
    long at_flush = pipe.writes(bytes);
    set_stderr_buffering(Buffering::unbuffered);
    return {in_call, at_flush};
}

TEST(WriteCalls, PerLineByBufferingMode)
{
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
