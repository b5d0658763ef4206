// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The template's test form started headless against the server stand-in in this process, with
// every message box answered by the test.

#include "ui_frm_test_dialog.h"

#include "dialogs/administration/programm/tests/dialog_fixture.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/frm_test_dialog.h"
#include "framework/message/tests/nachrichten_sitzung.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_105.h"

namespace vorlagetest
{

using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

class Vorlage : public administration::test::DialogTest<frmTestDialog, Ui::frmTestDialog>
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        m_demo = platform::server::pflegeDemoNachrichtAnlegen(platform::server::Server::instanz().db());
        N::ZustandZurücksetzen();
        messagetest::NachrichtenSitzung::doppelt = {};
    }
    void TearDown() override
    {
        DialogTest::TearDown();
        messagetest::NachrichtenSitzung::abmelden();
        N::ZustandZurücksetzen();
    }
    /// Starts the form for the message of the number (0: a new message).
    void öffnen(qint32 nummer, const QString& zusatz = {}, const QString& benutzer = QStringLiteral("ADMIN"))
    {
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT")
            + (nummer > 0 || !zusatz.isEmpty() ? QStringLiteral(" -P:")
                        + (nummer > 0 ? QStringLiteral("-N") + QString::number(nummer) : QString()) + zusatz
                                               : QString());
        messagetest::NachrichtenSitzung::registrieren(benutzer);
        form = new frmTestDialog();
        platform::ui::Load(form);
        ASSERT_TRUE(form);
        ui = form->ui.get();
    }
    qint32 demo() const { return m_demo; }
    void statusSetzen(qint32 nummer, const QString& status) const
    {
        abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = ? WHERE \"Nummer\" = ?"),
            {status, qlonglong(nummer)});
    }
    static int anzahl(qint32 nummer)
    {
        return abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {qlonglong(nummer)})
            .value(0)
            .toInt();
    }
    static QString status(qint32 nummer)
    {
        return abfrage(
            QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {qlonglong(nummer)})
            .value(0)
            .toString();
    }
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

    qint32 m_demo = 0;
};

} // namespace vorlagetest
