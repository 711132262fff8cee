# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# 64-bit little-endian MIPS Linux, n64 ABI (Debian's mips64el), run under qemu-mips64el.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(DIAG_CROSS_TRIPLET mips64el-linux-gnuabi64)
set(DIAG_CROSS_QEMU qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
