// SPDX-License-Identifier: GPL-3.0-or-later
// The billing dialog's start with the local session and the start's first questions asked
// ahead, beside the same start asking them as it goes: the main form and the record form show
// the same message.
#include "abrechnung_fixture.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/message/tests/nachrichten_sitzung.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/answers_ahead.h"

namespace abrtest
{

namespace
{

namespace D = framework::dialog::kalVORITesDialog;

class AbrechnungVorab : public Abrechnung, public ::testing::WithParamInterface<bool>
{
protected:
    /// As öffnen(), with the questions asked ahead (on this thread: the stand-in serves here).
    void öffnenVorab(qint32 nummer)
    {
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(nummer);
        // The answer count and the structure rows live for the process: an earlier start in it
        // must not count here.
        messagetest::NachrichtenSitzung::registrierenWieNeu(QStringLiteral("ADMIN"));
        // The partners the user may see are read once per process, by the first start in it.
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
        if (GetParam())
            D::AnmeldungVorziehen(D::AnmeldungsFaden::DieserFaden, D::Befehlszeile);
        form = new otherprov::frmDialog();
        platform::ui::Load(form);
        ASSERT_TRUE(form);
        ui = form->ui.get();
    }
};

TEST_P(AbrechnungVorab, ZeigtDieNachrichtWieOhneVorabFragen)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA14B"));
    ASSERT_GT(nr, 0);
    öffnenVorab(nr);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(form->cNachrichtenKennung, QStringLiteral("SLLA14B"));
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("330100023"));
    EXPECT_EQ(ui->txtNAD_0->Text(), QStringLiteral("Mustermann"));
    // The main form's selection lists hold their key directories, asked ahead or not.
    ASSERT_GT(ui->cmbLKZ->count(), 1);
    EXPECT_EQ(ui->cmbLKZ->itemText(0), QStringLiteral("<keine Auswahl>"));
    auto* b = satz(QStringLiteral("B"));
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->Positionen()->Rows(), 3);
    EXPECT_EQ(b->Positionen()->TextMatrix(1, 3), QStringLiteral("X0501"));
    // Asked ahead: the installation values, the configuration object and its switches, the new
    // message object, the rights, its search criteria, the main form's key directories, the row
    // of the form's message type, the message's read, the partners the user may see, the
    // previous systems and the law's row of the routing, each handed to its call (the names of
    // the institution codes read in between drop none); nothing is left after the start.
    EXPECT_EQ(platform::automation::answersahead::answered(), GetParam() ? 14 : 0);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

INSTANTIATE_TEST_SUITE_P(Arten, AbrechnungVorab, ::testing::Values(false, true), [](const auto& info) {
    return info.param ? std::string("Vorgezogen") : std::string("ImStart");
});

} // namespace

} // namespace abrtest
