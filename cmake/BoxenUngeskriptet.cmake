# SPDX-License-Identifier: GPL-3.0-or-later
# The test programs whose form tests do not script every message box yet. Their fixtures
# (dialogs/shared/programmbasis/tests/dialog_fixture.h, framework/message/tests/dialog_fixture.h,
# dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h) answer a box nobody scripted with
# the old default and name it in the output ("Ungeskriptete Meldung: …"); everywhere else such a
# box fails the test. A program leaves this list once its tests script their boxes.
set(TESSARO_TESTS_BOXEN_UNGESKRIPTET
    test_ambulante_operation
    test_ambulante_versorgung
    test_care_billing
    test_cost_management_dialog
    test_dateien_dialog
    test_dispatch_log_dialog
    test_dispatch_statistics_dialog
    test_eln_abr
    test_fall_krankenhaus_ausgabe
    test_fall_krankenhaus_dialog
    test_fall_krankenhaus_neu
    test_fall_krankenkasse_dialog
    test_fall_zuweisen
    test_file_statistics_dialog
    test_follow_up_rehab
    test_gesamtabrechnung302
    test_gesamtaufstellung302
    test_hospital_fee_8
    test_hybrid_invoice_115f
    test_konfliktmanagement
    test_message_mainform
    test_otherprov_302_dialog
    test_otherprov_billing
    test_otherprov_billing_v3
    test_otherprov_billing_v6
    test_otherprov_payment
    test_outbox_view_dialog
    test_outpatient_instead_inpatient
    test_outpatient_surgery_view
    test_prescription_300
    test_quittungsanzeige
    test_rehaklinik_gruppe
    test_sammelueberweisung
    test_traffic_desk
    test_zahlung_ambulante_operation
)
foreach(test_programm IN LISTS TESSARO_TESTS_BOXEN_UNGESKRIPTET)
    if(TARGET ${test_programm})
        target_compile_definitions(${test_programm} PRIVATE TESSARO_TEST_BOXEN_UNGESKRIPTET)
    endif()
endforeach()
