# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# Included by a find_package consumer: the imported targets carry exactly
# the header's directory, DIAG_EXPECTED_INCLUDEDIR, in their interface.
# Every other INTERFACE_* property CMake knows must be unset, so nothing of
# the install reaches into a consumer's own compile or link options (a
# --as-needed there would override the consumer's --no-as-needed).
if(NOT DIAG_EXPECTED_INCLUDEDIR)
    message(FATAL_ERROR "DIAG_EXPECTED_INCLUDEDIR must name the installed header's directory")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --help-property-list
    OUTPUT_VARIABLE properties RESULT_VARIABLE status)
string(REGEX MATCHALL "(^|\n)INTERFACE_[A-Z_]+" properties "${properties}")
string(REPLACE "\n" "" properties "${properties}")
if(NOT status EQUAL 0 OR NOT INTERFACE_LINK_OPTIONS IN_LIST properties)
    message(FATAL_ERROR "cmake --help-property-list gave no INTERFACE_* properties (${status})")
endif()

set(expected)
set(found)
foreach(target IN ITEMS diag::diag diag::diag_static)
    if(NOT TARGET ${target})
        continue()
    endif()
    string(APPEND expected "\n  ${target} INTERFACE_INCLUDE_DIRECTORIES=${DIAG_EXPECTED_INCLUDEDIR}")
    foreach(property IN LISTS properties)
        get_target_property(value ${target} ${property})
        if(NOT value STREQUAL "value-NOTFOUND" AND NOT value STREQUAL "")
            string(APPEND found "\n  ${target} ${property}=${value}")
        endif()
    endforeach()
endforeach()
if(NOT found STREQUAL expected)
    message(FATAL_ERROR "the exported targets' interface differs.\nexpected:${expected}\nfound:${found}")
endif()
