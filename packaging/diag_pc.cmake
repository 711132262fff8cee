# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# Run by cmake --install: writes diag.pc for the prefix being installed to.
#
# Under a prefix with diag.pc inside it, the prefix is named relative to the
# file's own directory, so the install can be moved; the library and header
# directories are named relative to the prefix unless they were given as
# absolute paths. Under /usr the prefix is spelled plainly: pkg-config drops
# -I/usr/include and the system -L only then, and a system package never
# moves. An absolute library directory, which holds diag.pc, fixes the
# install in place, so the prefix is spelled plainly there too.
string(REGEX REPLACE "(.)/+$" "\\1" prefix "${CMAKE_INSTALL_PREFIX}")
if(IS_ABSOLUTE "${DIAG_PC_LIBDIR}")
    set(destination "${DIAG_PC_LIBDIR}/pkgconfig")
else()
    set(destination "${prefix}/${DIAG_PC_LIBDIR}/pkgconfig")
endif()
if(prefix STREQUAL "/usr" OR IS_ABSOLUTE "${DIAG_PC_LIBDIR}")
    set(DIAG_PC_PREFIX "${prefix}")
else()
    file(RELATIVE_PATH DIAG_PC_PREFIX /prefix/${DIAG_PC_LIBDIR}/pkgconfig /prefix)
    string(REGEX REPLACE "/$" "" DIAG_PC_PREFIX "\${pcfiledir}/${DIAG_PC_PREFIX}")
endif()
foreach(kind IN ITEMS LIBDIR INCLUDEDIR)
    if(NOT IS_ABSOLUTE "${DIAG_PC_${kind}}")
        set(DIAG_PC_${kind} "\${prefix}/${DIAG_PC_${kind}}")
    endif()
endforeach()

# Written apart for each place installed to, so that installs of one build
# to several places at once do not share a file.
string(MD5 place "$ENV{DESTDIR}${prefix}")
configure_file("${DIAG_PC_IN}" "${DIAG_PC_WORK}/${place}/diag.pc" @ONLY)
# As install(FILES) would: below DESTDIR, listed in the install manifest.
file(INSTALL DESTINATION "${destination}" TYPE FILE FILES "${DIAG_PC_WORK}/${place}/diag.pc")
