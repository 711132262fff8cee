// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// A C++ program built against an installed diag: the header's C linkage
// holds from C++, and the calls reach diag's routine, not the host's.
// Where the calls land, a program built without PIE's stubs followed.
#include "../c/reached.h"

#include <diag/vwarnx.h>

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

extern "C" const char *_getprogname(void);

namespace {

void warn(const char *fmt, ...) __attribute__((__format__(__printf__, 1, 2)));
void warn_reserved(const char *fmt, ...) __attribute__((__format__(__printf__, 1, 2)));

void warn(const char *fmt, ...)
{
    std::va_list ap;
    va_start(ap, fmt);
    vwarnx(fmt, ap);
    va_end(ap);
}

void warn_reserved(const char *fmt, ...)
{
    std::va_list ap;
    va_start(ap, fmt);
    _vwarnx(fmt, ap);
    va_end(ap);
}

const void *object_of(const void *address)
{
    Dl_info info{};
    return dladdr(address, &info) != 0 ? info.dli_fbase : nullptr;
}

} // namespace

int main()
{
    // Through volatile, so the compiler cannot fold the comparison. Compared
    // as functions (diag_same_routine): where an address is a descriptor
    // (hppa's plabels), each name may have its own.
    void (*volatile alias)(const char *, std::va_list) = &vwarnx;
    void (*volatile definition)(const char *, std::va_list) = &_vwarnx;
    const char *(*volatile name)() = &_getprogname;
    const void *alias_at = diag_landing(alias);
    const void *name_at = diag_landing_at(reinterpret_cast<const void *>(name));

    if (!diag_same_routine(alias, definition)) {
        std::puts("vwarnx and _vwarnx are different functions");
        return 1;
    }
    if (object_of(alias_at) == nullptr || object_of(alias_at) != object_of(name_at)) {
        std::puts("vwarnx does not resolve into the object that holds _getprogname");
        return 1;
    }

    warn("disk %d%% full", 93);
    warn_reserved("retrying in %u s", 5u);
    return 0;
}
