// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// prescription_300 started headless against the server stand-in in this process, with the
// demo's prescription billing messages and every message box answered by the test.

#include "ui_frm_dialog.h"
#include "ui_steuersummen.h"

#include "dialogs/prescription/prescription_300/frm_dialog.h"
#include "dialogs/prescription/prescription_300/steuersummen.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/tests/segment_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_300.h"
#include "platform/server/nachricht.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

namespace rezepttest
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

using messagetest::alsText;

/// The lines as one text, for readable comparisons.
inline std::string zeilen(const QStringList& z)
{
    return z.join(QLatin1Char('\n')).toStdString();
}

class Rezept : public messagetest::NachrichtenDialogTest<rezept300::frmDialog, Ui::frmDialog>
{
protected:
    void SetUp() override
    {
        messagetest::NachrichtenDialogTest<rezept300::frmDialog, Ui::frmDialog>::SetUp();
        // The demo messages are created only when no message of status "M" exists, so they are not
        // added twice.
        if (demoNachricht(QStringLiteral("M")) == 0)
            platform::server::rezept300DemoNachrichten(platform::server::Server::instanz().db());
    }
    /// The demo's message of the status.
    static qint32 demoNachricht(const QString& status)
    {
        // The lowest number makes the choice repeatable. Without a match MIN yields NULL, which
        // `toInt` turns into 0.
        return abfrage(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = "
                                      "'RECP08' AND \"NachrichtStatus\" = ?"),
            {status})
            .value(0)
            .toInt();
    }
    /// The stored segments of the message, read by the stand-in itself.
    static Variant segmente(qint32 nummer)
    {
        QSqlQuery q = abfrage(
            QStringLiteral(
                "SELECT \"SegmentTabellen\", \"SegmentePlatzhalter\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
            {nummer});
        // The message row names its segment tables in one text separated by ";"; empty parts are
        // dropped.
        return platform::server::segmente::lesen(platform::server::Server::instanz().db(),
            nummer,
            q.value(0).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts),
            q.value(1).toInt());
    }
    static int zählen(const QString& sql, const QVariantList& werte = {})
    {
        return abfrage(sql, werte).value(0).toInt();
    }
    static int abgrenzAufträge()
    {
        // Counts every cut-off order in the database, so tests compare with a count taken before
        // and not with a fixed number.
        return zählen(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\" a JOIN \"Service\" s ON s.\"Nummer\" = "
                                     "a.\"Service\" WHERE s.\"Kennung\" = 'KP_NACHRICHTEN_ABGRENZEN_300'"));
    }
    static void einstellen(const char* kennung, const QString& referenz1, bool wert)
    {
        // Changes existing rows only: a setting that has no row for this reference stays absent.
        // The value is stored as the text "True" or "False".
        platform::server::Server::instanz().db().ausführen(
            QStringLiteral("UPDATE \"Einstellung\" SET \"Wert\" = ? WHERE \"Kennung\" = ? AND \"Referenz1\" = ?"),
            {wert ? QStringLiteral("True") : QStringLiteral("False"), QString::fromUtf8(kennung), referenz1});
    }
    /// Mode Ändern, then the save button: no check before saving, the save confirmed.
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        // The answers must be queued before the click, because the message boxes come up while it
        // is handled.
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
    }
    platform::ui::TextBox* gep(int i) const
    {
        // Boxes 1 to 6 belong to the reference side, 7 to 12 to the invoice-sum side.
        return form->findChild<platform::ui::TextBox*>(QStringLiteral("txtGEP_") + QString::number(i));
    }
    // A borrowed pointer: the tax sums form owns its `ui`, so it must not be kept beyond that
    // form.
    Ui::Steuersummen* st() const { return form->steuersummenForm()->ui.get(); }
};

} // namespace rezepttest
