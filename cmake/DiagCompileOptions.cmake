# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# The warning set every target of ours is built with. Whether warnings are
# errors is CMake's own switch, CMAKE_COMPILE_WARNING_AS_ERROR: on in the
# presets, off in a plain configure, and overruled by
# cmake --compile-no-warning-as-error.
function(diag_warnings target)
    if(CMAKE_C_COMPILER_ID MATCHES "GNU|Clang" OR CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    endif()
endfunction()

# The _FORTIFY_SOURCE level the library's objects are built with, in OUT:
# the level the builder's own flags set (-D or -U, also as -Wp,-D...), or
# else 2; 0 where the build does not optimise, since the C library's checks
# need the optimiser. In DEFINE, whether the library must define it itself.
function(diag_fortify_level out define)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    set(compile "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
    get_directory_property(definitions COMPILE_DEFINITIONS)
    list(TRANSFORM definitions PREPEND "-D")
    string(JOIN " " flags "${CMAKE_C_FLAGS} ${compile}" ${definitions})
    # The last of each wins, as on the compiler's command line.
    string(REGEX MATCHALL "-[DU] *_FORTIFY_SOURCE(=[0-9]*)?" fortify_flags "${flags}")
    string(REGEX MATCHALL "(^| )-O[0-9a-z]*" optimise_flags "${compile}")
    list(POP_BACK optimise_flags optimise)
    string(STRIP "${optimise}" optimise)
    set(level 2)
    set(ours TRUE)
    if(fortify_flags)
        list(POP_BACK fortify_flags given)
        set(ours FALSE)
        set(level 0)
        if(given MATCHES "=([0-9]+)$")
            set(level ${CMAKE_MATCH_1})
        elseif(given MATCHES "^-D")
            set(level 1)
        endif()
    endif()
    if(optimise STREQUAL "" OR optimise STREQUAL "-O0")
        set(level 0)
        set(ours FALSE)
    endif()
    set(${out} ${level} PARENT_SCOPE)
    set(${define} ${ours} PARENT_SCOPE)
endfunction()

# Objects that go into both libraries: position-independent, and exporting
# only what the sources mark for export. An optimised build takes the C
# library's checked stream functions: with _FORTIFY_SOURCE=2 a %n in a
# format that lies in writable memory, the classic format-string attack,
# ends the process instead of writing through its pointer.
function(diag_library_objects target)
    add_library(${target} OBJECT ${ARGN})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    set_target_properties(${target} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    diag_fortify_level(level define)
    if(define)
        target_compile_definitions(${target} PRIVATE _FORTIFY_SOURCE=${level})
    endif()
    diag_warnings(${target})
endfunction()
