// SPDX-License-Identifier: GPL-3.0-or-later
// "Information Krankenhaus" started headless against the server stand-in in this process, with
// the demo installation's section-301 messages and every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/information_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/tests/demo_301_test.h"
#include "dialogs/hospital/section301/tests/dialog_301_test.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"

#include <QDir>
#include <QSqlQuery>

namespace infokhtest
{

using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;
using messagetest::alleSegmente;

using messagetest::mitGruppen;

class InfoKH : public section301test::Dialog301Test<infokh::frmDialog, Ui::frmDialog>
{
protected:
};

TEST_F(InfoKH, DemoInformationenBleibenBeimSpeichernGleich)
{
    for (const char* kennung : {"INKA16", "INKA13"}) {
        SCOPED_TRACE(kennung);
        const qint32 nr = demoNachricht(kennung);
        ASSERT_GT(nr, 0);
        meldungen.clear();
        öffnen(nr);
        ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Information Krankenhaus - Fall: ")))
            << form->windowTitle().toStdString();
        EXPECT_FALSE(ui->grdPVV->TextMatrix(1, 1).isEmpty());
        const Variant vorher = gelesen(nr, "Segmente");
        const Variant gedruckt = gelesen(nr, "Gedruckt");
        ändernUndSpeichern();
        EXPECT_EQ(mitGruppen(gelesen(nr, "Segmente")), mitGruppen(vorher)) << meldungen.join('|').toStdString();
        EXPECT_EQ(gelesen(nr, "Gedruckt").asDate(), gedruckt.asDate()) << "the print stamp stays";
        EXPECT_EQ(gelesen(nr, "NachrichtenKennung"), Variant(QString::fromUtf8(kennung)));
        this->schließen();
    }
}

// A saved information is dated by the time of saving, not by the date it was read with.
TEST_F(InfoKH, GespeicherteInformationTrägtDasHeutigeDatum)
{
    gespeichertMitHeutigemDatum("INKA16");
}

TEST_F(InfoKH, TextzeilenVon256Zeichen)
{
    const QStringList z = infokh::frmDialog::TextZeilen(QString(600, QLatin1Char('a')));
    ASSERT_EQ(z.size(), 3);
    EXPECT_EQ(z[0].size(), 256);
    EXPECT_EQ(z[1].size(), 256);
    EXPECT_EQ(z[2].size(), 88);
    EXPECT_EQ(infokh::frmDialog::TextZeilen(QStringLiteral("a\r\nb")), QStringList({"a", "b"}));
    // Through the form: a new entry of 300 characters writes 256 + 44.
    öffnen(0);
    ui->cmbPrüfung->setCurrentIndex(
        framework::message::hauptform::NachrichtenVorlage::SchlüsselEintrag(ui->cmbPrüfung, QStringLiteral("01")));
    ui->rtfPVT->setText(QString(300, QLatin1Char('b')));
    ui->cmdPVVübernehmen->click();
    ASSERT_EQ(ui->grdPVV->Rows(), 2);
    EXPECT_EQ(ui->grdPVV->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(ui->grdPVV->TextMatrix(1, 4).size(), 256);
    const std::vector<std::string> s = mitGruppen(form->FormfelderAuslesen());
    const auto anfang = std::find(s.begin(), s.end(), "[");
    ASSERT_NE(anfang, s.end());
    ASSERT_GE(s.end() - anfang, 4);
    EXPECT_EQ(anfang[2].size(), std::string("PVT13|PVT|").size() + 256 + 10);
    EXPECT_EQ(anfang[3].size(), std::string("PVT13|PVT|").size() + 44 + 10);
}

TEST_F(InfoKH, VersionUndTypname)
{
    öffnen(0);
    ui->scrVersion->setValue(12);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("INKA13"));
    ui->scrVersion->setValue(16);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("INKA16"));
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KK"));
}

TEST_F(InfoKH, UnfallversichererLeertDieAuswahlen)
{
    öffnen(0);
    ASSERT_GT(ui->cmbVersichertenArt->count(), 1);
    // A hostile recipient IK reaches no query and leaves the choosers as they are.
    meldungen.clear();
    form->DGUVAbrechnung(QStringLiteral("1' OR '1'='1"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_GT(ui->cmbVersichertenArt->count(), 1);
    // The demo's accident insurer empties them; a statutory insurer fills them again.
    form->DGUVAbrechnung(QStringLiteral("120391239"));
    EXPECT_EQ(ui->cmbVersichertenArt->count(), 1);
    EXPECT_EQ(ui->cmbDMPTeilnahme->count(), 1);
    form->DGUVAbrechnung(QStringLiteral("101000015"));
    EXPECT_GT(ui->cmbVersichertenArt->count(), 1);
    EXPECT_GT(ui->cmbBesondererPersonenkreis->count(), 1);
}

// The mandatory fields are named one box each, in their order; a field of blanks is empty.
TEST_F(InfoKH, PflichtfelderEinzelnInIhrerReihenfolge)
{
    öffnen(0);
    ui->txtVerarbeitungsKennzeichen->setText(QStringLiteral("10"));
    ui->txtEmpfängerIK->setText(QStringLiteral("101000015"));
    ui->txtKHVersichertenKennzeichen->setText(QStringLiteral("A7"));
    ui->txtVornameVersicherter->setText(QStringLiteral("Erika"));
    ui->txtLaufendeNummer->setText(QString());
    ui->txtNameVersicherter->setText(QStringLiteral("   "));
    meldungen.clear();
    antworten = {A::OK, A::OK};
    EXPECT_FALSE(form->PflichtfelderPrüfen());
    EXPECT_EQ(meldungen,
        QStringList({QStringLiteral("Das Feld 'Laufende Nummer' muss gefüllt sein, damit die Nachricht angelegt "
                                    "werden kann!"),
            QStringLiteral("Das Feld 'Name' muss gefüllt sein, damit die Nachricht angelegt werden kann!")}));
    ui->txtLaufendeNummer->setText(QStringLiteral("01"));
    ui->txtNameVersicherter->setText(QStringLiteral("Muster"));
    meldungen.clear();
    EXPECT_TRUE(form->PflichtfelderPrüfen());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(InfoKH, Bildschirmfotos)
{
    öffnen(demoNachricht("INKA16"));
    form->show();
    const QString ordner = QDir::temp().filePath(QStringLiteral("information_krankenhaus_bilder"));
    QDir().mkpath(ordner);
    for (int tab = 0; tab < ui->sstBenutzer->Tabs(); ++tab) {
        ui->sstBenutzer->setTab(tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/tab%1.png").arg(tab)));
    }
}

/// The same program at an insurer's, which receives the hospital's information.
// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class InfoKHRunde : public messagetest::GetippteRunde<InfoKH>
{
};

TEST_F(InfoKHRunde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* kennung : {"INKA16"}) {
        const qint32 nr = demoNachricht(kennung);
        ASSERT_GT(nr, 0) << kennung;
        rundeOhneAbweichung(nr, kennung, 6);
        meldungen.clear();
    }
}

class InfoKHKasse : public InfoKH
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        InfoKH::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
    static QString name(const char* tabelle, const QString& ik)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Name\" FROM \"%1\" WHERE \"IK\" = ?").arg(QString::fromUtf8(tabelle)), {ik});
        return q.next() ? q.value(0).toString() : QString();
    }
};

TEST_F(InfoKHKasse, SeitenIKsUndNameNachDerRichtung)
{
    QSqlQuery f
        = platform::server::Server::instanz().db().ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"FallKK\""));
    ASSERT_TRUE(f.next());
    const QString fall = QStringLiteral(" -FKK%1").arg(f.value(0).toInt());
    for (qint32 nr : {demoNachricht("INKA16"), 0}) {
        SCOPED_TRACE(nr);
        öffnen(nr, QStringLiteral("ADMIN"), nr == 0 ? fall : QString());
        EXPECT_EQ(ui->txtHerkunft->Text(), QStringLiteral("Krankenhaus"));
        EXPECT_EQ(ui->txtEmpfänger->Text(), QStringLiteral("Krankenkasse"));
        EXPECT_FALSE(name("Krankenhaus", ui->txtAbsenderIK->Text()).isEmpty())
            << ui->txtAbsenderIK->Text().toStdString();
        const QString kasse = ui->txtEmpfängerIK->Text();
        EXPECT_FALSE(name("Krankenkasse", kasse).isEmpty()) << kasse.toStdString();
        EXPECT_EQ(ui->txtNameKostenträger->Text(), name("Krankenkasse", kasse));
        bild(nr == 0 ? QStringLiteral("information_krankenhaus_kasse_neu")
                     : QStringLiteral("information_krankenhaus_kasse"));
        this->schließen();
    }
}

/// The form on each kind of demo installation.
class InfoKHDemo : public section301test::Demo301Test<infokh::frmDialog, Ui::frmDialog>
{
};

// The newest message of each kind as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(InfoKHDemo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"INKA%"}, QStringLiteral("information_krankenhaus"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(InfoKHDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"INKA%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it. The sex is one of M, W, X and D by the form's own rule,
// which empties any other.
TEST_P(InfoKHDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"INKA%"}, {QStringLiteral("NAD:4")});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(InfoKHDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"INKA%"}, {QStringLiteral("NAD:4")});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(InfoKHDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"INKA%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, InfoKHDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

TEST_P(InfoKHDemo, JedeInformationDesKrankenhausesInDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("INKA%");
}

} // namespace infokhtest

namespace infokhtest
{

// After a delete no row stays in the edit area: the next entry is a new row, never one written
// over a row that moved up.
TEST_F(InfoKH, NachDemLöschenWirdKeineZeileÜberschrieben)
{
    öffnen(0);
    const auto pvv = [this](const char* code, const char* rechnung) {
        ui->cmbPrüfung->setCurrentIndex(framework::message::hauptform::NachrichtenVorlage::SchlüsselEintrag(
            ui->cmbPrüfung, QString::fromUtf8(code)));
        ui->txtPVV_1->setText(QString::fromUtf8(rechnung));
        form->cmdPVVÜbernehmen_Click();
    };
    pvv("01", "R1");
    pvv("02", "R2");
    pvv("03", "R3");
    ASSERT_EQ(ui->grdPVV->Rows(), 4);
    // Row 2 opened, its code emptied by hand, then row 1 deleted.
    ui->grdPVV->setSelStartRow(2);
    form->cmdPVVÄndern_Click();
    ASSERT_EQ(ui->txtPVV_1->Text(), QStringLiteral("R2"));
    ui->txtPVV_0->setText(QString());
    ui->grdPVV->setSelStartRow(1);
    form->cmdPVVLöschen_Click();
    ASSERT_EQ(ui->grdPVV->Rows(), 3);
    pvv("01", "R4");
    ASSERT_EQ(ui->grdPVV->Rows(), 4);
    EXPECT_EQ(ui->grdPVV->TextMatrix(1, 2), QStringLiteral("R2"));
    EXPECT_EQ(ui->grdPVV->TextMatrix(2, 2), QStringLiteral("R3"));
    EXPECT_EQ(ui->grdPVV->TextMatrix(3, 2), QStringLiteral("R4"));
}

} // namespace infokhtest
