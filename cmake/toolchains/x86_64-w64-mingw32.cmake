# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# 64-bit Windows, built with Debian's MinGW-w64 (its POSIX-threads
# flavour, g++-mingw-w64-x86-64-posix) against its default C runtime,
# msvcrt.dll, and run under wine (wine64). wine64 is not on PATH with
# Debian's package alone: it is looked for in /usr/lib/wine as well.
#
# Every program runs in a wine prefix of the build's own (created by the
# first program that runs, 5 to 8 seconds), with wine's own messages off,
# and finds libdiag.dll through WINEPATH, since the DLL lies in another
# folder than the programs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(DIAG_CROSS_TRIPLET x86_64-w64-mingw32)
set(DIAG_CROSS_PREFIX /usr/${DIAG_CROSS_TRIPLET})

find_program(DIAG_CROSS_CC ${DIAG_CROSS_TRIPLET}-gcc-posix)
find_program(DIAG_CROSS_CXX ${DIAG_CROSS_TRIPLET}-g++-posix)
if(NOT DIAG_CROSS_CC OR NOT DIAG_CROSS_CXX)
    message(FATAL_ERROR "${DIAG_CROSS_TRIPLET}-gcc-posix/g++-posix not found: "
        "install the Debian package g++-mingw-w64-x86-64-posix")
endif()
set(CMAKE_C_COMPILER ${DIAG_CROSS_CC})
set(CMAKE_CXX_COMPILER ${DIAG_CROSS_CXX})
set(CMAKE_RC_COMPILER ${DIAG_CROSS_TRIPLET}-windres)

find_program(DIAG_WINE wine64 PATHS /usr/lib/wine)
if(NOT DIAG_WINE)
    message(FATAL_ERROR "wine64 not found on PATH or in /usr/lib/wine: "
        "install the Debian package wine64")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env WINEDEBUG=-all
    WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEPATH=${CMAKE_BINARY_DIR}/diag ${DIAG_WINE})

list(APPEND CMAKE_FIND_ROOT_PATH ${DIAG_CROSS_PREFIX})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
