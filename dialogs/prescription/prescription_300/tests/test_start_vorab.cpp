// SPDX-License-Identifier: GPL-3.0-or-later
// prescription_300's start with the local session and the start's first questions asked ahead,
// beside the same start asking them as it goes: the form shows the same message.
#include "platform/automation/answers_ahead.h"
#include "rezept_fixture.h"

namespace rezepttest
{

namespace
{

class RezeptVorab : public Rezept, public ::testing::WithParamInterface<bool>
{
};

TEST_P(RezeptVorab, ZeigtDieNachrichtWieOhneVorabFragen)
{
    const qint32 nr = demoNachricht(QStringLiteral("M"));
    ASSERT_GT(nr, 0);
    öffnenVorab(nr, GetParam());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QStringLiteral("8"));
    EXPECT_EQ(N::EigeneNachrichtenKennung, QStringLiteral("RECP08"));
    EXPECT_GT(N::EigeneNachrichtenTypVariante, 0);
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QStringLiteral("308800017"));
    EXPECT_FALSE(ui->txtNameEmpfänger->Text().isEmpty());
    // The selection lists hold their key directories, asked ahead or not.
    EXPECT_TRUE(ui->cmbVKZ->Text().startsWith(QStringLiteral("01; ")));
    EXPECT_TRUE(ui->cmbREC_Währungskennz->Text().startsWith(QStringLiteral("EUR; ")));
    EXPECT_TRUE(ui->cmbSRR->Text().startsWith(QStringLiteral("D; ")));
    EXPECT_EQ(ui->grdSER->Rows(), 4);
    EXPECT_EQ(ui->grdSER->TextMatrix(2, 2), QStringLiteral("Apotheke 2"));
    // Asked ahead: the start's own questions (installation values, configuration object and its
    // switches, message object, rights, search criteria), the procedure's row and its format-8
    // variant's number (object and read), the key directories, the partners the user may see
    // (object and read), the message's read, the previous systems (object and read), the
    // law's row of the routing, and the search's opening, list and closing with its one hit's
    // opening, each handed to its call; nothing is left after the start.
    EXPECT_EQ(platform::automation::answersahead::answered(), GetParam() ? 20 : 0);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

// Asked ahead for another message of its type, the search (four answers) and the read of that
// message serve nothing here; after a write nothing asked before is handed out: the form shows
// its message as without.
TEST_F(Rezept, VorabGefragtesDientNurDerselbenNachrichtVorDemSchreiben)
{
    const qint32 nr = demoNachricht(QStringLiteral("M"));
    ASSERT_GT(nr, 0);
    fremdVorabWieOhne(nr, 20 - 5, [this, nr] {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_EQ(N::Kopf.Nummer, nr);
        EXPECT_EQ(ui->grdSER->Rows(), 4);
    });
}

INSTANTIATE_TEST_SUITE_P(Arten, RezeptVorab, ::testing::Values(false, true), [](const auto& info) {
    return info.param ? std::string("Vorgezogen") : std::string("ImStart");
});

} // namespace

} // namespace rezepttest
