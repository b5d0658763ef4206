// SPDX-License-Identifier: GPL-3.0-or-later
// A list box hands its items to the view on its first show or on the first member that needs the
// view. These tests hold such a box against one whose view had the items from the start.
#include "platform/ui/list_box.h"
#include "platform/ui/list_model.h"

#include <QApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace platform::ui;

namespace
{

void füllen(ListBox& box, int anzahl)
{
    for (int i = 0; i < anzahl; ++i)
        box.AddItem(QStringLiteral("Eintrag %1").arg(i, 2, 10, QLatin1Char('0')));
}

/// What a program can read off a box, with the Click events it has raised.
struct Zustand
{
    int listIndex = 0;
    int selCount = 0;
    int topIndex = 0;
    int listCount = 0;
    QString text;
    QList<bool> ausgewählt;
    int clicks = 0;

    bool operator==(const Zustand&) const = default;
};

Zustand zustand(const ListBox& box, int clicks)
{
    Zustand z;
    z.listIndex = box.ListIndex();
    z.selCount = box.SelCount();
    z.listCount = box.ListCount();
    z.text = box.Text();
    for (int i = 0; i < box.ListCount(); ++i)
        z.ausgewählt << box.Selected(i);
    z.topIndex = box.TopIndex();
    z.clicks = clicks;
    return z;
}

std::string beschreibung(const Zustand& z)
{
    QStringList teile;
    for (bool a : z.ausgewählt)
        teile << (a ? QStringLiteral("1") : QStringLiteral("0"));
    return QStringLiteral("ListIndex %1, SelCount %2, TopIndex %3, ListCount %4, Text '%5', Selected %6, Clicks %7")
        .arg(z.listIndex)
        .arg(z.selCount)
        .arg(z.topIndex)
        .arg(z.listCount)
        .arg(z.text, teile.join(QString()))
        .arg(z.clicks)
        .toStdString();
}

struct Fall
{
    const char* name;
    std::function<void(ListBox&)> schritte;
};

} // namespace

TEST(ListBoxAnsicht, VerborgeneBoxBautIhreAnsichtNichtAuf)
{
    QWidget fenster;
    auto* box = new ListBox(&fenster);
    box->hide();
    int clicks = 0;
    QObject::connect(box, &ListBox::Click, [&] { ++clicks; });
    füllen(*box, 3);
    box->setItemData(1, 7);
    box->setList(2, QStringLiteral("anders"));
    box->setSorted(true);
    box->RemoveItem(0);
    box->setListIndex(-1);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

    // Shown window, hidden box: the view still has Qt's empty model and no selection model, and the
    // box answers as a new box does.
    EXPECT_EQ(qobject_cast<ListItemModel*>(box->model()), nullptr);
    EXPECT_EQ(box->selectionModel(), nullptr);
    EXPECT_EQ(box->ListCount(), 2);
    EXPECT_EQ(box->ListIndex(), -1);
    EXPECT_EQ(box->SelCount(), 0);
    EXPECT_FALSE(box->Selected(1));
    EXPECT_EQ(box->Text(), QString());
    EXPECT_EQ(box->List(1), QStringLiteral("Eintrag 01"));
    EXPECT_EQ(box->ItemData(1), 7);
    EXPECT_EQ(clicks, 0);

    // Shown, the view has the items.
    box->show();
    auto* modell = qobject_cast<ListItemModel*>(box->model());
    ASSERT_NE(modell, nullptr);
    ASSERT_NE(box->selectionModel(), nullptr);
    EXPECT_EQ(box->selectionModel()->model(), modell);
    EXPECT_EQ(modell->rowCount(), 2);
    EXPECT_EQ(clicks, 0);
    const QRect zweite = box->visualRect(modell->index(1, 0));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, zweite.center());
    EXPECT_EQ(box->ListIndex(), 1);
    EXPECT_EQ(box->Text(), QStringLiteral("Eintrag 01"));
    EXPECT_EQ(clicks, 1);
}

TEST(ListBoxAnsicht, MitgliederBindenDieAnsichtAn)
{
    const QList<Fall> fälle {
        {"ListIndex", [](ListBox& b) { b.setListIndex(0); }},
        {"Selected", [](ListBox& b) { b.setSelected(1, true); }},
        {"TopIndex lesen", [](ListBox& b) { (void)b.TopIndex(); }},
        {"TopIndex setzen", [](ListBox& b) { b.setTopIndex(1); }},
        {"HorizontalExtent", [](ListBox& b) { b.setHorizontalExtent(300); }},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        ListBox box;
        füllen(box, 3);
        EXPECT_EQ(box.selectionModel(), nullptr);
        fall.schritte(box);
        EXPECT_NE(qobject_cast<ListItemModel*>(box.model()), nullptr);
        ASSERT_NE(box.selectionModel(), nullptr);
        EXPECT_EQ(box.selectionModel()->model(), box.model());
    }
}

TEST(ListBoxAnsicht, SpaeteAnsichtAntwortetWieDieVonAnfang)
{
    // Each case runs on a box whose view takes the items at once (TopIndex reads the view) and on
    // one that takes them at its show; both are then shown, read and clicked alike.
    const QList<Fall> fälle {
        {"nur gefüllt", [](ListBox& b) { füllen(b, 4); }},
        {"ListIndex",
            [](ListBox& b) {
                füllen(b, 4);
                b.setListIndex(2);
            }},
        {"ListIndex und wieder -1",
            [](ListBox& b) {
                füllen(b, 4);
                b.setListIndex(1);
                b.setListIndex(-1);
            }},
        {"Mehrfachauswahl",
            [](ListBox& b) {
                b.setMultiSelect(1);
                füllen(b, 5);
                b.setSelected(0, true);
                b.setSelected(3, true);
                b.setSelected(0, false);
            }},
        {"erweiterte Auswahl",
            [](ListBox& b) {
                b.setMultiSelect(2);
                füllen(b, 5);
                b.setSelected(1, true);
                b.setSelected(4, true);
            }},
        {"sortiert, entfernt, geleert",
            [](ListBox& b) {
                füllen(b, 4);
                b.setListIndex(3);
                b.setSorted(true);
                b.AddItem(QStringLiteral("A zuerst"));
                b.RemoveItem(0);
                b.Clear();
                füllen(b, 2);
            }},
        {"Auswahl vor dem Einfügen",
            [](ListBox& b) {
                füllen(b, 3);
                b.setListIndex(1);
                b.AddItem(QStringLiteral("davor"), 0);
            }},
        {"TopIndex",
            [](ListBox& b) {
                füllen(b, 40);
                b.setTopIndex(25);
            }},
        {"HorizontalExtent",
            [](ListBox& b) {
                b.setHorizontalExtent(400);
                füllen(b, 6);
                b.setListIndex(5);
            }},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // One box at a time, each the only window, so that both get the window's focus alike.
        const auto ablauf = [&](bool sofort) {
            QStringList zustände;
            QList<QImage> bilder;
            ListBox box;
            int clicks = 0;
            QObject::connect(&box, &ListBox::Click, [&] { ++clicks; });
            box.setGeometry(40, 40, 180, 120);
            if (sofort)
                (void)box.TopIndex();
            fall.schritte(box);
            zustände << QString::fromStdString(beschreibung(zustand(box, clicks)));
            box.show();
            if (!QTest::qWaitForWindowExposed(&box))
                zustände << QStringLiteral("nicht gezeigt");
            QApplication::processEvents();
            zustände << QString::fromStdString(beschreibung(zustand(box, clicks)));
            bilder << box.grab().toImage();
            // A click on the first row visible and a key down.
            QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(10, 5));
            QTest::keyClick(&box, Qt::Key_Down);
            zustände << QString::fromStdString(beschreibung(zustand(box, clicks)));
            bilder << box.grab().toImage();
            return std::pair {zustände, bilder};
        };
        const auto [zuständeSofort, bilderSofort] = ablauf(true);
        const auto [zuständeSpäter, bilderSpäter] = ablauf(false);
        EXPECT_EQ(zuständeSpäter.join(u'\n').toStdString(), zuständeSofort.join(u'\n').toStdString());
        ASSERT_EQ(bilderSpäter.size(), bilderSofort.size());
        for (qsizetype i = 0; i < bilderSofort.size(); ++i)
            EXPECT_EQ(bilderSpäter[i], bilderSofort[i]) << "picture " << i;
    }
}
