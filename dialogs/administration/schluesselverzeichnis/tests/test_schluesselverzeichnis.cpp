// SPDX-License-Identifier: GPL-3.0-or-later
// The key directory through its own controls against the stand-in in this process.
#include "ui_frm_dialog.h"

#include "dialogs/administration/schluesselverzeichnis/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/serialization.h"

namespace V = framework::dialog::kalVORITesVorgabe;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Each test starts from two linked directories written straight into the database, operates the
// real form and then reads the stored keys back from the database. SetUp inserts OBEN, whose
// branch B leads into SUB; the tests open OBEN, enter the branch where they need it, edit, and
// save. The form reports through the fixture's meldungen and takes its replies from antworten, so
// the replies have to be queued before the click that raises the question. Checks on the stored
// column, rather than on the grid, show which directory a save really reached.
Variant schlüssel(const char* wert, bool verzweigung, const char* daten1, const char* text)
{
    // Slot 0 is an empty filler, so the field numbers start at 1: key value 1, branch flag 2, data
    // 3 to 5, text 6. A branch row carries in field 3 the Kennung of the directory it leads into,
    // as B does with 'SUB'.
    return SafeArray::of({Variant(),
        Variant(QString::fromUtf8(wert)),
        Variant(verzweigung),
        Variant(QString::fromUtf8(daten1)),
        Variant(QString()),
        Variant(QString()),
        Variant(QString::fromUtf8(text))});
}

class Schlüsselverzeichnis : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // A directory with a plain key A and a branch B into 'SUB', which holds C.
        verzeichnis("OBEN",
            1,
            SafeArray::of({Variant(), schlüssel("A", false, "", "Alpha"), schlüssel("B", true, "SUB", "Beta")}));
        // Position 2 continues a key whose first character comes from OBEN. It also keeps SUB out
        // of the unfiltered list, so the tests reach it through the branch.
        verzeichnis("SUB", 2, SafeArray::of({Variant(), schlüssel("C", false, "x", "Gamma")}));
    }
    // Writes the row by SQL, past the form and the server object. The key length is fixed at 1,
    // and the array goes through schreiben as an Array column, the counterpart of the lesen in
    // gespeicherteWerte.
    static void verzeichnis(const char* kennung, int position, const SafeArray& werte)
    {
        auto& db = platform::server::Server::instanz().db();
        db.ausführen(QStringLiteral("INSERT INTO \"SchluesselVerzeichnis\" (\"Nummer\", \"Kennung\", "
                                    "\"SchlüsselPosition\", \"SchlüsselLänge\", \"Bezeichnung\", \"Werte\") VALUES "
                                    "(?, ?, ?, 1, ?, ?)"),
            {qlonglong(db.neueNummer(QStringLiteral("SchluesselVerzeichnis"))),
                QString::fromUtf8(kennung),
                position,
                QString::fromUtf8(kennung) + QStringLiteral(" Verzeichnis"),
                db.schreiben(Variant(werte), platform::server::Spaltentyp::Array)});
    }
    // Index of the first entry beginning with the given text, or -1 if there is none; the text
    // after the Kennung does not matter.
    int eintrag(const QString& anfang)
    {
        for (int i = 0; i < ui->comKennung->ListCount(); ++i)
            if (ui->comKennung->List(i).startsWith(anfang))
                return i;
        return -1;
    }
    // Joins the key values in stored order, so a check covers the order as well as the content:
    // OBEN as seeded gives "A,B". Row 0 is the filler and is skipped.
    QString gespeicherteWerte(const char* kennung)
    {
        QSqlQuery q = abfrage(QStringLiteral("SELECT \"Werte\" FROM \"SchluesselVerzeichnis\" WHERE \"Kennung\" = '")
            + QString::fromUtf8(kennung) + QLatin1Char('\''));
        const Variant w
            = platform::server::Server::instanz().db().lesen(q.value(0), platform::server::Spaltentyp::Array);
        QStringList teile;
        for (qint32 r = 1; r <= w.asArray().upperBound(); ++r)
            teile << w.asArray().at(r).asArray().at(1).asString();
        return teile.join(QLatin1Char(','));
    }
};

} // namespace

TEST_F(Schlüsselverzeichnis, VerzweigungBetretenUndZusammengesetzterSchlüssel)
{
    starten();
    // The unfiltered list holds the directories whose key starts at position 1.
    EXPECT_GE(eintrag(QStringLiteral("OBEN")), 0);
    EXPECT_LT(eintrag(QStringLiteral("SUB")), 0);
    ui->comKennung->setListIndex(eintrag(QStringLiteral("OBEN")));
    // The two rows of OBEN are split by their branch flag: A goes to the keys, B to the branches.
    ASSERT_EQ(ui->lstSchlüssel->ListCount(), 1);
    EXPECT_EQ(ui->lstSchlüssel->List(0), QStringLiteral("A - Alpha"));
    ASSERT_EQ(ui->lstVerzweigung->ListCount(), 1);
    ui->lstVerzweigung->setListIndex(0);
    // One entry for each level entered, here OBEN and SUB.
    EXPECT_EQ(ui->lstAuswahl->ListCount(), 2);
    EXPECT_EQ(ui->lstSchlüssel->List(0), QStringLiteral("C - Gamma"));
    ui->lstSchlüssel->setListIndex(0);
    // The leading part is read from the list because it is not fixed by the test. If it is 7, the
    // composed key must read "7B - C": that part, the branch taken, then the key chosen.
    const QString nummer = ui->lstAuswahl->List(0).section(QStringLiteral(" - "), 0, 0);
    EXPECT_EQ(ui->txtSchlüssel->Text(), nummer + QStringLiteral("B - C"));
    EXPECT_EQ(ui->txtDaten_1->Text(), QStringLiteral("x"));
    ui->tabSchlüsselverzeichnis->setCurrentIndex(1);
    bild(QStringLiteral("schluesselverzeichnis"));
    ui->cmdZurück->click();
    EXPECT_EQ(ui->lstAuswahl->ListCount(), 1);
    EXPECT_EQ(ui->lstSchlüssel->List(0), QStringLiteral("A - Alpha"));
}

// The save has to go to the level shown and not to the directory opened in the combo box, so both
// stored rows are checked: SUB gains D, OBEN stays as it was.
TEST_F(Schlüsselverzeichnis, ÄndernImUnterverzeichnisSpeichertDessenSchlüssel)
{
    starten();
    ui->comKennung->setListIndex(eintrag(QStringLiteral("OBEN")));
    ui->lstVerzweigung->setListIndex(0);
    knopf(QStringLiteral("Ändern"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    // The grid holds the keys of the level shown.
    EXPECT_EQ(ui->grdÄnderung->TextMatrix(1, 1), QStringLiteral("C"));
    ui->txtÄnderung_1->setText(QStringLiteral("D"));
    ui->txtÄnderung_6->setText(QStringLiteral("Delta"));
    ui->cmdÜbernehmen->click();
    EXPECT_EQ(ui->grdÄnderung->TextMatrix(2, 1), QStringLiteral("D"));
    ui->tabSchlüsselverzeichnis->setCurrentIndex(1);
    bild(QStringLiteral("schluesselverzeichnis_aendern"));
    speichern();
    EXPECT_EQ(gespeicherteWerte("SUB"), QStringLiteral("C,D")) << meldungen.join(QLatin1Char(10)).toStdString();
    EXPECT_EQ(gespeicherteWerte("OBEN"), QStringLiteral("A,B"));
}

TEST_F(Schlüsselverzeichnis, UnterverzeichnisInzwischenGeändertWirdNichtÜberschrieben)
{
    starten();
    ui->comKennung->setListIndex(eintrag(QStringLiteral("OBEN")));
    ui->lstVerzweigung->setListIndex(0);
    knopf(QStringLiteral("Ändern"));
    // Another user saves the sub-directory while this one edits its keys.
    const auto objekt
        = framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Schluesselverzeichnis"));
    // The order is that of an edit on the server object: open the record, Edit, set the value,
    // Update, close. It runs after the form has read SUB, which leaves the form holding an
    // outdated state.
    platform::automation::callMethod(objekt, QStringLiteral("OpenRecordSet"), {Variant("Kennung = 'SUB'")});
    platform::automation::callMethod(objekt, QStringLiteral("Edit"));
    platform::automation::letProperty(objekt,
        QStringLiteral("Werte"),
        Variant(SafeArray::of({Variant(), schlüssel("C", false, "x", "Gamma"), schlüssel("E", false, "", "Epsilon")})));
    platform::automation::callMethod(objekt, QStringLiteral("Update"));
    platform::automation::callMethod(objekt, QStringLiteral("CloseRecordSet"));
    ui->txtÄnderung_1->setText(QStringLiteral("D"));
    ui->txtÄnderung_6->setText(QStringLiteral("Delta"));
    ui->cmdÜbernehmen->click();
    // Emptied here so that the indexes below count from the save: 0 is its question, 1 the
    // refusal.
    meldungen.clear();
    // The save's question answered Yes, the refusal acknowledged.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join(QLatin1Char(10)).toStdString();
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu."));
    EXPECT_EQ(gespeicherteWerte("SUB"), QStringLiteral("C,E"));
    // The form keeps the typed keys and its mode.
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
    EXPECT_EQ(ui->grdÄnderung->TextMatrix(2, 1), QStringLiteral("D"));
    // Loaded anew, the save lands, and a second save of the same level is not refused by the first.
    antworten = {framework::dialog::Antwort::Ja};
    knopf(QStringLiteral("Anzeigen"));
    ui->comKennung->setListIndex(eintrag(QStringLiteral("OBEN")));
    ui->lstVerzweigung->setListIndex(0);
    // Starting from "C,E", the first pass stores "C,E,D" and the second "C,E,D,F". The second
    // succeeds only if the form works with the state its own first save left behind.
    for (const char* wert : {"D", "F"}) {
        knopf(QStringLiteral("Ändern"));
        ui->txtÄnderung_1->setText(QString::fromUtf8(wert));
        ui->cmdÜbernehmen->click();
        meldungen.clear();
        speichern();
        // Enters the branch again, since the next pass must add its key to SUB too.
        ui->lstVerzweigung->setListIndex(0);
    }
    EXPECT_EQ(gespeicherteWerte("SUB"), QStringLiteral("C,E,D,F")) << meldungen.join(QLatin1Char(10)).toStdString();
}

TEST_F(Schlüsselverzeichnis, ZeilenÜbernehmenUndLöschen)
{
    starten();
    ui->comKennung->setListIndex(eintrag(QStringLiteral("OBEN")));
    knopf(QStringLiteral("Ändern"));
    // "Übernehmen" without a double-clicked row appends; a row without key value is dropped.
    ui->txtÄnderung_6->setText(QStringLiteral("ohne Wert"));
    ui->cmdÜbernehmen->click();
    // Row 1 is key A. Its deletion and the dropped row without a value leave only B to be stored.
    ui->grdÄnderung->setRow(1);
    antworten = {framework::dialog::Antwort::Ja};
    ui->cmdÄnderungLöschen->click();
    speichern();
    EXPECT_EQ(gespeicherteWerte("OBEN"), QStringLiteral("B"));
}

// The form lets this user type a change; the refusal comes from the server at the save, as the
// second message after the question.
TEST_F(Schlüsselverzeichnis, OhneRechtSpeichertDerServerNichts)
{
    starten(QStringLiteral("Service"));
    ui->comKennung->setListIndex(eintrag(QStringLiteral("OBEN")));
    knopf(QStringLiteral("Ändern"));
    ui->txtBezeichnung->setText(QStringLiteral("Geändert"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join(QLatin1Char(10)).toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("Fehler -90000: Keine Berechtigung, SchluesselVerzeichnis zu ändern."));
    QSqlQuery q
        = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"SchluesselVerzeichnis\" WHERE \"Bezeichnung\" = 'Geändert'"));
    // Looks for the new name in the whole table, so a write to some other directory would be
    // noticed as well.
    EXPECT_EQ(q.value(0).toInt(), 0);
}
