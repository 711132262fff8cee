# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# x86-64 Linux with musl as the C library (Debian's musl-tools and
# musl-dev). Programs run natively, loaded by musl's loader.
#
# C is compiled and every program linked with musl-gcc. The library's C++
# objects are compiled by the host's g++ against musl's headers and
# libstdc++'s own headers: they use no C++ runtime, and Debian builds none
# for musl. libstdc++'s configuration asks __GLIBC_PREREQ, which musl does
# not define: as 0 it answers "not glibc".
#
# There is no C++ runtime to link, so the suite registers only the tests
# that need none (DIAG_CXX_RUNTIME OFF).
find_program(DIAG_MUSL_GCC musl-gcc)
set(DIAG_MUSL_INCLUDE /usr/include/x86_64-linux-musl)
if(NOT DIAG_MUSL_GCC OR NOT EXISTS ${DIAG_MUSL_INCLUDE}/stdio.h)
    message(FATAL_ERROR "musl-gcc or musl's headers (${DIAG_MUSL_INCLUDE}) not found: "
        "install the Debian packages musl-tools and musl-dev")
endif()
find_program(DIAG_MUSL_CXX NAMES x86_64-linux-gnu-g++ g++)
if(NOT DIAG_MUSL_CXX)
    message(FATAL_ERROR "g++ not found: install the Debian package g++")
endif()
execute_process(COMMAND ${DIAG_MUSL_CXX} -dumpversion
    OUTPUT_VARIABLE gcc_version OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${DIAG_MUSL_CXX} -print-file-name=include
    OUTPUT_VARIABLE gcc_include OUTPUT_STRIP_TRAILING_WHITESPACE)

set(CMAKE_C_COMPILER ${DIAG_MUSL_GCC})
set(CMAKE_CXX_COMPILER ${DIAG_MUSL_CXX})
# The macro is quoted for the shell that runs each build command.
set(CMAKE_CXX_FLAGS_INIT "-nostdinc -isystem /usr/include/c++/${gcc_version} \
-isystem /usr/include/x86_64-linux-gnu/c++/${gcc_version} -isystem ${gcc_include} \
-isystem ${DIAG_MUSL_INCLUDE} '-D__GLIBC_PREREQ(maj,min)=0'")

# A program that links diag_static links with the C++ rule, since the
# archive's sources are C++: that rule must link with musl-gcc too, or the
# program comes out as a glibc one.
set(CMAKE_CXX_LINK_EXECUTABLE
    "${DIAG_MUSL_GCC} <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
set(CMAKE_CXX_CREATE_SHARED_LIBRARY
    "${DIAG_MUSL_GCC} <CMAKE_SHARED_LIBRARY_CXX_FLAGS> <LANGUAGE_COMPILE_FLAGS> <LINK_FLAGS> \
<CMAKE_SHARED_LIBRARY_CREATE_CXX_FLAGS> <SONAME_FLAG><TARGET_SONAME> -o <TARGET> <OBJECTS> <LINK_LIBRARIES>")
# musl-gcc's link line leaves out the lookup table of the unwind data,
# which the host's gcc adds for every dynamic link.
set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,--eh-frame-hdr)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -Wl,--eh-frame-hdr)

# The C library's facts, as the checks read them (tests/platform.cmake).
set(DIAG_CXX_RUNTIME OFF CACHE BOOL "The target has a C++ runtime for the GoogleTest programs")
set(DIAG_LIBC_SONAME libc.so CACHE STRING "SONAME of the C library the shared library needs")
set(DIAG_LIBC_STARTUP_EXPORTS _init _fini CACHE STRING
    "Names the C library's start-up objects (crti.o) make every shared library export")
set(DIAG_PROGRAM_INTERPRETER /lib/ld-musl-x86_64.so.1 CACHE STRING
    "The loader every program the build links must name")
set(DIAG_LIBC_CHECKED_FUNCTIONS OFF CACHE BOOL
    "The C library has _FORTIFY_SOURCE's checked functions (__*_chk)")

# How clang compiles for musl, for the header checks (tests/compile): the
# same headers, clang's own in place of gcc's.
find_program(DIAG_MUSL_CLANG clang)
if(DIAG_MUSL_CLANG)
    execute_process(COMMAND ${DIAG_MUSL_CLANG} -print-resource-dir
        OUTPUT_VARIABLE clang_resources OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(DIAG_CLANG_C_FLAGS --target=x86_64-linux-musl -nostdinc
        -isystem ${clang_resources}/include -isystem ${DIAG_MUSL_INCLUDE})
    set(DIAG_CLANG_CXX_FLAGS --target=x86_64-linux-musl -nostdinc
        -isystem /usr/include/c++/${gcc_version} -isystem /usr/include/x86_64-linux-gnu/c++/${gcc_version}
        -isystem ${clang_resources}/include -isystem ${DIAG_MUSL_INCLUDE} "-D__GLIBC_PREREQ(maj,min)=0")
endif()
