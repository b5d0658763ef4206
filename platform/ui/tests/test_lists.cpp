// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/automation_error.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/gui_handling.h"
#include "platform/ui/list_box.h"
#include "platform/ui/send_keys.h"
#include "platform/ui/tests/error_of.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform::ui;

namespace
{

using platform::ui::testing::errorOf;

// Drives ComboBox and ListBox from code and with simulated keys and mouse clicks, and checks
// selection, text, item data, error numbers and raised events. Most combo tests start from fill(),
// which adds two entries and ties a number to each through NewIndex(), the position of the last
// insertion. Unsorted, entry 0 then carries 17 and entry 1 carries 42; sorted, the numbers still
// follow their texts. Handlers are connected at the point from which events should count, so
// clicks raised during the setup before that stay out of the totals.
void fill(ComboBox& combo)
{
    combo.AddItem(QStringLiteral("260000001; AOK"));
    combo.setItemData(combo.NewIndex(), 17);
    combo.AddItem(QStringLiteral("100000002; BKK"));
    combo.setItemData(combo.NewIndex(), 42);
}

} // namespace

TEST(ComboBox, HinzufuegenWaehltNichtsAus)
{
    // Runs both an editable combo (0) and a drop-down list (2), since neither may select the first
    // entry on its own when it is filled.
    for (int style : {0, 2}) {
        ComboBox combo;
        combo.setStyle(style);
        int clicks = 0;
        QObject::connect(&combo, &ComboBox::Click, [&] { ++clicks; });
        fill(combo);
        EXPECT_EQ(combo.ListIndex(), -1) << style;
        EXPECT_EQ(combo.ListCount(), 2);
        EXPECT_EQ(combo.Text(), QString());
        EXPECT_EQ(clicks, 0);
    }
}

TEST(ComboBox, HinzufuegenBehaeltDenGetipptenText)
{
    ComboBox combo;
    combo.setStyle(0);
    // The keys go straight to the edit line, so the combo needs neither focus nor a window. The
    // typed "AO" is also the beginning of no entry, and adding entries must neither complete nor
    // replace it.
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("AO"));
    fill(combo);
    combo.AddItems({QStringLiteral("300000003; IKK")}, {7});
    EXPECT_EQ(combo.Text(), QStringLiteral("AO"));
    EXPECT_EQ(combo.ListIndex(), -1);
    EXPECT_EQ(combo.ListCount(), 3);
}

// Adding several entries at once ends as adding them one by one does.
TEST(ComboBox, MehrereEintraegeWieEinzeln)
{
    const QStringList texte = {QStringLiteral("Müller"), QStringLiteral("albers"), QStringLiteral("Bauer")};
    const QList<qint32> nummern = {3, 1, 2};
    for (const bool sortiert : {false, true}) {
        // -1 stands for no selection before the adding, 0 for the first entry selected.
        for (const int vorher : {-1, 0}) {
            ComboBox einzeln, gesammelt;
            int clicks = 0;
            for (ComboBox* c : {&einzeln, &gesammelt}) {
                c->setStyle(2);
                c->setSorted(sortiert);
                fill(*c);
                if (vorher >= 0)
                    c->setListIndex(vorher);
                // Connected after setListIndex, whose own Click would otherwise be counted; from
                // here on, adding must raise none.
                QObject::connect(c, &ComboBox::Click, [&] { ++clicks; });
            }
            for (qsizetype i = 0; i < texte.size(); ++i) {
                einzeln.AddItem(texte.at(i));
                // The number has to be set right after its AddItem, because the next insertion
                // moves NewIndex() on.
                einzeln.setItemData(einzeln.NewIndex(), nummern.at(i));
            }
            gesammelt.AddItems(texte, nummern);
            ASSERT_EQ(gesammelt.ListCount(), 5) << sortiert;
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(gesammelt.List(i), einzeln.List(i)) << sortiert << " " << i;
                EXPECT_EQ(gesammelt.ItemData(i), einzeln.ItemData(i)) << sortiert << " " << i;
            }
            // Unsorted, the last text lands at 4. Sorted, "albers", "Bauer" and "Müller" end at 2,
            // 3 and 4 behind the two numbered entries, so NewIndex() is 3, the place of "Bauer",
            // which was added last.
            EXPECT_EQ(gesammelt.NewIndex(), einzeln.NewIndex()) << sortiert;
            EXPECT_EQ(gesammelt.ListIndex(), einzeln.ListIndex()) << sortiert << " " << vorher;
            EXPECT_EQ(gesammelt.Text(), einzeln.Text()) << sortiert << " " << vorher;
            EXPECT_EQ(clicks, 0);
        }
    }
}

TEST(ComboBox, ListIndexAusCodeLoestClickAus)
{
    ComboBox combo;
    combo.setStyle(2);
    fill(combo);
    QList<int> clicked;
    // Reads the selection inside the handler, so the new index must already be in place when Click
    // is raised.
    QObject::connect(&combo, &ComboBox::Click, [&] { clicked << combo.ItemData(combo.ListIndex()); });
    combo.setListIndex(1);
    // Selecting the entry that is already selected raises no Click, which is why three calls leave
    // only two numbers, 42 and 17.
    combo.setListIndex(1);
    combo.setListIndex(0);
    EXPECT_EQ(clicked, (QList<int> {42, 17}));
    EXPECT_EQ(combo.Text(), QStringLiteral("260000001; AOK"));
    EXPECT_EQ(combo.List(1), QStringLiteral("100000002; BKK"));
    // Out of range, the members differ: with two entries, List(5) gives an empty string, while
    // setListIndex(2) raises 380 and ItemData(2) raises 381.
    EXPECT_EQ(combo.List(5), QString());
    EXPECT_EQ(errorOf([&] { combo.setListIndex(2); }), 380);
    EXPECT_EQ(errorOf([&] { combo.ItemData(2); }), 381);
}

TEST(ComboBox, SortiertGibtNewIndexDerEinfuegestelle)
{
    ComboBox combo;
    combo.setSorted(true);
    combo.AddItem(QStringLiteral("Müller"));
    combo.AddItem(QStringLiteral("albers"));
    // "albers" goes in front of "Müller" and gets 0; "Bauer" then goes between them and gets 1,
    // pushing "Müller" to 2. Case does not count, as by character code the lower-case "albers"
    // would come last.
    EXPECT_EQ(combo.NewIndex(), 0);
    combo.AddItem(QStringLiteral("Bauer"));
    EXPECT_EQ(combo.NewIndex(), 1);
    EXPECT_EQ(combo.List(2), QStringLiteral("Müller"));
}

TEST(ComboBox, SortiertStehtDasSpitzeKlammerWortVorDenZiffernUndUmlauteBeiIhremBuchstaben)
{
    // The desktop's order: punctuation before digits before letters, an umlaut with its letter.
    ComboBox c;
    c.setSorted(true);
    for (const char* t :
        {"260100023; Kreiskrankenhaus", "<alle Mandanten>", "Zentrum", "Ärztehaus", "Bad Ems", "100000001; Klinik"})
        c.AddItem(QString::fromUtf8(t));
    QStringList reihe;
    for (int i = 0; i < c.ListCount(); ++i)
        reihe << c.List(i);
    // Comparing character codes would fail here twice: "<" has a higher code than the digits, and
    // "Ä" a higher one than "Z".
    EXPECT_EQ(reihe,
        (QStringList {QStringLiteral("<alle Mandanten>"),
            QStringLiteral("100000001; Klinik"),
            QStringLiteral("260100023; Kreiskrankenhaus"),
            QStringLiteral("Ärztehaus"),
            QStringLiteral("Bad Ems"),
            QStringLiteral("Zentrum")}));
    ListBox liste;
    liste.AddItem(QStringLiteral("100000001; Klinik"));
    liste.AddItem(QStringLiteral("<keine Auswahl>"));
    // Sorting is switched on after the entries are in, so the list has to reorder what it already
    // holds, not just place new entries.
    liste.setSorted(true);
    EXPECT_EQ(liste.List(0), QStringLiteral("<keine Auswahl>"));
}

TEST(ComboBox, EintragVorDemGewaehltenVerschiebtDieAuswahl)
{
    ComboBox combo;
    combo.setStyle(2);
    fill(combo);
    combo.setListIndex(0);
    // The selection belongs to the entry, not to the position: inserting at 0 moves the selected
    // entry from 0 to 1, and its number 17 goes with it.
    combo.AddItem(QStringLiteral("000000000; keine"), 0);
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(combo.ItemData(1), 17);
}

TEST(ComboBox, TextSetztInDerListeDenEintrag)
{
    ComboBox combo;
    combo.setStyle(2);
    fill(combo);
    // The lower-case "bkk" still finds "BKK", so case is ignored. A text that matches no entry
    // raises 383, as a drop-down list has no place for free text.
    combo.setText(QStringLiteral("100000002; bkk"));
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(errorOf([&] { combo.setText(QStringLiteral("gibt es nicht")); }), 383);
}

TEST(ComboBox, AuswahlPerTastaturLoestClickAus)
{
    ComboBox combo;
    combo.setStyle(2);
    fill(combo);
    int clicks = 0;
    QObject::connect(&combo, &ComboBox::Click, [&] { ++clicks; });
    // With nothing selected, one key down goes from -1 to entry 0 and raises Click just as a
    // selection from code does.
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST(ComboBox, TippenImEditierbarenFeldLoestChangeAusEinmalJeTaste)
{
    ComboBox combo;
    combo.setStyle(0);
    combo.setStyle(0); // setting the style again must not double the event
    int changes = 0;
    QObject::connect(&combo, &ComboBox::Change, [&] { ++changes; });
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("AOK"));
    // One Change for each of the three characters; a second connection made by the repeated
    // setStyle would give 6.
    EXPECT_EQ(changes, 3);
}

TEST(ComboBox, SendKeysOeffnetDieListe)
{
    QWidget window;
    auto* combo = new ComboBox(&window);
    combo->setStyle(2);
    fill(*combo);
    window.show();
    QApplication::setActiveWindow(&window);
    // The focus is set only once the window is active, because a widget in an inactive window does
    // not receive the application's keyboard focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    combo->setFocus();
    SendKeys(QStringLiteral("%{DOWN}"), true);
    EXPECT_TRUE(combo->view()->isVisible());
    // Closed in between, so that the next visibility check can only be met by ListeAufklappen and
    // not by the popup the keys opened.
    combo->hidePopup();
    GUIHandling::ListeAufklappen(combo);
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
}

TEST(ComboBox, VorgabeStilBeimErstenGebrauchEingerichtet)
{
    // A combo of the default style gets its edit line when first used, shown or its form
    // loaded; one set to a drop-down list right away never builds one.
    platform::ui::ComboBox liste;
    liste.setStyle(2);
    EXPECT_EQ(liste.lineEdit(), nullptr);
    liste.show();
    EXPECT_EQ(liste.lineEdit(), nullptr);

    platform::ui::ComboBox gewählt;
    gewählt.AddItem(QStringLiteral("01; eins"));
    // Selecting from code counts as first use: the combo is never shown, yet it must have its edit
    // line afterwards, with the entry's text in it.
    gewählt.setListIndex(0);
    ASSERT_NE(gewählt.lineEdit(), nullptr);
    EXPECT_EQ(gewählt.Text(), QStringLiteral("01; eins"));
    EXPECT_TRUE(gewählt.isEditable());

    platform::ui::ComboBox gezeigt;
    gezeigt.show();
    EXPECT_NE(gezeigt.lineEdit(), nullptr);

    QWidget form;
    // Placed two levels below the form, so stileAnwenden has to reach nested widgets and not only
    // direct children. The form is never shown, which leaves that call as the only cause for the
    // edit line.
    auto* innen = new platform::ui::ComboBox(new QWidget(&form));
    EXPECT_EQ(innen->lineEdit(), nullptr);
    platform::ui::ComboBox::stileAnwenden(&form);
    ASSERT_NE(innen->lineEdit(), nullptr);
    innen->lineEdit()->setText(QStringLiteral("frei"));
    EXPECT_EQ(innen->Text(), QStringLiteral("frei"));
}

TEST(ListBox, MehrfachauswahlUndItemData)
{
    ListBox list;
    list.setMultiSelect(1);
    for (int i = 0; i < 4; ++i) {
        list.AddItem(QStringLiteral("Eintrag %1").arg(i));
        list.setItemData(list.NewIndex(), 100 + i);
    }
    int clicks = 0;
    QObject::connect(&list, &ListBox::Click, [&] { ++clicks; });
    list.setSelected(1, true);
    list.setSelected(3, true);
    EXPECT_EQ(list.SelCount(), 2);
    EXPECT_TRUE(list.Selected(3));
    EXPECT_FALSE(list.Selected(0));
    EXPECT_EQ(list.ItemData(3), 103);
    // Only asks that selecting raises Click at all; the exact count is left open.
    EXPECT_GT(clicks, 0);
    list.RemoveItem(0);
    // Item data moves up with its entry: once entry 0 is gone, the former entry 1 with 101 stands
    // at 0.
    EXPECT_EQ(list.ItemData(0), 101);
    EXPECT_EQ(list.ListCount(), 3);
}

TEST(ListBox, MehrereEintraegeWieEinzeln)
{
    const QStringList texte = {QStringLiteral("Müller"), QStringLiteral("albers"), QStringLiteral("Bauer")};
    for (const bool sortiert : {false, true}) {
        ListBox einzeln, gesammelt;
        int clicks = 0;
        for (ListBox* l : {&einzeln, &gesammelt}) {
            l->setSorted(sortiert);
            l->AddItem(QStringLiteral("Zander"));
            l->setListIndex(0);
            // Connected after "Zander" is selected, so a count above 0 could only come from the
            // adding itself.
            QObject::connect(l, &ListBox::Click, [&] { ++clicks; });
        }
        for (const QString& t : texte)
            einzeln.AddItem(t);
        gesammelt.AddItems(texte);
        ASSERT_EQ(gesammelt.ListCount(), 4) << sortiert;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(gesammelt.List(i), einzeln.List(i)) << sortiert << " " << i;
            EXPECT_EQ(gesammelt.ItemData(i), 0);
        }
        EXPECT_EQ(gesammelt.NewIndex(), einzeln.NewIndex()) << sortiert;
        EXPECT_EQ(gesammelt.ListIndex(), einzeln.ListIndex()) << sortiert;
        // Unsorted, "Zander" stays at 0; sorted, the three new texts go in front of it and it ends
        // at 3. The selection has to follow it in both cases, without a Click.
        EXPECT_EQ(gesammelt.List(gesammelt.ListIndex()), QStringLiteral("Zander")) << sortiert;
        EXPECT_EQ(clicks, 0);
    }
}

TEST(ListBox, ListIndexAusCodeUndPerMaus)
{
    ListBox list;
    list.resize(200, 120);
    list.AddItem(QStringLiteral("a"));
    list.AddItem(QStringLiteral("b"));
    int clicks = 0;
    QObject::connect(&list, &ListBox::Click, [&] { ++clicks; });
    EXPECT_EQ(list.ListIndex(), -1);
    list.setListIndex(1);
    EXPECT_EQ(list.Text(), QStringLiteral("b"));
    EXPECT_TRUE(list.Selected(1));
    list.show();
    // The rectangle is taken after show(), when the view has its items and the row is laid out for
    // the click.
    const QRect first = list.visualRect(list.model()->index(0, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(list.ListIndex(), 0);
    // One Click from setListIndex(1) and one from the mouse.
    EXPECT_EQ(clicks, 2);
}

TEST(ListBox, ListenBreiteSetzenMitFaktor)
{
    ListBox list;
    list.resize(300, 100);
    GUIHandling::ListenBreiteSetzen(&list, 2.0f);
    // The factor applies to the width of the list: 300 * 2.0 = 600.
    EXPECT_EQ(list.HorizontalExtent(), 600);
}
