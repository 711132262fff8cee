# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# 32-bit little-endian MIPS Linux, o32 ABI (Debian's mipsel), run under qemu-mipsel.
set(CMAKE_SYSTEM_PROCESSOR mipsel)
set(DIAG_CROSS_TRIPLET mipsel-linux-gnu)
set(DIAG_CROSS_QEMU qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
