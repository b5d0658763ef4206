# SPDX-License-Identifier: GPL-3.0-or-later
# Writes "programme.sha256" in ORDNER: the SHA-256 digest of every file there (folders and the
# manifest itself left out), in the form of sha256sum. The workstation's code-signature check
# reads it; a program missing from it, or changed after it was written, counts as unsigned.
file(GLOB dateien LIST_DIRECTORIES false "${ORDNER}/*")
set(text "")
foreach(datei IN LISTS dateien)
    get_filename_component(name "${datei}" NAME)
    if(name STREQUAL "programme.sha256" OR IS_DIRECTORY "${datei}")
        continue()
    endif()
    file(SHA256 "${datei}" summe)
    string(APPEND text "${summe}  ${name}\n")
endforeach()
file(WRITE "${ORDNER}/programme.sha256" "${text}")
