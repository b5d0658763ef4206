// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue form through its own controls against the stand-in in this process.
#include "ui_frm_dialog.h"

#include "dialogs/administration/katalog/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/vorgabe_uebersetzer.h"
#include "platform/automation/coerce.h"

namespace V = framework::dialog::kalVORITesVorgabe;

using Katalog = programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>;

namespace
{

// Column 4 of the grid holds the mode of an entry, the text that decides whether and how the next
// save sends the row.
QString modus(const Ui::frmDialog* ui, int zeile)
{
    return ui->grdTabelle->TextMatrix(zeile, 4);
}

// Picks a catalogue by its full list text, in the form ListenEintrag builds. If the text is
// missing, the test is marked as failed but goes on, so callers check the grid with ASSERT before
// they use its rows.
void wählen(const Ui::frmDialog* ui, const QString& eintrag)
{
    for (int i = 0; i < ui->comKennung->ListCount(); ++i)
        if (ui->comKennung->List(i) == eintrag) {
            // Setting the index has to load the catalogue at once, since the tests read the grid
            // directly afterwards.
            ui->comKennung->setListIndex(i);
            return;
        }
    ADD_FAILURE() << eintrag.toStdString();
}

} // namespace

// Calls the static translation directly, so neither a form nor a server is started.
TEST(KatalogVorgabe, FormatBuchstabeAusSuchwert)
{
    const struct
    {
        const char* kriterium;
        const char* wert;
        // The cases cover the traps of the translation. The criterion's name matches in any case,
        // umlaut included. "alphanummerisch" contains "nummerisch", so the longer word must not
        // end up as N. The text for no format gives an empty string, and a criterion that is not a
        // format keeps its value.
        const char* ergebnis;
    } fälle[] = {{"SchlüsselFormat", "nummerischer Schlüssel", "N"},
        {"UMSCHLÜSSELFORMAT", "alphanummerischer Umschlüssel mit Großbuchstaben", "U"},
        {"SchlüsselFormat", "alphanummerischer Schlüssel mit Kleinbuchstaben", "L"},
        {"SchlüsselFormat", "alphanummerischer Schlüssel", "A"},
        {"SchlüsselFormat", "<nicht festgelegt>", ""},
        {"Bezeichnung", "nummerisch", "nummerisch"}};
    for (const auto& f : fälle)
        EXPECT_EQ(frmDialog::ObjektVorgabeWert(QString::fromUtf8(f.kriterium), QString::fromUtf8(f.wert)),
            QString::fromUtf8(f.ergebnis))
            << f.wert;
}

// Passes the four parallel arrays through the reader that the search uses, so an array that is out
// of step shows up as a wrong field, type or display name.
TEST(KatalogVorgabe, KriterienMitIhrenAnzeigenamenUndFormatlisten)
{
    const auto liste = framework::dialog::KriterienListe::ausObjektKriterien(frmDialog::ObjektKriterien());
    const struct
    {
        const char* feld;
        const char* typ;
        const char* anzeige;
    } erwartet[] = {{"Kennung", "String", "Kennung"},
        {"Bezeichnung", "String", "Bezeichnung"},
        {"SperrKennzeichen", "Boolean", "Sperrkennzeichen"},
        {"SchlüsselFormat", "ListeString", "Format.Schlüssel"},
        {"SchlüsselLänge", "Byte", "Länge.Schlüssel"},
        {"UmSchlüsselFormat", "ListeString", "Format.Umschlüssel"},
        {"UmSchlüsselLänge", "Byte", "Länge.Umschlüssel"}};
    // A fatal check, because the loop below indexes the list by the size of the expected table.
    ASSERT_EQ(liste.eintraege().size(), std::size(erwartet));
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        const auto& k = liste.eintraege()[i];
        EXPECT_EQ(k.feldName, QString::fromUtf8(erwartet[i].feld));
        EXPECT_EQ(k.typName, QString::fromUtf8(erwartet[i].typ));
        EXPECT_EQ(k.anzeigeName, QString::fromUtf8(erwartet[i].anzeige));
    }
    // Both format lists offer the five texts, each of which the search turns into its letter.
    for (const char* feld : {"SchlüsselFormat", "UmSchlüsselFormat"}) {
        const auto* k = liste.nachFeldName(QString::fromUtf8(feld));
        ASSERT_NE(k, nullptr);
        // The unused element 0 of the format list must not turn up as a sixth value.
        ASSERT_EQ(k->werteListe.size(), 5u);
        QStringList buchstaben;
        for (const auto& [wert, text] : k->werteListe)
            buchstaben << frmDialog::ObjektVorgabeWert(QString::fromUtf8(feld), wert);
        // The order matters as well: it is the order in which the texts are offered.
        EXPECT_EQ(buchstaben, (QStringList {QString(), "N", "U", "L", "A"})) << feld;
    }
    // Index 1 is the second field, as this array has no unused first element.
    EXPECT_EQ(platform::automation::toText(frmDialog::ObjektKennung().asArray().at(1)), QStringLiteral("Kennung"));
}

// Takes one catalogue through refused saves, creation with entries, and a change that updates one
// entry and deletes another. Later steps rely on the records and grid rows left by earlier ones.
TEST_F(Katalog, AnlegenÄndernUndEinträgeSchreiben)
{
    starten();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    knopf(QStringLiteral("Anlegen"));
    // The edit mode is a variable of the namespace rather than of the form, so it is read there
    // after each button.
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    knopf(QStringLiteral("Radieren"));
    // The heading counts as a row, so an empty grid has two: the heading and one blank row.
    ASSERT_EQ(ui->grdTabelle->Rows(), 2);

    // The checks of the definition, each before anything is written: the save's question
    // answered Yes, the refusal acknowledged.
    const int kataloge = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"KatalogDefinition\"")).value(0).toInt();
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    // Fatal because the second message is read by index next.
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("Die Katalogkennung muß gefüllt sein!"));
    ui->txtKennung->setText(QStringLiteral(" fach "));
    // One above the upper limit of 50.
    ui->txtSchlüsselLänge->setText(QStringLiteral("51"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("Die Schlüssellänge muß im Bereich 1 <= Schlüssellänge <= 50 sein!"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"KatalogDefinition\"")).value(0).toInt(), kataloge);
    ui->txtBezeichnung->setText(QStringLiteral("Fachabteilungen"));
    // The entry text is built from the fields as typed, still before saving: " fach " is trimmed
    // and upper-cased.
    EXPECT_EQ(form->ObjektEintrag(), QStringLiteral("FACH; Fachabteilungen"));
    ui->txtSchlüsselLänge->setText(QStringLiteral("4"));
    ui->comSchlüsselFormat->setListIndex(0);
    ui->txtUmSchlüsselLänge->setText(QStringLiteral("10"));
    ui->comUmSchlüsselFormat->setListIndex(3);

    // Entries: the checks, the first lands in row 1, the next ones are appended.
    ui->txtSchlüssel->setText(QStringLiteral("12345"));
    ui->txtUmschlüssel->setText(QStringLiteral("I"));
    ui->txtEintragBezeichnung->setText(QStringLiteral("Innere"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdÜbernehmen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Der Schlüssel darf nicht länger als 4 sein!")});
    ui->txtSchlüssel->setText(QStringLiteral("0100"));
    ui->cmdÜbernehmen->click();
    for (const char* k : {"1500", "2200"}) {
        ui->txtSchlüssel->setText(QString::fromUtf8(k));
        ui->txtUmschlüssel->setText(QStringLiteral("X"));
        ui->txtEintragBezeichnung->setText(QStringLiteral("Abteilung ") + QString::fromUtf8(k));
        ui->cmdÜbernehmen->click();
    }
    // Three entries and the heading. The first one used the blank row, so only two rows were
    // added.
    ASSERT_EQ(ui->grdTabelle->Rows(), 4);
    EXPECT_EQ(ui->grdTabelle->TextMatrix(1, 1), QStringLiteral("0100"));
    EXPECT_EQ(modus(ui, 3), QStringLiteral("neu"));
    // A new row marked deleted is not sent.
    ui->grdTabelle->setRow(3);
    ui->cmdEintragLöschen->click();
    // The row stays in the grid and "gelöscht" replaces "neu". As it has no record on the server,
    // it gives no row in the write, and two entries are stored.
    EXPECT_EQ(modus(ui, 3), QStringLiteral("gelöscht"));
    meldungen.clear();
    speichern();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    // The inner join with grouping returns no row at all if the definition or its entries are
    // missing.
    QSqlQuery q = abfrage(QStringLiteral(
        "SELECT d.\"Kennung\", COUNT(e.\"Nummer\") FROM \"KatalogDefinition\" d JOIN \"KatalogEintrag\" e "
        "ON e.\"KatalogNummer\" = d.\"Nummer\" WHERE d.\"Kennung\" = 'FACH' GROUP BY d.\"Kennung\""));
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("FACH"));
    EXPECT_EQ(q.value(1).toInt(), 2);

    // Change mode: the entries come back ordered by key with their record numbers.
    wählen(ui, QStringLiteral("FACH; Fachabteilungen"));
    // The heading and the two stored entries; the row marked deleted is gone after the reload.
    ASSERT_EQ(ui->grdTabelle->Rows(), 3);
    EXPECT_EQ(ui->grdTabelle->TextMatrix(2, 1), QStringLiteral("1500"));
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    // The buttons for changing and deleting act on the current grid row, so the row is set before
    // each click.
    ui->grdTabelle->setRow(2);
    ui->cmdÄndern->click();
    EXPECT_EQ(ui->txtEintragBezeichnung->Text(), QStringLiteral("Abteilung 1500"));
    EXPECT_EQ(ui->cmdÜbernehmen->Caption(), QStringLiteral("&Übernehmen"));
    ui->txtEintragBezeichnung->setText(QStringLiteral("Chirurgie"));
    ui->cmdÜbernehmen->click();
    // An entry that came from the server becomes "geändert", not "neu", so the save updates its
    // record.
    EXPECT_EQ(modus(ui, 2), QStringLiteral("geändert"));
    ui->grdTabelle->setRow(1);
    ui->cmdEintragLöschen->click();
    speichern();
    q = abfrage(
        QStringLiteral("SELECT COUNT(*), MAX(e.\"Bezeichnung\") FROM \"KatalogEintrag\" e JOIN \"KatalogDefinition\" d "
                       "ON e.\"KatalogNummer\" = d.\"Nummer\" WHERE d.\"Kennung\" = 'FACH'"));
    // A single save has carried both the update of row 2 and the deletion of row 1, which leaves
    // the renamed entry.
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Chirurgie"));
    bild(QStringLiteral("katalog"));
    ui->tabKatalog->setCurrentIndex(1);
    bild(QStringLiteral("katalog-eintraege"));
}

// Creates a catalogue while another one is shown. The grid then holds entries read from the other
// catalogue, and their records must stay with it.
TEST_F(Katalog, NeuerKatalogAusEinemGezeigtenLässtDessenEinträge)
{
    starten();
    wählen(ui, QStringLiteral("FACHABTEILUNG; Fachabteilungen"));
    // The catalogue comes with the demo data and has three entries.
    ASSERT_EQ(ui->grdTabelle->Rows(), 4);
    knopf(QStringLiteral("Anlegen"));
    ui->txtKennung->setText(QStringLiteral("FACH2"));
    ui->grdTabelle->setRow(1);
    // Only this entry is changed; the other two keep their empty mode.
    ui->cmdÄndern->click();
    ui->txtEintragBezeichnung->setText(QStringLiteral("Innere Medizin II"));
    ui->cmdÜbernehmen->click();
    speichern();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    QSqlQuery q = abfrage(QStringLiteral(
        "SELECT COUNT(*), MIN(e.\"Bezeichnung\") FROM \"KatalogEintrag\" e JOIN \"KatalogDefinition\" d ON "
        "e.\"KatalogNummer\" = d.\"Nummer\" WHERE d.\"Kennung\" = 'FACHABTEILUNG'"));
    // If the changed row had been written under its old record number, it would have altered or
    // moved a record of this catalogue. All three are still here.
    EXPECT_EQ(q.value(0).toInt(), 3);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Allgemeine Chirurgie"));
    q = abfrage(QStringLiteral(
        "SELECT COUNT(*), MIN(e.\"Bezeichnung\") FROM \"KatalogEintrag\" e JOIN \"KatalogDefinition\" d ON "
        "e.\"KatalogNummer\" = d.\"Nummer\" WHERE d.\"Kennung\" = 'FACH2'"));
    // Only the changed entry reaches the new catalogue, because rows without a mode are not sent.
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Innere Medizin II"));
}

// Joins three topics on one catalogue: the pasted lists supply the rows for the search, and the
// saved catalogue is then used to test the protection of system catalogues.
TEST_F(Katalog, ListeneingabeSucheUndSystemkatalog)
{
    starten();
    knopf(QStringLiteral("Anlegen"));
    ui->txtKennung->setText(QStringLiteral("KTS_STATUS"));
    ui->txtBezeichnung->setText(QStringLiteral("Status"));
    ui->comSchlüsselFormat->setListIndex(1);
    ui->comUmSchlüsselFormat->setListIndex(1);
    ui->txtSchlüsselLänge->setText(QStringLiteral("4"));
    ui->txtUmSchlüsselLänge->setText(QStringLiteral("4"));
    // The order of the keys matters. "123456" is cut while the length is still 4, and "ABCDEF"
    // raises it to 6 afterwards.
    ui->txtListeSchlüssel->setText(QStringLiteral("AB\r\n123456\r\nABCDEF"));
    ui->txtListeUmschlüssel->setText(QStringLiteral("A\r\nB"));
    ui->txtListeBezeichnung->setText(QStringLiteral("erster  Eintrag\r\nx'; DROP TABLE \"KatalogEintrag\"; --"));
    ui->cmdListeÜbernehmen->click();
    ui->tabKatalog->setCurrentIndex(2);
    bild(QStringLiteral("katalog-liste"));
    ASSERT_EQ(ui->grdTabelle->Rows(), 4);
    EXPECT_EQ(ui->grdTabelle->TextMatrix(2, 1), QStringLiteral("1234"));
    // The raised length is written back into the definition's field, so the next check of a key
    // uses it.
    EXPECT_EQ(ui->txtSchlüsselLänge->Text(), QStringLiteral("6"));
    // The two spaces inside the text survive; trimming touches only the ends.
    EXPECT_EQ(ui->grdTabelle->TextMatrix(1, 3), QStringLiteral("erster  Eintrag"));
    // Transferred rows are marked as changed, not as new, although none of them has a record yet.
    for (int z = 1; z <= 3; ++z)
        EXPECT_EQ(modus(ui, z), QStringLiteral("geändert"));

    // Search forwards wraps round once; without a hit the row stays.
    ui->tabKatalog->setCurrentIndex(1);
    // Row 3 holds "ABCDEF", which contains the search text itself. The expected hit in row 1 shows
    // that the search starts after the current row and ignores case.
    ui->grdTabelle->setRow(3);
    ui->txtSuche->setText(QStringLiteral("ab"));
    ui->cmdSucheVor->click();
    EXPECT_EQ(ui->grdTabelle->Row(), 1);
    // A hit is also loaded into the entry fields.
    EXPECT_EQ(ui->txtSchlüssel->Text(), QStringLiteral("AB"));
    ui->txtSuche->setText(QStringLiteral("zz"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSucheZurück->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Kein Treffer!")});
    EXPECT_EQ(ui->grdTabelle->Row(), 1);

    speichern();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('\n').toStdString();
    // The doubled quotation mark is SQL's way of writing one inside a literal, so this matches the
    // pasted text with its single mark.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"KatalogEintrag\" WHERE \"Bezeichnung\" LIKE 'x''; DROP%'"))
                  .value(0)
                  .toInt(),
        1);

    // A system catalogue keeps its identification in change mode and cannot be deleted.
    wählen(ui, QStringLiteral("KTS_STATUS; Status"));
    knopf(QStringLiteral("Ändern"));
    EXPECT_FALSE(ui->txtKennung->isEnabled());
    // Returns to display mode directly, without saving or answering a question, so that deletion
    // can be chosen next.
    V::ModusAnzeigenSetzen(platform::automation::Variant(true));
    knopf(QStringLiteral("Löschen"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    // The same button that saves a new catalogue carries out the deletion in this mode.
    ui->cmdNeu->click();
    // Comparing the whole list also proves that the refusal is the only message and no question
    // precedes it.
    EXPECT_EQ(
        meldungen, QStringList {QStringLiteral("Das Löschen von systemrelevanten Katalogen ist nicht zulässig!")});
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"KatalogDefinition\" WHERE \"Kennung\" = 'KTS_STATUS'"))
                  .value(0)
                  .toInt(),
        1);
}

// A user without the right to edit gets the form with its creating commands hidden, in the menu as
// well as in the toolbar, while display, export and undo remain.
TEST_F(Katalog, OhneRechtNurAnzeigen)
{
    starten(QStringLiteral("SACHBEARBEITER"));
    EXPECT_FALSE(ui->mnuObjektAnlegen->isVisible());
    EXPECT_FALSE(ui->ToolObjekt->Buttons(QStringLiteral("Anlegen"))->Visible());
    EXPECT_TRUE(ui->ToolObjekt->Buttons(QStringLiteral("Anzeigen"))->Visible());
    EXPECT_TRUE(ui->ToolObjekt->Buttons(QStringLiteral("Export"))->Visible());
    EXPECT_TRUE(ui->ToolObjekt->Buttons(QStringLiteral("Rückgängig"))->Visible());
}
