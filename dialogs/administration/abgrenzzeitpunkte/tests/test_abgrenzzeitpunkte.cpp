// SPDX-License-Identifier: GPL-3.0-or-later
// The cut-off times through their own controls against the stand-in in this process.
#include "ui_frm_dialog.h"

#include "dialogs/administration/abgrenzzeitpunkte/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"

#include <QDate>

namespace A = framework::dialog::Antwort;

namespace
{

// Runs the dialog against a seeded database and compares both the grid and the stored rows after
// each kind of click. SetUp() adds one insurer group, one partner with the same IK and four locked
// orders that differ in kind, procedure or ending. The rows must be in place before starten(),
// because the dialog reads its partner texts once at start. Answers to the question box are queued
// in antworten before a click, and the texts shown collect in meldungen.
class Abgrenzzeitpunkte : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        abfrage(QStringLiteral("INSERT INTO \"KrankenkassenGruppe\" (\"Nummer\", \"IK\", \"Name\") VALUES (900, "
                               "'101520006', 'AOK Testgruppe')"));
        // DAV is 1 and DAV302 is 0, so the partner's orders qualify for §301 Abs 1 but not for
        // §302.
        abfrage(
            QStringLiteral("INSERT INTO \"KommunikationsPartner\" (\"Nummer\", \"IK\", \"Typ\", \"DAV\", \"DAV302\") "
                           "VALUES (910, '101520006', 'KK', 1, 0)"));
        // 920 and 921 belong to the first procedure, one with a nine-digit end and one with
        // letters. 922 carries the code 302, and 923 is of kind IP. All four start locked.
        abfrage(QStringLiteral(
            "INSERT INTO \"Dauerauftrag\" (\"Nummer\", \"Typ\", \"Kennung\", \"ObjektNr\", \"SperrKennzeichen\", "
            "\"ZeitBerechnung\") VALUES (920, 'KP', 'KP.ABGRENZEN.PROD.101520006', 910, 1, 'FR@0006'), "
            "(921, 'KP', 'KP.ABGRENZEN.TEST.ABCDEFGHI', 910, 1, ''), "
            "(922, 'KP', 'KP.ABGRENZEN302.PROD.101520006', 910, 1, ''), "
            "(923, 'IP', 'IP.ABGRENZEN.PROD.260100013', 910, 1, '')"));
    }
    platform::ui::Grid* grid() const { return ui->grdAbgrenzzeitpunkt; }
    // Row and column are set before the signal goes out, because ZeileUmschalten() reads the
    // current cell from the grid and gets no arguments.
    void klicken(int zeile)
    {
        grid()->setRow(zeile);
        grid()->setCol(2);
        Q_EMIT grid()->Click();
    }
};

} // namespace

TEST(AbgrenzzeitpunkteRegeln, KennungUndBedingung)
{
    EXPECT_EQ(
        frmDialog::KennungAnzeige(QStringLiteral("KP.ABGRENZEN.PROD.101520006")), QStringLiteral("KP.ABGRENZEN.PROD"));
    // One character that is no digit among the last nine keeps the whole text.
    EXPECT_EQ(frmDialog::KennungAnzeige(QStringLiteral("KP.ABGRENZEN.PROD.10152000X")),
        QStringLiteral("KP.ABGRENZEN.PROD.10152000X"));
    // Nine digits with nothing in front would leave an empty text if they were cut, so they stay.
    EXPECT_EQ(frmDialog::KennungAnzeige(QStringLiteral("123456789")), QStringLiteral("123456789"));
    const auto zeilen = frmDialog::VerfahrenZeilen();
    // Must equal the number of menu actions the form hands to its selection.
    ASSERT_EQ(zeilen.size(), 13u);
    EXPECT_EQ(zeilen[0].bedingung(),
        QStringLiteral("Kennung LIKE 'KP.ABGRENZEN.TEST%' OR Kennung LIKE 'KP.ABGRENZEN.PROD%' OR Kennung LIKE "
                       "'IP.ABGRENZEN.TEST%' OR Kennung LIKE 'IP.ABGRENZEN.PROD%' OR Kennung LIKE 'DAV.SENDEN%'"));
    EXPECT_TRUE(zeilen[2].bedingung().startsWith(QStringLiteral("Kennung LIKE 'KP.ABGRENZEN3014XML.TEST%'")));
}

TEST_F(Abgrenzzeitpunkte, AnzeigenAktivierenUndDeaktivieren)
{
    starten();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ui->lblGesetzesvorlage->Caption(), QStringLiteral("§301 Abs 1 SGB V"));
    EXPECT_EQ(ui->txtAnzahl->Text(), QStringLiteral("12"));
    EXPECT_EQ(ui->cmbEinheit->Text(), QStringLiteral("Stunde"));
    EXPECT_EQ(ui->txtStartZeitpunkt->Text(),
        QDate::currentDate().toString(QStringLiteral("dd.MM. yyyy")) + QStringLiteral(" 12:00:00"));
    // The title row plus 920 and 921. 922 fails the patterns because "302" stands where they
    // expect the dot, and 923 fails on its Typ.
    ASSERT_EQ(grid()->Rows(), 3);
    EXPECT_EQ(grid()->TextMatrix(1, 2), QStringLiteral("KP.ABGRENZEN.PROD"));
    EXPECT_EQ(grid()->TextMatrix(2, 2), QStringLiteral("KP.ABGRENZEN.TEST.ABCDEFGHI"));
    EXPECT_EQ(grid()->TextMatrix(1, 3), QStringLiteral("101520006; AOK Testgruppe"));
    EXPECT_EQ(grid()->TextMatrix(1, 4), QStringLiteral("gesperrt"));
    // Stored as "FR@0006"; the grid shows the readable form.
    EXPECT_EQ(grid()->TextMatrix(1, 6), QStringLiteral("Stunde = 6"));

    // No: nothing is written.
    antworten = {A::Nein};
    klicken(1);
    EXPECT_EQ(meldungen.last(), QStringLiteral("Kostenträger '101520006; AOK Testgruppe' aktivieren?"));
    EXPECT_TRUE(abfrage(QStringLiteral("SELECT \"SperrKennzeichen\" FROM \"Dauerauftrag\" WHERE \"Nummer\" = 920"))
                    .value(0)
                    .toBool());

    // Activating with the defaults: today 12:00 and 'Stunde + 12'; the identification stays whole.
    antworten = {A::Ja};
    klicken(1);
    QSqlQuery q = abfrage(QStringLiteral(
        "SELECT \"SperrKennzeichen\", \"StartZeitpunkt\", \"ZeitBerechnung\", \"Kennung\" FROM \"Dauerauftrag\" WHERE "
        "\"Nummer\" = 920"));
    EXPECT_FALSE(q.value(0).toBool());
    EXPECT_FALSE(q.value(1).isNull());
    EXPECT_FALSE(q.value(2).toString().isEmpty());
    // The grid holds only "KP.ABGRENZEN.PROD", so this shows that saving did not replace the
    // stored identification with the shortened one.
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("KP.ABGRENZEN.PROD.101520006"));
    EXPECT_EQ(grid()->TextMatrix(1, 4), QStringLiteral("nicht gesperrt"));
    // The box holds the date with a space before the year, the cell has none: the cell is built
    // from the parsed date, not from the typed text.
    EXPECT_EQ(grid()->TextMatrix(1, 5),
        QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 12:00:00"));
    EXPECT_EQ(grid()->TextMatrix(1, 6), QStringLiteral("Stunde + 12"));
    EXPECT_EQ(grid()->Row(), 1);
    EXPECT_EQ(grid()->Col(), 2);

    // Deactivating writes alike, but the row shows only the lock.
    ui->optDeaktivieren->setValue(true);
    // A value other than 12 is needed here: only then does the unchanged "Stunde + 12" below show
    // that the interval cell was left alone.
    ui->txtAnzahl->setText(QStringLiteral("2"));
    antworten = {A::Ja};
    klicken(1);
    EXPECT_TRUE(abfrage(QStringLiteral("SELECT \"SperrKennzeichen\" FROM \"Dauerauftrag\" WHERE \"Nummer\" = 920"))
                    .value(0)
                    .toBool());
    EXPECT_EQ(grid()->TextMatrix(1, 4), QStringLiteral("gesperrt"));
    EXPECT_EQ(grid()->TextMatrix(1, 6), QStringLiteral("Stunde + 12"));

    // A number box that is no number ends the click after the question, without a message.
    ui->txtAnzahl->setText(QStringLiteral("zwölf"));
    // Emptied so that the count of 1 below stands for the question alone.
    meldungen.clear();
    antworten = {A::Ja};
    klicken(2);
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_EQ(grid()->TextMatrix(2, 4), QStringLiteral("gesperrt"));
    bild(QStringLiteral("abgrenzzeitpunkte"));
}

TEST_F(Abgrenzzeitpunkte, VerfahrenUndAuftragsartWählen)
{
    starten();
    // §302: the office column DAV302 is 0, so the partner's order is not listed: the empty grid.
    ui->mnuGesetzesbereich_3->trigger();
    EXPECT_EQ(ui->lblGesetzesvorlage->Caption(), QStringLiteral("§302 SGB V"));
    EXPECT_EQ(grid()->Rows(), 2);
    EXPECT_EQ(grid()->TextMatrix(1, 2), QString());
    int geprüft = 0;
    // Counts the ticks over the whole menu: choosing a procedure must also clear the tick of the
    // one before.
    for (QAction* a : ui->mnuGesetzesbereich->actions())
        geprüft += a->isChecked() ? 1 : 0;
    EXPECT_EQ(geprüft, 1);

    // The label moves on; after the last procedure back to the first.
    ui->lstGesetzesvorlage->setListIndex(12);
    Q_EMIT ui->lstGesetzesvorlage->Click();
    EXPECT_EQ(ui->lblGesetzesvorlage->Caption(), QStringLiteral("TS-MMR"));
    Q_EMIT ui->lblGesetzesvorlage->Click();
    EXPECT_EQ(ui->lblGesetzesvorlage->Caption(), QStringLiteral("§301 Abs 1 SGB V"));
    EXPECT_TRUE(ui->mnuGesetzesbereich_0->isChecked());

    // In-house partners: the hospital-group text, unknown here; a click asks and changes nothing.
    ui->cmbJobArt->setListIndex(1);
    ASSERT_EQ(grid()->TextMatrix(1, 2), QStringLiteral("IP.ABGRENZEN.PROD"));
    EXPECT_EQ(grid()->TextMatrix(1, 3), QStringLiteral("Krankenhausgruppe unbekannt"));
    antworten = {A::Ja};
    // The fallback text has no semicolon, so the click ends after the Ja and before anything is
    // written; the lock of 923 stays set.
    klicken(1);
    EXPECT_TRUE(abfrage(QStringLiteral("SELECT \"SperrKennzeichen\" FROM \"Dauerauftrag\" WHERE \"Nummer\" = 923"))
                    .value(0)
                    .toBool());
}
