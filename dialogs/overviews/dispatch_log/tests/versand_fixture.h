// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's form against the stand-in with the demo installation.
#pragma once

#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "platform/server/server.h"
#include "platform/ui/uebersetzung.h"

namespace versand::test
{

class Versandprotokoll : public programmbasis::test::DialogTest<versand::frmDialog, Ui::frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    }
    void öffnen(const QString& benutzer = QStringLiteral("ADMIN"), const QString& parameter = {})
    {
        platform::ui::deutscheOberflaecheLaden();
        starten(benutzer, parameter);
    }
    /// Searches the procedure over a wide period with every state.
    void suchen(const QString& verfahren)
    {
        ASSERT_TRUE(form->VerfahrenWählen(verfahren)) << verfahren.toStdString();
        ui->txtTag_0->setText(QStringLiteral("01.01.2000 00:00"));
        ui->txtTag_1->setText(QStringLiteral("31.12.2099 23:59"));
        ui->chkBearbeiteteNachrichten_2->setValue(1);
        form->NachrichtengrenzeSetzen(1000);
        ui->cmdSuchen->click();
        if (!ui->frmTreffer->isHidden())
            ui->cmdTreffer_0->click();
    }
    QString zelle(int zeile, int spalte) const { return ui->grdNachrichten->TextMatrix(zeile, spalte); }
    static QString wert(const QString& sql) { return abfrage(sql).value(0).toString(); }
};

} // namespace versand::test
