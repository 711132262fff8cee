# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# What a Windows install holds beside the libraries, and its release
# archive (the target diag_archive: the archive workflow preset).
#
# For Microsoft's linker and the MSVC ABI: the module-definition file,
# naming its DLL, and the import library made from it by llvm-dlltool.
# The licence, and the manual as HTML (mandoc), which Windows can read:
# no manual page.

if(TARGET diag)
    # The DLL's module-definition file (made from diag/exports.txt by
    # diag/CMakeLists.txt) with the DLL named, as a .def given to another
    # toolchain must (lib /def, dlltool).
    file(READ ${DIAG_DEF} def)
    string(REGEX MATCH "^(;[^\n]*\n)*" comments "${def}")
    string(LENGTH "${comments}" length)
    string(SUBSTRING "${def}" ${length} -1 exports)
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/diag.def
        CONTENT "${comments}LIBRARY $<TARGET_FILE_NAME:diag>\n${exports}")

    # The machine, as llvm-dlltool names it.
    if(CMAKE_SIZEOF_VOID_P EQUAL 8)
        set(machine i386:x86-64)
    else()
        set(machine i386)
    endif()
    find_program(DIAG_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14)
    if(NOT DIAG_DLLTOOL)
        message(FATAL_ERROR "llvm-dlltool not found, which makes the import library of "
            "Microsoft's linker (diag.lib): install the Debian package llvm")
    endif()
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/diag.lib
        COMMAND ${DIAG_DLLTOOL} -m ${machine} -d ${CMAKE_CURRENT_BINARY_DIR}/diag.def
            -l ${CMAKE_CURRENT_BINARY_DIR}/diag.lib
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/diag.def
        COMMENT "Making the import library diag.lib for Microsoft's linker")
    add_custom_target(diag_msvc_import ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/diag.lib)
    # The DLL's header carries no link time, so that a rebuild of the same
    # sources makes the same bytes.
    target_link_options(diag PRIVATE LINKER:--no-insert-timestamp)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/diag.def ${CMAKE_CURRENT_BINARY_DIR}/diag.lib
        DESTINATION ${CMAKE_INSTALL_LIBDIR}
        COMPONENT Development)
endif()

find_program(DIAG_MANDOC mandoc)
if(NOT DIAG_MANDOC)
    message(FATAL_ERROR "mandoc not found, which writes the manual as HTML for Windows: "
        "install the Debian package mandoc")
endif()
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/vwarnx.html
    COMMAND ${DIAG_MANDOC} -T html -W warning,stop ${CMAKE_CURRENT_BINARY_DIR}/vwarnx.3diag
        > ${CMAKE_CURRENT_BINARY_DIR}/vwarnx.html
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/vwarnx.3diag
    COMMENT "Writing the manual as HTML")
add_custom_target(diag_manual_html ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/vwarnx.html)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vwarnx.html ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${CMAKE_INSTALL_DOCDIR}
    COMPONENT Development)

# The archive: diag-VERSION-windows-PROCESSOR.zip in the build's folder
# archive/, made by the target diag_archive (archive.cmake): one folder of
# that name holding the install.
if(PROJECT_IS_TOP_LEVEL)
    set(name diag-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR})
    add_custom_target(diag_archive
        COMMAND ${CMAKE_COMMAND} -DDIAG_BUILD=${PROJECT_BINARY_DIR}
            -DDIAG_SOURCE=${PROJECT_SOURCE_DIR} -DDIAG_NAME=${name}
            -DDIAG_OUTPUT=${PROJECT_BINARY_DIR}/archive/${name}.zip
            -P ${CMAKE_CURRENT_SOURCE_DIR}/archive.cmake
        COMMENT "Making the release archive archive/${name}.zip"
        VERBATIM)
    add_dependencies(diag_archive diag diag_msvc_import diag_manual_html)
    if(TARGET diag_static)
        add_dependencies(diag_archive diag_static)
    endif()
endif()
