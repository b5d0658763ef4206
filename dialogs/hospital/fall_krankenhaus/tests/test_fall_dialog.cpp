// SPDX-License-Identifier: GPL-3.0-or-later
// The case dialog headless against the stand-in's demo cases.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/tests/fall_fixture.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"

#include <QLineEdit>
#include <QTest>

namespace
{

namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace A = framework::dialog::Antwort;
using fallkh::test::FallDialog;

// Starts the dialog the way another program would, with hospital and case in the parameters, and
// expects it to come up with that one case already found.
TEST_F(FallDialog, StartetMitFallnummerAusDenStartparametern)
{
    // The descending order puts the highest case number first, and wert reads that row.
    const QString nummer = wert(QStringLiteral("SELECT \"Nummer\" FROM \"FallKH\" ORDER BY \"Nummer\" DESC"));
    const QString ik = wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKH\" WHERE \"Nummer\" = ") + nummer);
    // -N carries the hospital's IK and -F the number of the case. For case 12 the condition
    // becomes "Nummer = 12"; the hospital shows in its combo box.
    öffnen(QStringLiteral(" -P:-N") + ik + QStringLiteral("-F") + nummer);
    EXPECT_EQ(form->Suchbedingung(), QStringLiteral("Nummer = ") + nummer);
    // The next check reads entry 0, so an empty list ends the test here. The entry's item data is
    // "Nummer" from "FallKH", not the hospital's own case number.
    ASSERT_EQ(ui->comKennung->ListCount(), 1);
    EXPECT_EQ(ui->comKennung->ItemData(0), nummer.toInt());
    EXPECT_TRUE(ui->comKrankenhaus->List(ui->comKrankenhaus->ListIndex()).startsWith(ik))
        << ui->comKrankenhaus->ListIndex() << ik.toStdString() << ui->comKrankenhaus->ListCount()
        << meldungen.join('|').toStdString();
    EXPECT_EQ(form->Nachrichtengrenze(), 20);
    bild(QStringLiteral("fall_krankenhaus_start"));
}

// Finds a case first by its number and then by the patient's name, and checks the fields, the
// title and the history that opening it fills.
TEST_F(FallDialog, SucheNachNameUndFallnummerOeffnetDenFall)
{
    öffnen();
    const QString fallNr = fallMitNachrichten("S");
    ASSERT_FALSE(fallNr.isEmpty());
    fallÖffnen(fallNr);
    EXPECT_EQ(ui->txtKHVersichertenKennz->Text(), fallNr);
    const QString name = wert(QStringLiteral("SELECT \"Name\" FROM \"FallKH\" WHERE \"FallNrKH\" = '") + fallNr + "'");
    EXPECT_EQ(ui->txtName->Text(), name);
    // The field holds the date as yyyyMMdd, hence eight characters; the form for display has a
    // field of its own.
    EXPECT_EQ(ui->txtAufnahmeDatum->Text().size(), 8);
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Fall Krankenhaus - ") + fallNr));
    // One case was opened, so the history has one entry.
    EXPECT_EQ(form->Fallhistorie().size(), 1);
    ui->sstObjekt->setCurrentIndex(0);
    EXPECT_TRUE(ui->cmbLänderkennzeichen->Text().startsWith(QStringLiteral("D")))
        << ui->cmbLänderkennzeichen->Text().toStdString();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    bild(QStringLiteral("fall_krankenhaus_fall"));

    // The extended search row starts with every department.
    ui->cmdErweiterteSuche->click();
    EXPECT_EQ(ui->cmbFachabteilungSuche->List(0), QStringLiteral("<alle Fachabteilungen>"));
    // isVisibleTo asks whether the field would be seen if the form were shown, so the check also
    // works while the form itself is hidden.
    EXPECT_TRUE(ui->txtSucheRechnungsNr->isVisibleTo(form));
    bild(QStringLiteral("fall_krankenhaus_erweitert"));
    ui->cmdErweiterteSuche->click();

    // By name with the name operator "Gleich": the insurer-case query joins in.
    ui->txtVorgabeFallNummer->setText(QString());
    ui->txtVorgabeAufnahmeDatum->setText(QString());
    // The search field takes surname and first name separated by a comma. Case number and date
    // were emptied above, as they would narrow the search as well.
    ui->txtVorgabeName->setText(name + QStringLiteral(", ") + ui->txtVorname->Text());
    ui->lblNameEnthält->setCaption(QStringLiteral("Gleich"));
    ui->cmdSuchen->click();
    // Other cases may carry the same name, so one hit is the least and not the exact number.
    EXPECT_GE(ui->comKennung->ListCount(), 1) << ui->txtWHERE->Text().toStdString();
    EXPECT_TRUE(ui->txtWHERE->Text().contains(QStringLiteral("NameVersicherter = ")));
}

// Covers what a search and a selection reset as side effects, then the typed department key and
// the rule for the focus.
TEST_F(FallDialog, SucheUndAuswahlSetzenNachrichtentypZurueckUndVerbergenDieTreffer)
{
    öffnen();
    const QString fallNr = fallMitNachrichten("S");
    ASSERT_FALSE(fallNr.isEmpty());
    // Puts the message type on the third of three entries, so that a return to index 0 can be told
    // from a list that was there all along.
    auto nachrichtTypAufZwei = [this] {
        ui->comNachrichtTyp->Clear();
        for (const char* e : {"Aufnahme", "Entlassung", "Rechnung"})
            ui->comNachrichtTyp->AddItem(QString::fromUtf8(e));
        ui->comNachrichtTyp->setListIndex(2);
    };
    // A search opens the list through a released session and starts the message type over.
    nachrichtTypAufZwei();
    // With the log emptied, an entry "SessionFreigabe" can only come from the search below.
    sitzung().protokoll.clear();
    ui->txtVorgabeFallNummer->setText(fallNr);
    // The label's caption is the search operator itself, so setting the text chooses "Gleich".
    ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("Gleich"));
    ui->cmdSuchen->click();
    ASSERT_GE(ui->comKennung->ListCount(), 1);
    EXPECT_TRUE(sitzung().protokoll.contains(QStringLiteral("SessionFreigabe")));
    EXPECT_EQ(ui->comNachrichtTyp->ListIndex(), 0);
    // Choosing a case hides the hit-limit frame "Gefundene Nachrichten".
    ui->frmTreffer->setVisible(true);
    nachrichtTypAufZwei();
    ui->comKennung->setListIndex(0);
    // The handler is called directly, so the check does not depend on whether setting the index
    // triggers it.
    form->comKennung_Click();
    EXPECT_FALSE(ui->frmTreffer->isVisibleTo(form));
    EXPECT_EQ(ui->comNachrichtTyp->ListIndex(), 0);

    // The department combo takes a typed key of four characters as its entry.
    ui->cmdErweiterteSuche->click();
    auto* fach = ui->cmbFachabteilungSuche;
    ASSERT_GT(fach->ListCount(), 2);
    // The first four characters of a department entry are its key. Entry 2 is used because entry 0
    // stands for all departments.
    const QString schlüssel = fach->List(2).left(4);
    fach->setListIndex(0);
    fach->setFocus();
    fach->lineEdit()->clear();
    // keyClicks sends one key event per character, so the combo sees each partial key and has to
    // settle on entry 2 by the fourth.
    QTest::keyClicks(fach->lineEdit(), schlüssel);
    EXPECT_EQ(fach->ListIndex(), 2) << fach->Text().toStdString();
    ui->cmdErweiterteSuche->click();

    // The focus goes back to the case-number field, but never away from the selection list.
    form->show();
    ui->txtVorgabeName->setFocus();
    form->FallNummerFokussieren();
    // The focus may sit on a control's inner edit field, so a child counts as well.
    // form->focusWidget() names the form's own focus child even when its window is not the active
    // one, which suits a headless run.
    auto fokusIn = [this](QWidget* w) { return form->focusWidget() == w || w->isAncestorOf(form->focusWidget()); };
    EXPECT_TRUE(fokusIn(ui->txtVorgabeFallNummer));
    ui->comKennung->setFocus();
    form->FallNummerFokussieren();
    EXPECT_TRUE(fokusIn(ui->comKennung));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

// Quotes in the search fields must stay part of the text they belong to and must not change the
// condition.
TEST_F(FallDialog, HostilerNameBleibtLiteral)
{
    öffnen();
    // If the quote ended the literal, the rest would be a condition that is true for every row and
    // the list would fill. No hits and no message show that the text was compared as a name and
    // that the statement stayed valid.
    ui->txtVorgabeName->setText(QStringLiteral("x' OR '1'='1"));
    ui->txtVorgabeAufnahmeDatum->setText(QString());
    ui->cmdSuchen->click();
    EXPECT_EQ(ui->comKennung->ListCount(), 0);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString() << ui->txtWHERE->Text().toStdString();

    // A hospital text edited in the combo is no IK: it never reaches the condition.
    ui->txtVorgabeName->setText(QString());
    ui->comKrankenhaus->setListIndex(1);
    ui->comKrankenhaus->setText(QStringLiteral("260100046' OR '1'='1"));
    ui->cmdSuchen->click();
    EXPECT_FALSE(ui->txtWHERE->Text().contains(QStringLiteral("OR '1'"))) << ui->txtWHERE->Text().toStdString();
    // Going over entry 0 makes the choice of entry 1 a real change and brings back the unedited
    // text.
    ui->comKrankenhaus->setListIndex(0);
    ui->comKrankenhaus->setListIndex(1);
    ui->cmdSuchen->click();
    // The IK is the first nine characters of the list entry.
    EXPECT_TRUE(ui->txtWHERE->Text().contains(QStringLiteral("IKKH = '") + ui->comKrankenhaus->List(1).left(9) + "'"));
}

// Takes one case through a first deletion, a second one and the restoring. Deleting a case first
// marks it with "L" in "FallKH" and keeps the row, which is what makes restoring possible.
TEST_F(FallDialog, LoeschenLaesstGesendeteNachrichtenUndWiederherstellenSetztS)
{
    öffnen();
    const QString fallNr = fallMitNachrichten("S");
    fallÖffnen(fallNr);
    const QString nummer = QString::number(form->FallNummer());
    // Counted before the deletion, this number serves twice: it must appear in the notice and must
    // still be the count afterwards.
    const QString vorher = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"FallNr\" = ") + nummer
        + QStringLiteral(" AND \"NachrichtStatus\" = 'S'"));
    ASSERT_GT(vorher.toInt(), 0);
    // The toolbar button only sets the mode; cmdNeu then carries it out.
    knopf(QStringLiteral("Löschen"));
    meldungen.clear();
    // Ja answers the question and OK the notice about the sent messages, which is therefore
    // message 1.
    antworten = {A::Ja, A::OK};
    ui->cmdNeu->click();
    EXPECT_EQ(
        wert(QStringLiteral("SELECT \"Status\" FROM \"FallKH\" WHERE \"Nummer\" = ") + nummer), QStringLiteral("L"));
    EXPECT_EQ(meldungen.value(1),
        vorher + QStringLiteral(" gesendete Nachricht(en) wurden nicht gelöscht und behalten ihren Status."));
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"FallNr\" = ") + nummer
                  + QStringLiteral(" AND \"NachrichtStatus\" = 'S'")),
        vorher);
    EXPECT_TRUE(meldungen.join('|').contains(QStringLiteral("gesendete Nachricht(en) wurden nicht gelöscht")));

    // The second deletion refuses to remove sent messages for good.
    antworten = {A::Ja, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(
        wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\" WHERE \"Nummer\" = ") + nummer), QStringLiteral("1"));

    // The case is opened again in display mode so that the form loads the deleted state; the
    // restore button shows for such a case.
    knopf(QStringLiteral("Anzeigen"));
    fallÖffnen(fallNr);
    EXPECT_TRUE(ui->cmdWiederherstellen->isVisibleTo(form));
    antworten = {A::Ja};
    ui->cmdWiederherstellen->click();
    // COALESCE turns NULL into an empty text, so either way of storing "no status" passes.
    EXPECT_EQ(wert(QStringLiteral("SELECT COALESCE(\"Status\", '') FROM \"FallKH\" WHERE \"Nummer\" = ") + nummer),
        QString());
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"FallNr\" = ") + nummer
                  + QStringLiteral(" AND \"NachrichtStatus\" <> 'S'")),
        QStringLiteral("0"));
}

// Trailing line breaks are cut from a note and a note of blanks counts as none. The case is opened
// again after each save, because the field would otherwise still show what was typed.
TEST_F(FallDialog, NotizOhneLeereLetzteZeile)
{
    öffnen();
    fallÖffnen(fallMitNachrichten("S"));
    const QString nummer = QString::number(form->FallNummer());
    ui->txtHinweisText->setText(QStringLiteral("Erste Zeile\r\nZweite Zeile\r\n"));
    ui->cmdHinweisSpeichern->click();
    fallÖffnen(ui->txtKHVersichertenKennz->Text());
    EXPECT_EQ(ui->txtHinweisText->Text(), QStringLiteral("Erste Zeile\r\nZweite Zeile"));
    EXPECT_TRUE(ui->imgNotizVorhanden->isVisibleTo(form));
    ui->txtHinweisText->setText(QStringLiteral("  "));
    ui->cmdHinweisSpeichern->click();
    fallÖffnen(ui->txtKHVersichertenKennz->Text());
    EXPECT_TRUE(ui->imgKeineNotiz->isVisibleTo(form));
}

// Entering a date in the display field must fill the field that holds it for storing, and the sex
// code must show as a word.
TEST_F(FallDialog, DatumseingabeUndGeschlechtImAenderungsmodus)
{
    öffnen();
    fallÖffnen(fallMitNachrichten("S"));
    knopf(QStringLiteral("Ändern"));
    // The date is computed from today, so it lies one day ahead whenever the test runs.
    const QString morgen = QDate::currentDate().addDays(1).toString(QStringLiteral("dd.MM.yyyy"));
    ui->txtAufnahmeDatumAnzeige->setText(morgen);
    EXPECT_EQ(ui->txtAufnahmeDatum->Text(), QDate::currentDate().addDays(1).toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(ui->txtAufnahmeDatumAnzeige->BackColor(), 0xC0FFFFu);
    ui->txtGeschlecht->setText(QStringLiteral("1"));
    EXPECT_EQ(ui->lblGeschlechtAnzeige->Caption(), QStringLiteral("männlich"));
    // The button takes the name over into the search and empties the admission date, which would
    // otherwise limit the hits.
    ui->cmdNachSuche_0->click();
    EXPECT_EQ(ui->txtVorgabeName->Text(), ui->txtName->Text());
    EXPECT_TRUE(ui->txtVorgabeAufnahmeDatum->Text().isEmpty());
}

// Spoils one field at a time in an otherwise valid case and expects ObjektPrüfen to report exactly
// that field.
TEST_F(FallDialog, PruefenMeldetFehlerDerFalldaten)
{
    öffnen();
    fallÖffnen(fallMitNachrichten("S"));
    // Entry 0 is no hospital, so the search for the hospital of the case starts at 1.
    for (int i = 1; i < ui->comKrankenhaus->ListCount(); ++i)
        if (ui->comKrankenhaus->List(i).startsWith(ui->txtKHVersichertenKennz->Text().isEmpty()
                    ? QString()
                    : wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKH\" WHERE \"Nummer\" = ")
                        + QString::number(form->FallNummer()))))
            ui->comKrankenhaus->setListIndex(i);
    knopf(QStringLiteral("Ändern"));
    // A row without a message is an input that must pass. The birth date 19600000 is accepted
    // although month and day are zero, while 19601332 with month 13 and day 32 is refused. The
    // admission and discharge dates do not get this allowance: 20260000 fails for both.
    const struct
    {
        const char* feld;
        const char* wert;
        const char* meldung;
    } fälle[] = {{"txtGeburtsdatum", "19600000", nullptr},
        {"txtAufnahmeDatum", "20260000", "Aufnahmetag ist kein gültiges Datum im Format JJJJMMTT!"},
        {"txtKennung", "123456789012345678901234567890123456", "Fall-Nummer max. 34stellig!"},
        // 34 characters are the most a case number holds; the 35th is refused.
        {"txtKennung", "ABCDEFGHIJ1234567890ABCDEFGHIJ1234", nullptr},
        {"txtKennung", "ABCDEFGHIJ1234567890ABCDEFGHIJ12345", "Fall-Nummer max. 34stellig!"},
        {"txtEntlaßDatum", "20260000", "Entlasstag ist kein gültiges Datum im Format JJJJMMTT!"},
        {"txtGeburtsdatum", "19601332", "Geburtstag ist kein gültiges Datum im Format JJJJMMTT!"},
        {"txtVorname", "", "Bitte geben Sie den Vornamen ein!"},
        {"txtName", "", "Bitte geben Sie den Namen ein!"}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.feld);
        // The field is found by its object name, so the names in the table must match those in the
        // form.
        const auto feld = form->findChild<platform::ui::TextBox*>(QString::fromUtf8(f.feld));
        const QString alt = feld->Text();
        feld->setText(QString::fromUtf8(f.wert));
        meldungen.clear();
        // A reply is prepared only where a message is expected.
        if (f.meldung)
            antworten = {A::OK};
        const bool ok = form->ObjektPrüfen();
        EXPECT_EQ(ok, f.meldung == nullptr);
        if (f.meldung) {
            EXPECT_EQ(meldungen, QStringList {QString::fromUtf8(f.meldung)});
        }
        // Putting the old text back leaves the next row with a single wrong field; a leftover
        // error would add or change a message.
        feld->setText(alt);
    }
}

} // namespace

namespace
{

// Follows a changed case number from the input field into both tables.
TEST_F(FallDialog, SpeichernSchreibtFallnummerGrossUndInJedenKassenfall)
{
    öffnen();
    const QString fallNr = fallMitNachrichten("S");
    fallÖffnen(fallNr);
    const QString nummer = QString::number(form->FallNummer());
    const QString ik = wert(QStringLiteral("SELECT \"IKKH\" FROM \"FallKH\" WHERE \"Nummer\" = ") + nummer);
    for (int i = 1; i < ui->comKrankenhaus->ListCount(); ++i)
        if (ui->comKrankenhaus->List(i).startsWith(ik))
            ui->comKrankenhaus->setListIndex(i);
    knopf(QStringLiteral("Ändern"));
    // For a case "AB12" the field holds " neuab12 ". The outer blanks are removed and the letters
    // raised, so "NEUAB12" is stored; the patient number " P1 " is trimmed to "P1".
    ui->txtKennung->setText(QStringLiteral(" neu") + fallNr.toLower() + QStringLiteral(" "));
    ui->txtPatID->setText(QStringLiteral(" P1 "));
    speichern();
    EXPECT_EQ(wert(QStringLiteral("SELECT \"FallNrKH\" FROM \"FallKH\" WHERE \"Nummer\" = ") + nummer),
        QStringLiteral("NEU") + fallNr.toUpper())
        << meldungen.join('|').toStdString();
    EXPECT_EQ(
        wert(QStringLiteral("SELECT \"PatID\" FROM \"FallKH\" WHERE \"Nummer\" = ") + nummer), QStringLiteral("P1"));
    // "FallNr" in "FallKK" refers to "Nummer" in "FallKH". The query counts insurer cases of this
    // case that carry a different number, so 0 means that the new number reached them.
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\" WHERE \"FallNr\" = ") + nummer
                  + QStringLiteral(" AND \"FallNrKH\" <> 'NEU") + fallNr.toUpper() + "'"),
        QStringLiteral("0"));
}

// Covers the settings in both directions and the operator label.
TEST_F(FallDialog, EinstellungenUndSuchoperatoren)
{
    öffnen();
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    // The message limit stands at index 1 and the case history follows from index 2. The empty
    // entry is dropped on reading, so the two remaining cases are saved at 2 and 3 and the upper
    // bound is 3.
    form->setAppIni(Variant(SafeArray::of({Variant(QStringLiteral("Fall Krankenhaus")),
        Variant(QStringLiteral("15")),
        Variant(QStringLiteral("A1; Muster, Max")),
        Variant(QString()),
        Variant(QStringLiteral("A2; Muster, Eva"))})));
    EXPECT_EQ(form->Nachrichtengrenze(), 15);
    EXPECT_EQ(ui->mnuTrefferGrenze->text(), QStringLiteral("Nachrichtengrenze (15)"));
    EXPECT_EQ(form->Fallhistorie(), (QStringList {"A1; Muster, Max", "A2; Muster, Eva"}));
    const SafeArray gespeichert = form->AppIni().asArray();
    EXPECT_EQ(gespeichert.upperBound(1), 3);
    EXPECT_EQ(platform::automation::toLong(gespeichert.at(1)), 15);

    // Clicking the case-number operator runs through its four captions; "Vorläufig" checks the box.
    QStringList gesehen;
    for (int i = 0; i < 4; ++i) {
        ui->lblAufnahmeNummerEnthält->Click();
        // The digit is the state of the check box, so the list also shows that the box is cleared
        // again when the operator moves on from "Vorläufig".
        gesehen << ui->lblAufnahmeNummerEnthält->Caption() + QString::number(ui->chkVorläufig->Value());
    }
    EXPECT_EQ(gesehen.join(QLatin1Char('|')).toStdString(), std::string("Enthält0|Gleich0|Vorläufig1|Beginnt mit0"));
}

// A click on the date label toggles its caption and fills in a date only where no usable one
// stands.
TEST_F(FallDialog, DatumslabelSetztEinLeeresOderFalschesDatumAufVorEinerWoche)
{
    öffnen();
    const QDate vorWoche = QDate::currentDate().addDays(-7);
    const QString erwartet = vorWoche.toString(QStringLiteral("dd.MM.yyyy"));
    // The condition compares with midnight at the start of that day, so admissions of the whole
    // day count.
    const QString bedingung = QStringLiteral("Aufnahmedatum >= ") + D::SQLDatum(QDateTime(vorWoche, QTime(0, 0)));
    // A date the user typed stays, and so does the condition; the caption toggles.
    ui->txtVorgabeAufnahmeDatum->setText(QStringLiteral("03.04.2025"));
    const QString vorher = form->Suchbedingung();
    const QString überschrift = ui->lblVorgabeAufnahmedatum->Caption();
    ui->lblVorgabeAufnahmedatum->Click();
    EXPECT_EQ(ui->txtVorgabeAufnahmeDatum->Text(), QStringLiteral("03.04.2025"));
    EXPECT_EQ(form->Suchbedingung(), vorher);
    EXPECT_NE(ui->lblVorgabeAufnahmedatum->Caption(), überschrift);
    for (const char* text : {"", "kein Datum"}) {
        SCOPED_TRACE(text);
        // The reset empties the condition first; what stands there after the click must come from
        // the label.
        ui->cmdSelektionLöschen_0->click();
        EXPECT_TRUE(form->Suchbedingung().isEmpty());
        ui->txtVorgabeAufnahmeDatum->setText(QString::fromUtf8(text));
        ui->lblVorgabeAufnahmedatum->Click();
        EXPECT_EQ(ui->txtVorgabeAufnahmeDatum->Text(), erwartet);
        EXPECT_EQ(form->Suchbedingung(), bedingung);
    }
}

} // namespace

namespace
{

// Runs the start of the dialog for a user with few rights and for one with maintenance rights, and
// compares toolbar, menus and hospital list.
TEST_F(FallDialog, RechteBestimmenWerkzeugleisteMenueUndKrankenhaeuser)
{
    const struct
    {
        const char* benutzer;
        const char* knöpfe; // the visible toolbar keys
        bool wartung;
        // 2 means one hospital besides the entry for no choice. 0 is not a count: it marks the
        // user who sees several hospitals, for whom more than two entries are expected.
        int krankenhäuser; // entries of the hospital list with "<keine Auswahl>"
    } fälle[] = {{"AUSKUNFT", "Anzeigen|Export|Rückgängig", false, 2},
        {"WARTUNG", "Anlegen|Anzeigen|Ändern|Löschen|Drucken|Export|Radieren|Rückgängig|Prüfen|Hilfe", true, 0}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.benutzer);
        // Set again in each round, because the end of the loop resets the shared state of the
        // dialog.
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
        starten(QString::fromUtf8(f.benutzer));
        QStringList sichtbar;
        // The buttons count from 1. Invisible ones and those without a key are left out, and the
        // order of the toolbar is part of the comparison.
        for (int i = 1; i <= ui->ToolObjekt->ButtonCount(); ++i)
            if (auto* k = ui->ToolObjekt->Buttons(i); k->Visible() && !k->Key().isEmpty())
                sichtbar << k->Key();
        EXPECT_EQ(sichtbar.join(QLatin1Char('|')).toStdString(), std::string(f.knöpfe));
        EXPECT_EQ(ui->mnuWartung->menuAction()->isVisible(), f.wartung);
        // QByteArray compares the characters; two plain char pointers would compare addresses.
        EXPECT_EQ(ui->mnuObjektÄndern->isVisible(), QByteArray(f.benutzer) != "AUSKUNFT");
        if (f.krankenhäuser == 2) {
            // The only hospital is chosen and the full search lists its cases.
            EXPECT_EQ(ui->comKrankenhaus->ListCount(), 2);
            EXPECT_EQ(ui->comKrankenhaus->ListIndex(), 1);
            EXPECT_TRUE(ui->txtWHERE->Text().contains(QStringLiteral("IKKH = '")))
                << ui->txtWHERE->Text().toStdString();
            EXPECT_TRUE(ui->txtWHERE->Text().contains(QStringLiteral("Vorsystem IN (1)")))
                << ui->txtWHERE->Text().toStdString() << meldungen.join(QLatin1Char('|')).toStdString();
            // The date is emptied so that cases of any age count as hits.
            ui->txtVorgabeAufnahmeDatum->setText(QString());
            ui->cmdSuchen->click();
            EXPECT_GT(ui->comKennung->ListCount(), 0) << ui->txtWHERE->Text().toStdString();
        } else {
            EXPECT_GT(ui->comKrankenhaus->ListCount(), 2);
            // With several hospitals none is chosen in advance.
            EXPECT_EQ(ui->comKrankenhaus->ListIndex(), 0);
        }
        // The dialog is closed before its session is signed off and the static state is reset, so
        // it does not lose them while still open. The next user then starts without traces of the
        // last one.
        this->schließen();
        dialogtest::LocalSession::abmelden();
        V::SteuerungZurücksetzen();
        D::ZustandZurücksetzen();
        // The program name is set anew after the reset. It contains the process number, so test
        // programs running side by side have different names.
        D::ProgrammName = QStringLiteral("Dialog-") + QString::number(QCoreApplication::applicationPid());
    }
}

} // namespace
