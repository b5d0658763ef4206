// SPDX-License-Identifier: GPL-3.0-or-later
// DIV_ADA started headless against the server stand-in in this process, with demo dispatch
// notifications and every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/providers/div_ada/div_ada.h"
#include "dialogs/providers/div_ada/frm_dialog.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/auf_postgres.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_302_klein.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>
#include <QDir>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

// On PostgreSQL too when TESSARO_TEST_PG names a server.
class DivAda : public messagetest::AufPostgres<messagetest::NachrichtenDialogTest<divada::frmDialog, Ui::frmDialog>>
{
protected:
    static qint32 meldung(const char* familie)
    {
        return platform::server::demoVersandmeldungAnlegen(
            platform::server::Server::instanz().db(), QString::fromUtf8(familie));
    }
    std::vector<std::string> segmente(qint32 nummer) { return messagetest::alleSegmente(gelesen(nummer, "Segmente")); }
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        antworten = {A::Nein, A::Ja, A::Ja};
        ui->cmdNeu->click();
    }
};

class DivAdaFamilie : public DivAda, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(DivAdaFamilie, ZeigtUndSchreibtUnverändertZurück)
{
    {
        const char* familie = GetParam();
        const qint32 nr = meldung(familie);
        öffnen(nr);
        const auto vorher = segmente(nr);
        const auto fehlerVorher = messagetest::alleSegmente(gelesen(nr, "Fehler"));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Versandmeldung im Tessaro Server"));
        // The second file content counts; the insurer's error shows; the QS record is read.
        EXPECT_TRUE(ui->txtDateiInhalt->Text().endsWith(QString::fromUtf8(familie)));
        EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 0), QStringLiteral("UNB"));
        EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 9), QStringLiteral("00000000000003"));
        EXPECT_EQ(ui->grdFehler->TextMatrix(1, 3), QStringLiteral("Dateiinhalt unvollständig"));
        EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("101000015"));
        EXPECT_EQ(ui->txtPhysEmpfänger->Text(), QStringLiteral("Musterkasse Nord"));
        EXPECT_FALSE(ui->txtPhysAbsender->Text().isEmpty());
        EXPECT_TRUE(ui->txtExterneId->Text().startsWith(QString::fromUtf8(familie)));
        EXPECT_TRUE(ui->txtExterneId->Locked());
        ändernUndSpeichern();
        auto nachher = segmente(nr);
        // The earlier file content is kept in front of the one the form shows.
        EXPECT_EQ(nachher, vorher) << meldungen.join('|').toStdString();
        EXPECT_EQ(messagetest::alleSegmente(gelesen(nr, "Fehler")), fehlerVorher);
        // Read again, the form shows the same content; a second save changes nothing further.
        const QString inhalt = ui->txtDateiInhalt->Text();
        this->schließen();
        form = nullptr;
        öffnen(nr);
        EXPECT_EQ(ui->txtDateiInhalt->Text(), inhalt);
        ändernUndSpeichern();
        EXPECT_EQ(segmente(nr), nachher);
    }
}

INSTANTIATE_TEST_SUITE_P(Familien, DivAdaFamilie, ::testing::Values("FFX", "MMR"));

TEST_F(DivAda, LeereUndNullZeilenGebenKeinenFehlersatz)
{
    öffnen(meldung("FFX"));
    ui->grdFehlerKK->setRows(4);
    ui->grdFehlerKK->setTextMatrix(3, 4, QStringLiteral("0"));
    int fhl = 0;
    for (const std::string& s : messagetest::alleSegmente(form->FormfelderAuslesen()))
        fhl += s.rfind("FHL|FHL|", 0) == 0 ? 1 : 0;
    EXPECT_EQ(fhl, 1);
}

TEST_F(DivAda, ModulUndNamen)
{
    öffnen(meldung("MMR"));
    // The list opens both families in this program.
    EXPECT_EQ(framework::dialog::kalVORITesDialog::ProgrammNummerErmitteln(QStringLiteral("FFX")), 279);
    EXPECT_EQ(framework::dialog::kalVORITesDialog::ProgrammNummerErmitteln(QStringLiteral("MMR")), 279);
    for (const char* t : {"", "FFX", "MMR", "irgendwas"})
        EXPECT_EQ(divada::Modul().NachrichtenTypSeite(QString::fromUtf8(t)), QString::fromUtf8(t));
    EXPECT_TRUE(divada::Modul().FehlerPositionKKLesen().asArray().at(0).isNull());
    EXPECT_EQ(divada::frmDialog::KHAnzeigen(QString()), QStringLiteral("unbekannt"));
    EXPECT_EQ(divada::frmDialog::KHAnzeigen(QStringLiteral("999999999")), QString());
    EXPECT_EQ(divada::frmDialog::KostenträgerAnzeigen(QStringLiteral("10100001")), QString());
    // Three pre-check errors: three rows, the file columns empty.
    auto fehler = [](const char* text) {
        SafeArray f(0, 13);
        f.set(1, Variant(QStringLiteral("FHL")));
        f.set(2, Variant(QStringLiteral("SDI")));
        f.set(5, Variant(QString::fromUtf8(text)));
        f.set(7, Variant(QStringLiteral("datei")));
        return Variant(f);
    };
    divada::Modul().PrüfFehlerÜbernehmen(
        Variant(SafeArray::of({Variant::null(), fehler("a"), fehler("b"), fehler("c")})));
    ASSERT_EQ(ui->grdFehler->Rows(), 4);
    EXPECT_EQ(ui->grdFehler->TextMatrix(3, 3), QStringLiteral("c"));
    EXPECT_TRUE(ui->grdFehler->TextMatrix(3, 5).isEmpty());
    // The insurer's error positions 2 to 11 mark the columns 0 to 9 of its grid.
    const SafeArray l = form->SteuerElementeSegment(QStringLiteral("FHL")).asArray();
    EXPECT_EQ(platform::automation::toLong(l.at(0).asArray().at(1)), 3);
    EXPECT_EQ(platform::automation::toLong(l.at(2)), 0);
    EXPECT_EQ(platform::automation::toLong(l.at(11)), 9);
    EXPECT_TRUE(form->SteuerElementeSegment(QStringLiteral("SDI")).asArray().at(0).isNull());
}

// A file content typed in change mode is stored as the shown SDI record and comes back in a
// freshly opened form; the insurer's name follows its card IK.
TEST_F(DivAda, DateiinhaltGetipptGespeichertUndWiederGelesen)
{
    const qint32 nr = meldung("MMR");
    öffnen(nr);
    V::ModusÄndernSetzen();
    ASSERT_FALSE(ui->txtDateiInhalt->Locked());
    const QString neu = QStringLiteral("UNH+1+MMR:D:01A'\r\nneuer Inhalt MMR");
    ui->txtDateiInhalt->setText(neu);
    antworten = {A::Nein, A::Ja, A::Ja};
    ui->cmdNeu->click();
    const auto gespeichert = segmente(nr);
    const std::string erwartet = "pSDI|SDI|" + neu.toStdString();
    EXPECT_NE(std::find(gespeichert.begin(), gespeichert.end(), erwartet), gespeichert.end())
        << testing::PrintToString(gespeichert);
    this->schließen();
    form = nullptr;
    öffnen(nr);
    EXPECT_EQ(ui->txtDateiInhalt->Text(), neu);
    EXPECT_EQ(divada::frmDialog::KostenträgerAnzeigen(QStringLiteral("101000993")), QStringLiteral("Musterkasse Nord"));
}

TEST_F(DivAda, Bildschirmfotos)
{
    öffnen(meldung("FFX"));
    const QString ordner = QDir::tempPath() + QStringLiteral("/div_ada");
    QDir().mkpath(ordner);
    form->show();
    for (int t = 0; t < ui->sstBenutzer->Tabs(); ++t) {
        ui->sstBenutzer->setTab(t);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/register_%1.png").arg(t)));
    }
}

/// The form on each kind of demo installation, on PostgreSQL too when TESSARO_TEST_PG names a server.
class DivAdaDemo : public messagetest::AufPostgres<quarzeltest::QuarzelDemoTest<divada::frmDialog, Ui::frmDialog>>
{
};

TEST_P(DivAdaDemo, JedeVersandmeldungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    for (const char* familie : {"FFX", "MMR"}) {
        SCOPED_TRACE(familie);
        demoNachrichtenBestehenDiePrüfung(familie);
    }
}

// The file content has no length in the catalogue: its box's limit, where it has one, is the one
// it is made longer than; the insurer's error records have theirs. A save after "Ändern" keeps
// every segment as stored.
TEST_P(DivAdaDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"FFX", "MMR"});
}

TEST_P(DivAdaDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"FFX", "MMR"});
}

TEST_P(DivAdaDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"FFX", "MMR"});
}

TEST_P(DivAdaDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"FFX", "MMR"});
}

INSTANTIATE_TEST_SUITE_P(Arten, DivAdaDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
