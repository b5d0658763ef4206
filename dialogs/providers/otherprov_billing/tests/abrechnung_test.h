// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// otherprov_billing started headless against the server stand-in in this process, with the
// demo's billing message of two cases and every message box answered by the test.

#include "dialogs/providers/otherprov_billing/frm_dialog.h"
#include "framework/dialog/meldung.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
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

/// A segment array as lines "key|tag|element 2|…"; groups in "[" … "]".
inline void alsText(const Variant& v, QStringList& zeilen)
{
    if (!v.isArray())
        return;
    const SafeArray& a = v.asArray();
    for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (!e.isArray())
            continue;
        const SafeArray& s = e.asArray();
        if (s.size() == 0 || s.at(s.lowerBound()).isNull() || s.at(s.lowerBound()).isEmpty()) {
            zeilen << QStringLiteral("[");
            alsText(e, zeilen);
            zeilen << QStringLiteral("]");
            continue;
        }
        QStringList t;
        for (qint32 k = s.lowerBound(); k <= s.upperBound(); ++k)
            t << platform::automation::toText(s.at(k));
        zeilen << t.join(QLatin1Char('|'));
    }
}

inline QStringList alsText(const Variant& v)
{
    QStringList z;
    alsText(v, z);
    return z;
}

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
