# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: cmake -DDIAG_BUILD=BUILD -DDIAG_SOURCE=SOURCE -DDIAG_NAME=NAME
#            -DDIAG_OUTPUT=ZIP -P archive.cmake
# The release archive of a Windows build: BUILD installed under the folder
# NAME, zipped into ZIP. The same commit makes the same bytes: every file
# is dated SOURCE_DATE_EPOCH (the commit's time, unless set), in UTC, and
# has a fixed mode; the files go in in byte order, without directory
# entries or the extra fields that carry owners and other times (zip -X).
foreach(variable IN ITEMS DIAG_BUILD DIAG_SOURCE DIAG_NAME DIAG_OUTPUT)
    if(NOT ${variable})
        message(FATAL_ERROR "archive.cmake: ${variable} is not set")
    endif()
endforeach()

find_program(zip zip)
if(NOT zip)
    message(FATAL_ERROR "zip not found, which writes the archive: install the Debian package zip")
endif()
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
    execute_process(COMMAND git -C ${DIAG_SOURCE} log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR epoch STREQUAL "")
        message(FATAL_ERROR "archive.cmake: ${DIAG_SOURCE} is not a git checkout with a commit: "
            "set SOURCE_DATE_EPOCH to the time the archive's files are to carry")
    endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "archive.cmake: SOURCE_DATE_EPOCH is '${epoch}', not a number of seconds")
endif()

get_filename_component(stage ${DIAG_OUTPUT}.stage ABSOLUTE)
file(REMOVE_RECURSE ${stage})
file(REMOVE ${DIAG_OUTPUT})
# Stripped: strip dates the DLL it rewrites by SOURCE_DATE_EPOCH, when set.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
        ${CMAKE_COMMAND} --install ${DIAG_BUILD} --prefix ${stage}/${DIAG_NAME} --strip
    OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "archive.cmake: cmake --install ${DIAG_BUILD} failed")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(list "")
foreach(file IN LISTS files)
    if(file MATCHES "[.](dll|exe)$")
        set(mode 0755)
    else()
        set(mode 0644)
    endif()
    execute_process(COMMAND chmod ${mode} ${stage}/${file} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND touch -h -d @${epoch} ${stage}/${file} COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND list "${file}\n")
endforeach()
file(WRITE ${stage}.list "${list}")
get_filename_component(folder ${DIAG_OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${zip} -X -D -q -9 ${DIAG_OUTPUT} -@
    WORKING_DIRECTORY ${stage} INPUT_FILE ${stage}.list RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "archive.cmake: zip could not write ${DIAG_OUTPUT}")
endif()
file(REMOVE_RECURSE ${stage})
file(REMOVE ${stage}.list)
message(STATUS "The release archive: ${DIAG_OUTPUT}")
