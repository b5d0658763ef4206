// SPDX-License-Identifier: GPL-3.0-or-later
// A grid on a page that is not shown builds its view only when it is shown or asked for its
// geometry: until then, and after, it answers as a grid shown from the start.
#include "platform/ui/grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace platform::ui;

namespace
{

/// What the program reads of a grid without its view's geometry, one line per member.
std::string antworten(const Grid& g)
{
    // One line per answer: when two grids differ, the failed comparison of the joined strings
    // names the member and both its values.
    QStringList a;
    // Taking a QVariant lets numbers, flags and strings share one path. A type that QVariant
    // cannot turn into a string would give an empty value and so compare equal whatever it holds.
    auto feld
        = [&](const char* name, const QVariant& wert) { a << QStringLiteral("%1=%2").arg(name, wert.toString()); };
    feld("Rows", g.Rows());
    feld("Cols", g.Cols());
    feld("FixedRows", g.FixedRows());
    feld("FixedCols", g.FixedCols());
    feld("Row", g.Row());
    feld("Col", g.Col());
    feld("SelStartRow", g.SelStartRow());
    feld("SelEndRow", g.SelEndRow());
    feld("SelStartCol", g.SelStartCol());
    feld("SelEndCol", g.SelEndCol());
    feld("RowSel", g.RowSel());
    feld("ColSel", g.ColSel());
    feld("HighLight", g.HighLight());
    feld("FillStyle", g.FillStyle());
    feld("GridLines", g.GridLines());
    feld("ScrollBars", g.ScrollBars());
    feld("TopRow", g.TopRow());
    feld("LeftCol", g.LeftCol());
    feld("Clip", g.Clip());
    feld("TextWidth", g.TextWidth(QStringLiteral("Eingelesen am")));
    // The cell members are read only while the current cell lies inside the grid. Row, Col, Rows
    // and Cols are already listed above, so grids that disagree on this condition still differ.
    if (g.Row() < g.Rows() && g.Col() < g.Cols()) {
        feld("Text", g.Text());
        feld("CellBackColor", g.CellBackColor());
        feld("CellForeColor", g.CellForeColor());
        feld("CellPicture", g.CellPicture().isNull());
    }
    for (int c = 0; c < g.Cols(); ++c) {
        a << QStringLiteral("ColWidth(%1)=%2").arg(c).arg(g.ColWidth(c));
        a << QStringLiteral("ColAlignment(%1)=%2").arg(c).arg(g.ColAlignment(c));
        a << QStringLiteral("FixedAlignment(%1)=%2").arg(c).arg(g.FixedAlignment(c));
    }
    for (int r = 0; r < g.Rows(); ++r) {
        a << QStringLiteral("RowHeight(%1)=%2").arg(r).arg(g.RowHeight(r));
        a << QStringLiteral("RowData(%1)=%2").arg(r).arg(g.RowData(r));
        // The cell's text goes in by the last arg(), so a "%1" inside a text is not taken for a
        // placeholder.
        for (int c = 0; c < g.Cols(); ++c)
            a << QStringLiteral("TextMatrix(%1,%2)=%3").arg(r).arg(c).arg(g.TextMatrix(r, c));
    }
    return a.join(QLatin1Char('\n')).toStdString();
}

/// What needs the view's geometry (a grid not built builds it).
std::string lage(const Grid& g)
{
    // Reading these values ends the unbuilt state, so a check that ansichtGebaut() is still false
    // has to come before this call.
    QStringList a;
    for (int r = 0; r < g.Rows(); ++r)
        a << QStringLiteral("Zeile %1: sichtbar %2, RowPos %3").arg(r).arg(g.RowIsVisible(r)).arg(g.RowPos(r));
    for (int c = 0; c < g.Cols(); ++c)
        a << QStringLiteral("Spalte %1: sichtbar %2, ColPos %3").arg(c).arg(g.ColIsVisible(c)).arg(g.ColPos(c));
    // isHidden() tells whether the header itself was hidden. isVisible() would be false for both
    // headers on a page not shown and could not be compared with the shown grid.
    a << QStringLiteral("Köpfe %1×%2 %3/%4")
             .arg(g.verticalHeader()->width())
             .arg(g.horizontalHeader()->height())
             .arg(g.verticalHeader()->isHidden())
             .arg(g.horizontalHeader()->isHidden());
    // These ask the table view by the model's rows, not by the grid's own row numbers. Going from
    // a row to its position and back shows section offsets that differ from the shown grid's.
    for (int s = 0; s < g.model()->rowCount(); ++s)
        a << QStringLiteral("rowHeight(%1)=%2 rowAt=%3")
                 .arg(s)
                 .arg(g.rowHeight(s))
                 .arg(g.rowAt(g.rowViewportPosition(s)));
    for (int s = 0; s < g.model()->columnCount(); ++s)
        a << QStringLiteral("columnWidth(%1)=%2").arg(s).arg(g.columnWidth(s));
    a << QStringLiteral("viewport %1,%2 %3×%4")
             .arg(g.viewport()->x())
             .arg(g.viewport()->y())
             .arg(g.viewport()->width())
             .arg(g.viewport()->height());
    return a.join(QLatin1Char('\n')).toStdString();
}

/// The view's current cell (row, column of the model), each grid having a model of its own.
std::pair<int, int> aktuell(const Grid& g)
{
    // Without a current cell the index is invalid and this gives (-1, -1).
    return {g.currentIndex().row(), g.currentIndex().column()};
}

/// The events a grid raises, counted.
struct Ereignisse
{
    explicit Ereignisse(Grid* g)
        : click(g, &Grid::Click)
        , dblClick(g, &Grid::DblClick)
        , rowColChange(g, &Grid::RowColChange)
        , selChange(g, &Grid::SelChange)
        , scroll(g, &Grid::Scroll)
    { }

    std::string zählung() const
    {
        // Only how often each signal came is compared, not the order or the arguments.
        return QStringLiteral("Click %1 DblClick %2 RowColChange %3 SelChange %4 Scroll %5")
            .arg(click.count())
            .arg(dblClick.count())
            .arg(rowColChange.count())
            .arg(selChange.count())
            .arg(scroll.count())
            .toStdString();
    }

    QSignalSpy click, dblClick, rowColChange, selChange, scroll;
};

// One change to a grid, applied alike to the shown, the hidden and the probe grids. The name
// appears in the trace of a failed check.
struct Schritt
{
    const char* name;
    std::function<void(Grid&)> tun;
};

// The steps build on each other and have to run from the first in this order: the selection needs
// the current cell set before it, and the row numbers used later need the rows made first.
const std::vector<Schritt>& schritte()
{
    static const std::vector<Schritt> liste {
        {"Zeilen und Spalten",
            [](Grid& g) {
                g.setRows(30);
                g.setCols(5);
            }},
        {"Texte",
            [](Grid& g) {
                // 29 rows from row 1 on fill rows 1 to 29 of the 30, which leaves row 0 for the
                // titles.
                g.setTextBlock(1, 0, 29, 5, [](int i, int j) { return QStringLiteral("%1/%2").arg(i + 1).arg(j); });
                for (int c = 0; c < 5; ++c)
                    g.setTextMatrix(0, c, QStringLiteral("Titel %1").arg(c));
            }},
        {"Spaltenbreiten",
            [](Grid& g) {
                g.setColWidth(0, 500);
                g.setColWidth(2, 1500);
                g.setColWidth(4, -1);
            }},
        {"Zeilenhöhen",
            [](Grid& g) {
                g.setRowHeight(0, 400);
                g.setRowHeight(3, 600);
            }},
        {"Aktuelle Zelle",
            [](Grid& g) {
                g.setRow(5);
                g.setCol(2);
            }},
        {"Auswahl",
            [](Grid& g) {
                // The current cell is (5, 2) from the step before, so the selection reaches over
                // rows 5 to 8 and columns 2 to 3.
                g.setRowSel(8);
                g.setColSel(3);
            }},
        {"Farben",
            [](Grid& g) {
                // The selection is still set, so one color is given under fill style 1 and the
                // other under 0 with the same cells selected.
                g.setFillStyle(1);
                g.setCellBackColor(0x0000FF);
                g.setFillStyle(0);
                g.setCellForeColor(0x00FF00);
            }},
        {"Ausrichtung",
            [](Grid& g) {
                g.setColAlignment(1, 1);
                g.setFixedAlignment(2, 2);
            }},
        {"Zeilen hinzufügen",
            [](Grid& g) {
                g.AddItem(QStringLiteral("neu\tzeile"), 4);
                g.AddItem(QStringLiteral("ende"));
            }},
        {"Zeile der aktuellen Zelle entfernen",
            [](Grid& g) {
                // The row behind the removed one carries a value: 77 is set on row 6, which moves
                // up to 5 when row 5 goes. Data left at its old number would show in the RowData
                // lines.
                g.setRowData(6, 77);
                g.RemoveItem(5);
            }},
        {"Feste Spalten hin und her",
            [](Grid& g) {
                // Column 1 gets its width while it is a fixed column and then becomes an ordinary
                // one again, so the width has to survive the change.
                g.setFixedCols(2);
                g.setColWidth(1, 700);
                g.setFixedCols(1);
            }},
        {"Zwei feste Zeilen: die Zeilen behalten die Höhen der Abschnitte",
            [](Grid& g) {
                // With 30 rows, two added and one removed there are 31, so this is row 29, near
                // the end and far from the rows that become fixed.
                g.setRowHeight(g.Rows() - 2, 600);
                g.setFixedRows(2);
            }},
        {"Feste Zeilen hin und her",
            [](Grid& g) {
                g.setFixedRows(0);
                g.setFixedRows(1);
            }},
        {"Spaltenzahl hin und her",
            [](Grid& g) {
                // Columns 5 and 6 come and go within one step; nothing of them may remain in the
                // answers.
                g.setCols(7);
                g.setCols(5);
            }},
        {"Weniger Zeilen",
            [](Grid& g) {
                g.setRows(12);
                g.setRow(3);
                g.setCol(1);
            }},
        {"Leeren und neu füllen",
            [](Grid& g) {
                g.Clear();
                g.setTextBlock(0, 0, {{QStringLiteral("Nr"), QStringLiteral("Name"), QStringLiteral("Datum")}});
                g.setTextMatrix(2, 1, QStringLiteral("Bernd"));
                g.setRowHeight(2, 300);
            }},
        {"Hervorhebung und Linien",
            [](Grid& g) {
                g.setHighLight(false);
                g.setHighLight(true);
                g.setGridLines(true);
                g.setScrollBars(2);
            }},
    };
    return liste;
}

class VerborgenesGitter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&fenster);
        layout->addWidget(eingabe);
        layout->addWidget(reiter);
        // The reference fills the array itself. A tab widget makes its first tab the current one,
        // so gitter[0] is on the shown page, and page and grid share one index, which bild()
        // relies on.
        for (Grid*& g : gitter) {
            auto* seite = new QWidget;
            g = new Grid(seite);
            g->setGeometry(4, 4, 420, 220);
            reiter->addTab(seite, QStringLiteral("Seite"));
        }
        fenster.resize(460, 320);
        fenster.show();
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        // The focus goes to the line edit outside the tabs, so no grid is drawn with the focus
        // unless bildMitFokus() gives it.
        eingabe->setFocus();
        // The spies start only now, so signals raised while the window was set up are not counted.
        for (Grid* g : gitter)
            ereignisse.push_back(std::make_unique<Ereignisse>(g));
    }

    Grid* gezeigt() const { return gitter[0]; }

    QImage bild(int seite)
    {
        // Turning to the page shows its grid; the events are then worked off so that layout and
        // painting are done before the picture is taken.
        reiter->setCurrentIndex(seite);
        QApplication::processEvents();
        return gitter[size_t(seite)]->grab().toImage();
    }

    QImage bildMitFokus(int seite)
    {
        reiter->setCurrentIndex(seite);
        QApplication::processEvents();
        // The focus is set after the page has been turned to, since a widget on a hidden page
        // cannot take it at once.
        gitter[size_t(seite)]->setFocus();
        QApplication::processEvents();
        return gitter[size_t(seite)]->grab().toImage();
    }

    // Owns the line edit, the tabs and, through the pages, the grids. Declared before the spies,
    // it is destroyed after them.
    QWidget fenster;
    QLineEdit* eingabe = new QLineEdit;
    QTabWidget* reiter = new QTabWidget;
    // The first on the page shown, the other two on pages not shown.
    std::array<Grid*, 3> gitter {};
    // A QSignalSpy cannot be copied or moved, so the vector holds pointers. Entry i belongs to
    // gitter[i].
    std::vector<std::unique_ptr<Ereignisse>> ereignisse;
};

} // namespace

TEST_F(VerborgenesGitter, AntwortetWieEinGezeigtesUndBautDieAnsichtErstBeimZeigen)
{
    EXPECT_TRUE(gezeigt()->ansichtGebaut());
    for (size_t n = 0; n < schritte().size(); ++n) {
        SCOPED_TRACE(schritte()[n].name);
        for (Grid* g : gitter)
            schritte()[n].tun(*g);
        QApplication::processEvents();
        for (size_t i = 1; i < gitter.size(); ++i) {
            EXPECT_EQ(antworten(*gitter[i]), antworten(*gezeigt()));
            EXPECT_EQ(ereignisse[i]->zählung(), ereignisse[0]->zählung());
            EXPECT_FALSE(gitter[i]->ansichtGebaut());
        }
        // A grid taken through the same steps while hidden and then asked for its geometry lays
        // its rows and columns out as the shown one after each step.
        Grid probe(reiter->widget(1));
        // The probe needs the shown grid's size for equal viewport values. It is made anew in each
        // round because lage() builds its view, while gitter[1] has to stay unbuilt; for n = 2 it
        // runs steps 0, 1 and 2.
        probe.setGeometry(gezeigt()->geometry());
        for (size_t k = 0; k <= n; ++k)
            schritte()[k].tun(probe);
        EXPECT_FALSE(probe.ansichtGebaut());
        EXPECT_EQ(lage(probe), lage(*gezeigt()));
    }

    // Asked for its geometry, a hidden grid builds its view and answers as the shown one.
    EXPECT_EQ(lage(*gitter[1]), lage(*gezeigt()));
    EXPECT_TRUE(gitter[1]->ansichtGebaut());
    // The third grid is left unbuilt here, so that below it is the showing alone that builds its
    // view.
    EXPECT_FALSE(gitter[2]->ansichtGebaut());

    // Shown, the last one looks like the one shown from the start.
    const QImage vorher = bild(0);
    const QImage nachher = bild(2);
    EXPECT_TRUE(gitter[2]->ansichtGebaut());
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(aktuell(*gitter[2]), aktuell(*gezeigt()));
    EXPECT_EQ(lage(*gitter[2]), lage(*gezeigt()));
    // Building the view late must not raise signals of its own: the counts still match after
    // showing.
    EXPECT_EQ(ereignisse[2]->zählung(), ereignisse[0]->zählung());
}

TEST_F(VerborgenesGitter, ScrollenUndDoppelklickAufEinemVerborgenen)
{
    for (const Schritt& s : schritte())
        for (Grid* g : gitter) {
            s.tun(*g);
            // Set after each step, since one step cuts the rows to 12. With 40 rows there is
            // enough below row 20 to scroll to.
            g->setRows(40);
        }
    for (Grid* g : {gitter[0], gitter[1]}) {
        g->setTopRow(20);
        // Which cell lies at this point depends on the scrolling, so the hidden grid has to have
        // taken up the new top row first.
        g->DoubleClickAt(60, 60);
    }
    EXPECT_EQ(antworten(*gitter[1]), antworten(*gezeigt()));
    EXPECT_EQ(lage(*gitter[1]), lage(*gezeigt()));
    EXPECT_EQ(ereignisse[1]->zählung(), ereignisse[0]->zählung());
    // Two grids that both failed to scroll would also agree; this rules that out.
    EXPECT_NE(gezeigt()->TopRow(), 1);
    EXPECT_EQ(bild(1), bild(0));
}

TEST_F(VerborgenesGitter, AktuelleZelleFolgtDenZeilenWieDieDerAnsicht)
{
    // While the grid is not built, the view's current cell follows the rows added and removed
    // (the row of the current cell among them), as the view's own does: shown and focused, the
    // grids look alike.
    for (Grid* g : gitter) {
        g->setRows(10);
        g->setRow(4);
        g->setCol(1);
        // The first change removes the current row itself, the second inserts a row above its
        // place.
        g->RemoveItem(4);
        g->AddItem(QStringLiteral("oben"), 1);
    }
    const QImage vorher = bildMitFokus(0);
    // Without the focus the pictures could match merely because neither marks its current cell.
    EXPECT_TRUE(gezeigt()->hasFocus());
    EXPECT_EQ(bildMitFokus(2), vorher);
    EXPECT_EQ(aktuell(*gitter[2]), aktuell(*gezeigt()));
}

TEST_F(VerborgenesGitter, BildEinesNieGezeigtenGittersWieNachDemZeigen)
{
    // A picture of a grid that was never shown (a picture of a hidden form) paints it: the view
    // is built for it and shows what it shows once the grid is shown.
    Grid nieGezeigt;
    nieGezeigt.resize(420, 220);
    for (const Schritt& s : schritte())
        s.tun(nieGezeigt);
    // Taken before show(), so the picture alone has to cause the building.
    const QImage vorher = nieGezeigt.grab().toImage();
    EXPECT_TRUE(nieGezeigt.ansichtGebaut());
    nieGezeigt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nieGezeigt));
    EXPECT_EQ(nieGezeigt.grab().toImage(), vorher);
}
