/* SPDX-FileCopyrightText: 2026 The diag developers */
/* SPDX-License-Identifier: MIT */
/*
 * A file of its own in the temporary folder, open to read and write in
 * binary mode and deleted when closed; -1 if it cannot be made. The test
 * programs of Windows make their scratch files with it: msvcrt's tmpfile()
 * picks its names in the drive's root, and programs run at once under one
 * wine prefix take each other's, while GetTempFileName makes a new file.
 */
#ifndef DIAG_TESTS_SCRATCH_WINDOWS_H
#define DIAG_TESTS_SCRATCH_WINDOWS_H

#include <windows.h>

#include <fcntl.h>
#include <io.h>

static int diag_scratch(void)
{
    char folder[MAX_PATH + 1], path[MAX_PATH + 1];

    if (GetTempPathA(sizeof folder, folder) == 0 || GetTempFileNameA(folder, "dg", 0, path) == 0)
        return -1;
    return _open(path, _O_RDWR | _O_BINARY | _O_TEMPORARY | _O_TRUNC);
}

#endif
