// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// otherprov_billing started headless against the server stand-in in this process, with the
// demo's billing message of two cases and every message box answered by the test.

#include "dialogs/providers/otherprov_billing/frm_dialog.h"
#include "framework/dialog/meldung.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/tests/segment_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_302_alt.h"
#include "platform/server/nachricht.h"
#include "platform/server/server.h"

#include <ostream>

/// Texts in the test's messages as they read.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace otherprovtest
{

using platform::automation::SafeArray;
using platform::automation::Variant;

using messagetest::alsText;

class Abrechnung : public messagetest::NachrichtenDialogTest<otherprovbilling::frmDialog, Ui::frmDialog>
{
protected:
    static qint32 nachricht(int fälle = 2, int positionen = 0, const QString& leIK = QStringLiteral("330100012"))
    {
        return platform::server::demo302FallNachrichtAnlegen(
            platform::server::Server::instanz().db(), fälle, positionen, leIK);
    }
    static Variant segmente(qint32 nummer)
    {
        QSqlQuery q = abfrage(
            QStringLiteral(
                "SELECT \"SegmentTabellen\", \"SegmentePlatzhalter\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
            {nummer});
        return platform::server::segmente::lesen(platform::server::Server::instanz().db(),
            nummer,
            q.value(0).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts),
            q.value(1).toInt());
    }
    /// The message of the number opened in the mode Ändern.
    void ändern(qint32 nummer, const QString& benutzer = QStringLiteral("ADMIN"))
    {
        öffnen(nummer, benutzer);
        framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
    }
    void speichernOhnePrüfung()
    {
        antworten = {framework::dialog::Antwort::Nein, framework::dialog::Antwort::Ja};
        ui->cmdNeu->click();
    }
    int fälle() const { return form->mFälle.isArray() ? int(form->mFälle.asArray().upperBound()) : 0; }
};

} // namespace otherprovtest
