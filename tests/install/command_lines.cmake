# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# usage: cmake -P command_lines.cmake SOURCE BINARY CTEST CMAKE_ARGS...
#
# Configures SOURCE in BINARY with CMAKE_ARGS (a cross build with no
# emulator, as Debian's, whose programs run through binfmt_misc) and checks
# that every consumer.sh command line of its tests is well formed: a
# command word after the options (--version and its value, --emulator and
# a non-empty emulator). An empty emulator argument vanishes from a CTest command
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
    # The options before the command word, each with its value.
    set(command "")
    set(emulator "-")
    set(w 1)
    while(w LESS_EQUAL words)
        string(JSON word GET "${json}" tests ${t} command ${w})
        if(NOT word STREQUAL "--emulator" AND NOT word STREQUAL "--version")
            set(command ${word})
            break()
        endif()
        math(EXPR w "${w} + 1")
        if(w GREATER words)
            break()
        endif()
        if(word STREQUAL "--emulator")
            string(JSON emulator GET "${json}" tests ${t} command ${w})
        endif()
        math(EXPR w "${w} + 1")
    endwhile()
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
