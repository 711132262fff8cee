// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// linkage_test.cpp on Windows: the calls reach this library's routine, by
// module, and the DLL's vwarnx is its _vwarnx.
#include "c/reached.h"

#include <diag/vwarnx.h>

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// Past the program's import thunks, where the DLL's export table points.
TEST(Linkage, AliasAndDefinitionAreOneRoutine)
{
    if (!diag_test_shared)
        GTEST_SKIP() << "skipped: in libdiag.a on Windows vwarnx is a member of its own that "
                        "hands the call to _vwarnx, so the two names are two addresses";
    EXPECT_EQ(diag_target_of(vwarnx), diag_target_of(_vwarnx));
}

TEST(Linkage, VwarnxResolvesIntoThisLibrary)
{
    if (const char *elsewhere = diag_elsewhere(vwarnx))
        ADD_FAILURE() << "vwarnx lies in " << elsewhere << ", not in this library";
    if (!diag_test_shared)
        return;
    HMODULE dll = GetModuleHandleA("libdiag.dll");
    ASSERT_NE(nullptr, dll);
    EXPECT_EQ(reinterpret_cast<const void *>(GetProcAddress(dll, "vwarnx")),
              diag_target_of(vwarnx));
}

} // namespace
