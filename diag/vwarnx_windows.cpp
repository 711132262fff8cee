// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
#include "diag/vwarnx.h"

#include "host/getprogname.h"

#include <cstdio>

#include <io.h> // _isatty, _write

namespace {
// MinGW's C99 formatter hands a stream one character at a time: on an
// unbuffered stream each becomes a system write, and the characters of
// threads writing at once interleave. So a piece is formatted here first
// and handed over whole. 4 KiB holds the messages programs write and costs
// one page of stack.
constexpr int piece_size = 4096;

// One piece onto the stream, whole: fwrite puts it into the stream's buffer,
// or into one system write when the stream is unbuffered. A stream that has
// no buffer yet and never gets one (stderr on a console or NUL as started)
// would take fwrite's bytes one system write each; there nothing is pending
// in the stream, so the piece goes to its descriptor in one write, the
// stream's lock held as msvcrt's own calls hold it.
void put(const char *bytes, int length)
{
    _lock_file(stderr);
    if (stderr->_base == nullptr && _isatty(_fileno(stderr)) != 0)
        _write(_fileno(stderr), bytes, static_cast<unsigned>(length));
    else
        std::fwrite(bytes, 1, static_cast<std::size_t>(length), stderr);
    _unlock_file(stderr);
}
} // namespace

// The three steps of every platform, in order, as three pieces. A piece
// longer than the buffer is formatted again straight onto the stream, as
// on other platforms, holding the stream's lock so that it stays whole.
// NOLINTBEGIN(cert-err33-c): the results of the writes are left unexamined.
extern "C" void _vwarnx(const char *format, va_list arglist)
{
    char piece[piece_size];
    const char *name = _getprogname();
    int length = std::snprintf(piece, sizeof piece, "%s: ", name);
    if (length >= 0 && length < piece_size) {
        put(piece, length);
    } else {
        _lock_file(stderr);
        std::fprintf(stderr, "%s: ", name);
        _unlock_file(stderr);
    }
    if (format != nullptr) {
        va_list first;
        va_copy(first, arglist);
        length = std::vsnprintf(piece, sizeof piece, format, first);
        va_end(first);
        if (length >= 0 && length < piece_size) {
            put(piece, length);
        } else {
            _lock_file(stderr);
            std::vfprintf(stderr, format, arglist);
            _unlock_file(stderr);
        }
    }
    std::fputc('\n', stderr);
}
// NOLINTEND(cert-err33-c)

// Weak, so a program's own vwarnx wins without a link conflict.
extern "C" void vwarnx(const char *format, va_list arglist)
    __attribute__((__weak__, __alias__("_vwarnx")));
