# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# Any cross target of cmake/platforms.txt, named by DIAG_TARGET (a cache
# variable, or else the environment's): everything else comes from its
# line. Its programs run under its emulator; a qemu one takes the target's
# loader and libraries from the cross toolchain's prefix, /usr/TRIPLET.
# A wine one (a Windows target's) runs every program in a wine prefix of
# the build's own, with wine's own messages off, finding libdiag.dll
# through WINEPATH, since the DLL lies in another folder than the programs,
# and with the prefix's server kept up between programs (wine.sh).
set(diag_table ${CMAKE_CURRENT_LIST_DIR}/../../tools/table)
set(diag_platforms ${CMAKE_CURRENT_LIST_DIR}/../platforms.txt)
if(NOT DIAG_TARGET AND DEFINED ENV{DIAG_TARGET})
    set(DIAG_TARGET $ENV{DIAG_TARGET})
endif()
execute_process(COMMAND ${diag_table} ${diag_platforms} name
    OUTPUT_VARIABLE diag_targets RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot read ${diag_platforms}")
endif()
string(REGEX REPLACE "\n$" "" diag_targets "${diag_targets}")
string(REPLACE "\n" ";" diag_targets "${diag_targets}")
list(JOIN diag_targets ", " diag_names)
if(NOT DIAG_TARGET IN_LIST diag_targets)
    message(FATAL_ERROR "DIAG_TARGET is '${DIAG_TARGET}': set it, in the cache or the "
        "environment, to one of the targets of cmake/platforms.txt: ${diag_names}")
endif()
set(DIAG_TARGET ${DIAG_TARGET} CACHE STRING "The cross target, a name from cmake/platforms.txt")
# try_compile's projects read this file too, without the cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DIAG_TARGET)

set(columns triplet system emulator emulator_options compiler packages)
execute_process(COMMAND ${diag_table} ${diag_platforms} name=${DIAG_TARGET} ${columns}
    OUTPUT_VARIABLE line OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REPLACE "\t" ";" line "${line}")
foreach(column value IN ZIP_LISTS columns line)
    set(diag_${column} ${value})
endforeach()

set(CMAKE_SYSTEM_NAME ${diag_system})
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR ${diag_triplet})
set(DIAG_CROSS_PREFIX /usr/${diag_triplet})
string(REPLACE "," " " diag_packages "${diag_packages}")

string(REGEX REPLACE "g[+][+]" "gcc" diag_c_compiler ${diag_compiler})
find_program(DIAG_CROSS_CC ${diag_c_compiler})
find_program(DIAG_CROSS_CXX ${diag_compiler})
if(NOT DIAG_CROSS_CC OR NOT DIAG_CROSS_CXX)
    message(FATAL_ERROR "${diag_c_compiler}/${diag_compiler} not found: "
        "install the Debian packages ${diag_packages}")
endif()
set(CMAKE_C_COMPILER ${DIAG_CROSS_CC})
set(CMAKE_CXX_COMPILER ${DIAG_CROSS_CXX})

if(diag_system STREQUAL "Windows")
    set(CMAKE_RC_COMPILER ${diag_triplet}-windres)
    # g++ for i686 (DWARF-2 unwinding) links libgcc as libgcc_s_dw2-1.dll,
    # which is on no Windows system: programs take it from its archive, as
    # x86-64's driver does by default, and need only the system's DLLs.
    set(CMAKE_EXE_LINKER_FLAGS_INIT -static-libgcc)
endif()

# Debian's wine64 alone puts wine64 in /usr/lib/wine, not on PATH.
find_program(DIAG_CROSS_EMULATOR ${diag_emulator} PATHS /usr/lib/wine)
if(NOT DIAG_CROSS_EMULATOR)
    message(FATAL_ERROR "${diag_emulator} not found on PATH or in /usr/lib/wine: "
        "install the Debian packages ${diag_packages}")
endif()
set(options)
if(NOT diag_emulator_options STREQUAL "-")
    string(REPLACE "," ";" options "${diag_emulator_options}")
endif()
if(diag_emulator MATCHES "^qemu-")
    list(PREPEND options -L ${DIAG_CROSS_PREFIX})
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${DIAG_CROSS_EMULATOR} ${options})
if(diag_emulator MATCHES "^wine")
    find_program(DIAG_WINESERVER wineserver PATHS /usr/lib/wine)
    if(NOT DIAG_WINESERVER)
        message(FATAL_ERROR "wineserver not found on PATH or in /usr/lib/wine: "
            "install the Debian packages ${diag_packages}")
    endif()
    set(DIAG_WINE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/wine.sh)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env WINEDEBUG=-all
        WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEPATH=${CMAKE_BINARY_DIR}/diag
        ${DIAG_WINE_SCRIPT} ${DIAG_WINESERVER} ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()

# Libraries, headers and packages come from the target's prefix only, so
# nothing built for the host is linked in; programs are the host's. Roots
# given on the command line (a staged install, say) are kept.
list(APPEND CMAKE_FIND_ROOT_PATH ${DIAG_CROSS_PREFIX})
list(REMOVE_DUPLICATES CMAKE_FIND_ROOT_PATH)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
