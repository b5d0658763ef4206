# SPDX-License-Identifier: GPL-3.0-or-later
# The rule for menu and tool bar actions as a build step: a program connects an action's trigger
# through platform::ui::AktionVerbinden (or the workstation window's `anbinden`), whose handler
# runs as a form's event handler, so that an error it raises becomes the standard error box and
# never leaves Qt's event loop. Tests and benchmarks may connect directly.
# Run as: cmake -DQUELLE=<repository root> -P TessaroAktionen.cmake
set(fehler "")
foreach(schicht IN ITEMS platform framework workstation tools dialogs)
    file(GLOB_RECURSE dateien "${QUELLE}/${schicht}/*.h" "${QUELLE}/${schicht}/*.cpp")
    foreach(datei IN LISTS dateien)
        if(datei MATCHES "/(tests|bench)/" OR datei MATCHES "/platform/ui/aktion_verbinden\\.h$")
            continue()
        endif()
        file(STRINGS "${datei}" zeilen ENCODING UTF-8 REGEX "&QAction::triggered")
        foreach(zeile IN LISTS zeilen)
            if(zeile MATCHES "(disconnect|anbinden)\\(")
                continue()
            endif()
            file(RELATIVE_PATH pfad "${QUELLE}" "${datei}")
            string(STRIP "${zeile}" zeile)
            string(APPEND fehler "\n  ${pfad}: ${zeile}")
        endforeach()
    endforeach()
endforeach()
if(fehler)
    message(FATAL_ERROR "An action's trigger is connected past platform::ui::AktionVerbinden:${fehler}")
endif()
