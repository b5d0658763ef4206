// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log headless through its form against the stand-in and its demo.
#include "ui_frm_dialog.h"

#include "dialogs/administration/programm/tests/dialog_fixture.h"
#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/ui/uebersetzung.h"

#include <QAction>

namespace
{

namespace D = framework::dialog::kalVORITesDialog;

class Versandprotokoll : public administration::test::DialogTest<versand::frmDialog, Ui::frmDialog>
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
    }
    QString zelle(int zeile, int spalte) const { return ui->grdNachrichten->TextMatrix(zeile, spalte); }
};

TEST_F(Versandprotokoll, StartetMitDemStandardverfahren)
{
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Versendeprotokoll im Tessaro Server");
    ASSERT_TRUE(form->AktuellesVerfahren());
    EXPECT_FALSE(form->AngeboteneVerfahren().isEmpty());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}

} // namespace
