// SPDX-License-Identifier: GPL-3.0-or-later
// "Zahlungsgutschrift" started headless against the server stand-in in this process, with the
// demo installation's section-301 messages and every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/tests/demo_301_test.h"
#include "dialogs/hospital/section301/tests/dialog_301_test.h"
#include "dialogs/hospital/zahlungsgutschrift/frm_dialog.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"

#include <QDir>
#include <QSqlQuery>

namespace gutschrifttest
{

using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;
using messagetest::alleSegmente;

class Gutschrift : public section301test::Dialog301Test<gutschrift::frmDialog, Ui::frmDialog>
{
protected:
};

TEST_F(Gutschrift, DemoGutschriftenBleibenBeimSpeichernGleich)
{
    for (const char* kennung : {"ZGUT16", "ZGUT06"}) {
        SCOPED_TRACE(kennung);
        const qint32 nr = demoNachricht(kennung);
        ASSERT_GT(nr, 0);
        meldungen.clear();
        öffnen(nr);
        ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_TRUE(ui->txtRechnungsdaten_0->Text().startsWith(QStringLiteral("G301-"))) << "the credit is shown";
        const Variant vorher = gelesen(nr, "Segmente");
        const Variant gedruckt = gelesen(nr, "Gedruckt");
        EXPECT_EQ(form->Version(), QString::fromUtf8(kennung).right(2).toInt());
        EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QString::fromUtf8(kennung).right(2));
        ändernUndSpeichern();
        EXPECT_EQ(alleSegmente(gelesen(nr, "Segmente")), alleSegmente(vorher)) << meldungen.join('|').toStdString();
        EXPECT_EQ(gelesen(nr, "Gedruckt").asDate(), gedruckt.asDate()) << "the print stamp stays";
        EXPECT_EQ(gelesen(nr, "NachrichtenKennung"), Variant(QString::fromUtf8(kennung)));
        this->schließen();
    }
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class GutschriftRunde : public messagetest::GetippteRunde<Gutschrift>
{
};

TEST_F(GutschriftRunde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* kennung : {"ZGUT16", "ZGUT06"}) {
        const qint32 nr = demoNachricht(kennung);
        ASSERT_GT(nr, 0) << kennung;
        rundeOhneAbweichung(nr, kennung, 6);
        meldungen.clear();
    }
}

// The insurer's file reference and the street typed by the clerk are what the save stores in INV
// and NAD, and what the credit opened again shows.
TEST_F(Gutschrift, GetippteFelderBleibenBeimSpeichern)
{
    const qint32 nr = demoNachricht("ZGUT16");
    ASSERT_GT(nr, 0);
    öffnen(nr);
    V::ModusÄndernSetzen();
    messagetest::tippen(ui->txtKKAktenzeichen, QStringLiteral("AZ-4711"));
    messagetest::tippen(ui->txtStrasse, QStringLiteral("Neue Straße 5"));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('|').toStdString();
    const std::vector<std::string> s = alleSegmente(gelesen(nr, "Segmente"));
    auto element = [&s](const char* tag, int n) {
        for (const std::string& z : s) {
            const QStringList e = QString::fromStdString(z).split(QLatin1Char('|'));
            if (e.value(1) == QString::fromUtf8(tag))
                return e.value(n);
        }
        return QString();
    };
    EXPECT_EQ(element("INV", 11), QStringLiteral("AZ-4711"));
    EXPECT_EQ(element("NAD", 6), QStringLiteral("Neue Straße 5"));

    schließen();
    form = nullptr;
    öffnen(nr);
    EXPECT_EQ(ui->txtKKAktenzeichen->Text(), QStringLiteral("AZ-4711"));
    EXPECT_EQ(ui->txtStrasse->Text(), QStringLiteral("Neue Straße 5"));
}

TEST_F(Gutschrift, VerborgeneRechnungsdatenBleiben)
{
    // The hospital-internal mark is never shown; a save keeps the value read.
    const qint32 nr = demoNachricht("ZGUT16");
    öffnen(nr);
    EXPECT_TRUE(ui->txtRechnungsdaten_6->isHidden());
    const std::vector<std::string> s = alleSegmente(form->FormfelderAuslesen());
    const auto red = std::find_if(s.begin(), s.end(), [](const std::string& z) { return z.rfind("RED07|", 0) == 0; });
    ASSERT_NE(red, s.end());
    EXPECT_NE(red->find("|KH-INTERN-7|"), std::string::npos) << *red;
}

TEST_F(Gutschrift, VersionenUndLayout)
{
    for (int v = 4; v <= 16; ++v)
        EXPECT_EQ(gutschrift::frmDialog::VariantenKennung(v), QStringLiteral("ZGUT%1").arg(v, 2, 10, QLatin1Char('0')));
    öffnen(0);
    ui->scrVersion->setValue(6);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("ZGUT06"));
    EXPECT_TRUE(ui->txtVertragskennzeichen->isHidden());
    EXPECT_TRUE(ui->cmbRechnungsart->isHidden());
    EXPECT_TRUE(ui->txtRechnungsdaten_4->isHidden());
    EXPECT_EQ(ui->txtKKFallNr->MaxLength(), 12);
    ui->scrVersion->setValue(7);
    EXPECT_FALSE(ui->txtVertragskennzeichen->isHidden());
    EXPECT_FALSE(ui->cmbRechnungsart->isHidden());
    EXPECT_EQ(ui->txtKKFallNr->MaxLength(), 17);
}

TEST_F(Gutschrift, GespeicherteKennungOhneVersion)
{
    // A stored bare "ZGUT" opens in the bar's range and keeps its code.
    const qint32 nr = demoNachricht("ZGUT06");
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtenKennung\" = 'ZGUT' WHERE \"Nummer\" = ?"), {nr});
    öffnen(nr);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_GE(form->Version(), 4);
    EXPECT_LE(form->Version(), 16);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("ZGUT"));
}

TEST_F(Gutschrift, PflichtfelderInIhrerReihenfolge)
{
    öffnen(0);
    ui->txtLaufendeNummer->setText(QStringLiteral("  "));
    ui->txtEmpfängerIK->setText(QStringLiteral("101000015"));
    ui->txtVerarbeitungsKennzeichen->setText(QStringLiteral("10"));
    ui->txtKHVersichertenKennzeichen->setText(QStringLiteral("A1"));
    ui->txtNameVersicherter->setText(QString());
    ui->txtVornameVersicherter->setText(QStringLiteral("Erika"));
    meldungen.clear();
    antworten = {A::OK, A::OK};
    EXPECT_FALSE(form->PflichtfelderPrüfen());
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('|').toStdString();
    EXPECT_EQ(meldungen[0],
        QStringLiteral("Das Feld 'Laufende Nummer' muss gefüllt sein, damit die Nachricht angelegt werden kann!"));
    EXPECT_EQ(
        meldungen[1], QStringLiteral("Das Feld 'Name' muss gefüllt sein, damit die Nachricht angelegt werden kann!"));
}

TEST_F(Gutschrift, DeutschePostleitzahlFünfstellig)
{
    öffnen(0);
    ui->comLänderkennzeichen->setCurrentIndex(framework::message::hauptform::NachrichtenVorlage::SchlüsselEintrag(
        ui->comLänderkennzeichen, QStringLiteral("D")));
    ui->txtNameVersicherter->setText(QStringLiteral("Muster"));
    ui->txtPostleitzahl->setText(QStringLiteral("1234"));
    const std::vector<std::string> s = alleSegmente(form->FormfelderAuslesen());
    EXPECT_EQ(ui->txtPostleitzahl->Text(), QStringLiteral("01234"));
    const auto nad = std::find_if(s.begin(), s.end(), [](const std::string& z) { return z.rfind("NAD12|", 0) == 0; });
    ASSERT_NE(nad, s.end());
    EXPECT_NE(nad->find("|01234|"), std::string::npos) << *nad;
}

TEST_F(Gutschrift, Bildschirmfotos)
{
    öffnen(demoNachricht("ZGUT16"));
    form->show();
    const QString ordner = QDir::temp().filePath(QStringLiteral("zahlungsgutschrift_bilder"));
    QDir().mkpath(ordner);
    for (int tab = 0; tab < ui->sstBenutzer->Tabs(); ++tab) {
        ui->sstBenutzer->setTab(tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/tab%1.png").arg(tab)));
    }
}

/// The form on each kind of demo installation.
class GutschriftDemo : public section301test::Demo301Test<gutschrift::frmDialog, Ui::frmDialog>
{
};

// The newest message of each kind as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(GutschriftDemo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"ZGUT%"}, QStringLiteral("zahlungsgutschrift"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored. A German postcode keeps its last five characters by the
// form's own rule.
TEST_P(GutschriftDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"ZGUT%"}, {QStringLiteral("NAD:7")});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(GutschriftDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"ZGUT%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(GutschriftDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"ZGUT%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(GutschriftDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"ZGUT%"}, {QStringLiteral("NAD:7")});
}

INSTANTIATE_TEST_SUITE_P(Arten, GutschriftDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

TEST_P(GutschriftDemo, JedeGutschriftDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ZGUT%");
}

} // namespace gutschrifttest
