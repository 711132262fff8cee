# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# 32-bit little-endian ARM Linux with the soft-float ABI (Debian's armel), run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(DIAG_CROSS_TRIPLET arm-linux-gnueabi)
set(DIAG_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
