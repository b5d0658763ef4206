# SPDX-License-Identifier: GPL-3.0-or-later
# The test programs whose form tests do not script every message box yet. Their fixtures
# (dialogs/shared/programmbasis/tests/dialog_fixture.h, framework/message/tests/dialog_fixture.h,
# dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h) answer a box nobody scripted with
# the old default and name it in the output ("Ungeskriptete Meldung: …"); everywhere else such a
# box fails the test. A program leaves this list once its tests script their boxes.
set(TESSARO_TESTS_BOXEN_UNGESKRIPTET
)
foreach(test_programm IN LISTS TESSARO_TESTS_BOXEN_UNGESKRIPTET)
    if(TARGET ${test_programm})
        target_compile_definitions(${test_programm} PRIVATE TESSARO_TEST_BOXEN_UNGESKRIPTET)
    endif()
endforeach()
