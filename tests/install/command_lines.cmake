# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: cmake -P command_lines.cmake SOURCE BINARY CTEST CMAKE_ARGS...
#
# Configures SOURCE in BINARY with CMAKE_ARGS (a cross build with no
# emulator, as Debian's, whose programs run through binfmt_misc) and checks
# that every consumer.sh command line of its tests is well formed: a
# command word first, or --emulator, a non-empty emulator and then the
# command word. An empty emulator argument vanishes from a CTest command
# line, and consumer.sh would take the next word for the emulator.
cmake_minimum_required(VERSION 3.25)
set(commands stage relocate drop cmake pkg-config)

math(EXPR last "${CMAKE_ARGC} - 1")
set(args)
foreach(i RANGE 3 ${last})
    list(APPEND args "${CMAKE_ARGV${i}}")
endforeach()
list(POP_FRONT args source binary ctest)

file(REMOVE_RECURSE ${binary})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${binary} ${args}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "configuring ${source} in ${binary} failed:\n${output}")
endif()
execute_process(COMMAND ${ctest} --test-dir ${binary} -N --show-only=json-v1
    OUTPUT_VARIABLE json RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "ctest --show-only=json-v1 failed in ${binary}")
endif()

set(checked 0)
set(bad)
string(JSON count LENGTH "${json}" tests)
math(EXPR count "${count} - 1")
foreach(t RANGE ${count})
    string(JSON name GET "${json}" tests ${t} name)
    string(JSON words ERROR_VARIABLE none LENGTH "${json}" tests ${t} command)
    if(none OR words LESS 2)
        continue()
    endif()
    string(JSON program GET "${json}" tests ${t} command 0)
    if(NOT program MATCHES "/consumer\\.sh$")
        continue()
    endif()
    math(EXPR checked "${checked} + 1")
    set(line)
    math(EXPR words "${words} - 1")
    foreach(w RANGE 1 ${words})
        string(JSON word GET "${json}" tests ${t} command ${w})
        list(APPEND line "[${word}]")
    endforeach()
    string(JSON first GET "${json}" tests ${t} command 1)
    set(command ${first})
    set(emulator "-")
    if(first STREQUAL "--emulator" AND words GREATER_EQUAL 3)
        string(JSON emulator GET "${json}" tests ${t} command 2)
        string(JSON command GET "${json}" tests ${t} command 3)
    endif()
    if(NOT command IN_LIST commands OR emulator STREQUAL "" OR emulator IN_LIST commands)
        string(REPLACE ";" " " line "${line}")
        string(APPEND bad "\n  ${name}: consumer.sh ${line}")
    endif()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "no test in ${binary} runs consumer.sh")
endif()
if(bad)
    string(REPLACE ";" " " commands "${commands}")
    message(FATAL_ERROR "consumer.sh command lines without a command word (${commands}) "
        "where one belongs, or with an empty emulator (arguments in brackets):${bad}")
endif()
message(STATUS "${checked} consumer.sh command lines, each well formed")
