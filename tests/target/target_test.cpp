// Built only for the ppc32 preset: fails unless the tests and the library
// really run as 32-bit big-endian PowerPC code, so a preset whose
// toolchain builds for the host cannot pass as the ppc32 build.
#include <diag/vwarnx.h>

#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

TEST(Ppc32Target, ProgramIs32BitBigEndian)
{
    EXPECT_EQ(4u, sizeof(void *)) << "pointer size";
    std::uint32_t one = 1;
    unsigned char first;
    std::memcpy(&first, &one, 1);
    EXPECT_EQ(0, first) << "first byte of a 32-bit 1: not big-endian";
}

// The ELF header of the object that holds the routine, as it was loaded.
TEST(Ppc32Target, RoutineIsPpc32Code)
{
    Dl_info info{};
    ASSERT_NE(0, dladdr(reinterpret_cast<void *>(&vwarnx), &info));
    ASSERT_NE(nullptr, info.dli_fbase);
    const auto *ident = static_cast<const unsigned char *>(info.dli_fbase);
    ASSERT_EQ(0, std::memcmp(ident, ELFMAG, SELFMAG)) << info.dli_fname;
    EXPECT_EQ(ELFCLASS32, ident[EI_CLASS]) << info.dli_fname;
    EXPECT_EQ(ELFDATA2MSB, ident[EI_DATA]) << info.dli_fname;
    Elf32_Half machine;
    std::memcpy(&machine, ident + offsetof(Elf32_Ehdr, e_machine), sizeof machine);
    EXPECT_EQ(EM_PPC, machine) << info.dli_fname;
}

} // namespace
