// SPDX-License-Identifier: GPL-3.0-or-later
// Quarzel01's start with its first reads asked ahead (the type variant's row, the key directories
// of the combos, the partners the user may see, the law's row of the message text, the previous
// systems) beside the same start asking them as it goes:
// the form shows the same on every page, and each read asked ahead is handed to its call.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/cost_approval/frm_dialog.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/answers_ahead.h"
#include "platform/server/demo_reha.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/text_box.h"

#include <QMap>

namespace
{

namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

class Quarzel01Vorab : public messagetest::NachrichtenDialogTest<quarzel01::frmDialog, Ui::frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
        o.demoArt = platform::server::ServerOptionen::DemoArt::Rehaklinik;
    }

    static QString befehlszeile(qint32 nummer)
    {
        return QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(nummer);
    }

    /// The form opened for `nummer` as a fresh process starts it: no key directory, structure row,
    /// message list state or answer of an earlier start kept; with `vorab` the start's questions asked first (on this
    /// thread: the stand-in serves here).
    void starten(qint32 nummer, bool vorab) { starten(nummer, vorab ? befehlszeile(nummer) : QString()); }

    /// As above, the start's questions asked for the command line `vorabBefehlszeile` (none when
    /// empty), then `dazwischen` run before the form is made.
    void starten(qint32 nummer, const QString& vorabBefehlszeile, const std::function<void()>& dazwischen = {})
    {
        D::Befehlszeile = befehlszeile(nummer);
        messagetest::NachrichtenSitzung::registrierenWieNeu(QStringLiteral("ADMIN"));
        framework::messagelist::kalVORITesDialogNachrichten::ZustandZurücksetzen();
        if (!vorabBefehlszeile.isEmpty())
            D::AnmeldungVorziehen(D::AnmeldungsFaden::DieserFaden, vorabBefehlszeile);
        if (dazwischen)
            dazwischen();
        form = new quarzel01::frmDialog();
        platform::ui::Load(form);
        ui = form->ui.get();
    }

    /// What every page shows: each text box's text, each combo's entries and choice, by name.
    QMap<QString, QString> inhalt() const
    {
        QMap<QString, QString> m;
        for (const auto* t : form->findChildren<platform::ui::TextBox*>())
            m.insert(t->objectName(), t->Text());
        for (auto* c : form->findChildren<platform::ui::ComboBox*>()) {
            QStringList einträge;
            for (int i = 0; i < c->ListCount(); ++i)
                einträge << c->List(i);
            m.insert(c->objectName(), QString::number(c->ListIndex()) + QLatin1Char('|') + einträge.join(u'|'));
        }
        return m;
    }
};

TEST_F(Quarzel01Vorab, ZeigtDieBewilligungWieOhneVorabFragen)
{
    const qint32 nummer = platform::server::rehaDemoNummern(platform::server::Server::instanz().db()).mitAnhängen;
    ASSERT_GT(nummer, 0);
    starten(nummer, false);
    ASSERT_TRUE(form);
    EXPECT_EQ(platform::automation::answersahead::answered(), 0);
    const QMap<QString, QString> ohne = inhalt();
    const QString titelOhne = form->windowTitle();
    const QString segmenteOhne
        = N::Kopf.Segmente.isArray() ? QString::number(N::Kopf.Segmente.asArray().upperBound()) : QString();
    this->schließen();
    // The close asks whether to leave the unchecked message (the box is answered).
    meldungen.clear();

    starten(nummer, true);
    ASSERT_TRUE(form);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // The start's own questions (installation values, configuration object and its switches, the
    // message object, the rights, its search criteria, the message's read), the search's (its
    // opening, list and closing, the opening of its one hit; the change stamp only of a server
    // in another process) and the form's (key directories, the partners' object and read, law's
    // row, the previous systems' object and read): each handed to its call, none left. The type
    // variant's row is read only when the load's documentation is compared, which a first start
    // of the form does not do.
    EXPECT_EQ(platform::automation::answersahead::answered(), 17);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
    EXPECT_EQ(form->windowTitle(), titelOhne);
    EXPECT_EQ(N::Kopf.Segmente.isArray() ? QString::number(N::Kopf.Segmente.asArray().upperBound()) : QString(),
        segmenteOhne);
    const QMap<QString, QString> mit = inhalt();
    EXPECT_EQ(mit.keys(), ohne.keys());
    for (auto it = ohne.constBegin(); it != ohne.constEnd(); ++it)
        EXPECT_EQ(mit.value(it.key()), it.value()) << it.key().toStdString();
    // The key lists came with the answer asked ahead: a key combo of a hidden page has its entries.
    EXPECT_GT(ui->cmbAuswahl_23->ListCount(), 1);
    EXPECT_EQ(ui->cmbAuswahl_0->Text(), QStringLiteral("11; Bewilligung"));
}

/// A start whose search is asked ahead for another message, or after a write went out: the
/// search and the load go to the server, and the form shows its message as without questions.
struct SucheFall
{
    const char* name;
    bool andereNummer;
    bool schreibenDazwischen;
    int beantwortet;
};

class Quarzel01VorabSuche : public Quarzel01Vorab, public ::testing::WithParamInterface<SucheFall>
{
};

TEST_P(Quarzel01VorabSuche, ReichtDieSucheNurDerGleichenSucheVorDemSchreiben)
{
    const SucheFall& fall = GetParam();
    const platform::server::RehaDemo demo = platform::server::rehaDemoNummern(platform::server::Server::instanz().db());
    ASSERT_GT(demo.mitAnhängen, 0);
    ASSERT_GT(demo.mitFehlern, 0);
    starten(demo.mitAnhängen, false);
    ASSERT_TRUE(form);
    const QMap<QString, QString> ohne = inhalt();
    const QString titelOhne = form->windowTitle();
    this->schließen();
    meldungen.clear();

    starten(demo.mitAnhängen, befehlszeile(fall.andereNummer ? demo.mitFehlern : demo.mitAnhängen), [&fall] {
        if (fall.schreibenDazwischen)
            platform::automation::answersahead::noteCall(
                QStringLiteral("NachrichtSchreiben"), platform::automation::InvokeKind::Method);
    });
    ASSERT_TRUE(form);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(platform::automation::answersahead::answered(), fall.beantwortet);
    EXPECT_EQ(platform::automation::answersahead::kept(), 0);
    EXPECT_EQ(form->windowTitle(), titelOhne);
    const QMap<QString, QString> mit = inhalt();
    EXPECT_EQ(mit.keys(), ohne.keys());
    for (auto it = ohne.constBegin(); it != ohne.constEnd(); ++it)
        EXPECT_EQ(mit.value(it.key()), it.value()) << it.key().toStdString();
}

// The same start hands the search's four calls; asked for another message it hands neither the
// search nor that message's read (the twelve others hold for any message); after a write nothing.
INSTANTIATE_TEST_SUITE_P(Fälle,
    Quarzel01VorabSuche,
    ::testing::Values(SucheFall {"gleich", false, false, 17},
        SucheFall {"andereNummer", true, false, 12},
        SucheFall {"geschrieben", false, true, 0}),
    [](const ::testing::TestParamInfo<SucheFall>& i) { return std::string(i.param.name); });

} // namespace
