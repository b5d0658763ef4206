// SPDX-License-Identifier: GPL-3.0-or-later
// The conflict management through its own controls against the stand-in in this process.
#include "ui_frm_dialog.h"

#include "dialogs/administration/konfliktmanagement/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"

namespace V = framework::dialog::kalVORITesVorgabe;

using Konfliktmanagement = programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>;

// Drives the dialog through its own controls and then reads the table "Fehler" with SQL, so both
// the messages and the stored rows are checked. The first test runs a table of identifications
// through create and save, where later cases depend on the row an earlier one stored. The second
// loads a record whose type and service the lists do not know and saves it unchanged. The third
// hands the settings of a closed form to a newly started one. Rows a test needs at start are
// inserted before starten().
TEST_F(Konfliktmanagement, NummerNormalisiertUndVorDemAnlegenGeprüft)
{
    starten();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ui->cmbTyp->ListCount(), 4);
    const struct
    {
        const char* kennung;
        const char* meldung;
    } fälle[] = {{"", "Die Fehlernummer muß gefüllt sein!"},
        {"12a", "Die Fehlernummer muß nummerisch sein!"},
        {"0042", nullptr},
        {"42", "Die neu gewählte Fehlernummer ist schon vergeben. \r\nBitte wählen Sie eine andere Fehlernummer."},
        {"042", "Die neu gewählte Fehlernummer ist schon vergeben. \r\nBitte wählen Sie eine andere Fehlernummer."}};
    // The order of the cases matters: "0042" is stored as 42, and only then are "42" and "042"
    // refused as taken.
    for (const auto& f : fälle) {
        meldungen.clear();
        knopf(QStringLiteral("Anlegen"));
        ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
        ui->txtKennung->setText(QString::fromUtf8(f.kennung));
        ui->txtFehlerText->setText(QStringLiteral("Satz fehlt"));
        ui->cmbTyp->setListIndex(1);
        // The refusal comes after the question whether to save, and the user confirms it.
        if (f.meldung)
            platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::OK, QString::fromUtf8(f.meldung));
        speichern();
        if (f.meldung) {
            EXPECT_TRUE(meldungen.contains(QString::fromUtf8(f.meldung)))
                << f.kennung << ": " << meldungen.join('\n').toStdString();
        } else {
            EXPECT_FALSE(meldungen.join('\n').contains(QStringLiteral("Fehler ")))
                << meldungen.join('\n').toStdString();
        }
        // Back to display mode, because after a refusal the dialog is still creating and the next
        // "Anlegen" has to begin from the start.
        V::ModusAnzeigenSetzen(platform::automation::Variant(true));
    }
    // Beside the demo's errors the one number, once.
    QSqlQuery q = abfrage(
        QStringLiteral("SELECT COUNT(*), MIN(\"Typ\") FROM \"Fehler\" WHERE \"Kennung\" NOT IN ('100', '200', '300')"));
    EXPECT_EQ(q.value(0).toInt(), 1);
    // With one row left, MIN("Typ") is simply that row's type: entry 1 of cmbTyp was written as
    // "V".
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("V"));
    EXPECT_EQ(abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Fehler\" WHERE \"Kennung\" = '42'")).value(0).toInt(), 1);
    bild(QStringLiteral("konfliktmanagement"));
}

TEST_F(Konfliktmanagement, UnbekannterTypUndServiceWerdenLeerGeschrieben)
{
    // Neither type 'Q' nor service 999 has an entry in its list, so both lists have to fall back
    // to entry 0.
    abfrage(QStringLiteral("INSERT INTO \"Fehler\" (\"Nummer\", \"Kennung\", \"Typ\", \"FehlerText\", \"Service\") "
                           "VALUES (5, '7', 'Q', 'Alt', 999)"));
    starten();
    ui->txtVorgabe->setText(QStringLiteral("Kennung = '7'"));
    V::SucheAusführen();
    ASSERT_EQ(ui->comKennung->ListCount(), 1);
    ui->comKennung->setListIndex(0);
    EXPECT_EQ(ui->cmbTyp->ListIndex(), 0);
    EXPECT_EQ(ui->cmbService->ListIndex(), 0);
    knopf(QStringLiteral("Ändern"));
    speichern();
    QSqlQuery q = abfrage(QStringLiteral("SELECT \"Typ\", \"Service\" FROM \"Fehler\" WHERE \"Nummer\" = 5"));
    // A NULL column would pass here too, since QVariant turns it into an empty text and, below,
    // into 0.
    EXPECT_EQ(q.value(0).toString(), QString()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(q.value(1).toInt(), 0);
}

TEST_F(Konfliktmanagement, EinstellungenKommenWieder)
{
    abfrage(QStringLiteral("INSERT INTO \"Fehler\" (\"Nummer\", \"Kennung\", \"Typ\", \"FehlerText\") VALUES (5, '7', "
                           "'V', 'Sieben'), (6, '8', 'V', 'Acht')"));
    // The two rows just inserted are taken off again, so the test does not depend on how many
    // errors the demo data holds.
    const int demo = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Fehler\"")).value(0).toInt() - 2;
    starten();
    ASSERT_EQ(ui->comKennung->ListCount(), demo + 2);
    ui->mnuEinstellungSpeichern->setChecked(true);
    ui->txtVorgabe->setText(QStringLiteral("Kennung = '8'"));
    V::SucheAusführen();
    ASSERT_EQ(ui->comKennung->ListCount(), 1);
    ui->comKennung->setListIndex(0);
    // Read while the form still exists; DialogSchließen ends it.
    const platform::automation::Variant gespeichert = form->AppIni();
    V::DialogSchließen();
    QCoreApplication::processEvents();

    starten();
    form->setAppIni(gespeichert);
    EXPECT_TRUE(ui->mnuEinstellungSpeichern->isChecked());
    EXPECT_EQ(ui->txtVorgabe->Text(), QStringLiteral("Kennung = '8'"));
    // One entry instead of demo + 2 shows that the restored condition was also searched with, not
    // merely written into its field.
    EXPECT_EQ(ui->comKennung->ListCount(), 1);
    EXPECT_EQ(ui->comKennung->ListIndex(), 0);
    EXPECT_EQ(ui->txtFehlerText->Text(), QStringLiteral("Acht"));
}
