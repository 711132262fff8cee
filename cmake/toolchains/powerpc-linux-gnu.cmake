# 32-bit big-endian PowerPC Linux with Debian's cross toolchain (package
# g++-powerpc-linux-gnu); target programs run under user-mode qemu (package
# qemu-user), which takes the target's loader and libraries from the
# cross toolchain's prefix.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR powerpc)

set(DIAG_CROSS_PREFIX /usr/powerpc-linux-gnu)

find_program(DIAG_PPC_CC powerpc-linux-gnu-gcc)
find_program(DIAG_PPC_CXX powerpc-linux-gnu-g++)
if(NOT DIAG_PPC_CC OR NOT DIAG_PPC_CXX)
    message(FATAL_ERROR
        "powerpc-linux-gnu-gcc/g++ not found: install the Debian package g++-powerpc-linux-gnu")
endif()
set(CMAKE_C_COMPILER ${DIAG_PPC_CC})
set(CMAKE_CXX_COMPILER ${DIAG_PPC_CXX})

find_program(DIAG_QEMU_PPC qemu-ppc)
if(NOT DIAG_QEMU_PPC)
    message(FATAL_ERROR "qemu-ppc not found: install the Debian package qemu-user")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${DIAG_QEMU_PPC} -L ${DIAG_CROSS_PREFIX})

# Libraries, headers and packages come from the target's prefix only, so
# nothing built for the host is linked in; programs are the host's. Roots
# given on the command line (a staged install, say) are kept.
list(APPEND CMAKE_FIND_ROOT_PATH ${DIAG_CROSS_PREFIX})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
