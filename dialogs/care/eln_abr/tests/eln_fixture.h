// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// ELN_ABR started headless against the server stand-in in this process, with every message
// box answered by the test.

#include "ui_frm_dialog.h"

#include "dialogs/administration/programm/tests/dialog_fixture.h"
#include "dialogs/care/eln_abr/frm_dialog.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/tests/nachrichten_sitzung.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_105.h"

namespace elntest
{

using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

inline Variant texte(const QStringList& werte)
{
    std::vector<Variant> v;
    for (const QString& w : werte)
        v.emplace_back(w);
    return Variant(SafeArray::of(std::move(v)));
}

class ElnAbr : public administration::test::DialogTest<eln::frmDialog, Ui::frmDialog>
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        platform::server::pflegeDemoNachrichtAnlegen(platform::server::Server::instanz().db());
        N::ZustandZurücksetzen();
        messagetest::NachrichtenSitzung::doppelt = {};
    }
    void TearDown() override
    {
        DialogTest::TearDown();
        messagetest::NachrichtenSitzung::abmelden();
        N::ZustandZurücksetzen();
    }
    /// Starts the program as the user, for the message of the number (0: a new message).
    void öffnen(qint32 nummer, const QString& benutzer = QStringLiteral("ADMIN"))
    {
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT")
            + (nummer > 0 ? QStringLiteral(" -P:-N") + QString::number(nummer) : QString());
        messagetest::NachrichtenSitzung::registrieren(benutzer);
        form = new eln::frmDialog();
        platform::ui::Load(form);
        ASSERT_TRUE(form);
        ui = form->ui.get();
    }
    /// The demo's billing message.
    static qint32 demoNachricht()
    {
        return abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'ELNABR'"))
            .value(0)
            .toInt();
    }
    /// A stored field of the message, read as the dialog reads it.
    Variant gelesen(qint32 nummer, const char* feld) const
    {
        Args args;
        args.name(QStringLiteral("Nummer"), Variant(nummer), true);
        args.name(QString::fromUtf8(feld), Variant(), true);
        platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("NachrichtLesen"),
            platform::automation::InvokeKind::Method,
            args);
        return args.named[1].value;
    }
    /// Stores the message's fields through the stand-in's own member.
    void schreiben(qint32 nummer, std::initializer_list<std::pair<const char*, Variant>> felder) const
    {
        Args args;
        args.name(QStringLiteral("Nummer"), Variant(nummer), true);
        for (const auto& [name, wert] : felder)
            args.name(QString::fromUtf8(name), wert);
        platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("NachrichtSchreiben"),
            platform::automation::InvokeKind::Method,
            args);
    }
    /// Mode Ändern, then the save button: no check before saving, the save confirmed.
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
    }
};

} // namespace elntest
