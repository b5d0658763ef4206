// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_frm_dialog.h"

#include "dialogs/care/eln_feh/frm_dialog.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/pruef_fehler.h"
#include "platform/server/demo_105_pflege.h"
#include "platform/server/server.h"

#include <QCoreApplication>
#include <QDir>

namespace elnfehtest
{

using framework::message::ElementText;
using messagetest::alleSegmente;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace A = framework::dialog::Antwort;

class ElnFeh : public messagetest::NachrichtenDialogTest<elnfeh::frmDialog, Ui::frmDialog>
{
protected:
    void SetUp() override
    {
        NachrichtenDialogTest::SetUp();
        nummer = platform::server::pflege105DemoNachrichten(platform::server::Server::instanz().db()).elnFehler;
    }
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
    }
    qint32 nummer = 0;
};

TEST_F(ElnFeh, ZeigtKopfFehlerUndServerfehler)
{
    öffnen(nummer);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Fehlernachricht105(FEH)"));
    EXPECT_EQ(ui->txtHDR_1->Text(), QStringLiteral("101000015"));
    // The two sides with their partners' names: the insurer and the care service it answers.
    EXPECT_EQ(ui->lblLeistungserbringerName->Caption(), QStringLiteral("Musterkasse Nord"));
    EXPECT_EQ(ui->txtKostenträgerIK->Text(), QStringLiteral("460100017"));
    EXPECT_EQ(ui->lblKostenträgerName->Caption(), QStringLiteral("Ambulanter Pflegedienst Sonnenschein"));
    EXPECT_EQ(ui->txtFEH_1->Text(), QStringLiteral("<msg-4711@kim.telematik>"));
    ASSERT_EQ(ui->grdFEH->Rows(), 4);
    EXPECT_EQ(ui->grdFEH->TextMatrix(2, 2), QStringLiteral("Betrag negativ"));
    EXPECT_EQ(ui->grdFEH->TextMatrix(3, 3), QStringLiteral("/Anhang[2]/Typ"));
    ASSERT_EQ(ui->grdFehler->Rows(), 3);
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 9), QStringLiteral("00012"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 12), QStringLiteral("101000015"));
    // A name without a number shows the first version.
    EXPECT_EQ(ui->txtVersion->Text(), QStringLiteral("01"));
}

TEST_F(ElnFeh, RundreiseUnverändert)
{
    öffnen(nummer);
    const auto segmente = alleSegmente(gelesen(nummer, "Segmente"));
    const auto fehler = alleSegmente(gelesen(nummer, "Fehler"));
    ändernUndSpeichern();
    EXPECT_EQ(alleSegmente(gelesen(nummer, "Segmente")), segmente);
    EXPECT_EQ(alleSegmente(gelesen(nummer, "Fehler")), fehler);
}

TEST_F(ElnFeh, LeereZeilenEntfallenTestnachrichtTPFL0)
{
    öffnen(nummer);
    V::ModusÄndernSetzen();
    for (int s = 1; s <= 3; ++s)
        ui->grdFEH->setTextMatrix(2, s, QString());
    // A server error holding only placeholders is dropped; one at position 1 stays.
    for (int s = 1; s <= 12; ++s)
        ui->grdFehler->setTextMatrix(2, s, s == 2 ? QStringLiteral("1") : QString());
    ui->chkTestnachricht->setValue(1);
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    const Variant s = gelesen(nummer, "Segmente");
    QStringList tags;
    for (qint32 i = 1; i <= s.asArray().upperBound(); ++i)
        tags << ElementText(s.asArray().at(i), 1);
    EXPECT_EQ(tags.join(QLatin1Char(' ')), QStringLiteral("HDR FEH FHI FHI DOK"));
    EXPECT_EQ(ElementText(s.asArray().at(1), 8), QStringLiteral("TPFL0"));
    const Variant fehler = gelesen(nummer, "Fehler");
    ASSERT_EQ(fehler.asArray().upperBound(), 1);
    EXPECT_EQ(ElementText(fehler.asArray().at(1), 3), QStringLiteral("1"));
}

TEST_F(ElnFeh, Bildschirmfotos)
{
    öffnen(nummer);
    const QString ordner = QDir::tempPath() + QStringLiteral("/eln_feh");
    QDir().mkpath(ordner);
    form->show();
    for (int t = 0; t < ui->sstBenutzer->Tabs(); ++t) {
        ui->sstBenutzer->setTab(t);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/register_%1.png").arg(t)));
    }
}

/// At the provider's demo installation.
class ElnFehLE : public ElnFeh
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        ElnFeh::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Leistungserbringer;
    }
};

TEST_F(ElnFehLE, GeänderterWertKommtWiederUndSonstBleibtAlles)
{
    const auto [erwartet, gespeichert] = ändernUndWiederÖffnen(
        nummer, [this] { return ui->txtHDR_0; }, QStringLiteral("antwort@musterkasse-nord.kim.telematik"));
    ASSERT_FALSE(erwartet.empty());
    EXPECT_EQ(gespeichert, erwartet);
}

/// The form on each kind of demo installation.
class ElnFehDemo : public quarzeltest::QuarzelDemoTest<elnfeh::frmDialog, Ui::frmDialog>
{
};

TEST_P(ElnFehDemo, JedeFehlernachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ELNFEH%");
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(ElnFehDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"ELNFEH%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(ElnFehDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"ELNFEH%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(ElnFehDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"ELNFEH%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(ElnFehDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"ELNFEH%"});
}

// The newest demo message of each variant as the clerk sees it: nothing cut off, every date
// written out as its box shows one, every key with its name.
TEST_P(ElnFehDemo, LängsteInhalteUngeschnitten)
{
    längsteInhalteUngeschnitten({"ELNFEH%"}, QStringLiteral("eln_feh"));
}

TEST_P(ElnFehDemo, DatenStehenAusgeschrieben)
{
    demoDatenStehenAusgeschrieben("ELNFEH%");
}

TEST_P(ElnFehDemo, SchlüsselStehenMitNamen)
{
    demoSchlüsselBenannt("ELNFEH%");
}

INSTANTIATE_TEST_SUITE_P(Arten, ElnFehDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace elnfehtest
