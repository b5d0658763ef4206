# SPDX-License-Identifier: GPL-3.0-or-later
# The layer rule as a build step: a layer includes only the layers above it. The platform includes
# nothing of the framework, the workstation, the tools or the dialogs; the framework nothing of the
# workstation, the tools or the dialogs. Tests and benchmarks may reach further.
# Run as: cmake -DQUELLE=<repository root> -P TessaroSchichten.cmake
set(verbote
    "platform|framework/|workstation/|tools/|dialogs/"
    "framework|workstation/|tools/|dialogs/")
set(fehler "")
foreach(verbot IN LISTS verbote)
    string(REPLACE "|" ";" teile "${verbot}")
    list(POP_FRONT teile schicht)
    list(JOIN teile "|" verboten)
    file(GLOB_RECURSE dateien "${QUELLE}/${schicht}/*.h" "${QUELLE}/${schicht}/*.cpp")
    foreach(datei IN LISTS dateien)
        if(datei MATCHES "/(tests|bench)/")
            continue()
        endif()
        file(STRINGS "${datei}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${verboten})")
        foreach(zeile IN LISTS zeilen)
            file(RELATIVE_PATH pfad "${QUELLE}" "${datei}")
            string(APPEND fehler "\n  ${pfad}: ${zeile}")
        endforeach()
    endforeach()
endforeach()
if(fehler)
    message(FATAL_ERROR "A layer includes a layer below it:${fehler}")
endif()
