# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# diag_layout_tests(NAME WORK COMPONENT...): each COMPONENT of this build's
# install alone holds exactly its files: NAME.stage.COMPONENT installs it
# into WORK/COMPONENT, and NAME.layout.COMPONENT holds it, and the list
# cmake --install kept, to packaging/manifest.txt (for the build's
# system). Runtime is the shared library a program runs with (none in a
# build of the archive alone), Development the rest; all, the whole
# install, is NAME.stage and NAME.layout.
function(diag_layout_tests name work)
    set(system)
    if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
        set(system --windows ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DOCDIR})
    endif()
    string(REPLACE ";" " " kinds "${DIAG_KINDS}")
    foreach(component IN LISTS ARGN)
        if(component STREQUAL "Runtime" AND NOT TARGET diag)
            continue()
        endif()
        set(root ${work}/${component})
        set(test ${name}.@.${component})
        set(only ${component})
        if(component STREQUAL "all")
            set(test ${name}.@)
            set(only)
        endif()
        string(REPLACE "@" stage stage ${test})
        string(REPLACE "@" layout layout ${test})
        add_test(NAME ${stage}
            COMMAND ${DIAG_TESTS_DIR}/install/consumer.sh stage ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
                ${root} $<CONFIG> ${only})
        add_test(NAME ${layout}
            COMMAND ${DIAG_TESTS_DIR}/install/layout.sh
                --manifest ${root}.install_manifest.txt ${root} ${system}
                ${root} ${PROJECT_VERSION}
                ${CMAKE_INSTALL_LIBDIR} ${CMAKE_INSTALL_INCLUDEDIR} ${CMAKE_INSTALL_MANDIR}
                ${component} ${kinds})
        set_tests_properties(${stage} PROPERTIES FIXTURES_SETUP ${stage})
        set_tests_properties(${layout} PROPERTIES FIXTURES_REQUIRED ${stage})
    endforeach()
endfunction()
