// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// argc0_test.cpp's case on Windows: a program started with an empty
// argv[0]. Windows has no argv but a command line, and wine hands a
// program started with an empty one its file name: the nearest start is a
// command line of an empty argument, "", which is argv[0] as "".
#include "capture.h"
#include "kind.h"

#include <windows.h>

#include <string>

namespace {

// Starts the program with an empty argv[0] and returns what it wrote on
// standard error, through a pipe.
std::string run_without_argv(const char *path)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    if (!CreatePipe(&read_end, &write_end, &inherit, 0))
        return "CreatePipe failed";
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    start.hStdError = write_end;
    PROCESS_INFORMATION child{};
    char command_line[] = "\"\"";
    bool started = CreateProcessA(path, command_line, nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                  &start, &child) != 0;
    CloseHandle(write_end);
    std::string bytes;
    if (started) {
        char chunk[4096];
        DWORD got = 0;
        while (ReadFile(read_end, chunk, sizeof chunk, &got, nullptr) && got > 0)
            bytes.append(chunk, got);
        WaitForSingleObject(child.hProcess, INFINITE);
        DWORD code = 1;
        GetExitCodeProcess(child.hProcess, &code);
        EXPECT_EQ(0u, code) << "exit code of " << path;
        CloseHandle(child.hProcess);
        CloseHandle(child.hThread);
    } else {
        bytes = "CreateProcess failed";
    }
    CloseHandle(read_end);
    return bytes;
}

// The child's standard error is in text mode: its newline arrives as CR LF.
TEST(Vwarnx, ProcessWithoutArgvZeroHasAnEmptyName)
{
    EXPECT_BYTES(": message\r\n", run_without_argv(diag_test_child));
}

} // namespace
