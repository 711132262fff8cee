// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// Proves the calls reach this library's routine, not the host C library's
// vwarnx of the same name.
#include <diag/vwarnx.h>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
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
    EXPECT_EQ(reinterpret_cast<void *>(alias), reinterpret_cast<void *>(definition));
}

TEST(Linkage, VwarnxResolvesIntoThisLibrary)
{
    Dl_info info = where(reinterpret_cast<void *>(&vwarnx));
    ASSERT_NE(nullptr, info.dli_fname);
    std::string object = info.dli_fname;
#ifdef DIAG_TEST_SHARED
    std::string soname = "/" DIAG_TEST_SONAME;
    EXPECT_EQ(soname, object.substr(object.size() - std::min(object.size(), soname.size())))
        << "vwarnx resolved into " << object;
    // The two names share one address, so either may be the one reported.
    ASSERT_NE(nullptr, info.dli_sname);
    std::string symbol = info.dli_sname;
    EXPECT_TRUE(symbol == "vwarnx" || symbol == "_vwarnx") << symbol;
#else
    EXPECT_EQ(where(reinterpret_cast<void *>(&where)).dli_fbase, info.dli_fbase)
        << "vwarnx resolved into " << object << ", not into the test program";
#endif
}

} // namespace
