// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
#include "capture.h"

#include <unistd.h>

#ifdef _WIN32
#include "c/scratch_windows.h"
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Ends the whole test program on failure, so callers go on without an error path; what names the
// step beside errno's text.
void check(bool ok, const char *what)
{
    if (!ok) {
        std::perror(what);
        std::abort();
    }
}

std::string read_all(std::FILE *file)
{
    std::string bytes;
    // Writes through the duplicated descriptor moved the offset that this stream shares, so
    // reading has to start over from byte 0.
    std::rewind(file);
    char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.append(chunk, got);
    return bytes;
}

// Long runs are cut to a window around the first difference.
std::string excerpt(std::string_view bytes, size_t at)
{
    constexpr size_t context = 48;
    if (bytes.size() <= 2 * context + 16)
        return '"' + escaped(bytes) + '"';
    // With 200 bytes and at 100, the window is bytes 52 to 147, with dots on both sides; with at
    // 190 it starts at 142 and runs to the end, so only the front gets dots. at may equal the
    // size, which substr still accepts.
    size_t from = at > context ? at - context : 0;
    size_t len = std::min(bytes.size() - from, 2 * context);
    return (from > 0 ? "..." : "") + ('"' + escaped(bytes.substr(from, len)) + '"') +
           (from + len < bytes.size() ? "..." : "");
}

// On Windows, a file of diag_scratch's rather than tmpfile()'s
// (c/scratch_windows.h says why).
std::FILE *scratch()
{
#ifdef _WIN32
    int fd = diag_scratch();
    return fd < 0 ? nullptr : _fdopen(fd, "w+b");
#else
    return std::tmpfile();
#endif
}

} // namespace

Output capture(const std::function<void()> &body)
{
    std::FILE *out = scratch();
    std::FILE *err = scratch();
    check(out != nullptr && err != nullptr, "making the capture files");
    // Text still buffered from before the call belongs to the old descriptors; left there, it
    // would land in the capture.
    std::fflush(stdout);
    std::fflush(stderr);
    int saved_out = dup(1);
    int saved_err = dup(2);
    check(saved_out >= 0 && saved_err >= 0, "dup");
    // -1 on failure; on success msvcrt's gives 0, not the descriptor.
    check(dup2(fileno(out), 1) != -1 && dup2(fileno(err), 2) != -1, "dup2");

    body();

    // What body left in the stdio buffers must go out while 1 and 2 still point at the files.
    std::fflush(stdout);
    std::fflush(stderr);
    check(dup2(saved_out, 1) != -1 && dup2(saved_err, 2) != -1, "dup2");
    close(saved_out);
    close(saved_err);
    Output result{read_all(out), read_all(err)};
    std::fclose(out);
    std::fclose(err);
    return result;
}

std::string escaped(std::string_view bytes)
{
    static const char hex[] = "0123456789abcdef";
    std::string text;
    // Unsigned, so that a byte from 0x80 up gives a valid index into hex: 0xe9 becomes \xe9, from
    // digits 14 and 9.
    for (unsigned char c : bytes) {
        switch (c) {
        case '\n': text += "\\n"; break;
        case '\t': text += "\\t"; break;
        case '\r': text += "\\r"; break;
        // Doubled, so a backslash followed by n in the bytes reads differently from a newline.
        case '\\': text += "\\\\"; break;
        case '"': text += "\\\""; break;
        default:
            if (c >= 0x20 && c < 0x7f) {
                text += static_cast<char>(c);
            } else {
                text += "\\x";
                text += hex[c >> 4];
                text += hex[c & 15];
            }
        }
    }
    return text;
}

::testing::AssertionResult bytes_equal(const char *expected_expr, const char *actual_expr,
                                       std::string_view expected, std::string_view actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    // The form with both ends stops at the shorter view: "ab" against "abc" differs at byte 2, the
    // length of the shorter.
    auto diff = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    size_t at = static_cast<size_t>(diff.first - expected.begin());
    return ::testing::AssertionFailure()
           << actual_expr << " differs from " << expected_expr << " at byte " << at << "\n"
           << "  expected " << expected.size() << " bytes: " << excerpt(expected, at) << "\n"
           << "  actual   " << actual.size() << " bytes: " << excerpt(actual, at);
}
