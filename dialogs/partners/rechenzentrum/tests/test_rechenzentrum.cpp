// SPDX-License-Identifier: GPL-3.0-or-later
// "Rechenzentrum" tried as a new user would, through its own controls against the stand-in in
// this process: open a data centre, change name, region and contact, save and read it again
// (umlauts written out); the checks of identification and key validity; the start parameter,
// the umlaut rule and the client list as tables; a picture per tab.
#include "ui_frm_dialog.h"

#include "dialogs/partners/certificates/zertifikat_logik.h"
#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/channels/frm_kommunikation.h"
#include "dialogs/partners/common/partner_steuerung.h"
#include "dialogs/partners/common/tests/anschrift_rundreise.h"
#include "dialogs/partners/rechenzentrum/frm_dialog.h"
#include "dialogs/partners/rechenzentrum/frm_schluesselparameter.h"
#include "dialogs/partners/rechenzentrum/rz_regeln.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "platform/os/text_viewer.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/toolbar.h"

namespace V = framework::dialog::kalVORITesVorgabe;
using platform::automation::Variant;

namespace
{

// Drives the dialog through its own controls and checks both what the form shows and what the
// database holds, beside table tests of the rules that need no form. The form tests start the
// dialog with starten, pick a record with wählen, change the mode with knopf and save with
// speichern or the save button. The messages gather in meldungen, which is why tests clear it
// before a step they judge, and antworten holds the replies to coming questions. Reading back is
// proved by deselecting the record and choosing it again.
class RechenzentrumDialog : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    void TearDown() override
    {
        DialogTest::TearDown();
        // The certificate routines are called without an object, so what they remember would not
        // end with the form. The reset therefore follows the base's teardown and keeps one test
        // from colouring the next.
        kalVORITesZertifikat::Zurücksetzen();
    }
    void wählen(const QString& ik)
    {
        // List entries begin with the IK, so comparing the start is enough; the first match wins.
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            if (ui->comKennung->List(i).startsWith(ik)) {
                ui->comKennung->setListIndex(i);
                return;
            }
        // FAIL leaves only this helper. The failure is recorded, but the calling test goes on with
        // whatever was selected before.
        FAIL() << ik.toStdString();
    }
};

} // namespace

TEST(RechenzentrumRegeln, StartUmlauteUndMandanten)
{
    // Nine digits make a whole IK and an equality, four digits a part and a LIKE. "-N" has nothing
    // behind the letter, and the last text is not made of digits, so neither gives a condition.
    for (const auto& [parameter, bedingung] : {std::pair {"-N661430046", "IK = \"661430046\""},
             std::pair {"-N6614", "IK LIKE \"%6614%\""},
             std::pair {"-N", ""},
             std::pair {"-N66\" OR 1=1", ""}})
        EXPECT_EQ(rechenzentrum::StartBedingung(QString::fromUtf8(parameter)), QString::fromUtf8(bedingung))
            << parameter;
    EXPECT_EQ(rechenzentrum::UmlauteUmschreiben(QStringLiteral(" Müller & Söhne Straße ")),
        QStringLiteral("Mueller u Soehne Strasse"));
    EXPECT_EQ(rechenzentrum::UmlauteUmschreiben(QStringLiteral("ÄÖÜäöüß")), QStringLiteral("AeOeUeaeoeuess"));
    // "12,,34" shows that an empty piece between separators is dropped, and "12;34" that the
    // semicolon separates as the comma does. "keine" holds no digit and ends as "(0)", not as the
    // empty text of ">ALL".
    for (const auto& [berechtigung, liste] : {std::pair {">ALL", ""},
             std::pair {">12;34", "(12, 34)"},
             std::pair {">1", "(1)"},
             std::pair {"keine", "(0)"},
             std::pair {"12,,34", "(12, 34)"}})
        EXPECT_EQ(rechenzentrum::MandantenListe(QString::fromUtf8(berechtigung)), QString::fromUtf8(liste))
            << berechtigung;
}

// Follows one record through change, save and re-read, comparing the stored row first and the form
// afterwards, so a fault in writing can be told from one in reading.
TEST_F(RechenzentrumDialog, AendernSpeichernUndWiederLesen)
{
    starten();
    ASSERT_TRUE(form);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    wählen(QStringLiteral("661430046"));
    const QString name = ui->txtName->Text();
    EXPECT_FALSE(name.isEmpty());
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    ui->txtName->setText(QStringLiteral("Rechenzentrum Nord & Süd"));
    ui->txtOrt->setText(QStringLiteral("Lübeck"));
    ui->txtAnsprechpartnerTelefon->setText(QStringLiteral(" 0451 1234 "));
    // Index 1 below needs at least two entries, so the test stops here if the list was not filled.
    ASSERT_GT(ui->cmbBundesland->ListCount(), 1);
    ui->cmbBundesland->setListIndex(1);
    // The column holds just the part of the entry before "; ", so that part is what the row is
    // compared with.
    const QString bundesland = ui->cmbBundesland->Text().section(QStringLiteral("; "), 0, 0);
    ui->txtHinweisText->setText(QStringLiteral("eins\r\nzwei"));
    // Typing the contact name writes umlauts out at once.
    ui->txtAnsprechpartner->setText(QStringLiteral("Frau Jürgens"));
    EXPECT_EQ(ui->txtAnsprechpartner->Text(), QStringLiteral("Frau Juergens"));
    // Emptied so that a stored end of validity in the past cannot refuse this save; that refusal
    // has its own test below.
    ui->txtSchlüsselGültigBis->setText(QString());
    meldungen.clear();
    speichern();
    // The refusal over a past end of validity contains the word "prüfen", so a message with it
    // would mean that the save was held back.
    EXPECT_TRUE(meldungen.filter(QStringLiteral("prüfen")).isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    // Reads the row directly, past the form: "&" and the umlauts are written out and the blanks
    // around the telephone number are gone.
    QSqlQuery q = abfrage(QStringLiteral("SELECT \"Name\", \"Ort\", \"AnsprechpartnerTelefon\", \"Bundesland\" FROM "
                                         "\"Rechenzentrum\" WHERE \"IK\" = '661430046'"));
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Rechenzentrum Nord u Sued"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Luebeck"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("0451 1234"));
    EXPECT_EQ(q.value(3).toString(), bundesland);

    // Deselecting first makes the next choice a real change, so the fields are filled from the
    // record and not left as typed.
    ui->comKennung->setListIndex(-1);
    wählen(QStringLiteral("661430046"));
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("Rechenzentrum Nord u Sued"));
    EXPECT_EQ(ui->cmbBundesland->Text().section(QStringLiteral("; "), 0, 0), bundesland);
    // The line break has to survive saving, and a record with notes shows the picture for present
    // notes.
    EXPECT_EQ(ui->txtHinweisText->Text(), QStringLiteral("eins\r\nzwei"));
    EXPECT_TRUE(ui->lblNotizVorhanden->isVisibleTo(form));
    for (int i = 0; i < ui->sstBenutzer->count(); ++i) {
        ui->sstBenutzer->setCurrentIndex(i);
        bild(QStringLiteral("rz_reiter_") + QString::number(i));
    }
}

// The mouse over the note picture shows the note's text; off the picture, or over the text, it is
// hidden; an empty note shows nothing.
TEST_F(RechenzentrumDialog, NotizBildZeigtDenHinweisText)
{
    starten();
    ASSERT_TRUE(form);
    wählen(QStringLiteral("661430046"));
    auto* hinweis = form->findChild<platform::ui::Label*>(QStringLiteral("lblHinweisText"));
    ASSERT_TRUE(hinweis);
    EXPECT_FALSE(hinweis->isVisibleTo(form));
    ui->txtHinweisText->setText(QStringLiteral("  Bitte vorher anrufen  "));
    // Both pictures are tried although the form need not show both at once: the signal is emitted
    // directly, so it does not matter which one is visible.
    for (platform::ui::Label* bild : {ui->lblNotizVorhanden, ui->lblKeineNotiz}) {
        Q_EMIT bild->MouseMove(0, 0, 15, 15);
        EXPECT_TRUE(hinweis->isVisibleTo(form)) << bild->objectName().toStdString();
        EXPECT_EQ(hinweis->Caption(), QStringLiteral("Bitte vorher anrufen"));
        // The loop variable hides the fixture's method of the same name, hence the explicit this.
        if (bild == ui->lblNotizVorhanden)
            this->bild(QStringLiteral("rz_notiz_hinweis"));
        QEvent verlassen(QEvent::Leave);
        // sendEvent delivers at once and does not take the event over, so it can live on the stack
        // and the result can be checked on the next line.
        QCoreApplication::sendEvent(bild, &verlassen);
        EXPECT_FALSE(hinweis->isVisibleTo(form)) << bild->objectName().toStdString();
    }
    // Shown again first, so that it is the mouse over the text itself that hides it below.
    Q_EMIT ui->lblNotizVorhanden->MouseMove(0, 0, 15, 15);
    Q_EMIT hinweis->MouseMove(0, 0, 15, 15);
    EXPECT_FALSE(hinweis->isVisibleTo(form));
    // A text of blanks counts as an empty note.
    ui->txtHinweisText->setText(QStringLiteral("   "));
    Q_EMIT ui->lblNotizVorhanden->MouseMove(0, 0, 15, 15);
    EXPECT_FALSE(hinweis->isVisibleTo(form));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
}

// The certificate page's boxes typed into key by key with a trust centre chosen, saved and the
// data centre chosen again: each box shows what was typed.
TEST_F(RechenzentrumDialog, ZertifikatsFelderGetipptGespeichertUndWiederGelesen)
{
    starten();
    ASSERT_TRUE(form);
    wählen(QStringLiteral("661430046"));
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    ui->sstBenutzer->setCurrentWidget(ui->tabZertifikat);
    // The test chooses entry 1, so a list with a single entry would not do.
    ASSERT_GT(ui->comTrustCenter->ListCount(), 1);
    ui->comTrustCenter->setListIndex(1);
    // Emitted by hand so that the handler of a user's choice runs for this entry.
    Q_EMIT ui->comTrustCenter->Click();
    const QString trustCenter = ui->comTrustCenter->Text();
    // Dates after today, which the page shows as stored (an earlier start shows today).
    const QDate ab = QDate::currentDate().addMonths(1);
    const QDate bis = QDate::currentDate().addYears(2);
    // The values are already in the form in which they are kept, without umlauts and with full
    // dates, so typing must leave them unchanged.
    const std::pair<platform::ui::TextBox*, QString> felder[]
        = {{ui->txtVerschlüsselungAnsprechpartner, QStringLiteral("Herr Schluessel")},
            {ui->txtSchlüsselGültigAb, ab.toString(QStringLiteral("dd.MM.yyyy"))},
            {ui->txtSchlüsselGültigBis, bis.toString(QStringLiteral("dd.MM.yyyy"))},
            {ui->txtSchlüssellänge, QStringLiteral("4096")}};
    for (const auto& [box, wert] : felder) {
        partnertest::tippen(box, wert);
        // Checked straight after typing, so a box that alters its input fails here and is not
        // mistaken for a fault in saving.
        ASSERT_EQ(box->Text(), wert) << box->objectName().toStdString();
    }
    meldungen.clear();
    speichern();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    // Emptied after the save, so that what the boxes show later must come from the record.
    for (const auto& [box, wert] : felder)
        box->setText(QString());
    ui->comKennung->setListIndex(-1);
    wählen(QStringLiteral("661430046"));
    EXPECT_EQ(ui->txtVerschlüsselungAnsprechpartner->Text(), QStringLiteral("Herr Schluessel"));
    // Compared as dates, so the way the box writes a date does not matter.
    EXPECT_EQ(zertifikat::DatumAusWert(Variant(ui->txtSchlüsselGültigAb->Text())), ab);
    EXPECT_EQ(zertifikat::DatumAusWert(Variant(ui->txtSchlüsselGültigBis->Text())), bis);
    EXPECT_EQ(ui->txtSchlüssellänge->Text(), QStringLiteral("4096"));
    EXPECT_EQ(ui->comTrustCenter->Text(), trustCenter);
}

// Goes through two refusals and then a save that succeeds, all on one new record in create mode.
TEST_F(RechenzentrumDialog, KennungUndGueltigkeitWerdenGeprueft)
{
    starten();
    ASSERT_TRUE(form);
    wählen(QStringLiteral("661430046"));
    knopf(QStringLiteral("Anlegen"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    // The IK of the record chosen above, so it is certain to be taken.
    ui->txtKennung->setText(QStringLiteral("661430046"));
    ui->txtName->setText(QStringLiteral("Doppelt"));
    meldungen.clear();
    // Each refused save: its question answered Yes, the refusal acknowledged.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    // The question comes first and the refusal second, so the refusal stands at index 1. The size
    // is asserted because that index is read next.
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine andere Kennung."));
    // A validity end in the past is moved on two years, and the user is told why nothing was saved.
    ui->txtKennung->setText(QStringLiteral("661499999"));
    ui->txtSchlüsselGültigBis->setText(QStringLiteral("01.01.2020"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    // Two years are counted as 730 days. addYears(2) can differ by a day: from 1 March 2023, 730
    // days lead to 28 February 2025.
    const QString neuesEnde = QDate::currentDate().addDays(730).toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(ui->txtSchlüsselGültigBis->Text(), neuesEnde);
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Das Datum 'Gültig bis' lag in der Vergangenheit und wurde auf den ") + neuesEnde
            + QStringLiteral(" gesetzt. Bitte prüfen und erneut speichern."));
    // The refused save must have written no row, although the date in the box was already
    // corrected.
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Rechenzentrum\" WHERE \"IK\" = '661499999'")).value(0).toInt(),
        0);
    meldungen.clear();
    // Saved again without touching a field: the corrected date is now accepted and exactly one row
    // appears.
    speichern();
    EXPECT_EQ(
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Rechenzentrum\" WHERE \"IK\" = '661499999'")).value(0).toInt(),
        1)
        << meldungen.join('\n').toStdString();
}

TEST_F(RechenzentrumDialog, StartParameterSuchtDasRechenzentrum)
{
    // Five digits are a part of an IK and give a LIKE condition. "14300" lies inside 661430046,
    // from its third digit on.
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N14300"));
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->txtVorgabe->Text(), QStringLiteral("IK LIKE \"%14300%\""));
    // Stops the test before entry 0 is read from an empty list.
    ASSERT_EQ(ui->comKennung->ListCount(), 1);
    EXPECT_TRUE(ui->comKennung->List(0).startsWith(QStringLiteral("661430046")));
}

TEST_F(RechenzentrumDialog, NurDieRechenzentrenDerEigenenMandanten)
{
    // The clerk of client 1 may see insurers' partners; his hospital sends through a group whose
    // data centre is 661430046.
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = \"Rechte\" || ';KrankenkasseAnzeigen' WHERE "
                           "\"Kennung\" = 'SACHBEARBEITER'"));
    // Cuts every hospital off from its sending group, so the link set below is the only way to a
    // data centre.
    abfrage(QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKH\" = NULL"));
    const qint32 rz = abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"Rechenzentrum\" WHERE \"IK\" = '661430046'"))
                          .value(0)
                          .toInt();
    // The lowest number keeps the choice the same from run to run.
    const qint32 gruppe = abfrage(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"InhausPartner\"")).value(0).toInt();
    // With the next statement this closes the chain: hospital 1 points to the group, and the group
    // to data centre 661430046.
    abfrage(QStringLiteral("UPDATE \"InhausPartner\" SET \"RechenZentrumNr\" = ? WHERE \"Nummer\" = ?"), {rz, gruppe});
    abfrage(
        QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKH\" = ? WHERE \"Nummer\" = 1"), {gruppe});
    starten(QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    // The restriction is in place as soon as the dialog has started, before any search.
    EXPECT_EQ(form->ObjektVorgabeUnsichtbar(), QStringLiteral("IK IN ('661430046')"));
    ui->cmdSelektionLöschen->click();
    ASSERT_EQ(ui->comKennung->ListCount(), 1) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(ui->comKennung->List(0).startsWith(QStringLiteral("661430046")));
    // A search of his own cannot widen the list.
    ui->txtVorgabe->setText(QStringLiteral("IK LIKE \"%\""));
    ui->cmdSuchen->click();
    // An empty list is accepted too; what counts is that the search never brings more than his own
    // data centre.
    EXPECT_LE(ui->comKennung->ListCount(), 1);
}

// Calls the decision with dates of its own, so the result does not depend on stored settings or on
// today's date.
TEST(RechenzentrumRegeln, SchluesselParameterNachStichtag)
{
    const QDate pkcs7(2008, 1, 1);
    const QDate sec2019(2020, 1, 1);
    const struct
    {
        QDate stichtag;
        int option;
        int länge;
    } fälle[] = {{QDate(2024, 5, 1), 2, 4096}, {sec2019, 2, 4096}, {QDate(2019, 12, 31), 0, 2048}, {pkcs7, 0, 2048}};
    // The rows cover both switch days themselves, the day before the second switch and a day well
    // after it, where an off-by-one in the comparison would show.
    for (const auto& f : fälle) {
        const auto v = rechenzentrum::ParameterVorgabe(pkcs7, sec2019, f.stichtag);
        // Asserted because the optional is dereferenced next.
        ASSERT_TRUE(v) << f.stichtag.toString().toStdString();
        EXPECT_EQ(v->option, f.option);
        EXPECT_EQ(v->länge, f.länge);
    }
    // One day before the earlier switch nothing is preset, and the same holds when neither switch
    // date is known.
    EXPECT_FALSE(rechenzentrum::ParameterVorgabe(pkcs7, sec2019, QDate(2007, 12, 31)));
    EXPECT_FALSE(rechenzentrum::ParameterVorgabe(std::nullopt, std::nullopt, QDate(2024, 1, 1)));
}

TEST_F(RechenzentrumDialog, ParameterBelegtVorUndUebernimmt)
{
    starten();
    wählen(QStringLiteral("661430046"));
    auto* p = form->schlüsselParameter;
    ASSERT_TRUE(p);
    // While a record is only displayed the button is disabled; it becomes usable after "Ändern".
    EXPECT_FALSE(p->cmdSchlüsselParameter[0]->isEnabled());
    EXPECT_FALSE(p->frmSchlüsselparameter->isVisibleTo(form));
    knopf(QStringLiteral("Ändern"));
    ASSERT_TRUE(p->cmdSchlüsselParameter[0]->isEnabled());
    // Before the SEC2019 switch date: 2048 bits and PKCS#7; the name is written out.
    ui->txtSchlüsselGültigAb->setText(QStringLiteral("01.06.2015"));
    ui->txtName->setText(QStringLiteral("Bäckerei & Söhne"));
    ui->sstBenutzer->setCurrentWidget(ui->tabZertifikat);
    p->cmdSchlüsselParameter[0]->click();
    EXPECT_TRUE(p->frmSchlüsselparameter->isVisibleTo(form));
    EXPECT_EQ(ui->txtSchlüssellänge->Text(), QStringLiteral("2048"));
    EXPECT_TRUE(p->optSchlüsselParameter[0]->Value());
    EXPECT_EQ(ui->txtName->Text(), QStringLiteral("Baeckerei u Soehne"));
    bild(QStringLiteral("rz_parameter"));
    // "Abbrechen" closes the frame, so the second opening below starts from a hidden one.
    p->cmdSchlüsselParameter[1]->click();
    EXPECT_FALSE(p->frmSchlüsselparameter->isVisibleTo(form));

    // After it: 4096 and SEC2019; "2 Jahre" and ITSG taken over, one box at a time.
    ui->txtSchlüsselGültigAb->setText(QStringLiteral("01.06.2024"));
    // Opening again presets again: the 2048 and PKCS#7 of the first round are replaced because the
    // start date has changed.
    p->cmdSchlüsselParameter[0]->click();
    EXPECT_EQ(ui->txtSchlüssellänge->Text(), QStringLiteral("4096"));
    EXPECT_TRUE(p->optSchlüsselParameter[2]->Value());
    // The constructor ticked box 2, three years. Choosing two years has to clear it, and the Click
    // that the clearing may raise is ignored through m_setzen.
    p->chkParameter[1]->click();
    EXPECT_EQ(p->chkParameter[1]->Value(), 1);
    EXPECT_EQ(p->chkParameter[2]->Value(), 0);
    p->chkTrustcenter[0]->click();
    EXPECT_EQ(p->chkTrustcenter[0]->Value(), 1);
    p->cmdSchlüsselParameter[2]->click();
    EXPECT_FALSE(p->frmSchlüsselparameter->isVisibleTo(form));
    EXPECT_TRUE(ui->comTrustCenter->Text().startsWith(QStringLiteral("000000012")))
        << ui->comTrustCenter->Text().toStdString();
    const auto bis = zertifikat::DatumAusWert(Variant(ui->txtSchlüsselGültigBis->Text()));
    ASSERT_TRUE(bis) << ui->txtSchlüsselGültigBis->Text().toStdString();
    // The end is counted from today and not from the start date in the box: "2 Jahre" adds 730
    // days.
    EXPECT_EQ(*bis, QDate::currentDate().addDays(730));
    // PEM means 768 bits.
    p->optSchlüsselParameter[1]->click();
    EXPECT_EQ(ui->txtSchlüssellänge->Text(), QStringLiteral("768"));
}

// Every address and contact box typed into key by key, saved and the record chosen again: each
// field stored as typed and shown again.
TEST_F(RechenzentrumDialog, JedesAnschriftFeldGetipptGespeichertUndWiederGelesen)
{
    starten();
    ASSERT_TRUE(form);
    const QString ik = QStringLiteral("661430046");
    wählen(ik);
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    // The round trip receives saving and choosing again as callbacks, so the shared helper needs
    // to know nothing of this dialog's fixture.
    partnertest::anschriftRundreise(
        ui,
        QStringLiteral("Rechenzentrum"),
        ik,
        11,
        [this] {
            meldungen.clear();
            speichern();
            // Inside the lambda an ASSERT leaves only the lambda; the helper carries on after a
            // failed save.
            ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
        },
        [&] { wählen(ik); });
}

// The maintenance user creates the hospital and the hospital group of a data centre from its
// address; the check boxes follow and the buttons go.
TEST_F(RechenzentrumDialog, WartungLegtKrankenhausUndGruppeAusDemRechenzentrumAn)
{
    starten(QStringLiteral("WARTUNG"));
    ASSERT_TRUE(form);
    // Looks for a data centre whose IK belongs to neither a hospital nor a hospital group, since
    // only such a record can offer both buttons. The ordering makes the pick repeatable.
    const QString ik
        = abfrage(QStringLiteral("SELECT r.\"IK\" FROM \"Rechenzentrum\" r WHERE NOT EXISTS (SELECT 1 FROM "
                                 "\"Krankenhaus\" k WHERE k.\"IK\" = r.\"IK\") AND NOT EXISTS (SELECT 1 "
                                 "FROM \"KrankenhausGruppe\" g WHERE g.\"IK\" = r.\"IK\") ORDER BY r.\"IK\""))
              .value(0)
              .toString();
    // An empty IK would match the first list entry, because every text starts with the empty one,
    // and the test would run on the wrong record.
    ASSERT_FALSE(ik.isEmpty());
    wählen(ik);
    EXPECT_EQ(ui->chkKrankenhaus->Value(), 0);
    // isHidden asks for the button's own state; isVisible would also be false when the button
    // merely lies on a tab that is not in front.
    ASSERT_FALSE(ui->cmdKrankenhausAnlegen->isHidden());
    ASSERT_FALSE(ui->cmdKrankenhausgruppeAnlegen->isHidden());
    // Taken before the clicks, as the new rows are compared with what the form showed at that
    // time.
    const QString name = ui->txtName->Text();
    const QString ort = ui->txtOrt->Text();
    meldungen.clear();
    ui->cmdKrankenhausAnlegen->click();
    // The second button is used straight after the first, so creating the hospital must not take
    // away the offer to create the group.
    ui->cmdKrankenhausgruppeAnlegen->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    for (const char* tabelle : {"Krankenhaus", "KrankenhausGruppe"}) {
        QSqlQuery q = abfrage(
            QStringLiteral("SELECT \"Name\", \"Ort\" FROM \"%1\" WHERE \"IK\" = ?").arg(QString::fromUtf8(tabelle)),
            {ik});
        // isValid is true only if the query stands on a row, so a missing record is reported as
        // such and not as an empty name.
        ASSERT_TRUE(q.isValid()) << tabelle;
        EXPECT_EQ(q.value(0).toString(), name) << tabelle;
        EXPECT_EQ(q.value(1).toString(), ort) << tabelle;
    }
    EXPECT_EQ(ui->chkKrankenhaus->Value(), 1);
    EXPECT_EQ(ui->chkKrankenhausgruppe->Value(), 1);
    EXPECT_TRUE(ui->cmdKrankenhausAnlegen->isHidden());
    EXPECT_TRUE(ui->cmdKrankenhausgruppeAnlegen->isHidden());

    // Read again, the data centre shows both as present and offers no button.
    ui->comKennung->setListIndex(-1);
    wählen(ik);
    EXPECT_EQ(ui->chkKrankenhaus->Value(), 1);
    EXPECT_TRUE(ui->cmdKrankenhausAnlegen->isHidden());
}

// The maintenance menu's views of the channel table open titled "GV Geladen" and "GV Aktuell",
// each with the editor's text of that view.
TEST_F(RechenzentrumDialog, WartungsansichtenDerKanaeleMitIhremTitel)
{
    starten();
    ASSERT_TRUE(form);
    wählen(QStringLiteral("661430046"));
    frmKommunikation* editor = nullptr;
    // The channel editor is a form of its own, so it is found by its type among the open forms.
    for (platform::ui::Form* f : platform::ui::Forms())
        if (auto* k = qobject_cast<frmKommunikation*>(f))
            editor = k;
    ASSERT_TRUE(editor);
    QStringList titel;
    QStringList texte;
    // Puts a recorder in place of the viewer, so the texts can be compared and no window waits for
    // the user. It holds local variables by reference and must be removed before they go out of
    // scope.
    platform::os::setTextViewer([&](const QString& t, const QString& text) {
        titel << t;
        texte << text;
    });
    ui->mnuGVGeladen->trigger();
    ui->mnuGVAktuell->trigger();
    // Taken out ahead of the assertions, because a failing ASSERT returns at once and would leave
    // the recorder behind with dangling references.
    platform::os::setTextViewer({});
    ASSERT_EQ(titel.size(), 2);
    EXPECT_TRUE(titel[0].startsWith(QStringLiteral("GV Geladen  "))) << titel[0].toStdString();
    EXPECT_TRUE(titel[1].startsWith(QStringLiteral("GV Aktuell  "))) << titel[1].toStdString();
    // The expected text is asked from the editor itself, so the test checks that each menu entry
    // leads to its own view and not what the view contains.
    EXPECT_EQ(texte[0], editor->GVGeladenAnzeigen());
    EXPECT_EQ(texte[1], editor->GVAktuellAnzeigen());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}
