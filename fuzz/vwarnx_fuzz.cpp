// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// The input is the program's name, a NUL, and the argument of "%s" (each
// string ends at its first NUL). The line must be exactly name, ": ", the
// argument and a newline.
#include <diag/vwarnx.h>

#include <errno.h> // program_invocation_short_name

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void say(const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    vwarnx(format, ap);
    va_end(ap);
}

// Runs one call with stderr on a memory stream (the host lets a program
// assign stderr) and returns what it wrote.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): name first, as the line reads
std::string line_for(std::string name, const std::string &argument)
{
    char *bytes = nullptr;
    size_t length = 0;
    std::FILE *memory = open_memstream(&bytes, &length);
    if (memory == nullptr)
        std::abort();
    std::FILE *real_stderr = stderr;
    char *real_name = program_invocation_short_name;
    stderr = memory;
    program_invocation_short_name = name.data();
    say("%s", argument.c_str());
    program_invocation_short_name = real_name;
    stderr = real_stderr;
    std::fclose(memory);
    std::string line(bytes, length);
    std::free(bytes);
    return line;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The host C library has a vwarnx too; only this library's alias
    // shares the address of its _vwarnx.
    void (*volatile alias)(const char *, va_list) = &vwarnx;
    void (*volatile definition)(const char *, va_list) = &_vwarnx;
    if (alias != definition) {
        std::fprintf(stderr, "vwarnx_fuzz: vwarnx does not reach this library's _vwarnx\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::string input(reinterpret_cast<const char *>(data), size);
    size_t cut = input.find('\0');
    std::string name = input.substr(0, cut);
    std::string argument = cut == std::string::npos ? "" : input.substr(cut + 1);
    argument = argument.substr(0, argument.find('\0'));

    std::string expected = name + ": " + argument + "\n";
    std::string got = line_for(name, argument);
    if (got != expected) {
        size_t at = 0;
        while (at < got.size() && at < expected.size() && got[at] == expected[at])
            ++at;
        std::fprintf(stderr,
                     "vwarnx_fuzz: wrote %zu bytes, expected %zu; first difference at byte %zu\n",
                     got.size(), expected.size(), at);
        std::abort();
    }
    return 0;
}
