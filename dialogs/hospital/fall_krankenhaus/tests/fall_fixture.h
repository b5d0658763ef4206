// SPDX-License-Identifier: GPL-3.0-or-later
// The case dialog's test fixture: the form headless against the stand-in's demo cases.
#pragma once

#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/ui/uebersetzung.h"

namespace fallkh::test
{

namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::Args;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;

class FallDialog : public programmbasis::test::DialogTest<fallkh::frmDialog, Ui::frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    }
    void öffnen(const QString& parameter = {})
    {
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT") + parameter;
        platform::ui::deutscheOberflaecheLaden();
        starten();
    }
    /// Searches for the case number and opens the first hit.
    void fallÖffnen(const QString& fallNr)
    {
        ui->txtVorgabeFallNummer->setText(fallNr);
        ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("Gleich"));
        ui->cmdSuchen->click();
        ASSERT_GE(ui->comKennung->ListCount(), 1) << ui->txtWHERE->Text().toStdString();
        ui->comKennung->setListIndex(0);
        form->comKennung_Click();
    }
    /// The workstation session of the open dialog: it records program starts and document
    /// outputs instead of running them.
    static dialogtest::LocalSession& sitzung() { return *dialogtest::LocalSession::zuletzt; }
    template <class T> T* element(const char* name) { return form->findChild<T*>(QString::fromUtf8(name)); }
    static QString wert(const QString& sql) { return abfrage(sql).value(0).toString(); }
    /// A demo case with messages in several states, as its hospital case number.
    static QString fallMitNachrichten(const char* status)
    {
        return wert(
            QStringLiteral("SELECT k.\"FallNrKH\" FROM \"FallKH\" k WHERE (k.\"Status\" IS NULL OR k.\"Status\" "
                           "<> 'L') AND EXISTS (SELECT 1 FROM \"Nachricht\" n WHERE n.\"FallNr\" = k.\"Nummer\" "
                           "AND n.\"NachrichtStatus\" = '")
            + QString::fromUtf8(status) + QStringLiteral("') ORDER BY k.\"Nummer\""));
    }
};

} // namespace fallkh::test
