# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# 32-bit x86 Linux (Debian's i386), run under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(DIAG_CROSS_TRIPLET i686-linux-gnu)
set(DIAG_CROSS_QEMU qemu-i386)
# qemu-i386 7.2 leaves the forked child of a guest that has registered
# rseq spinning before it runs; the C library registers it at start-up
# unless the tunable says no.
set(DIAG_CROSS_QEMU_OPTIONS -E GLIBC_TUNABLES=glibc.pthread.rseq=0)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
