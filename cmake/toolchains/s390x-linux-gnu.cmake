# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# 64-bit big-endian IBM Z Linux, run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(DIAG_CROSS_TRIPLET s390x-linux-gnu)
set(DIAG_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
