// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch statistics' form against the stand-in with the demo installation.
#include "dialogs/administration/programm/tests/dialog_fixture.h"
#include "dialogs/overviews/dispatch_statistics/frm_dialog.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/text_box.h"
#include "platform/ui/uebersetzung.h"

#include <QAction>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace
{

using namespace versandstatistik;
namespace Antwort = framework::dialog::Antwort;

class Versandstatistik : public administration::test::DialogTest<frmDialog, frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    }
    void öffnen(const QString& benutzer = QStringLiteral("ADMIN"))
    {
        platform::ui::deutscheOberflaecheLaden();
        dialogtest::LocalSession::registrieren(benutzer);
        form = new frmDialog();
        platform::ui::Load(form);
    }
    static QString wert(const QString& sql, const QVariantList& w = {}) { return abfrage(sql, w).value(0).toString(); }
};

} // namespace

TEST_F(Versandstatistik, StartVerfahrenUndZählung)
{
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->AngeboteneVerfahren().isEmpty());
    EXPECT_FALSE(form->AktuellesVerfahren().isEmpty());
    EXPECT_EQ(form->txtExportCSV->Text(), ExportName(QDate::currentDate()));
    std::cerr << form->AngeboteneVerfahren().join("|").toStdString() << "\n";
    for (const QString& v : form->AngeboteneVerfahren()) {
        ASSERT_TRUE(form->VerfahrenWählen(v));
        EXPECT_EQ(form->lblGestzesVorlage->Caption(), v);
        form->cmdAkutalisieren->click();
        std::cerr << v.toStdString() << " " << form->frmNachrichten->Caption().toStdString()
                  << " F=" << form->LetzteZählung().fehlerhaft.size() << " E=" << form->Fehlerliste().size() << " | "
                  << meldungen.join("#").toStdString() << "\n";
        meldungen.clear();
    }
    bild("versandstatistik");
}
