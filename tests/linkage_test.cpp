// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// Proves the calls reach this library's routine, not the host C library's
// vwarnx of the same name.
#include "c/reached.h"

#include <diag/vwarnx.h>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {

Dl_info where(const void *address)
{
    Dl_info info{};
    EXPECT_NE(0, dladdr(address, &info));
    return info;
}

TEST(Linkage, AliasAndDefinitionAreOneRoutine)
{
    // Read back through volatile: a compiler may fold the comparison of two
    // distinct declarations to false.
    void (*volatile alias)(const char *, va_list) = &vwarnx;
    void (*volatile definition)(const char *, va_list) = &_vwarnx;
    EXPECT_TRUE(diag_same_routine(alias, definition))
        << "vwarnx and _vwarnx are different functions";
}

TEST(Linkage, VwarnxResolvesIntoThisLibrary)
{
    if (const char *elsewhere = diag_elsewhere(vwarnx))
        ADD_FAILURE() << "vwarnx lies in " << elsewhere << ", not in this library";
    if (!diag_test_shared)
        return;
    // The two names share one address, so either may be the one reported.
    Dl_info info = where(diag_landing(vwarnx));
    ASSERT_NE(nullptr, info.dli_sname);
    std::string symbol = info.dli_sname;
    EXPECT_TRUE(symbol == "vwarnx" || symbol == "_vwarnx") << symbol;
}

} // namespace
