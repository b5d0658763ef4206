// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The template's test form against the server stand-in in this process.

#include "ui_frm_test_dialog.h"

#include "framework/message/mainform/tests/frm_test_dialog.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"

namespace vorlagetest
{

using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

// Test base that ties the test form to direct database access: a test sets a message's status
// behind the form's back, or reads back what the form stored. The helpers go straight to the table
// "Nachricht" by message number, so they see the stored row and not the state of the form.
class Vorlage : public messagetest::NachrichtenDialogTest<frmTestDialog, Ui::frmTestDialog>
{
protected:
    void statusSetzen(qint32 nummer, const QString& status) const
    {
        // The values are bound in the order of the question marks: status first, number second.
        abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = ? WHERE \"Nummer\" = ?"),
            {status, qlonglong(nummer)});
    }
    static int anzahl(qint32 nummer)
    {
        // Counting lets a test prove that a message is gone: the result is then 0.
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
};

} // namespace vorlagetest
