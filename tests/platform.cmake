# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# What the checks take from the platform, in one place: defaulted here for
# glibc, set otherwise by a toolchain file before this runs (musl's does,
# cmake/toolchains/x86_64-linux-musl.cmake).
set(DIAG_CXX_RUNTIME ON CACHE BOOL "The target has a C++ runtime for the GoogleTest programs")
# The C library's SONAME is the toolchain's, not assumed (glibc's is
# libc.so.6 on most targets, libc.so.6.1 on alpha): the NEEDED entry of a
# program the build's C compiler links, read once (an ELF one: Windows
# has its own check of what the DLL needs).
if(NOT WIN32 AND NOT DEFINED CACHE{DIAG_LIBC_SONAME})
    set(probe ${CMAKE_BINARY_DIR}/CMakeFiles/diag_libc_soname)
    file(WRITE ${probe}/probe.c "int main(void) { return 0; }\n")
    try_compile(linked ${probe}/build ${probe}/probe.c
        COPY_FILE ${probe}/probe${CMAKE_EXECUTABLE_SUFFIX} COPY_FILE_ERROR error OUTPUT_VARIABLE output)
    set(soname)
    if(linked AND NOT error)
        execute_process(COMMAND ${CMAKE_READELF} -d ${probe}/probe${CMAKE_EXECUTABLE_SUFFIX}
            OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
        string(REGEX MATCH "\\(NEEDED\\)[^\n]*\\[(libc[.]so[^]]*)\\]" found "${dynamic}")
        set(soname ${CMAKE_MATCH_1})
    endif()
    if(NOT soname)
        message(FATAL_ERROR "cannot tell the C library's SONAME: a program linked by "
            "${CMAKE_C_COMPILER} needs no libc.so* (${error}); set DIAG_LIBC_SONAME\n${output}")
    endif()
    message(STATUS "The C library's SONAME: ${soname}")
    set(DIAG_LIBC_SONAME ${soname} CACHE STRING "SONAME of the C library the shared library needs")
endif()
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
