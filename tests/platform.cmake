# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# What the checks take from the platform, in one place: defaulted here for
# glibc, set otherwise by a toolchain file before this runs (musl's does,
# cmake/toolchains/x86_64-linux-musl.cmake).
set(DIAG_CXX_RUNTIME ON CACHE BOOL "The target has a C++ runtime for the GoogleTest programs")
set(DIAG_LIBC_SONAME libc.so.6 CACHE STRING "SONAME of the C library the shared library needs")
set(DIAG_LIBC_STARTUP_EXPORTS "" CACHE STRING
    "Names the C library's start-up objects (crti.o) make every shared library export")
set(interpreter "")
if(NOT CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(interpreter /lib64/ld-linux-x86-64.so.2)
endif()
set(DIAG_PROGRAM_INTERPRETER "${interpreter}" CACHE STRING
    "The loader every program the build links must name (empty: not checked)")
set(DIAG_LIBC_CHECKED_FUNCTIONS ON CACHE BOOL
    "The C library has _FORTIFY_SOURCE's checked functions (__*_chk)")

# Without a C++ runtime only the tests that need none are registered; the
# GoogleTest programs are left out, and a skipped test in each of their
# areas, AREA.left_out, says so (DIAG_CXX_LEFT_OUT).
set(DIAG_CXX_LEFT_OUT_AREAS)
if(NOT DIAG_CXX_RUNTIME)
    set(DIAG_CXX_LEFT_OUT_AREAS core target reliability cost binding)
    list(JOIN DIAG_CXX_LEFT_OUT_AREAS ", " areas)
    set(DIAG_CXX_LEFT_OUT "left out the GoogleTest programs (areas ${areas}): the target has \
no C++ runtime to link them with (DIAG_CXX_RUNTIME is OFF)")
    message(STATUS "Tests: ${DIAG_CXX_LEFT_OUT}")
endif()

# The programs the build links, and those its tests link, are the C
# library's: checked once every other test has run (platform.sh).
function(diag_platform_test)
    if(DIAG_PROGRAM_INTERPRETER STREQUAL "" AND DIAG_LIBC_CHECKED_FUNCTIONS)
        return()
    endif()
    set(tests)
    set(directories ${PROJECT_SOURCE_DIR})
    while(directories)
        list(POP_FRONT directories directory)
        get_property(more DIRECTORY ${directory} PROPERTY TESTS)
        list(APPEND tests ${more})
        get_property(more DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
        list(APPEND directories ${more})
    endwhile()
    add_test(NAME shape.platform
        COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/platform.sh ${CMAKE_READELF} ${CMAKE_NM}
            "${DIAG_PROGRAM_INTERPRETER}" ${DIAG_LIBC_CHECKED_FUNCTIONS} ${PROJECT_BINARY_DIR})
    set_tests_properties(shape.platform PROPERTIES DEPENDS "${tests}")
endfunction()
