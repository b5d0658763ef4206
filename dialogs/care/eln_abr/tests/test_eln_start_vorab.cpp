// SPDX-License-Identifier: GPL-3.0-or-later
// ELN_ABR's start with the local session and the start's first questions asked ahead, beside
// the same start asking them as it goes: the form shows the same, and so do its messages.
#include "eln_fixture.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/message/tests/nachrichten_sitzung.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/class_registry.h"

#include <functional>

namespace elntest
{

namespace
{

class ElnAbrVorab : public ElnAbr, public ::testing::WithParamInterface<bool>
{
protected:
    /// As öffnen(), with the questions asked ahead (on this thread: the stand-in serves here).
    /// `dazwischen` runs between the questions and the start, with the session made ahead.
    void öffnenVorab(qint32 nummer, const std::function<void()>& dazwischen = {})
    {
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(nummer);
        // The answer count and the structure rows live for the process: an earlier start in it
        // must not count here.
        messagetest::NachrichtenSitzung::registrierenWieNeu(QStringLiteral("ADMIN"));
        // The partners the user may see are read once per process, by the first start in it.
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
        if (GetParam())
            D::AnmeldungVorziehen(D::AnmeldungsFaden::DieserFaden, D::Befehlszeile);
        if (dazwischen)
            dazwischen();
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
    EXPECT_EQ(ui->txtHDR_1->Text(), QStringLiteral("460100017"));
    EXPECT_EQ(ui->txtDatum_0->Text(), QStringLiteral("20260301"));
    // The partners' names of the two IKs, the insurer's object asked ahead or not.
    EXPECT_EQ(ui->lblLeistungserbringerName->Caption(), QStringLiteral("Ambulanter Pflegedienst Sonnenschein"));
    EXPECT_EQ(ui->lblKostenträgerName->Caption(), QStringLiteral("Musterkasse Nord"));
    // The attachment lists hold their key directories, asked ahead or not.
    for (QComboBox* liste : {static_cast<QComboBox*>(ui->cmbABR_0), static_cast<QComboBox*>(ui->cmbABR_1)}) {
        ASSERT_GT(liste->count(), 1);
        EXPECT_EQ(liste->itemText(0), QStringLiteral("<keine Auswahl>"));
        EXPECT_TRUE(liste->itemText(1).contains(QStringLiteral("; "))) << liste->itemText(1).toStdString();
    }
    // The previous systems and the message text, asked ahead or not.
    ASSERT_EQ(ui->cmbVorsystem->ListCount(), 3);
    EXPECT_EQ(ui->cmbVorsystem->List(2), QStringLiteral("2; Manuelle Erfassung"));
    EXPECT_EQ(ui->lblVorsystem->Caption(), QStringLiteral("KIS : Krankenhausinformationssystem"));
    EXPECT_EQ(ui->grdNachrichten->Cols(), 13);
    // Asked ahead: the installation values, the configuration object and its switches, the new
    // message object, the rights, its search criteria, the row of the form's message type, the
    // message's read, the two key directories of the attachment lists, the partners the user may
    // see, the previous systems and the shared insurer object of the receiver's name, each
    // handed to its call; nothing is left after the start. The load does not make the message's
    // text, so the law's row it needs is not asked.
    EXPECT_EQ(platform::automation::answersahead::answered(), GetParam() ? 14 : 0);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

TEST_P(ElnAbrVorab, EineGeschriebeneNachrichtZeigtSichMitDemNeuenWert)
{
    const qint32 nummer = demoNachricht();
    öffnenVorab(nummer, [nummer] {
        // Ahead: the session the start will take, written through a message object of its own,
        // which the start does not ask for. Without: a session of its own.
        const platform::automation::ObjectRef sitzung = GetParam()
            ? platform::automation::ObjectRef(messagetest::NachrichtenSitzung::zuletzt)
            : platform::automation::createObject(QStringLiteral("kalVORITesClient.LocalSession"));
        ASSERT_TRUE(sitzung);
        const Variant objekt = platform::automation::callMethod(
            sitzung, QStringLiteral("CreateObject"), {Variant(QStringLiteral("Nachricht"))});
        ASSERT_TRUE(objekt.isObject());
        Args args;
        args.name(QStringLiteral("Nummer"), Variant(nummer), true);
        args.name(QStringLiteral("FallNr"), Variant(4711));
        platform::automation::invoke(
            objekt.asObject(), QStringLiteral("NachrichtSchreiben"), platform::automation::InvokeKind::Method, args);
    });
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(N::Kopf.Nummer, nummer);
    EXPECT_EQ(N::Kopf.FallNr, 4711);
    // The write dropped every answer: the start asked the server.
    EXPECT_EQ(platform::automation::answersahead::answered(), 0);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

TEST_P(ElnAbrVorab, EineNachrichtDieEsNichtGibtZeigtDasLeereFormularWieSonst)
{
    öffnenVorab(987654);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(N::Kopf.Nummer, 0);
    EXPECT_EQ(ui->txtHDR_0->Text(), QString());
    // The read asked ahead (its error kept) is not used: the search finds no message to read;
    // the empty form's first initialisation takes the key directories and the partners the user
    // may see, and the reads of a message's load are dropped at the start's end.
    EXPECT_EQ(platform::automation::answersahead::answered(), GetParam() ? 10 : 0);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
}

INSTANTIATE_TEST_SUITE_P(Arten, ElnAbrVorab, ::testing::Values(false, true), [](const auto& info) {
    return info.param ? std::string("Vorgezogen") : std::string("ImStart");
});

} // namespace

} // namespace elntest
