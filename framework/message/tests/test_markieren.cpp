// SPDX-License-Identifier: GPL-3.0-or-later
// Error marking through double clicks on the error grids of the test dialog: fields, grid rows,
// control arrays, tabs, the insurer errors and the undo.
#include "dialog_fixture.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/ui/status_bar.h"

namespace messagetest
{
namespace
{

// Each test gets a stored message with status E, made before the dialog starts so that -N can name
// it. The tests then put errors into a grid, double-click a row and look at what was marked and
// which tab is shown.
class Markieren : public NachrichtenDialog
{
protected:
    void SetUp() override
    {
        NachrichtenDialog::SetUp();
        nr = nachricht(QStringLiteral("E"));
    }
    // Each row gives tag, position, field, text and error code. Tab 1 is chosen afterwards so that
    // a jump to the marked field's tab 0 can be seen.
    void fehlerZeigen(std::initializer_list<std::array<const char*, 5>> zeilen)
    {
        form->modul.PrüfFehlerÜbernehmen(fehlerListe(zeilen));
        ui->sstBenutzer->setTab(1);
    }
    void doppelklick(platform::ui::Grid* grid, int zeile)
    {
        // The row must be set first, as the handler works on the grid's current row. The signal is
        // then emitted directly, without a mouse event.
        grid->setRow(zeile);
        Q_EMIT grid->DblClick();
    }
    qint32 nr = 0;
};

TEST_F(Markieren, FeldWirdGefärbtUndSeineSeiteGezeigt)
{
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    // Two errors of the same segment lead to different boxes: field 3 to txtFKT_1, field 0 to
    // txtFKT_0.
    fehlerZeigen({{"FKT", "1", "3", "Aufnahmegrund fehlt", "F01"}, {"FKT", "1", "0", "Datum falsch", "F03"}});
    doppelklick(ui->grdFehler, 1);
    EXPECT_EQ(ui->sstBenutzer->Tab(), 0);
    EXPECT_EQ(ui->txtFKT_1->BackColor(), D::FarbeFehlerhaft);
    // The brackets hold the tag and the field; the position 1 is not shown.
    EXPECT_EQ(ui->StatusBar->Panels(1)->Text(), QStringLiteral("F e h l e r :  Aufnahmegrund fehlt    [FKT|3]"));
    EXPECT_TRUE(ui->StatusBar->font().bold());
    // The next error first clears the first; field 0 marks the segment's first field.
    ui->sstBenutzer->setTab(1);
    doppelklick(ui->grdFehler, 2);
    EXPECT_NE(ui->txtFKT_1->BackColor(), D::FarbeFehlerhaft);
    EXPECT_EQ(ui->txtFKT_0->BackColor(), D::FarbeFehlerhaft);
    N::FehlerMarkierungAufheben(form->markiert);
    EXPECT_NE(ui->txtFKT_0->BackColor(), D::FarbeFehlerhaft);
    EXPECT_FALSE(ui->StatusBar->font().bold());
    // The undo leaves the list of marks with element 0 alone, which means that nothing is marked.
    EXPECT_EQ(form->markiert.asArray().upperBound(), 0);
}

/// An error grid without a fixed column holds tag, position and field from column 0 on; the
/// tag is read in upper case, a position or field that is no number counts as 0, and the grid
/// keeps its current cell.
TEST_F(Markieren, FehlergridOhneFesteSpalteWirdAbSpalteNullGelesen)
{
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    platform::ui::Grid* grid = ui->grdFehler;
    grid->setFixedCols(0);
    grid->setRows(3);
    grid->setCols(5);
    grid->setTextMatrix(1, 0, QStringLiteral("fkt"));
    grid->setTextMatrix(1, 1, QStringLiteral("2"));
    grid->setTextMatrix(1, 2, QStringLiteral("4"));
    grid->setTextMatrix(2, 0, QStringLiteral("REC"));
    grid->setTextMatrix(2, 1, QStringLiteral("x"));
    grid->setTextMatrix(2, 2, QStringLiteral("y"));
    grid->setRow(1);
    // Column 3 lies outside the three columns that are read, so a cell moved by the reading and
    // not put back would show up below.
    grid->setCol(3);
    // Elements 2 to 4 are tag, position and field. Row 1 with "fkt", "2" and "4" gives FKT and the
    // numbers 2 and 4.
    EXPECT_EQ(N::FehlerZeileLesen(),
        Variant(SafeArray::of(
            {Variant::null(), Variant(QString()), Variant(QStringLiteral("FKT")), Variant(2), Variant(4)})));
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 3);
    grid->setRow(2);
    EXPECT_EQ(N::FehlerZeileLesen(),
        Variant(SafeArray::of(
            {Variant::null(), Variant(QString()), Variant(QStringLiteral("REC")), Variant(0), Variant(0)})));
}

TEST_F(Markieren, FeldJenseitsDerSteuerelementeMarkiertDasLetzte)
{
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    // Field 12 lies beyond the controls mapped for the segment. It is brought down to the last one
    // instead of being dropped, so the user still sees a mark.
    fehlerZeigen({{"FKT", "1", "12", "zu weit", "F09"}});
    doppelklick(ui->grdFehler, 1);
    EXPECT_EQ(ui->chkFKT->BackColor(), D::FarbeFehlerhaft) << "element 5, the last mapped field";
}

TEST_F(Markieren, WiederholtesSegmentMarkiertUndÖffnetSeineZeile)
{
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    // The grid has 3 rows including row 0, so position 2 is its last row, 5 does not exist and 0
    // falls back to row 1.
    fehlerZeigen({{"BES", "2", "3", "Art fehlt", "F04"},
        {"BES", "5", "3", "gibt es nicht", "F05"},
        {"BES", "0", "2", "erster", "F06"}});
    doppelklick(ui->grdFehler, 1);
    EXPECT_TRUE(ui->grdBES->HighLight());
    EXPECT_EQ(ui->grdBES->SelStartRow(), 2);
    EXPECT_EQ(ui->grdBES->SelEndRow(), 2);
    // The highlight spans the row from column 1 to the last one and leaves column 0 out.
    EXPECT_EQ(ui->grdBES->SelStartCol(), 1);
    EXPECT_EQ(ui->grdBES->SelEndCol(), ui->grdBES->Cols() - 1);
    EXPECT_EQ(ui->txtBES_0->Text(), QStringLiteral("Befund 2")) << "the row was opened by the double click";
    EXPECT_EQ(ui->txtBES_1->BackColor(), D::FarbeFehlerhaft);
    ui->sstBenutzer->setTab(1);
    // Also shows that the highlight of row 2 from the first error is taken back, although no new
    // row replaces it.
    doppelklick(ui->grdFehler, 2);
    EXPECT_FALSE(ui->grdBES->HighLight()) << "a position beyond the grid's rows";
    ui->sstBenutzer->setTab(1);
    doppelklick(ui->grdFehler, 3);
    EXPECT_EQ(ui->grdBES->SelStartRow(), 1) << "position 0 highlights row 1";
}

TEST_F(Markieren, KassenfehlerMitTextInPositionUndFeld)
{
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    // The insurer's grid is filled by hand and read from column 0. "x" and "y" are no numbers and
    // count as 0, so the double click below marks the segment's first field.
    ui->grdFehlerKK->setTextMatrix(1, 0, QStringLiteral("fkt"));
    ui->grdFehlerKK->setTextMatrix(1, 1, QStringLiteral("x"));
    ui->grdFehlerKK->setTextMatrix(1, 2, QStringLiteral("y"));
    ui->grdFehlerKK->setRow(1);
    const Variant position = form->modul.FehlerPositionKKLesen();
    EXPECT_EQ(framework::message::ElementText(position, 2), QStringLiteral("FKT"));
    EXPECT_EQ(framework::message::ElementText(position, 3), QStringLiteral("0"));
    EXPECT_EQ(framework::message::ElementText(position, 4), QStringLiteral("0"));
    ui->sstBenutzer->setTab(1);
    doppelklick(ui->grdFehlerKK, 1);
    EXPECT_EQ(ui->txtFKT_0->BackColor(), D::FarbeFehlerhaft);
    EXPECT_EQ(ui->sstBenutzer->Tab(), 0);
}

TEST_F(Markieren, OhneKomforterfassungNurDasAufheben)
{
    // Set before the start, because the dialog reads the switch while starting.
    KonfigurationAttrappe::komforterfassung = false;
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    fehlerZeigen({{"FKT", "1", "3", "Aufnahmegrund fehlt", "F01"}});
    doppelklick(ui->grdFehler, 1);
    EXPECT_EQ(ui->sstBenutzer->Tab(), 1);
    // With the switch off, the double click neither colours the field nor leaves tab 1.
    EXPECT_NE(ui->txtFKT_1->BackColor(), D::FarbeFehlerhaft);
}

// A configuration object that reads several fields at once answers both switches in one call;
// one of an older kind is asked for each.
TEST_F(Markieren, SchalterDerKonfigurationInEinemAufruf)
{
    KonfigurationAttrappe::mehrereFelder = true;
    // The two switches get opposite values, so an answer assigned to the wrong one would be
    // noticed.
    KonfigurationAttrappe::kartenleser = true;
    KonfigurationAttrappe::komforterfassung = false;
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    EXPECT_TRUE(N::IsKartenleser);
    EXPECT_FALSE(N::IsKomforterfassung);
    EXPECT_EQ(KonfigurationAttrappe::einzelnGelesen, 0);
}

TEST_F(Markieren, SchalterDerKonfigurationEinzeln)
{
    KonfigurationAttrappe::kartenleser = true;
    KonfigurationAttrappe::komforterfassung = false;
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    EXPECT_TRUE(N::IsKartenleser);
    EXPECT_FALSE(N::IsKomforterfassung);
    // One single read for each of the two switches, against none in the test before.
    EXPECT_EQ(KonfigurationAttrappe::einzelnGelesen, 2);
}

TEST_F(Markieren, UnbekanntesSegmentMarkiertNichtsUndWechseltKeineSeite)
{
    starten(QStringLiteral("ADMIN"), QStringLiteral("-N") + QString::number(nr));
    // No control belongs to the tag XYZ. The double click then leaves the tab as it is and the
    // list of marks empty, with upper bound 0.
    fehlerZeigen({{"XYZ", "1", "3", "unbekannt", "F07"}});
    doppelklick(ui->grdFehler, 1);
    EXPECT_EQ(ui->sstBenutzer->Tab(), 1);
    EXPECT_EQ(form->markiert.asArray().upperBound(), 0);
}

} // namespace
} // namespace messagetest
