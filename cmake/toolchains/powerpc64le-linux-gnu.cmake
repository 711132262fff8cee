# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# 64-bit little-endian PowerPC Linux, ELFv2 ABI (Debian's ppc64el), run under qemu-ppc64le.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(DIAG_CROSS_TRIPLET powerpc64le-linux-gnu)
set(DIAG_CROSS_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
