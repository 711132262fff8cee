# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# 32-bit big-endian PowerPC Linux, run under qemu-ppc.
set(CMAKE_SYSTEM_PROCESSOR powerpc)
set(DIAG_CROSS_TRIPLET powerpc-linux-gnu)
set(DIAG_CROSS_QEMU qemu-ppc)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
