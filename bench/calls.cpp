// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// Writes a number of warning lines on stderr, either way, so that callgrind
// can count the instructions of one call:
// "calls vwarnx|inline COUNT [unbuffered|line|full [LENGTH]]", 16 bytes long
// unless LENGTH says otherwise.
#include "buffering.h"
#include "lines.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    const char *usage = "usage: calls vwarnx|inline COUNT [unbuffered|line|full [LENGTH]]\n";
    if (argc < 3 || argc > 5) {
        std::fputs(usage, stderr);
        return 2;
    }
    bool via = std::strcmp(argv[1], "vwarnx") == 0;
    long count = std::strtol(argv[2], nullptr, 10);
    const char *mode = argc >= 4 ? argv[3] : "unbuffered";
    long length = argc == 5 ? std::strtol(argv[4], nullptr, 10) : 16;
    if ((!via && std::strcmp(argv[1], "inline") != 0) || count < 0 || length < 0 ||
        (std::strcmp(mode, "unbuffered") != 0 && std::strcmp(mode, "line") != 0 &&
         std::strcmp(mode, "full") != 0)) {
        std::fputs(usage, stderr);
        return 2;
    }
    set_stderr_buffering(mode[0] == 'u'   ? Buffering::unbuffered
                         : mode[0] == 'l' ? Buffering::line
                                          : Buffering::full);
    std::string text(static_cast<size_t>(length), 'm');
    const char *message = text.c_str();
    for (long i = 0; i < count; i++) {
        if (via)
            line_via_vwarnx("%s", message);
        else
            line_inline("%s", message);
    }
    std::fflush(stderr);
    return 0;
}
