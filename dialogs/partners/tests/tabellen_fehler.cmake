# SPDX-License-Identifier: GPL-3.0-or-later
# The build-time check of the message-type tables refuses broken tables: a code that repeats
# another without regard to case, and a table with a row missing.
#   cmake -DQUELLE=<tables folder> -DPRUEFUNG=<tabellen_pruefen.cmake> -DARBEIT=<folder> -P tabellen_fehler.cmake
function(pruefen fall erwartet)
    execute_process(COMMAND ${CMAKE_COMMAND} -DVERZEICHNIS=${ARBEIT}/${fall} -DAUSGABE=${ARBEIT}/${fall}.cpp
        -P ${PRUEFUNG} RESULT_VARIABLE rc ERROR_VARIABLE meldung)
    # CMake wraps long messages at blanks; how depends on the length of the build path.
    string(REGEX REPLACE "[ \t\r\n]+" " " meldung "${meldung}")
    if(rc EQUAL 0 OR NOT meldung MATCHES "${erwartet}")
        message(FATAL_ERROR "${fall}: erwartet Abbruch mit '${erwartet}', erhalten ${rc}: ${meldung}")
    endif()
endfunction()

foreach(fall doppelt kurz)
    file(REMOVE_RECURSE ${ARBEIT}/${fall})
    file(COPY ${QUELLE}/ DESTINATION ${ARBEIT}/${fall})
endforeach()
file(READ ${ARBEIT}/doppelt/pkv.tsv pkv)
string(REGEX REPLACE "^PAUF\t" "aufn\t" pkv "${pkv}")
file(WRITE ${ARBEIT}/doppelt/pkv.tsv "${pkv}")
pruefen(doppelt "aufn kommt mehrfach vor")
file(STRINGS ${ARBEIT}/kurz/reha.tsv reha ENCODING UTF-8)
list(REMOVE_AT reha 0)
list(JOIN reha "\n" reha)
file(WRITE ${ARBEIT}/kurz/reha.tsv "${reha}\n")
pruefen(kurz "152 Zeilen, erwartet 153")
