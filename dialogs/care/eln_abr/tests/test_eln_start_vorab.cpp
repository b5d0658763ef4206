// SPDX-License-Identifier: GPL-3.0-or-later
// ELN_ABR's start with the local session and the start's first questions asked ahead, beside
// the same start asking them as it goes: the form shows the same, and so do its messages.
#include "eln_fixture.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/message/tests/nachrichten_sitzung.h"
#include "platform/automation/answers_ahead.h"

namespace elntest
{

namespace
{

class ElnAbrVorab : public ElnAbr, public ::testing::WithParamInterface<bool>
{
protected:
    /// As öffnen(), with the questions asked ahead (on this thread: the stand-in serves here).
    void öffnenVorab(qint32 nummer)
    {
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(nummer);
        messagetest::NachrichtenSitzung::registrieren(QStringLiteral("ADMIN"));
        // The answer count lives for the process: an earlier start in it must not count here.
        platform::automation::answersahead::begin({});
        platform::automation::answersahead::end();
        if (GetParam())
            D::AnmeldungVorziehen(D::AnmeldungsFaden::DieserFaden);
        form = new eln::frmDialog();
        platform::ui::Load(form);
        ASSERT_TRUE(form);
        ui = form->ui.get();
    }
};

TEST_P(ElnAbrVorab, ZeigtDieNachrichtWieOhneVorabFragen)
{
    öffnenVorab(demoNachricht());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Abrechnungsnachricht105(ABR)"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(ui->txtHDR_0->Text(), QStringLiteral("abrechnung@pflege-musterstadt.kim.telematik"));
    EXPECT_EQ(ui->txtHDR_1->Text(), QStringLiteral("260100013"));
    EXPECT_EQ(ui->txtDatum_0->Text(), QStringLiteral("20260301"));
    // Asked ahead: the installation values, the configuration object and its switches, the new
    // message object and the rights, each handed to its call; nothing is left after the start.
    EXPECT_EQ(platform::automation::answersahead::answered(), GetParam() ? 5 : 0);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

TEST_P(ElnAbrVorab, EineNachrichtDieEsNichtGibtZeigtDasLeereFormularWieSonst)
{
    öffnenVorab(987654);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(N::Kopf.Nummer, 0);
    EXPECT_EQ(ui->txtHDR_0->Text(), QString());
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

INSTANTIATE_TEST_SUITE_P(Arten, ElnAbrVorab, ::testing::Values(false, true), [](const auto& info) {
    return info.param ? std::string("Vorgezogen") : std::string("ImStart");
});

} // namespace

} // namespace elntest
