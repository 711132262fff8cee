# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# 32-bit little-endian ARM Linux with the hard-float ABI (Debian's armhf),
# run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(DIAG_CROSS_TRIPLET arm-linux-gnueabihf)
set(DIAG_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
