// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log headless through its form against the stand-in and its demo.
#include "ui_frm_dialog.h"

#include "dialogs/administration/programm/tests/dialog_fixture.h"
#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/server/schema.h"
#include "platform/server/struktur_katalog.h"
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
        if (!ui->frmTreffer->isHidden())
            ui->cmdTreffer_0->click();
    }
    QString zelle(int zeile, int spalte) const { return ui->grdNachrichten->TextMatrix(zeile, spalte); }
};

// Every table and field a column set or a special search field reads is one the stand-in
// keeps, or one its catalogue lists as not kept yet (its cells stay empty).
TEST(VersandKatalog, JedeSpalteIstBekanntOderAusstehend)
{
    using platform::server::Schema;
    QStringList fehlt;
    for (const QString& satz : versand::Spaltensätze())
        for (const versand::Spalte& s : versand::SpaltensatzNamens(satz).spalten) {
            QString tabelle = s.Tabelle.mid(s.Tabelle.indexOf(QLatin1Char(']')) + 1);
            const QString feld = s.Feld.startsWith(QLatin1Char('*')) ? s.Feld.mid(1) : s.Feld;
            if (tabelle == QLatin1String("Fall"))
                tabelle = QStringLiteral("FallKH");
            const platform::server::Klasse* k = Schema::instance().tabelle(tabelle);
            if (k && (k->spalte(feld) || Schema::schlüssel(feld) == Schema::schlüssel(QStringLiteral("Nummer"))))
                continue;
            if (platform::server::StrukturKatalog::instanz().ausstehend(tabelle, feld))
                continue;
            fehlt << tabelle + QLatin1Char('\t') + feld;
        }
    fehlt.removeDuplicates();
    EXPECT_TRUE(fehlt.isEmpty()) << fehlt.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Versandprotokoll, StartetMitDemStandardverfahren)
{
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "Versendeprotokoll im Tessaro Server");
    ASSERT_TRUE(form->AktuellesVerfahren()) << meldungen.join(QLatin1Char(10)).toStdString();
    EXPECT_FALSE(form->AngeboteneVerfahren().isEmpty());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Versandprotokoll, JedesVerfahrenSuchtUndFuellt)
{
    öffnen();
    ASSERT_TRUE(form);
    const QStringList verfahren = form->AngeboteneVerfahren();
    EXPECT_EQ(verfahren.size(), 21) << verfahren.join(QStringLiteral(", ")).toStdString();
    int mitNachrichten = 0;
    for (const QString& v : verfahren) {
        meldungen.clear();
        suchen(v);
        EXPECT_TRUE(meldungen.isEmpty()) << v.toStdString() << ": " << meldungen.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(form->Menüeintrag(v)->isChecked()) << v.toStdString();
        EXPECT_EQ(ui->lblGV->Caption(), v);
        const int spalte = ui->grdNachrichten->Cols() - 1;
        const QList<qint32>& treffer = form->Suchergebnis();
        if (treffer.isEmpty())
            continue;
        ++mitNachrichten;
        ASSERT_EQ(ui->grdNachrichten->Rows() - 1, treffer.size()) << v.toStdString();
        const int nummerTS = form->NummerSpalte();
        for (int r = 1; r < ui->grdNachrichten->Rows(); ++r) {
            EXPECT_EQ(zelle(r, spalte), QString::number(treffer[r - 1])) << v.toStdString();
            if (nummerTS > 0 && form->Spaltentabelle().spalten[size_t(nummerTS - 1)].Feld == QLatin1String("Nummer")) {
                EXPECT_EQ(zelle(r, nummerTS), QString::number(treffer[r - 1])) << v.toStdString();
            }
            // The status column shows a text, never the bare letter of a known state.
            const QString status = zelle(r, form->AktuellesVerfahren()->StatusSpalte);
            EXPECT_NE(status.size(), 1) << v.toStdString() << " " << status.toStdString();
        }
    }
    EXPECT_GE(mitNachrichten, 3);
}

} // namespace
