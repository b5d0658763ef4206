// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_frm_dialog.h"

#include "dialogs/care/care_summary/frm_dialog.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/mainform/tests/auf_postgres.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/pruef_fehler.h"
#include "platform/server/demo_105_pflege.h"
#include "platform/server/server.h"
#include "platform/ui/key_codes.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace pflegesummetest
{

using framework::message::ElementText;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

class Summe : public messagetest::AufPostgres<messagetest::NachrichtenDialogTest<pflegesumme::frmDialog, Ui::frmDialog>>
{
protected:
    void SetUp() override
    {
        AufPostgres::SetUp();
        demo105 = platform::server::pflege105DemoNachrichten(platform::server::Server::instanz().db());
    }
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
    }
    QStringList tags(const Variant& s) const
    {
        QStringList t;
        for (qint32 i = 1; i <= s.asArray().upperBound(); ++i)
            t << ElementText(s.asArray().at(i), 0);
        return t;
    }
    platform::server::Pflege105Demo demo105;
};

TEST_F(Summe, ZeigtSummenFehlerUndGebundeneAbrechnungen)
{
    öffnen(demo105.summe);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Gesamtaufstellung im Tessaro Server"));
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("460100017"));
    EXPECT_EQ(ui->txtKostenträgerIK->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(ui->txtName2->Text(), QStringLiteral("Frau Lind"));
    // The biller's name stands whole in its line, each line within its 30 characters and its
    // box; the name ran on below the contact.
    EXPECT_EQ(ui->txtName1->Text(), QStringLiteral("Amb. Pflegedienst Sonnenschein"));
    for (const platform::ui::TextBox* zeile : {ui->txtName1, ui->txtName2, ui->txtName3, ui->txtName4}) {
        EXPECT_LE(zeile->Text().size(), zeile->MaxLength()) << zeile->objectName().toStdString();
        EXPECT_LE(zeile->fontMetrics().horizontalAdvance(zeile->Text()), zeile->contentsRect().width() - 8)
            << zeile->objectName().toStdString();
    }
    ASSERT_EQ(ui->grdRechnungsSummen->Rows(), 3);
    EXPECT_EQ(ui->grdRechnungsSummen->TextMatrix(2, 3), QStringLiteral("15,00"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 1), QStringLiteral("GES"));
    // Two billing messages bound directly, the third through the second.
    ASSERT_EQ(ui->grdAbrechnungsfälle->Rows(), 4);
    EXPECT_EQ(ui->grdAbrechnungsfälle->TextMatrix(3, 0), QStringLiteral("3"));
    EXPECT_EQ(ui->grdAbrechnungsfälle->TextMatrix(1, 1), QStringLiteral("PLAA"));
    EXPECT_EQ(form->abrechnungsZeilen[2].nummer, demo105.plaa[2]);
}

TEST_F(Summe, SpeichernSchreibtAlleSummenUndFehler)
{
    const qint32 nr = demo105.summe;
    öffnen(nr);
    const auto vorher = messagetest::alleSegmente(gelesen(nr, "Segmente"));
    ändernUndSpeichern();
    const Variant s = gelesen(nr, "Segmente");
    EXPECT_EQ(tags(s).join(QLatin1Char(' ')), QStringLiteral("7FKT6 7REC2 7SRD2 7GES2 7GES2 7NAM 7FHL"));
    EXPECT_EQ(messagetest::alleSegmente(s), vorher);
}

TEST_F(Summe, FktNachVariante)
{
    öffnen(demo105.summe);
    // "PLGA-L02" writes the provider at element 4; any other variant "J" and the biller.
    ui->txtRechnungsstellerIK->setText(QStringLiteral("999999999"));
    const Variant l02 = form->FormfelderAuslesen();
    EXPECT_EQ(ElementText(l02.asArray().at(1), 0), QStringLiteral("7FKT6"));
    EXPECT_EQ(ElementText(l02.asArray().at(1), 4), QStringLiteral("460100017"));
    EXPECT_EQ(ElementText(l02.asArray().at(1), 6), QString());
    N::Kopf.NachrichtenTypVariante = N::NachrichtenTypVarianteNummer(QStringLiteral("PLGA"));
    const Variant plga = form->FormfelderAuslesen();
    EXPECT_EQ(ElementText(plga.asArray().at(1), 0), QStringLiteral("7FKT4"));
    EXPECT_EQ(ElementText(plga.asArray().at(1), 3), QStringLiteral("J"));
    EXPECT_EQ(ElementText(plga.asArray().at(1), 6), QStringLiteral("999999999"));
    EXPECT_EQ(N::NachrichtenTypVarianteNummer(QStringLiteral("PLGA-L03")) > 0, true);
}

TEST_F(Summe, SummenStatusUndRechnungsdatum)
{
    EXPECT_EQ(section105::KALVORITesDialogNachricht105::SummenStatusText(QStringLiteral("59")),
        QStringLiteral("Rentner Ost"));
    EXPECT_EQ(section105::KALVORITesDialogNachricht105::SummenStatusText(QStringLiteral("98")), QString());
    öffnen(demo105.summe);
    ui->txtRechnungsDatum->setText(QStringLiteral("20230230"));
    EXPECT_TRUE(ui->txtRechnungsDatum->isVisibleTo(form));
    ui->txtRechnungsDatum->setText(QStringLiteral("20240229"));
    EXPECT_FALSE(ui->txtRechnungsDatum->isVisibleTo(form));
    // The menu function "Ändern" does nothing here.
    form->Funktionsauswertung(QStringLiteral("Ändern"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
}

TEST_F(Summe, FehlerMarkierungNachElementen)
{
    öffnen(demo105.summe);
    const Variant fkt = form->SteuerElementeSegment(QStringLiteral("FKT"));
    // Field 5 is element 6, the biller; field 6 element 7, the payer.
    ASSERT_EQ(fkt.asArray().upperBound(), 8);
    EXPECT_TRUE(fkt.asArray().at(2).isMissing());
    EXPECT_FALSE(fkt.asArray().at(5).isMissing());
}

TEST_F(Summe, SummenÄndernLöschenÜbernehmen)
{
    const qint32 nr = demo105.summe;
    öffnen(nr);
    platform::ui::Grid* g = ui->grdRechnungsSummen;
    EXPECT_TRUE(ui->cmdRechnungsSummenÄndern->isEnabled());
    EXPECT_FALSE(ui->cmdRechnungsSummenLöschen->isEnabled());
    V::ModusÄndernSetzen();
    const QString beihilfe = g->TextMatrix(2, 3);
    const QString mwst = g->TextMatrix(2, 5);
    g->setRow(2);
    // Alt+Ä on the totals page presses their "ändern".
    ui->sstBenutzer->setTab(1);
    int ä = platform::ui::KeyCode::AUmlaut;
    form->previewKeyUp(ä, platform::ui::ShiftMask::Alt);
    // Each field from the column it edits.
    EXPECT_EQ(ui->txtGesamtBrutto->Text(), g->TextMatrix(2, 1));
    EXPECT_EQ(ui->txtGesamtZuzahlung->Text(), g->TextMatrix(2, 2));
    EXPECT_EQ(ui->txtGesamtBetrag->Text(), g->TextMatrix(2, 4));
    // Deleting is refused while a field is filled.
    antworten = {A::OK};
    ui->cmdRechnungsSummenLöschen->click();
    EXPECT_TRUE(antworten.empty());
    EXPECT_EQ(g->Rows(), 3);
    ui->txtGesamtBrutto->setText(QStringLiteral("999,00"));
    ASSERT_TRUE(ui->cmdRechnungsSummenÜbernehmen->isEnabled());
    ui->cmdRechnungsSummenÜbernehmen->click();
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("999,00"));
    EXPECT_EQ(g->TextMatrix(2, 3), beihilfe);
    EXPECT_EQ(ui->txtGesamtBrutto->Text(), QString());
    g->setRow(1);
    ui->cmdRechnungsSummenLöschen->click();
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("1"));
    // A new row from the fields.
    ui->txtGesamtBetrag->setText(QStringLiteral("10,00"));
    ui->txtGesamtBrutto->setText(QStringLiteral("12,00"));
    ui->cmdRechnungsSummenÜbernehmen->click();
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("10,00"));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    QStringList ges;
    const Variant seg = gelesen(nr, "Segmente");
    for (qint32 i = 1; i <= seg.asArray().upperBound(); ++i)
        if (ElementText(seg.asArray().at(i), 1) == QLatin1String("GES"))
            ges << ElementText(seg.asArray().at(i), 2) + QLatin1Char('/') + ElementText(seg.asArray().at(i), 7)
                    + QLatin1Char('/') + ElementText(seg.asArray().at(i), 8) + QLatin1Char('/')
                    + ElementText(seg.asArray().at(i), 9);
    EXPECT_EQ(ges,
        QStringList(
            {QStringLiteral("999,00/") + beihilfe + QLatin1Char('/') + g->TextMatrix(1, 4) + QLatin1Char('/') + mwst,
                QStringLiteral("12,00//10,00/")}));
}

TEST_F(Summe, Bildschirmfotos)
{
    öffnen(demo105.summe);
    const QString ordner = QDir::tempPath() + QStringLiteral("/care_summary");
    QDir().mkpath(ordner);
    form->show();
    for (int t = 0; t < ui->sstBenutzer->Tabs(); ++t) {
        ui->sstBenutzer->setTab(t);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/register_%1.png").arg(t)));
    }
}

/// At the provider's demo installation.
class SummeLE : public Summe
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Summe::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Leistungserbringer;
    }
};

TEST_F(SummeLE, GeänderterWertKommtWiederUndSonstBleibtAlles)
{
    const auto [erwartet, gespeichert] = ändernUndWiederÖffnen(
        demo105.summe, [this] { return ui->txtName2; }, QStringLiteral("Herr Lind"));
    ASSERT_FALSE(erwartet.empty());
    EXPECT_EQ(gespeichert, erwartet);
}

/// The form on each kind of demo installation, on PostgreSQL too when TESSARO_TEST_PG names a server.
class SummeDemo : public messagetest::AufPostgres<quarzeltest::QuarzelDemoTest<pflegesumme::frmDialog, Ui::frmDialog>>
{
};

TEST_P(SummeDemo, JedeGesamtaufstellungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("PLGA%", true);
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(SummeDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"PLGA%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(SummeDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"PLGA%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(SummeDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"PLGA%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(SummeDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"PLGA%"});
}

// The newest demo message of each variant as the clerk sees it: nothing cut off, every date
// written out as its box shows one, every key with its name.
TEST_P(SummeDemo, LängsteInhalteUngeschnitten)
{
    längsteInhalteUngeschnitten({"PLGA%"}, QStringLiteral("care_summary"));
}

TEST_P(SummeDemo, DatenStehenAusgeschrieben)
{
    demoDatenStehenAusgeschrieben("PLGA%");
}

TEST_P(SummeDemo, SchlüsselStehenMitNamen)
{
    demoSchlüsselBenannt("PLGA%");
}

INSTANTIATE_TEST_SUITE_P(Arten, SummeDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace pflegesummetest

namespace pflegesummetest
{

// A bound billing message of a hospital the user may not see is listed, but a double-click on
// it names the hospital whose permission is missing instead of opening the message; the
// user's own messages open.
TEST_F(Summe, FremdesKrankenhausWirdGenanntUndNichtGeöffnet)
{
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Nachricht\" SET \"Mandant\" = 2 WHERE \"Nummer\" = ?"), {demo105.plaa[2]});
    QSqlQuery haus = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"IK\", \"Name\" FROM \"Krankenhaus\" WHERE \"Nummer\" = 2"));
    ASSERT_TRUE(haus.next());
    öffnen(demo105.summe, QStringLiteral("SACHBEARBEITER"));
    ASSERT_EQ(form->abrechnungsZeilen.size(), 3);
    EXPECT_TRUE(form->abrechnungsZeilen[0].berechtigung);
    EXPECT_FALSE(form->abrechnungsZeilen[2].berechtigung);
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    meldungen.clear();
    antworten = {A::OK};
    ui->grdAbrechnungsfälle->setRow(3);
    form->grdAbrechnungsfälle_DblClick();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Sie sind nicht berechtigt, die ausgewählte Nachricht anzuzeigen.\r\nSie benötigen "
                                    "zur Anzeige die Berechtigung für das zugeordnete Krankenhaus:\r\n")
            + haus.value(0).toString().trimmed() + QStringLiteral(" - ") + haus.value(1).toString().trimmed()});
}

// A control that gets the focus brings its tab to the front: the first and last boxes of the
// invoice, the totals, the billing cases, the errors of both sides and the messages.
TEST_F(Summe, FokusHoltDieSeiteDesSteuerelements)
{
    öffnen(demo105.summe);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    V::ModusÄndernSetzen();
    const std::pair<QWidget*, int> fälle[] = {{ui->grdAbrechnungsfälle, 2},
        {ui->txtRechnungsNr, 0},
        {ui->grdRechnungsSummen, 1},
        {ui->grdFehler, 3},
        {ui->grdFehlerKK, 4},
        {ui->grdNachrichten, 5},
        {ui->txtName4, 0},
        {ui->txtGesamtZuzahlung, 1},
        {ui->grdDateien, 5}};
    for (const auto& [steuer, seite] : fälle) {
        if (!steuer->isEnabled() || steuer->focusPolicy() == Qt::NoFocus)
            continue;
        ui->sstBenutzer->setTab(seite == 0 ? 1 : 0);
        steuer->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(ui->sstBenutzer->Tab(), seite) << steuer->objectName().toStdString();
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

} // namespace pflegesummetest
