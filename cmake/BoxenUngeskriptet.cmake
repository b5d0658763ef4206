# SPDX-License-Identifier: GPL-3.0-or-later
# The test programs whose form tests do not script every message box yet. Their fixtures
# (dialogs/shared/programmbasis/tests/dialog_fixture.h, framework/message/tests/dialog_fixture.h,
# dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h) answer a box nobody scripted with
# the old default and name it in the output ("Ungeskriptete Meldung: …"); everywhere else such a
# box fails the test. A program leaves this list once its tests script their boxes.
set(TESSARO_TESTS_BOXEN_UNGESKRIPTET
    test_aav_kv1
    test_ambulante_operation
    test_ambulante_versorgung
    test_atv_kv1
    test_aufnahmesatz
    test_benutzer
    test_care_billing
    test_cost_management_dialog
    test_dateien_dialog
    test_dauerauftraege
    test_dav
    test_dispatch_log_dialog
    test_dispatch_statistics_dialog
    test_drucker_dialog
    test_ebe_rv1
    test_eln_abr
    test_ent_kv1
    test_fall_krankenhaus_ausgabe
    test_fall_krankenhaus_dialog
    test_fall_krankenhaus_neu
    test_fall_krankenkasse_dialog
    test_fall_zuweisen
    test_fehlersatz
    test_file_statistics_dialog
    test_follow_up_rehab
    test_gesamtabrechnung302
    test_gesamtaufstellung302
    test_hospital_fee_8
    test_hybrid_invoice_115f
    test_information_krankenhaus
    test_katalog_dialog
    test_konfiguration
    test_konfliktmanagement
    test_krankenhaus
    test_krankenhaus_gruppe
    test_krankenhausinformation
    test_krankenkasse
    test_krankenkassengruppe
    test_krankenkasseninformation
    test_leistungserbringer
    test_message295
    test_message_mainform
    test_nummernkreis
    test_object_export
    test_objekt_import_dialog
    test_otherprov_billing
    test_otherprov_billing_v3
    test_otherprov_billing_v6
    test_otherprov_payment
    test_outbox_view_dialog
    test_outpatient_instead_inpatient
    test_outpatient_surgery_view
    test_prescription_300
    test_protokoll_dialog
    test_quarzel01
    test_quarzel03
    test_quarzel04
    test_quarzel05
    test_quittungsanzeige
    test_rec_kv1
    test_rechenzentrum
    test_rechnungssatz
    test_rehab_msg_feh
    test_rehaklinik_gruppe
    test_sammelueberweisung
    test_schluesselverzeichnis
    test_section301
    test_serverstatus
    test_service
    test_traffic_desk
    test_trust_center
    test_unt_kv1
    test_verfahren
    test_verlaengerungsanzeige
    test_vimo
    test_zahlung_ambulante_operation
    test_zahlungsgutschrift
    test_zahlungssatz
    test_zeichencode
)
foreach(test_programm IN LISTS TESSARO_TESTS_BOXEN_UNGESKRIPTET)
    if(TARGET ${test_programm})
        target_compile_definitions(${test_programm} PRIVATE TESSARO_TEST_BOXEN_UNGESKRIPTET)
    endif()
endforeach()
