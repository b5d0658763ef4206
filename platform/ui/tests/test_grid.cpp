// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/automation_error.h"
#include "platform/ui/grid.h"
#include "platform/ui/screen.h"
#include "platform/ui/spalten_schaetzung.h"
#include "platform/ui/tests/error_of.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace platform::ui;

namespace
{

using platform::ui::testing::errorOf;

class GridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.resize(400, 200);
        grid.setRows(21);
        grid.setCols(4);
        for (int r = 1; r < 21; ++r)
            for (int c = 0; c < 4; ++c)
                grid.setTextMatrix(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
        grid.setTextMatrix(0, 1, QStringLiteral("Datum"));
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QPoint cellCentre(int row, int col) { return grid.visualRect(grid.model()->index(row - 1, col - 1)).center(); }

    Grid grid;
};

} // namespace

TEST_F(GridTest, AktuelleZelleUndText)
{
    grid.setRow(3);
    grid.setCol(2);
    EXPECT_EQ(grid.Text(), QStringLiteral("3/2"));
    grid.setText(QStringLiteral("neu"));
    EXPECT_EQ(grid.TextMatrix(3, 2), QStringLiteral("neu"));
    grid.setRow(0);
    grid.setCol(1);
    EXPECT_EQ(grid.Text(), QStringLiteral("Datum"));
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Datum"));
    EXPECT_EQ(errorOf([&] { grid.setRow(21); }), 30009);
    EXPECT_EQ(errorOf([&] { grid.setCol(-1); }), 30010);
    EXPECT_EQ(errorOf([&] { grid.TextMatrix(0, 4); }), 30010);
}

TEST_F(GridTest, KlickSetztZelleUndAuswahl)
{
    int rowColChanges = 0;
    int clicks = 0;
    QObject::connect(&grid, &Grid::RowColChange, [&] { ++rowColChanges; });
    QObject::connect(&grid, &Grid::Click, [&] { ++clicks; });
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(2, 3));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.SelStartRow(), 2);
    EXPECT_EQ(grid.SelEndCol(), 3);
    EXPECT_EQ(rowColChanges, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GridTest, RowSetzenLaesstDieAuswahlStehen)
{
    grid.setHighLight(true);
    grid.setSelStartRow(5);
    grid.setSelEndRow(5);
    grid.setSelStartCol(1);
    grid.setSelEndCol(3);
    grid.setRow(5);
    EXPECT_EQ(grid.SelStartCol(), 1);
    EXPECT_EQ(grid.SelEndCol(), 3);
    EXPECT_EQ(grid.Clip(), QStringLiteral("5/1\t5/2\t5/3"));
    grid.setCol(1);
    grid.setColSel(2);
    EXPECT_EQ(grid.ColSel(), 2);
}

TEST_F(GridTest, FillStyleEinsSchreibtDieGanzeAuswahl)
{
    grid.setRow(2);
    grid.setCol(1);
    grid.setRowSel(3);
    grid.setColSel(2);
    grid.setFillStyle(1);
    grid.setText(QStringLiteral("x"));
    grid.setCellBackColor(RGB(255, 0, 0));
    EXPECT_EQ(grid.TextMatrix(3, 2), QStringLiteral("x"));
    EXPECT_EQ(grid.TextMatrix(4, 2), QStringLiteral("4/2"));
    grid.setFillStyle(0);
    grid.setRow(3);
    grid.setCol(2);
    EXPECT_EQ(grid.CellBackColor(), RGB(255, 0, 0));
}

TEST_F(GridTest, HintergrundfarbenEinerSpalteOhneDieAktuelleZelle)
{
    grid.setRow(2);
    grid.setCol(2);
    grid.setCellBackColors(1, 0, {RGB(255, 0, 0), 0, RGB(0, 255, 0)});
    // The current cell stays; 0 gives the cell back the grid's own colour.
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 2);
    for (auto [zeile, farbe] : {std::pair {1, RGB(255, 0, 0)}, std::pair {2, 0}, std::pair {3, RGB(0, 255, 0)}}) {
        grid.setRow(zeile);
        grid.setCol(0);
        EXPECT_EQ(grid.CellBackColor(), farbe) << zeile;
    }
    // Colours past the last row are left out.
    grid.setCellBackColors(grid.Rows() - 1, 1, {RGB(1, 2, 3), RGB(4, 5, 6)});
    grid.setRow(grid.Rows() - 1);
    grid.setCol(1);
    EXPECT_EQ(grid.CellBackColor(), RGB(1, 2, 3));
}

TEST_F(GridTest, SpalteMindestensSoBreitWieIhrTitel)
{
    const int rand = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &grid) + 2;
    const auto titelBreite
        = [&](const char* titel) { return grid.fontMetrics().horizontalAdvance(QString::fromUtf8(titel)) + rand; };
    // Column 1 is titled "Datum": given 350 twips, it is shown as wide as its title.
    grid.setColWidth(1, 350);
    EXPECT_EQ(grid.ColWidth(1), 350) << "the program's width stays";
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(0), titelBreite("Datum"));
    // A width the title fits in is kept; a column of a few twips stays hidden.
    grid.setColWidth(2, 3000);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(1), twipsToPixelsX(3000));
    grid.setColWidth(3, 10);
    grid.setTextMatrix(0, 3, QStringLiteral("Verborgen"));
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(2), twipsToPixelsX(10));
    // A longer title set later widens its column; the columns after it move along.
    grid.setColWidth(3, 350);
    grid.setTextMatrix(0, 3, QStringLiteral("Sek. Diagnose"));
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(2), titelBreite("Sek. Diagnose"));
    EXPECT_EQ(grid.ColPos(3) - grid.ColPos(2), pixelsToTwipsX(twipsToPixelsX(3000)));
    // A grid built later shows the same.
    Grid später;
    später.setRows(2);
    später.setCols(2);
    später.setTextMatrix(0, 1, QStringLiteral("Datum"));
    später.setColWidth(1, 350);
    später.resize(300, 100);
    später.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&später));
    EXPECT_EQ(später.horizontalHeader()->sectionSize(0), titelBreite("Datum"));
}

TEST_F(GridTest, SpaltenbreiteInTwipsNachTextbreite)
{
    const int width = grid.TextWidth(QStringLiteral("Eingelesen")) + 100;
    grid.setColWidth(2, width);
    EXPECT_EQ(grid.ColWidth(2), width);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(1), twipsToPixelsX(width));
    grid.setColWidth(0, 350);
    EXPECT_EQ(grid.verticalHeader()->width(), twipsToPixelsX(350));
    grid.setColAlignment(2, 2);
    EXPECT_EQ(grid.model()->data(grid.model()->index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>()
            & Qt::AlignHorizontal_Mask,
        Qt::AlignHCenter);
    // A text wider than its cell is kept whole.
    grid.setTextMatrix(1, 1, QString(1500, QLatin1Char('a')));
    EXPECT_EQ(grid.TextMatrix(1, 1).size(), 1500);
}

// The alignment values: 0 left, 1 right, 2 centred, and the grid programs' 3 to 5 centred and
// 6 to 8 right, for the data columns and the headings alike.
TEST_F(GridTest, AusrichtungDerSpaltenUndTitel)
{
    const std::pair<int, Qt::Alignment> fälle[] = {{0, Qt::AlignLeft},
        {1, Qt::AlignRight},
        {2, Qt::AlignHCenter},
        {3, Qt::AlignHCenter},
        {4, Qt::AlignHCenter},
        {5, Qt::AlignHCenter},
        {6, Qt::AlignRight},
        {7, Qt::AlignRight},
        {8, Qt::AlignRight},
        {9, Qt::AlignLeft}};
    for (const auto& [wert, soll] : fälle) {
        grid.setColAlignment(2, wert);
        grid.setFixedAlignment(2, wert);
        EXPECT_EQ(grid.model()->data(grid.model()->index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>()
                & Qt::AlignHorizontal_Mask,
            soll)
            << wert;
        EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>()
                & Qt::AlignHorizontal_Mask,
            soll)
            << wert;
    }
}

TEST_F(GridTest, TopRowUndRowIsVisible)
{
    EXPECT_EQ(grid.TopRow(), 1);
    EXPECT_TRUE(grid.RowIsVisible(1));
    EXPECT_FALSE(grid.RowIsVisible(20));
    grid.setTopRow(12);
    EXPECT_GT(grid.TopRow(), 1);
    EXPECT_TRUE(grid.RowIsVisible(20));
    EXPECT_FALSE(grid.RowIsVisible(1));
    EXPECT_TRUE(grid.RowIsVisible(0));
    EXPECT_EQ(errorOf([&] { grid.setTopRow(21); }), 30009);
}

TEST_F(GridTest, DoppelklickAnEinerZellpositionAusCode)
{
    // As the programs open a row: a double click at the cell's position in pixels.
    int dblClicks = 0;
    QObject::connect(&grid, &Grid::DblClick, [&] { ++dblClicks; });
    grid.setTopRow(4);
    grid.setRow(6);
    grid.setCol(2);
    const int x = grid.ColPos(grid.Col()) / Screen::TwipsPerPixelX() + 1;
    const int y = grid.RowPos(grid.Row()) / Screen::TwipsPerPixelY() + 1;
    grid.setRow(1);
    grid.DoubleClickAt(x, y);
    EXPECT_EQ(grid.Row(), 6);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(dblClicks, 1);
}

TEST_F(GridTest, TastaturBewegtDieAktuelleZelle)
{
    grid.setRow(1);
    grid.setCol(1);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.SelStartRow(), 2);
}

TEST_F(GridTest, ZeilenHinzufuegenUndEntfernen)
{
    grid.setRows(2);
    grid.AddItem(QStringLiteral("2\tA\tB"));
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("B"));
    grid.RemoveItem(1);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("A"));
    grid.setRows(1);
    EXPECT_EQ(grid.Row(), 0);
}

TEST_F(GridTest, ZeilendatenWandernMitDerZeile)
{
    grid.setRows(4);
    for (int r = 1; r < 4; ++r)
        grid.setRowData(r, r * 10);
    grid.AddItem(QStringLiteral("neu"), 1);
    EXPECT_EQ(grid.RowData(1), 0) << "a new row has none";
    EXPECT_EQ(grid.RowData(2), 10);
    grid.RemoveItem(3);
    EXPECT_EQ(grid.RowData(3), 30);
    grid.Clear();
    EXPECT_EQ(grid.RowData(3), 30);
    grid.setRows(5);
    EXPECT_EQ(grid.RowData(4), 0);
    EXPECT_THROW(grid.RowData(5), platform::automation::AutomationError);
}

TEST_F(GridTest, EckTextNurInDerEcke)
{
    // The view filters the events of its scroll bars as well: the header text of the corner cell
    // is drawn onto the corner button only, never onto a scroll bar.
    grid.setTextMatrix(0, 0, QStringLiteral("Nr"));
    QObject& filter = grid;
    for (QWidget* leiste : {static_cast<QWidget*>(grid.horizontalScrollBar()),
             static_cast<QWidget*>(grid.verticalScrollBar()),
             grid.horizontalScrollBar()->parentWidget()}) {
        QPaintEvent malen(leiste->rect());
        EXPECT_FALSE(filter.eventFilter(leiste, &malen)) << leiste->metaObject()->className();
    }
}

TEST_F(GridTest, ZellenUeberstehenNeueZeilenUndSpaltenzahlen)
{
    // The cells are kept row after row: a changed column count keeps every cell at its place,
    // an emptied and grown grid has empty cells, inserted and removed rows move the ones below.
    grid.setRow(2);
    grid.setCol(1);
    grid.setCellBackColor(RGB(1, 2, 3));
    QPixmap bild(4, 4);
    bild.fill(Qt::red);
    grid.setCellPicture(bild);
    grid.setCols(6);
    EXPECT_EQ(grid.TextMatrix(3, 2), QStringLiteral("3/2"));
    EXPECT_EQ(grid.TextMatrix(3, 5), QString());
    EXPECT_EQ(grid.CellBackColor(), RGB(1, 2, 3));
    EXPECT_FALSE(grid.CellPicture().isNull());
    grid.setCols(3);
    EXPECT_EQ(grid.TextMatrix(20, 2), QStringLiteral("20/2"));
    EXPECT_THROW(grid.TextMatrix(1, 3), platform::automation::AutomationError);
    grid.AddItem(QStringLiteral("neu\tA"), 2);
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("A"));
    EXPECT_EQ(grid.TextMatrix(3, 1), QStringLiteral("2/1"));
    grid.setRow(3);
    EXPECT_EQ(grid.CellBackColor(), RGB(1, 2, 3)) << "the colour moves with its row";
    grid.RemoveItem(2);
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("2/1"));
    grid.setRow(2);
    EXPECT_FALSE(grid.CellPicture().isNull());
    grid.setCellPicture(QPixmap());
    EXPECT_TRUE(grid.CellPicture().isNull());
    grid.setRows(1);
    grid.setRows(5);
    for (int c = 0; c < grid.Cols(); ++c)
        EXPECT_EQ(grid.TextMatrix(4, c), QString()) << c;
    grid.setRow(2);
    grid.setCol(1);
    EXPECT_EQ(grid.CellBackColor(), 0);
}

TEST_F(GridTest, TextblockAusEinerFunktion)
{
    // Block cell (i, j) gets text(i, j); the block is cut at the grid's edge and tells the view
    // once.
    QSignalSpy geändert(grid.model(), &QAbstractItemModel::dataChanged);
    QList<std::pair<int, int>> gefragt;
    grid.setTextBlock(19, 2, 5, 5, [&](int i, int j) {
        gefragt.append({i, j});
        return QStringLiteral("b%1%2").arg(i).arg(j);
    });
    EXPECT_EQ(grid.TextMatrix(19, 2), QStringLiteral("b00"));
    EXPECT_EQ(grid.TextMatrix(20, 3), QStringLiteral("b11"));
    EXPECT_EQ(grid.TextMatrix(19, 1), QStringLiteral("19/1"));
    EXPECT_EQ(gefragt.size(), 4) << "two rows and two columns fit";
    EXPECT_EQ(geändert.size(), 1);
    // The row numbers of the fixed column as a block.
    grid.setTextBlock(1, 0, 3, 1, [](int i, int) { return QString::number(i + 1); });
    EXPECT_EQ(grid.TextMatrix(3, 0), QStringLiteral("3"));
    EXPECT_EQ(grid.model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("3"));
    grid.setTextBlock(1, 1, 0, 3, [](int, int) { return QStringLiteral("x"); });
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("1/1"));
    EXPECT_EQ(errorOf([&] { grid.setTextBlock(21, 1, 1, 1, [](int, int) { return QString(); }); }), 30009);
}

TEST_F(GridTest, TextblockUebergeben)
{
    // A block handed over writes as a copied one: cut at the grid's edge, told once. A row the
    // caller still holds keeps its texts.
    QSignalSpy geändert(grid.model(), &QAbstractItemModel::dataChanged);
    const QStringList behalten {QStringLiteral("k1"), QStringLiteral("k2")};
    QList<QStringList> block {{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")}, behalten};
    block.append(QStringList {QStringLiteral("z1")});
    grid.setTextBlock(19, 1, std::move(block));
    EXPECT_EQ(grid.TextMatrix(19, 1), QStringLiteral("a1"));
    EXPECT_EQ(grid.TextMatrix(19, 3), QStringLiteral("a3"));
    EXPECT_EQ(grid.TextMatrix(20, 2), QStringLiteral("k2"));
    EXPECT_EQ(grid.TextMatrix(20, 3), QStringLiteral("20/3")) << "a shorter row leaves the cells behind it";
    EXPECT_EQ(behalten, (QStringList {QStringLiteral("k1"), QStringLiteral("k2")}));
    EXPECT_EQ(geändert.size(), 1);
    // A block the caller keeps as well is copied: its texts stay its own.
    const QList<QStringList> geteilt {{QStringLiteral("g1")}};
    QList<QStringList> kopie = geteilt;
    grid.setTextBlock(1, 1, std::move(kopie));
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("g1"));
    EXPECT_EQ(geteilt.front().front(), QStringLiteral("g1"));
}

TEST_F(GridTest, TextzeilenWieSieStehen)
{
    // Block row i from zeile(i): each text in its column up to the count of columns given, the
    // cells behind a shorter row as they were; cut at the grid's edge, told to the view once.
    const QList<QStringList> zeilen {{"a", "b", "c"}, {"d"}, {}, {"e", "f", "g"}};
    QSignalSpy geändert(grid.model(), &QAbstractItemModel::dataChanged);
    QList<int> gefragt;
    grid.setTextRows(18, 1, 4, 2, [&](int i) -> const QStringList& {
        gefragt.append(i);
        return zeilen.at(i);
    });
    EXPECT_EQ(gefragt, (QList<int> {0, 1, 2})) << "three rows fit";
    EXPECT_EQ(grid.TextMatrix(18, 1), QStringLiteral("a"));
    EXPECT_EQ(grid.TextMatrix(18, 2), QStringLiteral("b"));
    EXPECT_EQ(grid.TextMatrix(18, 3), QStringLiteral("18/3")) << "beyond the columns given";
    EXPECT_EQ(grid.TextMatrix(19, 1), QStringLiteral("d"));
    EXPECT_EQ(grid.TextMatrix(19, 2), QStringLiteral("19/2")) << "behind the shorter row";
    EXPECT_EQ(grid.TextMatrix(20, 1), QStringLiteral("20/1")) << "an empty row writes nothing";
    EXPECT_EQ(grid.TextMatrix(18, 0), QStringLiteral("18/0"));
    EXPECT_EQ(geändert.size(), 1);
    grid.setTextRows(1, 1, 0, 3, [&](int i) -> const QStringList& { return zeilen.at(i); });
    EXPECT_EQ(geändert.size(), 1);
    EXPECT_EQ(
        errorOf([&] { grid.setTextRows(21, 1, 1, 1, [&](int i) -> const QStringList& { return zeilen.at(i); }); }),
        30009);
}

TEST_F(GridTest, TextspaltenAusDenGenommenenTextenAnIhremPlatz)
{
    // Block column j from column spalten[j] of the texts, three to a row (-1 writes the empty
    // text); cut at the grid's edge and told to the view once. A column feeding one block column
    // gives its texts up, one feeding two is copied into both.
    QList<QString> texte {"a0", "a1", "a2", "b0", "b1", "b2", "c0", "c1", "c2"};
    QSignalSpy geändert(grid.model(), &QAbstractItemModel::dataChanged);
    grid.setTextColumns(19, 1, 3, texte, 3, {2, -1, 0});
    EXPECT_EQ(grid.TextBlock(19, 0, 2, 4), (QStringList {"19/0", "a2", "", "a0", "20/0", "b2", "", "b0"}));
    EXPECT_EQ(grid.TextMatrix(18, 1), QStringLiteral("18/1"));
    EXPECT_EQ(geändert.size(), 1);
    EXPECT_TRUE(texte[0].isEmpty() && texte[2].isEmpty() && texte[3].isEmpty() && texte[5].isEmpty())
        << "the texts written were moved";
    EXPECT_EQ(texte[1], QStringLiteral("a1")) << "a column not written keeps its texts";
    EXPECT_EQ(texte[6], QStringLiteral("c0")) << "the row beyond the grid's edge was not taken";
    QList<QString> zwei {"x", "y"};
    grid.setTextColumns(1, 1, 1, zwei, 2, {1, 1, -1, 0});
    EXPECT_EQ(grid.TextBlock(1, 1, 1, 3), (QStringList {"y", "y", ""})) << "cut at the last column";
    EXPECT_EQ(zwei, (QList<QString> {"x", "y"})) << "a column written twice is copied";
    EXPECT_TRUE(grid.TextMatrix(1, 3).isNull());
    grid.setTextColumns(1, 1, 0, zwei, 2, {0});
    EXPECT_EQ(geändert.size(), 2);
    EXPECT_EQ(errorOf([&] { grid.setTextColumns(21, 1, 1, zwei, 2, {0}); }), 30009);
}

namespace
{

/// A grid of 20 rows below its titles "Nr", "A", "B", "C", with colours, a picture, row data, a
/// row height and the current cell in its rows.
void mitZeilenFüllen(Grid& g)
{
    g.setRows(21);
    g.setCols(4);
    g.setTextBlock(0, 0, {{"Nr", "A", "B", "C"}});
    for (int r = 1; r < 21; ++r)
        for (int c = 0; c < 4; ++c)
            g.setTextMatrix(r, c, QStringLiteral("%1/%2").arg(r).arg(c));
    g.setRow(5);
    g.setCol(2);
    g.setCellBackColor(RGB(255, 0, 0));
    QPixmap bild(4, 4);
    bild.fill(Qt::red);
    g.setCellPicture(bild);
    g.setRowData(7, 42);
    g.setRowHeight(9, 600);
    g.setRowSel(8);
    g.setColWidth(2, 3000);
}

/// What the grid shows and keeps, cell by cell and row by row.
QStringList zustand(Grid& g)
{
    QStringList z {QStringLiteral("%1x%2 cur %3/%4 sel %5-%6/%7-%8")
                       .arg(g.Rows())
                       .arg(g.Cols())
                       .arg(g.Row())
                       .arg(g.Col())
                       .arg(g.SelStartRow())
                       .arg(g.SelEndRow())
                       .arg(g.SelStartCol())
                       .arg(g.SelEndCol())};
    for (int c = 0; c < g.Cols(); ++c)
        z << QStringLiteral("width %1: %2").arg(c).arg(g.ColWidth(c));
    const int zeile = g.Row(), spalte = g.Col();
    for (int r = 0; r < g.Rows(); ++r) {
        z << QStringLiteral("row %1: data %2 height %3 shown %4")
                 .arg(r)
                 .arg(g.RowData(r))
                 .arg(g.RowHeight(r))
                 .arg(r >= g.FixedRows() && g.ansichtGebaut() ? g.rowHeight(r - g.FixedRows()) : -1);
        for (int c = 0; c < g.Cols(); ++c) {
            g.setRow(r);
            g.setCol(c);
            z << QStringLiteral("%1/%2: [%3] %4 %5 %6")
                     .arg(r)
                     .arg(c)
                     .arg(g.TextMatrix(r, c))
                     .arg(g.CellBackColor())
                     .arg(g.CellForeColor())
                     .arg(g.CellPicture().isNull());
        }
    }
    g.setRow(zeile);
    g.setCol(spalte);
    return z;
}

/// Sets `g` up again with the titles "Nr", "C", "X", "A", "A": the set-up a form makes.
void neuBetiteln(Grid& g)
{
    g.setRows(1);
    g.setRows(2);
    g.setCols(5);
    g.setTextBlock(0, 0, {{"Nr", "C", "X", "A", "A"}});
    for (int c = 0; c < 5; ++c)
        g.setColWidth(c, 500 + c);
    g.setTextMatrix(1, 0, QStringLiteral("1"));
    g.setFixedRows(1);
    g.setFixedCols(1);
}

} // namespace

TEST(GridNeuAufbau, MitZeilenWieGekürztNeuBetiteltGewachsenUndGeschrieben)
{
    // Kept texts written back after the set-up leave the grid as taking the texts out, cutting
    // it to its first row, setting it up, growing it again and writing the texts would: the
    // colours, the picture, the row data and heights of the rows go, the current cell and
    // selection are cut to the first row, on a shown grid as on one never shown.
    for (const bool zeigen : {true, false}) {
        Grid vorher, jetzt;
        for (Grid* g : {&vorher, &jetzt}) {
            g->resize(400, 300);
            mitZeilenFüllen(*g);
            if (zeigen) {
                g->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(g));
                g->verticalScrollBar()->setValue(6);
            }
        }
        // Both grids' models watched alike, on the shown grids only: asking for the model
        // builds a grid's view.
        std::optional<QSignalSpy> entferntVorher, eingefügtVorher, entfernt, eingefügt;
        if (zeigen) {
            entferntVorher.emplace(vorher.model(), &QAbstractItemModel::rowsRemoved);
            eingefügtVorher.emplace(vorher.model(), &QAbstractItemModel::rowsInserted);
            entfernt.emplace(jetzt.model(), &QAbstractItemModel::rowsRemoved);
            eingefügt.emplace(jetzt.model(), &QAbstractItemModel::rowsInserted);
        }
        const QList<int> quellen {3, -1, 1, 1};
        QList<QString> alt = vorher.TextBlockNehmen(1, 0, 20, 4);
        neuBetiteln(vorher);
        vorher.setRows(21);
        vorher.setTextColumns(1, 1, 20, alt, 4, quellen);
        QList<QString> titel;
        jetzt.NeuAufbauenMitZeilen([&](const QList<QString>& alteTitel) {
            titel = alteTitel;
            EXPECT_EQ(jetzt.Rows(), 1) << "set up on its first row";
            neuBetiteln(jetzt);
            return Grid::Spaltenquellen {1, quellen};
        });
        EXPECT_EQ(titel, (QList<QString> {"Nr", "A", "B", "C"}));
        if (zeigen) {
            EXPECT_EQ(entfernt->size(), entferntVorher->size());
            EXPECT_EQ(eingefügt->size(), eingefügtVorher->size());
            EXPECT_EQ(eingefügt->size(), 2) << "one row by the set-up, the others when it grows back";
            EXPECT_EQ(jetzt.verticalScrollBar()->value(), vorher.verticalScrollBar()->value());
            // Indexes of two models never compare equal: the current cell is compared by its place.
            const QModelIndex aktuell = jetzt.selectionModel()->currentIndex(),
                              aktuellVorher = vorher.selectionModel()->currentIndex();
            EXPECT_EQ(aktuell.isValid(), aktuellVorher.isValid());
            EXPECT_EQ(aktuell.row(), aktuellVorher.row());
            EXPECT_EQ(aktuell.column(), aktuellVorher.column());
        }
        EXPECT_EQ(jetzt.ansichtGebaut(), zeigen);
        const QStringList nachher = zustand(jetzt), wieVorher = zustand(vorher);
        EXPECT_EQ(nachher.size(), wieVorher.size());
        for (qsizetype i = 0; i < std::min(nachher.size(), wieVorher.size()); ++i)
            EXPECT_EQ(nachher[i].toStdString(), wieVorher[i].toStdString()) << (zeigen ? "shown" : "never shown");
        EXPECT_EQ(jetzt.TextMatrix(4, 3), QStringLiteral("4/1"));
        EXPECT_EQ(jetzt.TextMatrix(4, 1), QStringLiteral("4/3"));
        EXPECT_TRUE(jetzt.TextMatrix(4, 2).isEmpty());
    }
}

TEST(GridNeuAufbau, OhneZeilenOderSpaltenWächstNichtWieder)
{
    // A grid of its title row alone, or of a single column, is set up and keeps the set-up's
    // rows; no kept column leaves the rows grown back and empty.
    Grid eineZeile;
    eineZeile.setRows(1);
    eineZeile.setCols(3);
    int aufgerufen = 0;
    eineZeile.NeuAufbauenMitZeilen([&](const QList<QString>& alteTitel) {
        ++aufgerufen;
        EXPECT_EQ(alteTitel.size(), 3);
        eineZeile.setRows(2);
        return Grid::Spaltenquellen {0, {0, 1}};
    });
    EXPECT_EQ(aufgerufen, 1);
    EXPECT_EQ(eineZeile.Rows(), 2);
    Grid ohneQuelle;
    ohneQuelle.setRows(6);
    ohneQuelle.setCols(3);
    ohneQuelle.setTextMatrix(4, 2, QStringLiteral("x"));
    ohneQuelle.NeuAufbauenMitZeilen([&](const QList<QString>&) {
        ohneQuelle.setRows(2);
        return Grid::Spaltenquellen {};
    });
    EXPECT_EQ(ohneQuelle.Rows(), 6);
    EXPECT_TRUE(ohneQuelle.TextMatrix(4, 2).isEmpty());
}

TEST_F(GridTest, TextblockGelesenWieDieEinzelnenZellen)
{
    // Row by row, each cell as TextMatrix gives it, the fixed row and column too.
    EXPECT_EQ(grid.TextBlock(19, 1, 2, 3), (QStringList {"19/1", "19/2", "19/3", "20/1", "20/2", "20/3"}));
    EXPECT_EQ(grid.TextBlock(0, 0, 2, 2), (QStringList {grid.TextMatrix(0, 0), "Datum", "1/0", "1/1"}));
    EXPECT_TRUE(grid.TextBlock(1, 1, 0, 3).isEmpty());
    EXPECT_EQ(errorOf([&] { grid.TextBlock(20, 1, 2, 1); }), 30009);
    EXPECT_EQ(errorOf([&] { grid.TextBlock(1, 3, 1, 2); }), 30010);
}

TEST_F(GridTest, TextblockGenommenLässtDieZellenLeer)
{
    // The texts as TextBlock gives them; the cells are empty afterwards, those around keep theirs.
    const QList<QString> erwartet = grid.TextBlock(19, 1, 2, 3);
    EXPECT_EQ(grid.TextBlockNehmen(19, 1, 2, 3), erwartet);
    for (int r = 19; r <= 20; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_TRUE(grid.TextMatrix(r, c).isEmpty()) << r << "/" << c;
    EXPECT_EQ(grid.TextMatrix(18, 1), QStringLiteral("18/1"));
    EXPECT_EQ(grid.TextMatrix(19, 0), QStringLiteral("19/0"));
    EXPECT_TRUE(grid.TextBlockNehmen(1, 1, 0, 3).isEmpty());
    EXPECT_EQ(errorOf([&] { grid.TextBlockNehmen(20, 1, 2, 1); }), 30009);
    EXPECT_EQ(errorOf([&] { grid.TextBlockNehmen(1, 3, 1, 2); }), 30010);
}

TEST_F(GridTest, GeleerteZeilenKommenLeerWieder)
{
    // A grid emptied and grown again (its kept block reused) shows no text, colour or picture of
    // before; the header of a title keeps its size across the fills.
    grid.setRow(3);
    grid.setCol(2);
    grid.setCellBackColor(RGB(255, 0, 0));
    grid.setCellForeColor(RGB(0, 0, 255));
    QPixmap bild(4, 4);
    bild.fill(Qt::red);
    grid.setCellPicture(bild);
    const int titelHöhe = grid.horizontalHeader()->sizeHint().height();
    grid.setRows(1);
    grid.setRows(21);
    EXPECT_EQ(grid.horizontalHeader()->sizeHint().height(), titelHöhe);
    for (int r = 1; r < 21; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_TRUE(grid.TextMatrix(r, c).isEmpty()) << r << "/" << c;
    grid.setRow(3);
    grid.setCol(2);
    EXPECT_EQ(grid.CellBackColor(), 0);
    EXPECT_EQ(grid.CellForeColor(), 0);
    EXPECT_TRUE(grid.CellPicture().isNull());
    // The row header takes the width of the fixed column.
    grid.setColWidth(0, 1500);
    EXPECT_EQ(grid.verticalHeader()->width(), twipsToPixelsX(1500));
    EXPECT_EQ(grid.verticalHeader()->sizeHint().width(), twipsToPixelsX(1500));
}

TEST_F(GridTest, ZeilenkopfNimmtJedeBreiteDerFestenSpalte)
{
    // Wider and narrower again, down to nothing: the row header and the cells beside it follow.
    for (const int twips : {350, 1500, 200, 1500, 0, 960}) {
        grid.setColWidth(0, twips);
        const int pixel = twipsToPixelsX(twips);
        EXPECT_EQ(grid.verticalHeader()->width(), pixel) << twips;
        EXPECT_EQ(grid.verticalHeader()->sizeHint().width(), pixel) << twips;
        EXPECT_EQ(grid.viewport()->x(), grid.frameWidth() + pixel) << twips;
        EXPECT_EQ(grid.ColWidth(0), twips);
    }
}

TEST_F(GridTest, UnveraenderterTitelMeldetDerAnsichtNichts)
{
    QSignalSpy kopf(grid.model(), &QAbstractItemModel::headerDataChanged);
    QSignalSpy zellen(grid.model(), &QAbstractItemModel::dataChanged);
    grid.setTextMatrix(0, 1, QStringLiteral("Datum"));
    grid.setTextMatrix(2, 2, QStringLiteral("2/2"));
    EXPECT_EQ(kopf.count(), 0);
    EXPECT_EQ(zellen.count(), 0);
    grid.setTextMatrix(0, 1, QStringLiteral("Eingang"));
    grid.setTextMatrix(2, 2, QStringLiteral("neu"));
    EXPECT_EQ(kopf.count(), 1);
    EXPECT_EQ(zellen.count(), 1);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Eingang"));
    EXPECT_EQ(grid.TextMatrix(2, 2), QStringLiteral("neu"));
}

TEST_F(GridTest, GesammelteZellenMeldenEinmalIhrRechteck)
{
    QSignalSpy kopf(grid.model(), &QAbstractItemModel::headerDataChanged);
    QSignalSpy zellen(grid.model(), &QAbstractItemModel::dataChanged);
    grid.ÄnderungenSammeln(true);
    grid.ÄnderungenSammeln(true);
    grid.setTextMatrix(3, 2, QStringLiteral("a"));
    grid.setTextMatrix(5, 1, QStringLiteral("b"));
    grid.setTextMatrix(4, 3, QStringLiteral("c"));
    // A fixed cell tells its header at once; the written cells hold their texts at once.
    grid.setTextMatrix(4, 0, QStringLiteral("Z"));
    EXPECT_EQ(kopf.count(), 1);
    EXPECT_EQ(grid.model()->data(grid.model()->index(2, 1)).toString(), QStringLiteral("a"));
    grid.ÄnderungenSammeln(false);
    EXPECT_EQ(zellen.count(), 0) << "the outer collection is still open";
    grid.setRows(5);
    grid.ÄnderungenSammeln(false);
    ASSERT_EQ(zellen.count(), 1);
    // Rows 3 to 4 (row 5 was taken away), columns 1 to 3: model rows 2-3, columns 0-2.
    EXPECT_EQ(zellen[0][0].value<QModelIndex>(), grid.model()->index(2, 0));
    EXPECT_EQ(zellen[0][1].value<QModelIndex>(), grid.model()->index(3, 2));
    // Without a collection, each cell tells the view itself.
    grid.setTextMatrix(2, 2, QStringLiteral("d"));
    grid.setTextMatrix(2, 3, QStringLiteral("e"));
    EXPECT_EQ(zellen.count(), 3);
    grid.ÄnderungenSammeln(false);
    EXPECT_EQ(zellen.count(), 3) << "an end without a collection tells nothing";
}

/// A shown grid of 21 rows scrolled down, with a taller row, as a form leaves a list it shows.
void gezeigteListe(Grid& g)
{
    g.resize(400, 200);
    g.setRows(21);
    g.setCols(4);
    for (int r = 1; r < 21; ++r)
        g.setTextMatrix(r, 1, QString::number(r));
    g.setRowHeight(5, 600);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.setTopRow(15);
}

/// What a form does to rebuild a list: emptied to another head of two rows, then the list's own
/// head, its rows and the widths of their texts.
void listeNeuAufbauen(Grid& g)
{
    g.setRows(2);
    g.setCols(3);
    g.setColWidth(0, 600);
    g.setTextBlock(0, 0, {{QStringLiteral("Nr"), QStringLiteral("Kopf"), QStringLiteral("Art")}});
    g.setCols(5);
    g.setColWidth(0, 350);
    g.setTextBlock(0,
        0,
        {{QStringLiteral("Nr"),
            QStringLiteral("Name"),
            QStringLiteral("Fall"),
            QStringLiteral("Typ"),
            QStringLiteral("Von")}});
    g.setRow(1);
    g.setCol(4);
    g.setRows(31);
    for (int r = 1; r < 31; ++r)
        g.setTextBlock(r, 0, {{QString::number(r), QStringLiteral("Name %1").arg(r)}});
    g.setColWidth(1, 2000);
    g.setColWidth(0, 700);
    g.setRowHeight(7, 450);
    g.setRow(30);
    g.setCol(2);
}

/// What the view shows of a grid: its sections and their sizes, texts and current cell.
QStringList ansicht(Grid& g)
{
    QStringList a;
    QHeaderView* spalten = g.horizontalHeader();
    QHeaderView* zeilen = g.verticalHeader();
    a << QStringLiteral("Zeilen %1/%2 Spalten %3/%4")
             .arg(g.model()->rowCount())
             .arg(zeilen->count())
             .arg(g.model()->columnCount())
             .arg(spalten->count());
    for (int c = 0; c < spalten->count(); ++c)
        a << QStringLiteral("Spalte %1: %2 %3")
                 .arg(c)
                 .arg(spalten->sectionSize(c))
                 .arg(g.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    for (int r = 0; r < zeilen->count(); ++r)
        a << QStringLiteral("Zeile %1: %2 %3")
                 .arg(r)
                 .arg(zeilen->sectionSize(r))
                 .arg(g.model()->data(g.model()->index(r, 0)).toString());
    a << QStringLiteral("Zeilenkopf %1, oben %2, Zelle %3/%4")
             .arg(zeilen->width())
             .arg(g.TopRow())
             .arg(g.selectionModel()->currentIndex().row())
             .arg(g.selectionModel()->currentIndex().column());
    return a;
}

TEST(GridUmbau, DieAnsichtNimmtDenNeuAufgebautenGridEinmalUndZeigtIhnWieEinzelnGemeldet)
{
    Grid einzeln;
    gezeigteListe(einzeln);
    listeNeuAufbauen(einzeln);

    Grid grid;
    gezeigteListe(grid);
    QSignalSpy zurückgesetzt(grid.model(), &QAbstractItemModel::modelReset);
    QSignalSpy eingefügt(grid.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy entfernt(grid.model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy zellen(grid.model(), &QAbstractItemModel::dataChanged);
    const int kopfBreite = grid.verticalHeader()->width();
    {
        const GridUmbau umbau(&grid);
        listeNeuAufbauen(grid);
        EXPECT_EQ(zurückgesetzt.count() + eingefügt.count() + entfernt.count() + zellen.count(), 0);
        EXPECT_EQ(grid.QTableView::verticalHeader()->width(), kopfBreite) << "the row header waits for the end";
        EXPECT_EQ(grid.Rows(), 31);
        EXPECT_EQ(grid.TextMatrix(30, 1), QStringLiteral("Name 30"));
    }
    EXPECT_EQ(zurückgesetzt.count(), 1);
    EXPECT_EQ(eingefügt.count() + entfernt.count(), 0);
    EXPECT_EQ(ansicht(grid), ansicht(einzeln));
    EXPECT_EQ(grid.verticalHeader()->width(), twipsToPixelsX(700));
    EXPECT_EQ(grid.verticalHeader()->sectionSize(4), grid.verticalHeader()->defaultSectionSize())
        << "the taller row was cut and came back as a new row";
    EXPECT_EQ(grid.verticalHeader()->sectionSize(6), twipsToPixelsY(450));
}

TEST(GridUmbau, WerDieAnsichtBrauchtBekommtSieMittenImUmbau)
{
    Grid grid;
    gezeigteListe(grid);
    Grid einzeln;
    gezeigteListe(einzeln);
    {
        const GridUmbau außen(&grid);
        const GridUmbau innen(&grid);
        listeNeuAufbauen(grid);
        listeNeuAufbauen(einzeln);
        // Scrolling needs the view's rows: it takes the grid as it is now.
        grid.setTopRow(20);
        einzeln.setTopRow(20);
        EXPECT_EQ(grid.TopRow(), 20);
        EXPECT_TRUE(grid.RowIsVisible(20));
        EXPECT_EQ(grid.RowPos(20), einzeln.RowPos(20));
        // Later changes of the rebuild reach the view at once.
        QSignalSpy zellen(grid.model(), &QAbstractItemModel::dataChanged);
        grid.setTextMatrix(3, 2, QStringLiteral("später"));
        EXPECT_EQ(zellen.count(), 1);
        einzeln.setTextMatrix(3, 2, QStringLiteral("später"));
    }
    EXPECT_EQ(ansicht(grid), ansicht(einzeln));

    // A paint in the middle of a rebuild paints the grid as it is.
    {
        const GridUmbau umbau(&grid);
        grid.setRows(3);
        grid.setTextMatrix(2, 1, QStringLiteral("neu"));
        QPaintEvent malen(grid.QTableView::viewport()->rect());
        QCoreApplication::sendEvent(grid.QTableView::viewport(), &malen);
        EXPECT_EQ(grid.QTableView::verticalHeader()->count(), 2);
    }
    EXPECT_EQ(grid.model()->rowCount(), 2);
}

TEST(GridUmbau, EinUngebauterGridMeldetWieSonst)
{
    Grid grid;
    auto* modell = grid.findChild<QAbstractItemModel*>();
    ASSERT_NE(modell, nullptr);
    QSignalSpy eingefügt(modell, &QAbstractItemModel::rowsInserted);
    {
        const GridUmbau umbau(&grid);
        grid.setRows(5);
        EXPECT_EQ(eingefügt.count(), 1);
    }
    EXPECT_FALSE(grid.ansichtGebaut());
}

TEST_F(GridTest, SchaetzungSchliesstNurPassendeTexteAus)
{
    // A text the estimate rules out fits its column when measured; one it does not is measured.
    SpaltenSchätzung schätzung(grid, 100);
    const QStringList texte {QString(),
        QStringLiteral("1"),
        QStringLiteral("20261231"),
        QStringLiteral("Wundversorgung"),
        QStringLiteral("WWWWWWWWWWWW"),
        QStringLiteral("Ärztliche Verordnung über Häusliche Krankenpflege"),
        QStringLiteral("\u0416\u0438\u0437\u043d\u044c \u4e2d\u6587"),
        QStringLiteral("AV fi ff Ta To"),
        // signs whose advances lie below their rounded pixels: summed rounded, 16 pixels short
        QString(60, QLatin1Char('-'))};
    int ausgeschlossen = 0;
    for (const QString& text : texte)
        for (const int breite : {0, 150, 400, 900, 1500, 3000, 3900, 6000}) {
            if (schätzung.könnteBreiterSein(text, breite))
                continue;
            ++ausgeschlossen;
            EXPECT_LE(grid.TextWidth(text) + 100, breite) << text.toStdString() << " " << breite;
        }
    EXPECT_GT(ausgeschlossen, 20);
    EXPECT_TRUE(schätzung.könnteBreiterSein(QString(300, QLatin1Char('W')), 3000));
}

TEST_F(GridTest, SchaetzungNenntTexteGleichBreitNurWennSieEsSind)
{
    // Texts the estimate calls as wide as one another are measured so; the plain cases as listed.
    SpaltenSchätzung schätzung(grid, 100);
    struct Fall
    {
        QString vorher;
        QString text;
        int gleich; // 1 yes, 0 no, -1 as the font has it
    };
    const QList<Fall> fälle {{QStringLiteral("kurz"), QStringLiteral("kurz"), 1},
        {QString(), QString(), 0},
        {QString(), QStringLiteral("x"), 0},
        {QStringLiteral(""), QStringLiteral(""), 1},
        {QStringLiteral("1,50"), QStringLiteral("WWWW"), 0},
        {QStringLiteral("ab"), QStringLiteral("ba"), 0},
        {QStringLiteral("1,50"), QStringLiteral("10,50"), 0},
        {QStringLiteral("01001"), QStringLiteral("01200"), -1},
        {QStringLiteral("1,50"), QStringLiteral("9,50"), -1},
        {QStringLiteral("31.12.2026"), QStringLiteral("01.01.2027"), -1}};
    for (const Fall& f : fälle) {
        const bool gleich = schätzung.gleichBreit(f.vorher, f.text);
        if (f.gleich >= 0) {
            EXPECT_EQ(gleich, f.gleich == 1) << f.vorher.toStdString() << " / " << f.text.toStdString();
        }
        if (gleich) {
            EXPECT_EQ(grid.TextWidth(f.vorher), grid.TextWidth(f.text))
                << f.vorher.toStdString() << " / " << f.text.toStdString();
        }
    }
}

TEST(SpaltenSchaetzung, JedeSchriftSchaetztMitIhrenBreiten)
{
    // Estimates for grids of two fonts, made in turn, each with the widths of its own font.
    Grid klein;
    Grid groß;
    klein.setFont(QFont(QFont().family(), 8));
    groß.setFont(QFont(QFont().family(), 28));
    const QString text = QStringLiteral("Wundversorgung");
    const int schmal = klein.TextWidth(text) + 100;
    const int breit = groß.TextWidth(text) + 100;
    ASSERT_GT(breit, 2 * schmal);
    SpaltenSchätzung a(klein, 100);
    SpaltenSchätzung b(groß, 100);
    SpaltenSchätzung c(klein, 100);
    EXPECT_TRUE(b.könnteBreiterSein(text, 2 * schmal));
    EXPECT_FALSE(a.könnteBreiterSein(text, breit - 100));
    EXPECT_FALSE(c.könnteBreiterSein(text, breit - 100));
    SpaltenSchätzung d(groß, 100);
    EXPECT_TRUE(d.könnteBreiterSein(text, 2 * schmal));
    EXPECT_EQ(d.schrift(), groß.font());
    EXPECT_EQ(c.schrift(), klein.font());
}

TEST_F(GridTest, SpaltenzahlHinUndHerBehaeltJedeZelle)
{
    // Each column count in turn: a cell keeps its text while its column stays, a column that
    // comes back is empty; more rows afterwards are empty too.
    int behalten = 4;
    for (const int spalten : {6, 3, 1, 5, 2, 7}) {
        grid.setCols(spalten);
        behalten = std::min(behalten, spalten);
        for (int r = 1; r < grid.Rows(); ++r)
            for (int c = 0; c < spalten; ++c)
                EXPECT_EQ(grid.TextMatrix(r, c), c < behalten ? QStringLiteral("%1/%2").arg(r).arg(c) : QString())
                    << spalten << ": " << r << "/" << c;
    }
    grid.setRows(30);
    for (int r = 21; r < 30; ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            EXPECT_EQ(grid.TextMatrix(r, c), QString()) << r << "/" << c;
}
