# The warning set every target of ours is built with. Whether warnings are
# errors is CMake's own switch, CMAKE_COMPILE_WARNING_AS_ERROR: on in the
# presets, off in a plain configure, and overruled by
# cmake --compile-no-warning-as-error.
function(diag_warnings target)
    if(CMAKE_C_COMPILER_ID MATCHES "GNU|Clang" OR CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    endif()
endfunction()

# Objects that go into both libraries: position-independent, and exporting
# only what the sources mark for export.
function(diag_library_objects target)
    add_library(${target} OBJECT ${ARGN})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    set_target_properties(${target} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    diag_warnings(${target})
endfunction()
