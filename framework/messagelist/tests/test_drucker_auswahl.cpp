// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_frm_drucker_auswaehlen.h"

#include "druck_attrappen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/messagelist/druck_optionen.h"
#include "framework/messagelist/frm_drucker_auswaehlen.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/testing/screenshot.h"
#include "platform/ui/testing/scripted_boxes.h"
#include "platform/ui/toolbar.h"

#include <QFileInfo>
#include <QTest>

namespace drucktest
{

namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace PD = framework::messagelist::PrinterDialog;
namespace DE = framework::messagelist::DruckerErmittlungDialog;
using framework::messagelist::frmDruckerAuswählen;
using platform::ui::MsgBoxResult::No;
using platform::ui::MsgBoxResult::OK;
using platform::ui::MsgBoxResult::Yes;
using platform::ui::testing::expectMsgBox;

namespace
{

// Puts a new session in place whose value "BenutzerDrucker" is the given name; an empty name
// stands for a user without a printer. It has to run before the code under test looks up the
// user's printer.
void benutzerDrucker(const QString& name)
{
    auto s = sitzung({});
    s->setzen("BenutzerDrucker", Variant(name));
    D::Sitzung = s;
}

// Reads one field of a printer record as text. The tests use field 0 as a number that is 0 when no
// printer was found, field 1 as the device name and field 5 as the trail of how the record came
// about.
QString element(const Variant& satz, int i)
{
    return platform::automation::toText(satz.asArray().at(i));
}

} // namespace

using Druckerwahl = DruckTest;

// The user's printer is matched without regard to case, and the current printer then carries the
// spelling of the system, "Etiketten", not that of the user's setting.
TEST_F(Druckerwahl, BenutzerDruckerInAndererSchreibweiseWirdGefunden)
{
    benutzerDrucker("etiketten");
    PD::BenutzerDruckerErmitteln();
    EXPECT_EQ(PD::BenutzerDruckerIndex(), 1);
    EXPECT_EQ(PD::StandardDruckerIndex(), 0);
    EXPECT_EQ(platform::print::currentPrinter().DeviceName(), "Etiketten");
    EXPECT_EQ(PD::DruckerAnzahl(), 2);
}

// Index -1 means that the user has no printer of his own. The list then falls back to the standard
// printer, here entry 0.
TEST_F(Druckerwahl, OhneBenutzerDruckerWirdDerStandardGewaehlt)
{
    benutzerDrucker("");
    platform::ui::ComboBox liste;
    PD::DruckerListeFüllen(&liste);
    EXPECT_EQ(liste.ListCount(), 2);
    EXPECT_EQ(liste.ListIndex(), 0);
    EXPECT_EQ(PD::BenutzerDruckerIndex(), -1);
}

// A standard printer missing from the source's list is added behind the others with a marker in
// its text: "A" and "B" take 0 and 1, "Versteckt" gets 2 and is selected.
TEST_F(Druckerwahl, VerborgenerStandardDruckerAlsLetzterEintrag)
{
    platform::print::setPrinterSource(
        std::make_shared<platform::print::RecordingPrinterSource>(QStringList {"A", "B"}, QStringLiteral("Versteckt")));
    platform::ui::ListBox liste;
    PD::DruckerListeFüllen(&liste);
    ASSERT_EQ(liste.ListCount(), 3);
    EXPECT_EQ(liste.List(2), "Versteckt  --  (Standard/Verborgen)");
    EXPECT_EQ(liste.ListIndex(), 2);
}

// The menu entries are found by object name below the given widget, so plain actions with the
// right names are enough to stand for a main form.
TEST_F(Druckerwahl, OhneDruckerSindDieDruckmenuesAus)
{
    platform::print::setPrinterSource(
        std::make_shared<platform::print::RecordingPrinterSource>(QStringList {}, QString()));
    QWidget haupt;
    auto* einrichten = new QAction(&haupt);
    einrichten->setObjectName("mnuObjektDruckerEinrichten");
    auto* drucken = new QAction(&haupt);
    drucken->setObjectName("mnuObjektDrucken");
    EXPECT_EQ(PD::DruckerAnzahl(), 0);
    PD::DruckMenüsAktualisieren(&haupt);
    EXPECT_FALSE(einrichten->isEnabled());
    EXPECT_FALSE(drucken->isEnabled());
}

TEST_F(Druckerwahl, DruckknopfNenntDenAktuellenDrucker)
{
    QWidget haupt;
    auto* leiste = new platform::ui::Toolbar(&haupt);
    leiste->setObjectName("ToolObjekt");
    leiste->setButtons({"Drucken|0|0|Drucken"});
    platform::print::setCurrentPrinter("Etiketten");
    PD::DruckMenüsAktualisieren(&haupt);
    EXPECT_EQ(leiste->Buttons(QStringLiteral("Drucken"))->ToolTipText(), "Etiketten");
    EXPECT_TRUE(leiste->Buttons(QStringLiteral("Drucken"))->Enabled());
}

// The record keeps the name as it was asked for; only DruckerSetzen leads to the printer's own
// spelling. An unknown name there changes nothing, so "Etiketten" stays current.
TEST_F(Druckerwahl, ErmittlungFindetNamenOhneGrossKlein)
{
    const Variant satz = DE::DruckerSatz(1, "etiketten");
    EXPECT_EQ(element(satz, 1), "etiketten");
    EXPECT_EQ(element(satz, 5), "<Get>");
    DE::DruckerSetzen(satz);
    EXPECT_EQ(platform::print::currentPrinter().DeviceName(), "Etiketten");
    DE::DruckerSetzen(Variant("Unbekannt"));
    EXPECT_EQ(platform::print::currentPrinter().DeviceName(), "Etiketten");
}

TEST_F(Druckerwahl, FehlenderDruckerFragtEinmal)
{
    expectMsgBox(
        No, "Drucker <Fehlt> (<Get>) nicht verfügbar!\r\n\r\nSoll der Standarddrucker <Laser> verwendet werden?");
    // The answer No is remembered for this name: the second call gives 0 again although only one
    // box was announced.
    EXPECT_EQ(platform::automation::toLong(DE::DruckerSatz(1, "Fehlt").asArray().at(0)), 0);
    EXPECT_EQ(platform::automation::toLong(DE::DruckerSatz(1, "Fehlt").asArray().at(0)), 0);

    // A different name asks afresh. With Yes the record is that of the standard printer "Laser",
    // and its trail gains "<SetStandard>" to show that it was substituted.
    expectMsgBox(Yes, "Drucker <Anderer>");
    const Variant satz = DE::DruckerSatz(1, "Anderer");
    EXPECT_EQ(element(satz, 1), "Laser");
    EXPECT_EQ(element(satz, 5), "<Get><SetStandard>");
    EXPECT_EQ(element(DE::StandardDruckerSatz(), 5), "<Get><GetStandard>");
    EXPECT_EQ(DE::DruckerText(satz), "<Laser> (<Get><SetStandard>)");
    // With 2 as the first argument the name is taken over as given; "x" is no known printer, yet
    // no question is expected.
    EXPECT_EQ(element(DE::DruckerSatz(2, "x"), 1), "x");
}

// Opens the printer selection through the same hook that the programs use, for a user whose
// printer is "Etiketten". In the list "Laser" is entry 0 and "Etiketten" entry 1, which the index
// checks of the tests rely on.
class DruckerwahlForm : public DruckTest
{
protected:
    void SetUp() override
    {
        DruckTest::SetUp();
        // Must come before the form is opened, because the form preselects the user's printer when
        // it is shown.
        benutzerDrucker("Etiketten");
        framework::messagelist::kalVORITesDrucken::DruckenEinrichten();
        V::DruckerAuswahlÖffnen();
        form = dynamic_cast<frmDruckerAuswählen*>(platform::ui::findForm("frmDruckerAuswählen"));
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override
    {
        // Looks the form up by name instead of relying on the pointer, which says nothing about
        // whether the form is still loaded.
        if (platform::ui::findForm("frmDruckerAuswählen"))
            platform::ui::Unload(form);
        V::SteuerungZurücksetzen();
        V::DruckRoutineSetzen({});
        V::DruckerPrüfungSetzen({});
        V::DruckerAuswahlFabrikSetzen({});
        DruckTest::TearDown();
    }
    // Not an owner. A test that unloads the form has to fetch this pointer again after opening the
    // next one, since the old one must not be used any more.
    frmDruckerAuswählen* form = nullptr;
};

TEST_F(DruckerwahlForm, ZeigtDieDruckerMitDemBenutzerDrucker)
{
    EXPECT_EQ(form->windowTitle(), "Drucker auswählen");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->ui->lstDrucker->ListCount(), 2);
    EXPECT_EQ(form->ui->lstDrucker->ListIndex(), 1);
    EXPECT_EQ(form->ui->comDeviceName->Text(), "Etiketten");
    EXPECT_TRUE(form->ui->optOrientation_0->Value());
    EXPECT_FALSE(form->ui->fraOptionen->isVisible());
    // The label for the text file mode lies outside the visible area of the form, so a user does
    // not see it.
    EXPECT_FALSE(form->centralWidget()->rect().intersects(form->ui->lblNotepad->geometry()));
    const QString bild = platform::ui::testing::saveScreenshot(form, "frmDruckerAuswaehlen");
    EXPECT_TRUE(QFileInfo::exists(bild));
}

TEST_F(DruckerwahlForm, AbbrechenBehaeltDenDrucker)
{
    form->ui->lstDrucker->setListIndex(0);
    QTest::mouseClick(form->ui->cmdExit, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(platform::print::currentPrinter().DeviceName(), "Etiketten");
    // Cancelling also takes back the choice made in the list: entry 0 was selected, and the list
    // is at the user's printer again.
    EXPECT_EQ(form->ui->lstDrucker->ListIndex(), 1);
}

TEST_F(DruckerwahlForm, OkWaehltDenDruckerUndSpeichertDieOptionen)
{
    form->ui->lstDrucker->setListIndex(0);
    form->ui->chkKopfzeile->setValue(1);
    form->ui->chkFußzeile->setValue(0);
    form->ui->txtTitelzeilentext->setText("Kopf");
    QTest::mouseClick(form->ui->cmdDrucken, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(platform::print::currentPrinter().DeviceName(), "Laser");
    const auto& o = framework::messagelist::Druckoptionen;
    // This box was not touched by the test, so the value comes from the state in which the form
    // opened; the default button would switch it on.
    EXPECT_FALSE(o.leereInhalte);
    EXPECT_TRUE(o.kopfzeile);
    EXPECT_FALSE(o.fußzeile);
    EXPECT_EQ(o.titelText, "Kopf");

    // OK only hides the form. Opening it again brings back the same object, still with the options
    // chosen before.
    V::DruckerAuswahlÖffnen();
    EXPECT_EQ(platform::ui::findForm("frmDruckerAuswählen"), form);
    EXPECT_EQ(form->ui->chkLeerzeilen->Value(), 0);
    EXPECT_EQ(form->ui->chkKopfzeile->Value(), 1);
    EXPECT_EQ(form->ui->chkFußzeile->Value(), 0);
}

// The two buttons differ in the printer they select: the first goes to the user's printer, entry
// 1, and restores the option values, the second goes to the standard printer, entry 0.
TEST_F(DruckerwahlForm, DefaultUndStandardSetzenDieOptionenZurueck)
{
    form->ui->lstDrucker->setListIndex(0);
    QTest::mouseClick(form->ui->cmdStandard_0, Qt::LeftButton);
    EXPECT_EQ(form->ui->lstDrucker->ListIndex(), 1);
    EXPECT_EQ(form->ui->chkLeerzeilen->Value(), 1);
    EXPECT_EQ(form->ui->txtUnterstrich->Text(), "_");
    EXPECT_EQ(form->ui->txtTrennzeichen->Text(), ":");
    EXPECT_EQ(form->ui->txtDruckzeilen->Text(), "62");
    EXPECT_EQ(form->ui->txtDruckspalten->Text(), "73");
    QTest::mouseClick(form->ui->cmdStandard_1, Qt::LeftButton);
    EXPECT_EQ(form->ui->lstDrucker->ListIndex(), 0);
}

TEST_F(DruckerwahlForm, DefaultOhneBenutzerDruckerMeldetEs)
{
    // The form opened by SetUp already knows "Etiketten", and reopening would only show it again.
    // It has to be unloaded and the printer state reset before a session without a user printer
    // takes effect.
    platform::ui::Unload(form);
    PD::PrinterDialogZurücksetzen();
    benutzerDrucker("");
    V::DruckerAuswahlÖffnen();
    form = dynamic_cast<frmDruckerAuswählen*>(platform::ui::findForm("frmDruckerAuswählen"));
    expectMsgBox(OK, "Keinen Defaultdrucker für diesen Benutzer vergeben!");
    QTest::mouseClick(form->ui->cmdStandard_0, Qt::LeftButton);
}

TEST_F(DruckerwahlForm, VerborgenerStandardKannNichtGewaehltWerden)
{
    platform::ui::Unload(form);
    PD::PrinterDialogZurücksetzen();
    platform::print::setPrinterSource(
        std::make_shared<platform::print::RecordingPrinterSource>(QStringList {"A"}, QStringLiteral("Versteckt")));
    V::DruckerAuswahlÖffnen();
    form = dynamic_cast<frmDruckerAuswählen*>(platform::ui::findForm("frmDruckerAuswählen"));
    ASSERT_NE(form, nullptr);
    // The user's "Etiketten" is not among these printers, so the selection falls to the standard
    // printer, which was added behind "A" as entry 1.
    EXPECT_EQ(form->ui->lstDrucker->ListIndex(), 1);
    // One box is announced for the two clicks that follow, and "Versteckt" remains the current
    // printer after them.
    expectMsgBox(OK,
        "Drucker <Versteckt  --  (Standard/Verborgen)> kann nicht ausgewählt werden!\r\nDieser Standarddrucker steht "
        "beim Neustart des Dialoges wieder zur Verfügung!");
    QTest::mouseClick(form->ui->cmdStandard_1, Qt::LeftButton);
    QTest::mouseClick(form->ui->cmdDrucken, Qt::LeftButton);
    EXPECT_EQ(platform::print::currentPrinter().DeviceName(), "Versteckt");
}

// Each double click turns the mode over, and the caption follows it: "Notepad" while it is on,
// empty while it is off. The event goes straight to the label, so its place outside the visible
// area does not matter.
TEST_F(DruckerwahlForm, DoppelklickAufNotepadSchaltetDenTextdateiModus)
{
    QTest::mouseDClick(form->ui->lblNotepad, Qt::LeftButton);
    EXPECT_TRUE(framework::messagelist::NotepadModus);
    EXPECT_EQ(form->ui->lblNotepad->Caption(), "Notepad");
    QTest::mouseDClick(form->ui->lblNotepad, Qt::LeftButton);
    EXPECT_FALSE(framework::messagelist::NotepadModus);
    EXPECT_EQ(form->ui->lblNotepad->Caption(), "");
}

// Closing the window keeps the form registered, so its object and the pointer in the fixture stay
// valid until it is unloaded.
TEST_F(DruckerwahlForm, SchliessenVerbirgtNur)
{
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(platform::ui::findForm("frmDruckerAuswählen"), form);
}

} // namespace drucktest
