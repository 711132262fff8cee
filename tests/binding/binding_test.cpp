// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// vwarnx is unversioned and binds process-wide: a shared library that calls
// vwarnx and links the C library alone (which has a vwarnx of its own)
// reaches this library's routine once the program links libdiag.
#include "c/reached.h"

#include "capture.h"
#include "other.h"
#include "warn.h"

#include <diag/vwarnx.h>

#include <dlfcn.h>

#include <algorithm>
#include <string>

namespace {

std::string object_of(const void *address)
{
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr)
        return "(no object)";
    return info.dli_fname;
}

TEST(Binding, AnotherLibrarysVwarnxIsOurs)
{
    warn_routine other = other_vwarnx();
    const void *theirs = diag_landing(other);
    const void *ours = diag_landing(_vwarnx);
    EXPECT_TRUE(diag_same_routine(other, _vwarnx))
        << "the other library's vwarnx lies in " << object_of(theirs) << ", ours in "
        << object_of(ours);
    if (!diag_test_shared)
        return;
    std::string object = object_of(theirs);
    std::string soname = "/" DIAG_TEST_SONAME;
    EXPECT_EQ(soname, object.substr(object.size() - std::min(object.size(), soname.size())));
}

TEST(Binding, AnotherLibrarysCallWritesOurLine)
{
    ScopedProgramName name("bind");
    Output output = capture([] { other_warn("from %s", "another library"); });
    EXPECT_BYTES("bind: from another library\n", output.err);
    EXPECT_BYTES("", output.out);
}

} // namespace
