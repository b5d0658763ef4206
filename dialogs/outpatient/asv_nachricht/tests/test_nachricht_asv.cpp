// SPDX-License-Identifier: GPL-3.0-or-later
// The specialist-outpatient message module on a small template form against the stand-in.
#include "ui_frm_test_301.h"

#include "dialogs/hospital/section301/tests/frm_test_301.h"
#include "dialogs/outpatient/asv_nachricht/nachricht_asv.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"

namespace asvtest
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace M = asv::KALVORITesDialogNachrichtASV;

// Fixture that opens the template form, installs the module and then connects the entry boxes, so
// a test can drive the module's free functions and read the effect from the form's grids and
// boxes.
class ModulASV : public messagetest::NachrichtenDialogTest<test301::frmTest301, Ui::frmTest301>
{
protected:
    // The form has to be open before `FehlerBereichVerbinden` runs, because that call connects the
    // change events of boxes on this very form.
    void SetUp() override
    {
        NachrichtenDialogTest::SetUp();
        öffnen(0);
        asv::ModulInstallieren();
        M::FehlerBereichVerbinden(form);
    }
    // Sets the user area, the second input beside the message code when `NachrichtenTypSeite`
    // picks a side.
    void bereich(const char* wert) const { D::ClntKonfig->setzen(QStringLiteral("NutzerBereich"), Variant(wert)); }
    // `i` is the position in `FehlerFeldNamen`, not the grid column: box 3 feeds column 3, but box
    // 9 feeds column 11.
    platform::ui::TextBox* feld(int i) const
    {
        return form->findChild<platform::ui::TextBox*>(M::FehlerFeldNamen().at(i));
    }
};

// Codes are tried with and without trailing digits ("ASVREC03", "ASVREC"). An unknown code
// ("AMBO16") and an unknown area ("KG") must both give "".
TEST_F(ModulASV, SeitenNachTypUndBereich)
{
    struct Fall
    {
        const char* bereich;
        const char* typ;
        const char* seite;
    };
    // The hybrid-care pair takes the sides of the specialist-outpatient pair.
    const Fall fälle[] = {{"KH", "ASVREC03", "KH"},
        {"KH", "ASVFEH", "KK"},
        {"KK", "ASVREC", "KK"},
        {"KK", "ASVFEH02", "KH"},
        {"KH", "115FRE", "KH"},
        {"KK", "115FEH", "KH"},
        {"KH", "AMBO16", ""},
        {"KG", "ASVREC", ""}};
    for (const Fall& f : fälle) {
        bereich(f.bereich);
        // The call goes through the installed module rather than the free function, so it also
        // proves the installation and the forwarding override.
        EXPECT_EQ(framework::message::Nachrichtenmodul().NachrichtenTypSeite(QString::fromUtf8(f.typ)),
            QString::fromUtf8(f.seite))
            << f.bereich << " " << f.typ;
    }
}

TEST_F(ModulASV, FehlergridUndPrüffehler)
{
    platform::ui::Grid* g = ui->grdFehler;
    M::FehlerGridInitialisieren(g);
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->Cols(), 14);
    EXPECT_EQ(g->TextMatrix(0, 13), QStringLiteral("RechNr."));
    // Builds an error with one element too many: elements 2 to 6 belong in columns 0 to 4, and
    // element 7 ("zu viel") must not reach column 5.
    auto fehler = [](const char* tag, const char* text) {
        return Variant(SafeArray::of({Variant(),
            Variant(1),
            Variant(QString::fromUtf8(tag)),
            Variant(QStringLiteral("2")),
            Variant(QStringLiteral("3")),
            Variant(QString::fromUtf8(text)),
            Variant(QStringLiteral("C1")),
            Variant(QStringLiteral("zu viel"))}));
    };
    // Element 0 of the list is a placeholder. Three errors plus the header row make four rows,
    // with "LEA" in row 3.
    M::PrüfFehlerÜbernehmen(
        Variant(SafeArray::of({Variant(), fehler("REA", "a"), fehler("IVA", "b"), fehler("LEA", "c")})));
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(3, 0), QStringLiteral("LEA"));
    EXPECT_EQ(g->TextMatrix(3, 4), QStringLiteral("C1"));
    EXPECT_TRUE(g->TextMatrix(3, 5).isEmpty());
    // A list holding just the placeholder must also clear the three earlier errors, which leaves
    // the header and one empty row.
    M::PrüfFehlerÜbernehmen(Variant(SafeArray::of({Variant()})));
    EXPECT_EQ(g->Rows(), 2);
}

TEST_F(ModulASV, FehlerpositionDerKasse)
{
    platform::ui::Grid* g = ui->grdFehlerKK;
    M::FehlerGridInitialisieren(g);
    // Mixed case must come back as "IVA"; "A" is no number and reads as 0, while "4" keeps its
    // value.
    g->setTextMatrix(1, 0, QStringLiteral("ivA"));
    g->setTextMatrix(1, 1, QStringLiteral("A"));
    g->setTextMatrix(1, 2, QStringLiteral("4"));
    const SafeArray p = M::FehlerPositionKKLesen().asArray();
    EXPECT_EQ(p.at(2).asString(), QStringLiteral("IVA"));
    EXPECT_EQ(platform::automation::toLong(p.at(3)), 0);
    EXPECT_EQ(platform::automation::toLong(p.at(4)), 4);
}

TEST_F(ModulASV, FehlereingabeErsetztDieLeereZeile)
{
    platform::ui::Grid* g = ui->grdFehler;
    M::FehlerGridInitialisieren(g);
    M::ObjektÖffnenErgänzen();
    auto* knopf = form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdFehlerÜbernehmen"));
    ASSERT_TRUE(knopf);
    // A segment type alone must not enable the button; the error text in box 3 completes the
    // entry.
    feld(0)->setText(QStringLiteral("REA"));
    EXPECT_FALSE(knopf->isEnabled());
    feld(3)->setText(QStringLiteral("Betrag falsch"));
    EXPECT_TRUE(knopf->isEnabled());
    feld(9)->setText(QStringLiteral("17"));
    M::FehlerÜbernehmen();
    // Still two rows: the first entry fills the empty row of the fresh grid. The second one,
    // further down, finds row 1 taken and makes it three.
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("REA"));
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("Betrag falsch"));
    EXPECT_EQ(g->TextMatrix(1, 11), QStringLiteral("17"));
    EXPECT_TRUE(feld(0)->Text().isEmpty());
    feld(0)->setText(QStringLiteral("IVA"));
    M::FehlerÜbernehmen();
    EXPECT_EQ(g->Rows(), 3);
    M::ObjektSchließenErgänzen();
    EXPECT_FALSE(feld(0)->isEnabled());
}

// The sender is tested before the recipient, and a refused check shows a message, so an answer is
// laid ready before each of the two refusals.
TEST_F(ModulASV, IKPrüfenUndKassenname)
{
    ui->txtAbsenderIK->setText(QString());
    ui->txtEmpfängerIK->setText(QStringLiteral("101000015"));
    antworten = {framework::dialog::Antwort::OK};
    EXPECT_FALSE(M::IKPrüfen());
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen.last().contains(QStringLiteral("Die Absender-IK muß gefüllt sein!")));
    ui->txtAbsenderIK->setText(QStringLiteral("260100013"));
    // A box with nothing but blanks counts as empty.
    ui->txtEmpfängerIK->setText(QStringLiteral("  "));
    antworten = {framework::dialog::Antwort::OK};
    EXPECT_FALSE(M::IKPrüfen());
    EXPECT_TRUE(meldungen.last().contains(QStringLiteral("Die Empfänger-IK muß gefüllt sein!")));
    ui->txtEmpfängerIK->setText(QStringLiteral("101000015"));
    EXPECT_TRUE(M::IKPrüfen());
    EXPECT_FALSE(M::KrankenkassenNameLesen(QStringLiteral("101000015")).isEmpty());
    // Eight characters are too few for a lookup. The text with quotes below has exactly nine, so
    // it passes the length rule and tests the lookup itself.
    EXPECT_TRUE(M::KrankenkassenNameLesen(QStringLiteral("10100001")).isEmpty());
    // A quote in the IK stays inside the text literal.
    EXPECT_TRUE(M::KrankenkassenNameLesen(QStringLiteral("1' OR '1'")).isEmpty());
}

} // namespace asvtest
