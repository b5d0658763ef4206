// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/grid.h"
#include "platform/ui/programm_stil.h"
#include "platform/ui/zellen_maler.h"

#include <QApplication>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace platform::ui;

namespace
{

/// The view's and Qt's delegate's option filling, as the view uses them when it paints.
class Ansicht : public QTableView
{
public:
    using QTableView::initViewItemOption;
};

// The using declaration lifts the protected initStyleOption to public, so the test can fill an
// option from an index the way QStyledItemDelegate does inside paint and hand the result to the
// ZellenMaler functions directly.
class Füller : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::initStyleOption;
};

// One table row of the cell test. Rows that leave out the last value get zuBreit false from its
// default initializer.
struct Zelle
{
    // UTF-8, turned into a QString with fromUtf8 where the item is built.
    const char* text;
    Qt::Alignment ausrichtung;
    // Width of the cell's rect in pixels; the height isn't listed because it follows from the
    // font.
    int breite;
    const char* schrift; // "", "fett", "kursiv", "gross", "serif"
    bool farbig; // own back and fore colours
    QStyle::State zustand; // added to the view's
    bool schnell; // drawn without the style's item drawing
    bool zuBreit = false; // cut at the cell's edge where eliding is off, drawn without the style then
};

// Starts from the application font and changes one property of it; "" or a name not listed here
// gives that font unchanged.
QFont schriftVon(const char* art)
{
    QFont f = QApplication::font();
    // Wrapped in a QByteArray so that == compares the characters; two const char* would compare
    // addresses.
    const QByteArray a(art);
    if (a == "fett")
        f.setBold(true);
    else if (a == "kursiv")
        f.setItalic(true);
    else if (a == "gross")
        f.setPointSize(f.pointSize() + 5);
    else if (a == "serif")
        f.setFamily(QStringLiteral("DejaVu Serif"));
    return f;
}

/// A cell's picture on a background of its own, drawn by `maler`.
QImage zellBild(const QAbstractItemDelegate& maler, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // With the rect at (5, 3) this leaves 5 pixels free on the left, 7 on the right, 3 above and 5
    // below, so paint that strays outside the cell lands in the picture and breaks the comparison.
    QImage bild(option.rect.width() + 12, option.rect.height() + 8, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill two pictures could differ where
    // neither delegate painted.
    bild.fill(QColor(250, 240, 230));
    QPainter p(&bild);
    maler.paint(&p, option, index);
    return bild;
}

// Runs every row through 3 styles, 3 states, 2 elide modes and 2 values of showDecorationSelected,
// 36 times each. Every pass checks two things: that both delegates give equal pixels, and that the
// short way without the style's item drawing was taken exactly when the row says so. The second
// check is needed because equal pixels alone don't tell which way drew them.
TEST(ZellenMaler, ZeichnetJedeZelleWieQtsDelegate)
{
    const Zelle zellen[] = {
        {"Kurz", Qt::AlignLeft | Qt::AlignVCenter, 120, "", false, {}, true},
        {"12.345,67", Qt::AlignRight | Qt::AlignVCenter, 120, "", false, {}, true},
        {"Mitte", Qt::AlignHCenter | Qt::AlignVCenter, 121, "", false, {}, true},
        {"Ärztliche Überweisung", Qt::AlignLeft | Qt::AlignVCenter, 200, "fett", false, {}, true},
        {"260100013", Qt::AlignRight | Qt::AlignVCenter, 97, "kursiv", true, {}, true},
        {"Groß gesetzt", Qt::AlignHCenter | Qt::AlignVCenter, 180, "gross", false, {}, true},
        {"Serifen 01.12.2026", Qt::AlignLeft | Qt::AlignVCenter, 190, "serif", true, {}, true},
        {"oben", Qt::AlignLeft | Qt::AlignTop, 90, "", false, {}, true},
        {" Leerzeichen ", Qt::AlignRight | Qt::AlignVCenter, 130, "", false, {}, true},
        {"a\tb", Qt::AlignLeft | Qt::AlignVCenter, 150, "", false, {}, true},
        {"Ein viel zu langer Text für diese Zelle", Qt::AlignLeft | Qt::AlignVCenter, 60, "", false, {}, false, true},
        {"Rechts zu lang 1234567890", Qt::AlignRight | Qt::AlignVCenter, 50, "", true, {}, false, true},
        {"zwei\nZeilen", Qt::AlignLeft | Qt::AlignVCenter, 120, "", false, {}, false},
        {"gewählt", Qt::AlignLeft | Qt::AlignVCenter, 120, "", false, QStyle::State_Selected, false},
        {"im Fokus", Qt::AlignRight | Qt::AlignVCenter, 120, "", false, QStyle::State_HasFocus, false},
        {"", Qt::AlignLeft | Qt::AlignVCenter, 120, "", true, {}, true},
        {"", Qt::AlignRight | Qt::AlignVCenter, 80, "", false, {}, true},
    };
    // The factory hands ownership to the caller and QWidget::setStyle doesn't take it, so the
    // styles are held here and outlive each view that uses them.
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("windows")));
    ProgrammStil programm(QStyleFactory::create(QStringLiteral("fusion")));
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ZellenMaler schnell;
    QStyledItemDelegate qt;
    Füller füller;
    for (QStyle* stil : {static_cast<QStyle*>(&programm), fusion.get(), windows.get()}) {
        // Active, in an inactive window, disabled; the text's part the whole cell or its text's box.
        for (const int zustand : {0, 1, 2}) {
            for (const Qt::TextElideMode kürzen : {Qt::ElideRight, Qt::ElideNone}) {
                for (const bool ganzeZelle : {false, true}) {
                    for (const Zelle& z : zellen) {
                        // A failure message lists style, text, font, state, showDecorationSelected
                        // and elide mode, in this order.
                        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 %5 %6")
                                         .arg(stil->name(), QString::fromUtf8(z.text), QString::fromLatin1(z.schrift))
                                         .arg(zustand)
                                         .arg(ganzeZelle)
                                         .arg(int(kürzen))
                                         .toStdString());
                        QStandardItemModel modell(1, 1);
                        auto* item = new QStandardItem(QString::fromUtf8(z.text));
                        item->setData(QVariant::fromValue(z.ausrichtung), Qt::TextAlignmentRole);
                        item->setFont(schriftVon(z.schrift));
                        // Rows without own colours leave both roles unset, so no background brush
                        // comes from the model.
                        if (z.farbig) {
                            item->setBackground(QColor(255, 255, 192));
                            item->setForeground(QColor(128, 0, 0));
                        }
                        // The model takes ownership of the item; the pointer stays usable below as
                        // long as modell lives.
                        modell.setItem(0, 0, item);
                        Ansicht ansicht;
                        ansicht.setStyle(stil);
                        ansicht.setWordWrap(false);
                        ansicht.setTextElideMode(kürzen);
                        ansicht.setModel(&modell);
                        QStyleOptionViewItem option;
                        // Copies the view's style, elide mode and wrap setting into the option, so
                        // it has to follow the setters above and precede the changes to rect and
                        // state below.
                        ansicht.initViewItemOption(&option);
                        option.rect = QRect(5, 3, z.breite, QFontMetrics(item->font()).height() + 4);
                        option.state |= z.zustand;
                        if (zustand == 1)
                            option.state &= ~QStyle::State_Active;
                        // The option was filled while the view was still enabled and doesn't
                        // follow it afterwards, so the view and the flag are both switched.
                        if (zustand == 2) {
                            ansicht.setEnabled(false);
                            option.state &= ~QStyle::State_Enabled;
                        }
                        // Set after initViewItemOption, which writes its own value into this
                        // field.
                        option.showDecorationSelected = ganzeZelle;
                        const QModelIndex index = modell.index(0, 0);

                        // Both delegates get the same option, not yet filled from the index; each
                        // has to fetch text, font and colours itself.
                        EXPECT_EQ(zellBild(schnell, option, index), zellBild(qt, option, index));
                        // The direct calls below take an option already filled from the index, so
                        // a copy is filled and the original stays as the view left it.
                        QStyleOptionViewItem gefüllt = option;
                        füller.initStyleOption(&gefüllt, index);
                        // Only gives the painter something to draw on; the pixels are never looked
                        // at, just the returned bool.
                        QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
                        QPainter p(&probe);
                        // einfachZeichnen runs only if einfacheZelle accepts the option. The 60
                        // pixel row has schnell false and zuBreit true: with ElideRight false is
                        // expected, with ElideNone true.
                        EXPECT_EQ(ZellenMaler::einfacheZelle(gefüllt) && ZellenMaler::einfachZeichnen(&p, gefüllt),
                            z.schnell || (z.zuBreit && kürzen == Qt::ElideNone));
                    }
                }
            }
        }
    }
}

/// A grid's picture with its own cell drawing and with Qt's delegate: the same pixels, with
/// aligned columns, a highlighted selection, coloured cells, a cut-off text, and focus.
TEST(ZellenMaler, EinGridSiehtAusWieMitQtsDelegate)
{
    for (const bool fett : {false, true}) {
        // Builds a new grid for each picture, so no delegate, focus or selection carries over from
        // one to the next.
        const auto bild = [fett](bool eigen, bool fokus) {
            Grid grid;
            if (fett) {
                QFont f = grid.font();
                f.setBold(true);
                grid.setFont(f);
            }
            grid.resize(520, 260);
            grid.setRows(12);
            grid.setCols(5);
            grid.setColAlignment(2, 1);
            grid.setColAlignment(3, 2);
            grid.setColWidth(4, 500);
            // Row 0 and column 0 are left out. Row 3 gets "3,2 Ä" in column 2 and "abgeschnittener
            // Text 3" in column 4.
            for (int r = 1; r < 12; ++r)
                for (int c = 1; c < 5; ++c)
                    grid.setTextMatrix(r,
                        c,
                        c == 4 ? QStringLiteral("abgeschnittener Text %1").arg(r)
                               : QStringLiteral("%1,%2 Ä").arg(r).arg(c));
            grid.setTextMatrix(0, 1, QStringLiteral("Datum"));
            grid.setCellBackColors(2, 1, {RGB(255, 0, 0), 0, RGB(0, 255, 0)});
            grid.setHighLight(true);
            grid.setRow(5);
            grid.setCol(1);
            grid.setRowSel(6);
            grid.setColSel(4);
            grid.show();
            // EXPECT and not ASSERT, since ASSERT returns without a value and this lambda returns
            // an image.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
            // The view doesn't take ownership of a delegate; as a child of the grid it is deleted
            // along with it.
            if (!eigen)
                grid.setItemDelegate(new QStyledItemDelegate(&grid));
            // Activation and focus arrive as events, so they are processed before the picture is
            // taken.
            if (fokus) {
                grid.activateWindow();
                grid.setFocus();
                QApplication::processEvents();
            }
            return grid.grab().toImage();
        };
        // Compares only pictures with the same focus request, so the delegate is the one intended
        // difference between the two grids.
        for (const bool fokus : {false, true})
            EXPECT_EQ(bild(true, fokus), bild(false, fokus)) << fett << fokus;
    }
}

} // namespace
