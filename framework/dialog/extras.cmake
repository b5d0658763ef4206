# SPDX-License-Identifier: GPL-3.0-or-later
# The dialog framework's catalogue, object export, about box and splash, attachment viewer, file
# search, printer-choice placeholder and the services the dialogs call besides the core.
target_sources(tessaro_dialog_objekte
    PRIVATE
        objekt_typen.cpp
        objekt_typen_tabellen.cpp
        objekt_typen_tabellen_p.h
        objekt_export.cpp
        objekt_steuerung_dienste.cpp
        anhang_inhalt.cpp
        anhang_menue.cpp
        anhang_menue_p.h
        anhang_menue_verbinden.cpp
        frm_datei_suchen.cpp
        frm_drucker_auswaehlen_dummy.cpp
        frm_info.cpp
        frm_logo.cpp
        frm_pdf_viewer.cpp
        frm_pdf_viewer_reha.cpp
        logo_dateien_p.h
        frm_datei_suchen.ui
        frm_drucker_auswaehlen_dummy.ui
        frm_info.ui
        frm_logo.ui
        frm_pdf_viewer.ui
        frm_pdf_viewer_reha.ui
    PUBLIC FILE_SET HEADERS FILES
        anhang_inhalt.h
        anhang_menue_verbinden.h
        objekt_typen.h
        objekt_export.h
        frm_datei_suchen.h
        frm_drucker_auswaehlen_dummy.h
        frm_info.h
        frm_logo.h
        frm_pdf_viewer.h
        frm_pdf_viewer_reha.h)
# The forms are platform/ui forms, and their headers show it.
target_link_libraries(tessaro_dialog_objekte PUBLIC tessaro_ui_objekte PRIVATE tessaro_base tessaro_os)

if(TESSARO_TESTS)
    tessaro_add_test(test_dialog_dienste
        SOURCES
            tests/test_objekt_typen.cpp
            tests/test_objekt_export.cpp
            tests/test_anhang.cpp
            tests/test_anhang_reha.cpp
            tests/test_anhang_menue_verbinden.cpp
            tests/test_kleine_formen.cpp
        LIBS tessaro_dialog tessaro_base tessaro_os tessaro_ui tessaro_ui_testing)
    if(TARGET tessaro_server)
        target_link_libraries(test_dialog_dienste PRIVATE tessaro_server)
        target_compile_definitions(test_dialog_dienste PRIVATE TESSARO_MIT_SERVER=1)
    endif()
endif()
