// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// Built only for a cross preset: fails unless the tests and the library
// really run as the named target's code (DIAG_TARGET_* from the target's
// facts in CMakeLists.txt), so a preset whose toolchain builds for the host
// cannot pass as the target's build.
#include <diag/vwarnx.h>

#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

TEST(Target, ProgramHasTheTargetsWordSizeAndByteOrder)
{
    EXPECT_EQ(std::size_t{DIAG_TARGET_POINTER_SIZE}, sizeof(void *))
        << DIAG_TARGET_NAME ": pointer size";
    const std::uint32_t one = 1;
    unsigned char first;
    std::memcpy(&first, &one, 1);
    EXPECT_EQ(DIAG_TARGET_BIG_ENDIAN ? 0 : 1, first)
        << DIAG_TARGET_NAME ": byte order (the first byte of a 32-bit 1)";
}

// The ELF header of the object that holds the routine, as it was loaded.
TEST(Target, RoutineIsTheTargetsCode)
{
    Dl_info info{};
    ASSERT_NE(0, dladdr(reinterpret_cast<void *>(&vwarnx), &info));
    ASSERT_NE(nullptr, info.dli_fbase);
    const auto *ident = static_cast<const unsigned char *>(info.dli_fbase);
    ASSERT_EQ(0, std::memcmp(ident, ELFMAG, SELFMAG)) << info.dli_fname;
    EXPECT_EQ(DIAG_TARGET_ELF_CLASS, ident[EI_CLASS])
        << DIAG_TARGET_NAME ": ELF class of " << info.dli_fname;
    EXPECT_EQ(DIAG_TARGET_ELF_DATA, ident[EI_DATA])
        << DIAG_TARGET_NAME ": ELF data encoding of " << info.dli_fname;
    // e_machine lies at the same place in both classes; e_flags does not.
    Elf32_Half machine;
    std::memcpy(&machine, ident + offsetof(Elf32_Ehdr, e_machine), sizeof machine);
    EXPECT_EQ(DIAG_TARGET_ELF_MACHINE, machine)
        << DIAG_TARGET_NAME ": ELF machine of " << info.dli_fname;
    Elf32_Word flags;
    std::size_t at = ident[EI_CLASS] == ELFCLASS64 ? offsetof(Elf64_Ehdr, e_flags)
                                                   : offsetof(Elf32_Ehdr, e_flags);
    std::memcpy(&flags, ident + at, sizeof flags);
    EXPECT_EQ(Elf32_Word{DIAG_TARGET_ELF_FLAGS}, flags & Elf32_Word{DIAG_TARGET_ELF_FLAGS_MASK})
        << DIAG_TARGET_NAME ": ELF header flags of " << info.dli_fname << " under the mask 0x"
        << std::hex << Elf32_Word{DIAG_TARGET_ELF_FLAGS_MASK};
}

} // namespace
