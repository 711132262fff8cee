// SPDX-FileCopyrightText: 2026 The diag developers
// SPDX-License-Identifier: MIT
// Built only for a cross target: fails unless the tests really run as the
// named target's code (DIAG_TARGET_* from the target's facts in
// CMakeLists.txt), so a build whose toolchain builds for the host cannot
// pass as the target's. A fact the target's line gives as "-" does not
// apply to it and is not defined. The files' ELF facts are elf_facts.sh's.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

TEST(Target, ProgramHasTheTargetsWordSizeAndByteOrder)
{
#ifdef DIAG_TARGET_POINTER_SIZE
    EXPECT_EQ(std::size_t{DIAG_TARGET_POINTER_SIZE}, sizeof(void *))
        << DIAG_TARGET_NAME ": pointer size";
#endif
#ifdef DIAG_TARGET_BIG_ENDIAN
    const std::uint32_t one = 1;
    unsigned char first;
    std::memcpy(&first, &one, 1);
    EXPECT_EQ(DIAG_TARGET_BIG_ENDIAN ? 0 : 1, first)
        << DIAG_TARGET_NAME ": byte order (the first byte of a 32-bit 1)";
#endif
}

} // namespace
