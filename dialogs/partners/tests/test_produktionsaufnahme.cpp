// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/tests/test_host.h"
#include "platform/automation/coerce.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/testing/screenshot.h"
#include "platform/ui/text_box.h"

#include <QTest>

#include <gtest/gtest.h>

using dialogs::partners::ProduktionsaufnahmeFenster;
using dialogs::partners::ProduktionsaufnahmeFensterSatz;
using dialogs::partners::testing::TestHost;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Works on a table of four rows for two facilities under two laws. A window finds its row by the
// number of its law together with the facility's IK, so "frm3011" meets rows 1 and 2 and "frm105"
// row 3.
class ProduktionsaufnahmeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.gesetze = {{"§301 Abs 1 SGB V", 1}, {"PKV 301", 3}, {"§105 SGB XI", 5}};
        host.tabelle = SafeArray(0, 0);
        // Row 0 holds the column names, so facilities start at row 1. The tests address the cells
        // by position: 5 printing, 6 active, 7 active from, 8 test procedure.
        host.tabelle.set(0,
            Variant(SafeArray::of({"Nummer",
                "Kennung",
                "GesetzesVorlage",
                "IKKrankenkassenGruppe",
                "IKKH",
                "IsDrucken",
                "IsAktiv",
                "AktivAb",
                "Testverfahren"})));
        zeile(1, "111111111", true, false, 0, 1);
        zeile(1, "222222222", false, true, 40178, 2); // 31.12.2009
        zeile(5, "111111111", false, true, 0, 0);
        zeile(5, "111111111", true, false, 0, 1); // a second row of the same facility and law
        host.show();
    }
    // Appends one row in the column order of the header. The date is passed as a day number, and
    // the test procedure is 0 for none, or 1 or 2 for the first or second option.
    void zeile(qint32 gesetz, const QString& ik, bool drucken, bool aktiv, double ab, qint16 test)
    {
        host.tabelle.append(Variant(SafeArray::of(
            {0, "101.G." + ik, gesetz, "101", ik, drucken, aktiv, Variant::date(ab), Variant::integer(test)})));
    }
    // Fills the facility list of a window as a host would and opens it for input. The loading flag
    // is up meanwhile, so that clearing, adding and selecting neither store nor show a row.
    ProduktionsaufnahmeFenster* füllen(const QString& name)
    {
        ProduktionsaufnahmeFenster* f = host.fenster.fenster(name);
        host.lädt = true;
        f->comEinrichtung->Clear();
        f->comEinrichtung->AddItem(QStringLiteral("<bitte Einrichtung auswählen>"));
        // The tag holds the IK of the facility whose values are on screen. Empty means none, so
        // the first switch away from the placeholder has nothing to store.
        f->comEinrichtung->setTag(Variant(QString()));
        // The text before the semicolon is the IK. The third facility has no row in the table on
        // purpose.
        f->comEinrichtung->AddItems({"111111111; Klinik A", "222222222; Klinik B", "333333333; Ohne Zeile"}, {1, 2, 3});
        f->comEinrichtung->setListIndex(0);
        host.lädt = false;
        f->Bearbeitbar(true);
        return f;
    }
    const SafeArray& row(int i) { return host.tabelle.at(i).asArray(); }

    TestHost host;
};

TEST_F(ProduktionsaufnahmeTest, SwitchingFacilitiesStoresThenShows)
{
    ProduktionsaufnahmeFenster* f = füllen("frm3011");
    f->comEinrichtung->setListIndex(1);
    EXPECT_EQ(platform::automation::toText(f->comEinrichtung->Tag()), "111111111");
    EXPECT_EQ(f->chkDruckverfahren->Value(), 1);
    EXPECT_EQ(f->chkTestverfahren->Value(), 1);
    EXPECT_TRUE(f->optTestVerfahren[0]->Value());
    EXPECT_TRUE(f->optTestVerfahren[0]->isEnabled());
    QTest::mouseClick(f->chkProduktion, Qt::LeftButton);
    f->txtProduktionAb->setText(QStringLiteral("31.12.2010"));
    QTest::mouseClick(f->optTestVerfahren[1], Qt::LeftButton);
    // Selecting another facility first writes the controls to the row of the one being left and
    // then shows the new row. The other order would overwrite the input before it was stored.
    f->comEinrichtung->setListIndex(2);
    EXPECT_TRUE(row(1).at(6).asBoolean());
    // 31.12.2010 is 365 days after 31.12.2009, thus 40178 + 365 = 40543. The second option, index
    // 1, is stored as 2.
    EXPECT_EQ(row(1).at(7), Variant::date(40543));
    EXPECT_EQ(row(1).at(8), Variant::integer(2));
    EXPECT_EQ(f->chkDruckverfahren->Value(), 0);
    EXPECT_EQ(f->chkProduktion->Value(), 1);
    EXPECT_TRUE(f->optTestVerfahren[1]->Value());

    // The placeholder stores, clears both boxes, shows the zero time and keeps the override.
    QTest::mouseClick(f->chkDruckverfahren, Qt::LeftButton);
    f->comEinrichtung->setListIndex(0);
    EXPECT_TRUE(row(2).at(5).asBoolean());
    EXPECT_EQ(f->chkDruckverfahren->Value(), 0);
    EXPECT_EQ(f->chkProduktion->Value(), 0);
    EXPECT_EQ(f->txtProduktionAb->Text(), platform::automation::toText(Variant::date(0)));
    EXPECT_EQ(f->chkTestverfahren->Value(), 1);
    EXPECT_EQ(platform::automation::toText(f->comEinrichtung->Tag()), "");

    // A facility without a row shows empty controls and stores nothing.
    f->comEinrichtung->setListIndex(2);
    // Leaving row 2 unchanged writes the same values back, and leaving the facility without a row
    // must neither change a row nor append one, so the table has to equal this state.
    const Variant vorher = Variant(host.tabelle);
    f->comEinrichtung->setListIndex(3);
    EXPECT_EQ(f->chkProduktion->Value(), 0);
    EXPECT_EQ(f->chkTestverfahren->Value(), 0);
    f->comEinrichtung->setListIndex(0);
    EXPECT_EQ(Variant(host.tabelle), vorher);
    // The stored date comes back as it was typed.
    f->comEinrichtung->setListIndex(1);
    EXPECT_EQ(f->txtProduktionAb->Text(), "31.12.2010");
    f->comEinrichtung->setListIndex(0);

    // Nothing happens while the host fills the lists.
    host.lädt = true;
    f->comEinrichtung->setListIndex(1);
    // The index has moved but the tag has not, which shows that the change was ignored while the
    // loading flag was up.
    EXPECT_EQ(platform::automation::toText(f->comEinrichtung->Tag()), "");
    host.lädt = false;
}

TEST_F(ProduktionsaufnahmeTest, TextThatIsNoDateIsRefused)
{
    ProduktionsaufnahmeFenster* f = füllen("frm3011");
    f->comEinrichtung->setListIndex(2);
    f->txtProduktionAb->setText(QStringLiteral("abc"));
    EXPECT_FALSE(f->EingabenGültig());
    EXPECT_FALSE(f->txtProduktionAb->toolTip().isEmpty());
    // The invalid date blocks the switch: the list goes back to the facility being edited and its
    // row keeps the old date. An empty text, tried afterwards, is accepted and stored as date 0.
    f->comEinrichtung->setListIndex(1);
    EXPECT_EQ(f->comEinrichtung->ListIndex(), 2);
    EXPECT_EQ(row(2).at(7), Variant::date(40178));
    f->txtProduktionAb->setText(QString());
    f->comEinrichtung->setListIndex(1);
    EXPECT_EQ(row(2).at(7), Variant::date(0));
}

TEST_F(ProduktionsaufnahmeTest, Frm105ShowsAndStoresTheSameRow)
{
    ProduktionsaufnahmeFenster* f = füllen("frm105");
    f->comEinrichtung->setListIndex(1);
    EXPECT_EQ(f->chkProduktion->Value(), 1); // the first row, not the last
    EXPECT_EQ(f->chkDruckverfahren->Value(), 0);
    f->comEinrichtung->setListIndex(0);
    EXPECT_TRUE(row(3).at(6).asBoolean());
    // Rows 3 and 4 share law and IK. The printing flag of row 4 is still set although the window
    // showed it cleared, so storing touched just the first match, the row that was shown.
    EXPECT_TRUE(row(4).at(5).asBoolean());
}

TEST_F(ProduktionsaufnahmeTest, DisplayModeTicksTheOverrideButKeepsOptionsDisabled)
{
    ProduktionsaufnahmeFenster* f = füllen("frm3011");
    f->Bearbeitbar(false);
    f->comEinrichtung->setListIndex(1);
    EXPECT_EQ(f->chkTestverfahren->Value(), 1);
    EXPECT_TRUE(f->optTestVerfahren[0]->Value());
    EXPECT_FALSE(f->optTestVerfahren[0]->isEnabled());
}

TEST_F(ProduktionsaufnahmeTest, GroupBoxesSharedKoubAndZentralIk)
{
    ProduktionsaufnahmeFenster* akut = füllen("frm3011");
    ProduktionsaufnahmeFenster* pkv = host.fenster.fenster("frmPKV");
    pkv->Bearbeitbar(true);
    EXPECT_FALSE(akut->chkIKZentrale->isEnabled());
    QTest::mouseClick(akut->chkKTIKErsetzen, Qt::LeftButton);
    EXPECT_TRUE(akut->chkIKZentrale->isEnabled());
    QTest::mouseClick(akut->chkIKZentrale, Qt::LeftButton);
    QTest::mouseClick(akut->chkKTIKErsetzen, Qt::LeftButton);
    EXPECT_FALSE(akut->chkIKZentrale->isEnabled());
    // Disabling the dependent box does not clear it: the tick stays and is there again once the
    // box above it is ticked.
    EXPECT_EQ(akut->chkIKZentrale->Value(), 1);

    host.fenster.zeigen("frm3011");
    QTest::mouseClick(akut->chkKOUBAbwarten, Qt::LeftButton);
    QTest::mouseClick(akut->comSchließen, Qt::LeftButton);
    // Closing one window hands this box's state to the other windows that share it, in either
    // direction and by either the button or Schließen().
    EXPECT_EQ(pkv->chkKOUBAbwarten->Value(), 1);
    host.fenster.zeigen("frmPKV");
    QTest::mouseClick(pkv->chkKOUBAbwarten, Qt::LeftButton);
    pkv->Schließen();
    EXPECT_EQ(akut->chkKOUBAbwarten->Value(), 0);
    // The window is closed by now, so its controls are invisible anyway; isHidden() shows that
    // this box was hidden on its own.
    EXPECT_TRUE(pkv->chkKTIKErsetzen->isHidden());

    // The boxes nobody stores are offered greyed with a note.
    ProduktionsaufnahmeFenster* edikur = host.fenster.fenster("frmEDIKUR");
    edikur->Bearbeitbar(true);
    // The window is open for input, so the box is disabled for its own sake and not through the
    // display mode.
    EXPECT_FALSE(edikur->chkKOUBAbwarten->isEnabled());
    EXPECT_FALSE(edikur->chkKOUBAbwarten->toolTip().isEmpty());
    auto* rechnung
        = host.fenster.fenster("frm302")->findChild<platform::ui::CheckBox*>("chkRechnungsnummer302Erhalten");
    ASSERT_NE(rechnung, nullptr);
    EXPECT_FALSE(rechnung->isEnabled());
}

TEST_F(ProduktionsaufnahmeTest, EveryWayOutEnablesTheMainWindow)
{
    for (const auto& art : ProduktionsaufnahmeFensterSatz::Arten()) {
        SCOPED_TRACE(art.name.toStdString());
        // A disabled button ignores click(), so a round can open its window only if the previous
        // one has enabled the main window again.
        host.findChild<platform::ui::CommandButton*>("cmd" + art.name.mid(3))->click();
        ProduktionsaufnahmeFenster* f = host.fenster.fenster(art.name);
        ASSERT_TRUE(f->isVisible());
        EXPECT_FALSE(host.isEnabled());
        EXPECT_EQ(f->findChild<QObject*>("comEinrichtung" + art.suffix), f->comEinrichtung);
        EXPECT_EQ(f->findChild<QObject*>("optTestVerfahren" + art.testSuffix + "_1"), f->optTestVerfahren[1]);
        EXPECT_FALSE(platform::ui::testing::saveScreenshot(f, "produktionsaufnahme_" + art.name).isEmpty());
        // Windows with this flag are left through the window's own close, the others through their
        // button; both ways have to end in the same state.
        if (art.schließfeld)
            f->close();
        else
            QTest::mouseClick(f->comSchließen, Qt::LeftButton);
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(host.isEnabled());
        EXPECT_EQ(host.fenster.fenster(art.name), f); // loaded once
    }
}

} // namespace
