# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# Linux on another processor with Debian's cross toolchain for the GNU
# triplet DIAG_CROSS_TRIPLET (package g++-<triplet>); target programs run
# under user-mode qemu (package qemu-user), the binary DIAG_CROSS_QEMU,
# which takes the target's loader and libraries from the cross toolchain's
# prefix. A target's toolchain file sets those two and
# CMAKE_SYSTEM_PROCESSOR (and DIAG_CROSS_QEMU_OPTIONS, if qemu needs more
# words for it), then includes this one.
set(CMAKE_SYSTEM_NAME Linux)

set(DIAG_CROSS_PREFIX /usr/${DIAG_CROSS_TRIPLET})

find_program(DIAG_CROSS_CC ${DIAG_CROSS_TRIPLET}-gcc)
find_program(DIAG_CROSS_CXX ${DIAG_CROSS_TRIPLET}-g++)
if(NOT DIAG_CROSS_CC OR NOT DIAG_CROSS_CXX)
    message(FATAL_ERROR "${DIAG_CROSS_TRIPLET}-gcc/g++ not found: "
        "install the Debian package g++-${DIAG_CROSS_TRIPLET}")
endif()
set(CMAKE_C_COMPILER ${DIAG_CROSS_CC})
set(CMAKE_CXX_COMPILER ${DIAG_CROSS_CXX})

find_program(DIAG_CROSS_QEMU_PROGRAM ${DIAG_CROSS_QEMU})
if(NOT DIAG_CROSS_QEMU_PROGRAM)
    message(FATAL_ERROR "${DIAG_CROSS_QEMU} not found: install the Debian package qemu-user")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${DIAG_CROSS_QEMU_PROGRAM} -L ${DIAG_CROSS_PREFIX} ${DIAG_CROSS_QEMU_OPTIONS})

# Libraries, headers and packages come from the target's prefix only, so
# nothing built for the host is linked in; programs are the host's. Roots
# given on the command line (a staged install, say) are kept.
list(APPEND CMAKE_FIND_ROOT_PATH ${DIAG_CROSS_PREFIX})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
