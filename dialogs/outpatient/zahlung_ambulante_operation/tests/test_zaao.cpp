// SPDX-License-Identifier: GPL-3.0-or-later
// "Zahlung ambulante Operation" started headless against the server stand-in in this process,
// with every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/versichertenkarte_301.h"
#include "dialogs/outpatient/zahlung_ambulante_operation/frm_dialog.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_ambo.h"
#include "platform/server/demo_zaao.h"
#include "platform/server/server.h"
#include "platform/ui/msg_box.h"

#include <QFile>
#include <QTemporaryDir>

namespace zaaotest
{

using messagetest::alleSegmente;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S301 = section301::KALVORITesDialogNachricht301;
namespace A = framework::dialog::Antwort;

const char* const Haus = "260100013";
const char* const Kasse = "101000015";
const char* const Privat = "168141347";

class Zahlung : public messagetest::NachrichtenDialogTest<zaao::frmDialog, Ui::frmDialog>
{
protected:
    void SetUp() override
    {
        NachrichtenDialogTest::SetUp();
        S301::ZustandZurücksetzen();
        abfrage(QStringLiteral("INSERT INTO \"Krankenkasse\" (\"IK\", \"Name\", \"KostenträgerArt\") VALUES (?, ?, ?)"),
            {QString::fromUtf8(Privat), QStringLiteral("Private Muster"), QStringLiteral("PK")});
    }
    void TearDown() override
    {
        zaao::frmDialog::Heute = [] { return QDate::currentDate(); };
        NachrichtenDialogTest::TearDown();
        S301::ZustandZurücksetzen();
    }
    static qint32 anlegen(int version, bool privat = false, qint32 fallKK = 0)
    {
        return platform::server::zahlungAmbulanteOperationDemoNachrichtAnlegen(platform::server::Server::instanz().db(),
            version,
            QStringLiteral("M"),
            0,
            fallKK,
            QString::fromUtf8(Haus),
            QString::fromUtf8(privat ? Privat : Kasse),
            privat);
    }
    /// Mode Ändern, then the save button: no check before saving, the save confirmed.
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
    }
    /// The structure key and tag of each written segment ("INV07/INV").
    std::vector<std::string> schlüssel(const Variant& segmente) const
    {
        std::vector<std::string> k;
        for (const std::string& s : alleSegmente(segmente)) {
            const QStringList t = QString::fromStdString(s).split(QLatin1Char('|'));
            k.push_back((t.value(0) + u'/' + t.value(1)).toStdString());
        }
        return k;
    }
};

class ZahlungVersion : public Zahlung, public ::testing::WithParamInterface<std::pair<int, bool>>
{
};

/// The structure keys of a payment as the message format lays them down per version.
std::vector<std::string> erwarteteSchlüssel(int v, bool privat)
{
    const bool pnv = privat && v >= 7 && v <= 10;
    std::vector<std::string> k {"FKT/FKT"};
    k.push_back(v <= 6 ? "INV/INV"
            : v <= 10  ? (pnv ? "9PNV07/PNV" : "INV07/INV")
            : v == 11  ? "INV11/INV"
                       : "INV12/INV");
    k.push_back(v <= 6 ? "NAD/NAD" : "NAD07/NAD");
    for (const char* s : {"CUX/CUX", "REC/REC", "ZPR/ZPR", "ZLG/ZLG"})
        k.push_back(s);
    const char* ena = v <= 4 ? nullptr
        : v == 5             ? "ENA05/ENA"
        : v <= 9             ? "ENA06/ENA"
        : v == 10            ? "ENA10/ENA"
                             : "ENA11/ENA";
    if (ena) {
        k.push_back(ena);
        k.push_back(ena);
    }
    k.push_back(v <= 11 ? "EZV03/EZV" : "EZV12/EZV");
    k.push_back(privat ? "9DOK/DOK" : "DOK/DOK");
    return k;
}

TEST_P(ZahlungVersion, GelesenGeschriebenUndWiederGelesen)
{
    const auto [v, privat] = GetParam();
    const qint32 nr = anlegen(v, privat);
    öffnen(nr);
    ASSERT_EQ(form->Version(), v) << meldungen.join('|').toStdString();
    EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(N::Kopf.NachrichtenKennung, zaao::frmDialog::VariantenKennung(v));
    const auto vorher = alleSegmente(N::Kopf.Segmente);
    const auto geschrieben = form->FormfelderAuslesen();
    EXPECT_EQ(alleSegmente(geschrieben), vorher);
    EXPECT_EQ(schlüssel(geschrieben), erwarteteSchlüssel(v, privat));
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QString::fromUtf8(privat ? Privat : Kasse));
    EXPECT_FALSE(ui->txtNameKostenträger->Text().isEmpty()) << "the sender's name";
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zahlung ambulante Operation - Fall: A2029990 - im Tessaro Server"));
    EXPECT_EQ(ui->txtRechnungsbetrag->Text(), platform::server::ambulanteOperationDemoRechnungsbetrag(v));

    ändernUndSpeichern();
    EXPECT_EQ(gelesen(nr, "Herkunft").asString(), QStringLiteral("KK")) << meldungen.join('|').toStdString();
    öffnen(nr);
    EXPECT_EQ(alleSegmente(N::Kopf.Segmente), vorher) << meldungen.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Versionen,
    ZahlungVersion,
    ::testing::Values(std::pair {3, false},
        std::pair {5, false},
        std::pair {10, false},
        std::pair {11, false},
        std::pair {12, false},
        std::pair {16, false},
        std::pair {7, true},
        std::pair {10, true},
        std::pair {12, true}));

/// A save with an empty sender or recipient IK is refused with the section-301 check's text
/// and writes nothing; the sender is asked for first.
TEST_F(Zahlung, SpeichernOhneIkWirdAbgelehnt)
{
    const qint32 nr = anlegen(12);
    öffnen(nr);
    const Variant vorher = gelesen(nr, "Segmente");
    V::ModusÄndernSetzen();
    ui->txtAbsenderIK->setText(QStringLiteral("  "));
    ui->txtEmpfängerIK->setText(QString());
    ui->txtRechnungsNr->setText(QStringLiteral("R-NEU-1"));
    meldungen.clear();
    antworten = {A::Nein, A::Ja, A::OK};
    ui->cmdNeu->click();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen.contains(QStringLiteral("Die Absender-IK muß gefüllt sein!")))
        << meldungen.join('|').toStdString();
    EXPECT_FALSE(meldungen.contains(QStringLiteral("Die Empfänger-IK muß gefüllt sein!")));
    EXPECT_EQ(alleSegmente(gelesen(nr, "Segmente")), alleSegmente(vorher));

    ui->txtAbsenderIK->setText(QString::fromUtf8(Kasse));
    meldungen.clear();
    antworten = {A::Nein, A::Ja, A::OK};
    ui->cmdNeu->click();
    EXPECT_TRUE(meldungen.contains(QStringLiteral("Die Empfänger-IK muß gefüllt sein!")))
        << meldungen.join('|').toStdString();
    EXPECT_EQ(alleSegmente(gelesen(nr, "Segmente")), alleSegmente(vorher));
}

TEST_F(Zahlung, NeueZahlungMitStandardversionUndFalldaten)
{
    zaao::frmDialog::Heute = [] { return QDate(2023, 3, 31); };
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" IKKH260100013 IKKK101000015"));
    EXPECT_EQ(form->Version(), 15) << meldungen.join('|').toStdString();
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KK"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KH"));
    // The insurer sends, the hospital receives.
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QString::fromUtf8(Kasse));
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QString::fromUtf8(Haus));
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QStringLiteral("10"));
    // Only the preset currency is written for an empty form.
    EXPECT_EQ(schlüssel(form->FormfelderAuslesen()), (std::vector<std::string> {"FKT/FKT", "CUX/CUX"}));
    this->schließen();
    zaao::frmDialog::Heute = [] { return QDate(2023, 4, 1); };
    öffnen(0);
    EXPECT_EQ(form->Version(), 16);
}

TEST_F(Zahlung, FalldatenFüllenNurLeereIKs)
{
    öffnen(0);
    ui->txtEmpfängerIK->setText(QStringLiteral("999999999"));
    platform::automation::SafeArray f(0, 52);
    auto setz = [&f](int i, const char* w) { f(i) = Variant(QString::fromUtf8(w)); };
    setz(1, Haus);
    setz(6, Kasse);
    setz(4, "Langzeit");
    setz(5, "Käthe");
    setz(24, "A777000111");
    setz(27, "A2029990");
    setz(43, "W");
    form->FalldatenEintragen(Variant(f));
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QString::fromUtf8(Kasse));
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("999999999"));
    EXPECT_EQ(ui->txtNameVersicherter->Text(), QStringLiteral("Langzeit"));
    EXPECT_EQ(ui->txtKHVersichertenKennzeichen->Text(), QStringLiteral("A2029990"));
}

TEST_F(Zahlung, VersionDerKassenfallnachricht)
{
    anlegen(12, false, 4711);
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -FKK4711 "));
    EXPECT_EQ(form->Version(), 12) << meldungen.join('|').toStdString();
    EXPECT_EQ(N::Kopf.FallNrKK, 4711);
}

TEST_F(Zahlung, PrivaterKostenträgerFürKassenbenutzer)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" IKKK168141347"));
    EXPECT_FALSE(S301::PrivatNachricht) << "a hospital user keeps the statutory structure";
    D::ClntKonfig->setzen(QStringLiteral("NutzerBereich"), Variant(QStringLiteral("KK")));
    ui->scrVersion->setValue(10);
    form->ObjektInitialisieren();
    EXPECT_TRUE(S301::PrivatNachricht);
    ui->txtKrankenversichertennr->setText(QStringLiteral("P1"));
    ui->txtDokID_0->setText(QStringLiteral("D1"));
    EXPECT_EQ(schlüssel(form->FormfelderAuslesen()),
        (std::vector<std::string> {"FKT/FKT", "9PNV07/PNV", "CUX/CUX", "9DOK/DOK"}));
}

TEST_F(Zahlung, EntgeltlisteÜbernehmenÄndernLöschen)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    ASSERT_EQ(ui->grdEntgelt->Rows(), 3);
    ASSERT_EQ(ui->grdEntgelt->Cols(), 10);
    ui->grdEntgelt->setRow(1);
    ui->cmdEntgeltÄndern->click();
    EXPECT_EQ(ui->txtENA_0->Text(), QStringLiteral("00031102"));
    EXPECT_EQ(ui->cmdEntgeltÜbernehmen->Caption(), QStringLiteral("&Ändern"));
    ui->txtENA_4->setText(QStringLiteral("150,00"));
    ui->cmdEntgeltÜbernehmen->click();
    EXPECT_EQ(ui->grdEntgelt->Rows(), 3) << "the edited row is overwritten";
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(1, 5), QStringLiteral("150,00"));
    EXPECT_TRUE(ui->txtENA_0->Text().isEmpty());
    ui->txtENA_0->setText(QStringLiteral("00031103"));
    ui->cmdEntgeltÜbernehmen->click();
    EXPECT_EQ(ui->grdEntgelt->Rows(), 4);
    // Deleting down to the last row empties its cells: no fee segment is written for it.
    for (int i = 0; i < 3; ++i) {
        ui->grdEntgelt->setRow(1);
        ui->cmdEntgeltLöschen->click();
    }
    EXPECT_EQ(ui->grdEntgelt->Rows(), 2);
    for (const std::string& k : schlüssel(form->FormfelderAuslesen()))
        EXPECT_NE(k, "ENA11/ENA");
    // Down to version 10 the nine-column list stays, its last columns are no longer read.
    ui->scrVersion->setValue(10);
    EXPECT_EQ(ui->grdEntgelt->Cols(), 10);
}

// A single payment typed through the entry boxes lands in the list's columns of version 16, is
// stored with the payment and comes back into the boxes by "&Ändern" in a freshly opened form.
TEST_F(Zahlung, EinzelvergütungGetipptGespeichertUndZurückInDieFelder)
{
    const qint32 nr = anlegen(16);
    öffnen(nr);
    V::ModusÄndernSetzen();
    platform::ui::Grid* g = ui->grdEinzelvergütung;
    ASSERT_EQ(g->Cols(), 7);
    ASSERT_GT(ui->comEinzelvergütungErläuterung->ListCount(), 1);
    const int vorher = g->Rows();
    ui->txtEZV_0->setText(QStringLiteral("12,34"));
    ui->comEinzelvergütungErläuterung->setListIndex(1);
    const QString schlüssel = ui->comEinzelvergütungErläuterung->currentText().section(QStringLiteral("; "), 0, 0);
    ui->txtEZV_2->setText(QStringLiteral("Sonderleistung"));
    ui->txtEZV_4->setText(QStringLiteral("2"));
    ui->txtEZV_5->setText(QStringLiteral("20230105"));
    ui->txtEZV_1->setText(QStringLiteral("1"));
    ASSERT_TRUE(ui->cmdEinzelvergütungÜbernehmen->isEnabled());
    ui->cmdEinzelvergütungÜbernehmen->click();
    const int zeile = g->TextMatrix(1, 1).isEmpty() ? 1 : g->Rows() - 1;
    const QStringList erwartet {
        QStringLiteral("12,34"), schlüssel, QStringLiteral("Sonderleistung"), "2", "20230105", "1"};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(g->TextMatrix(zeile, c), erwartet.at(c - 1)) << c;
    EXPECT_TRUE(ui->txtEZV_0->Text().isEmpty());
    EXPECT_TRUE(ui->txtEZV_DatumAnzeige->Text().isEmpty());
    EXPECT_EQ(ui->comEinzelvergütungErläuterung->ListIndex(), 0);
    EXPECT_GE(g->Rows(), vorher);
    antworten = {A::Nein, A::Ja};
    meldungen.clear();
    ui->cmdNeu->click();
    schließen();
    form = nullptr;
    öffnen(nr);
    g = ui->grdEinzelvergütung;
    int gefunden = 0;
    for (int z = 1; z < g->Rows(); ++z)
        if (g->TextMatrix(z, 1) == QStringLiteral("12,34"))
            gefunden = z;
    ASSERT_GT(gefunden, 0);
    V::ModusÄndernSetzen();
    g->setRow(gefunden);
    ui->cmdEinzelvergütungÄndern->click();
    EXPECT_EQ(ui->txtEZV_3->Text(), schlüssel);
    EXPECT_EQ(ui->comEinzelvergütungErläuterung->ListIndex(), 1);
    EXPECT_EQ(ui->txtEZV_2->Text(), QStringLiteral("Sonderleistung"));
    EXPECT_EQ(ui->txtEZV_4->Text(), QStringLiteral("2"));
    EXPECT_EQ(ui->txtEZV_1->Text(), QStringLiteral("1"));
    EXPECT_EQ(ui->txtEZV_DatumAnzeige->Text(), QStringLiteral("05. Januar 2023"));
    EXPECT_EQ(ui->cmdEinzelvergütungÜbernehmen->Caption(), QStringLiteral("&Ändern"));
}

// Each box of the insured person filled in, the payment saved and opened again: each box shows
// what was stored, so that a second save keeps it.
TEST_F(Zahlung, VersicherterGetipptGespeichertUndWiederGelesen)
{
    const qint32 nr = anlegen(16);
    öffnen(nr);
    V::ModusÄndernSetzen();
    const std::pair<platform::ui::TextBox * Ui::frmDialog::*, const char*> felder[]
        = {{&Ui::frmDialog::txtNameVersicherter, "Rundmann"},
            {&Ui::frmDialog::txtVornameVersicherter, "Erika"},
            {&Ui::frmDialog::txtTitelVersicherter, "Prof."},
            {&Ui::frmDialog::txtStrasse, "Rundweg 17"},
            {&Ui::frmDialog::txtPostleitzahl, "23456"},
            {&Ui::frmDialog::txtWohnort, "Rundstadt"}};
    for (const auto& [box, wert] : felder)
        (ui->*box)->setText(QString::fromUtf8(wert));
    ui->txtGeburtsdatumVersicherter->setText(QStringLiteral("19700201"));
    antworten = {A::Nein, A::Ja};
    meldungen.clear();
    ui->cmdNeu->click();
    schließen();
    form = nullptr;
    öffnen(nr);
    for (const auto& [box, wert] : felder)
        EXPECT_EQ((ui->*box)->Text(), QString::fromUtf8(wert)) << (ui->*box)->objectName().toStdString();
    EXPECT_EQ(ui->txtGeburtsdatumVersicherter->Text(), QStringLiteral("19700201"));
}

// Typing a card or invoice date brings its page to the front; reading a payment does not.
TEST_F(Zahlung, DatumsfelderHolenIhreSeite)
{
    öffnen(anlegen(16));
    ui->sstBenutzer->setTab(5);
    form->ObjektLesen();
    EXPECT_EQ(ui->sstBenutzer->Tab(), 5) << "reading leaves the page";
    V::ModusÄndernSetzen();
    const std::pair<platform::ui::TextBox*, int> fälle[] = {{ui->txtVersichertenkarteGültigBis, 1},
        {ui->txtBeginnVersicherungsschutz, 1},
        {ui->txtRechnungsDatum, 2},
        {ui->txtZugangsTag, 2}};
    for (const auto& [feld, seite] : fälle) {
        ui->sstBenutzer->setTab(5);
        feld->setText(feld->Text() + QStringLiteral("1"));
        EXPECT_EQ(ui->sstBenutzer->Tab(), seite) << feld->objectName().toStdString();
    }
}

TEST_F(Zahlung, ZuzahlungErhältNachkommastellen)
{
    öffnen(0);
    const std::pair<const char*, const char*> fälle[]
        = {{"", ",00"}, {"12", "12,00"}, {"12,5", "12,5"}, {"12345", "12345"}};
    for (const auto& [ein, aus] : fälle) {
        ui->txtZLG_0->setText(QString::fromUtf8(ein));
        form->txtZLG_LostFocus();
        EXPECT_EQ(ui->txtZLG_0->Text(), QString::fromUtf8(aus)) << ein;
    }
}

TEST_F(Zahlung, NachrichtDatumIstDasRechnungsdatumUndFelderLöschenBehältDenKopf)
{
    const qint32 nr = anlegen(16);
    öffnen(nr);
    const qint32 fallKK = N::Kopf.FallNrKK;
    const QString herkunft = N::Kopf.Herkunft;
    V::ModusÄndernSetzen();
    form->findChild<QAction*>(QStringLiteral("mnuFelderLöschen"))->trigger();
    EXPECT_EQ(N::Kopf.FallNrKK, fallKK);
    EXPECT_EQ(N::Kopf.Herkunft, herkunft);
    EXPECT_EQ(N::Kopf.Nummer, nr);
    ui->txtRechnungsDatumAnzeige->setText(QStringLiteral("05.01.2026"));
    // Clearing the fields empties both IKs too; a save needs them again.
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QString());
    ui->txtAbsenderIK->setText(QString::fromUtf8(Kasse));
    ui->txtEmpfängerIK->setText(QString::fromUtf8(Haus));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    const Variant datum = gelesen(nr, "NachrichtDatum");
    ASSERT_TRUE(datum.isDate()) << meldungen.join('|').toStdString();
    EXPECT_EQ(platform::automation::fromOADate(datum.asDate()).date(), QDate(2026, 1, 5));
    EXPECT_EQ(gelesen(nr, "Herkunft").asString(), QStringLiteral("KK"));
}

TEST_F(Zahlung, SteuerElementeSegment)
{
    öffnen(anlegen(12));
    auto ergebnis = [this](const char* tag) { return form->SteuerElementeSegment(QString::fromUtf8(tag)).asArray(); };
    EXPECT_EQ(ergebnis("RZA").upperBound(), 0);
    EXPECT_EQ(platform::automation::toLong(ergebnis("FKT").at(0).asArray().at(1)), 5);
    EXPECT_EQ(ergebnis("INV").upperBound(), 11);
    EXPECT_EQ(ergebnis("EZV").upperBound(), 7);
    EXPECT_EQ(platform::automation::toLong(ergebnis("FHL").at(0).asArray().at(1)), 6);
    ui->scrVersion->setValue(6);
    EXPECT_EQ(ergebnis("INV").upperBound(), 7);
    EXPECT_EQ(ergebnis("NAD").upperBound(), 8);
}

} // namespace zaaotest

namespace zaaotest
{

TEST_F(Zahlung, WerkzeugleisteOhneFallUndEmpfängerRückfragen)
{
    öffnen(0);
    ASSERT_EQ(N::Kopf.FallNr, 0);
    ASSERT_EQ(N::Kopf.FallNrKK, 0);
    meldungen.clear();
    form->ToolObjekt_ButtonClick(QStringLiteral("FallKHAnzeigen"));
    form->ToolObjekt_ButtonClick(QStringLiteral("FallKKAnzeigen"));
    EXPECT_EQ(meldungen, QStringList());
    ui->txtEmpfängerIK->setText(QStringLiteral("000000000"));
    // The check finds the sender's IK missing: its result is not kept, its error not taken over.
    antworten = {framework::dialog::Antwort::Nein, framework::dialog::Antwort::Nein};
    form->ToolObjekt_ButtonClick(QStringLiteral("Prüfen"));
    EXPECT_TRUE(antworten.empty());
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Vorprüfung beendet: Nachricht fehlerhaft !!! (1 Fehler)")))
        << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Pflichtfeld IK des Absenders fehlt.")))
        << meldungen[0].toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("Fehler in die Nachricht übernehmen?"));
    for (const QString& m : meldungen) {
        EXPECT_FALSE(m.contains(QStringLiteral("ermittelbar"))) << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("übergangen"))) << m.toStdString();
    }
}

/// A stored payment of the bare type code "ZAAO" (version 1), which the scroll bar cannot show.
TEST_F(Zahlung, VersionEinsWirdMitEigenerVersionNurAngezeigt)
{
    const char* const kennung = "ZAAO";
    const int layout = 3;
    const qint32 nr = anlegen(layout);
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtenKennung\" = ?, \"NachrichtenTypVariante\" = (SELECT "
                           "\"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = ?) WHERE \"Nummer\" = ?"),
        {QString::fromUtf8(kennung), QString::fromUtf8(kennung), qlonglong(nr)});
    öffnen(nr);
    const int v = zaao::frmDialog::VariantenVersion(QString::fromUtf8(kennung));
    EXPECT_EQ(form->FremdeVersion(), v) << meldungen.join('|').toStdString();
    EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')));
    EXPECT_TRUE(ui->scrVersion->isHidden());
    EXPECT_EQ(form->Version(), layout);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QString::fromUtf8(kennung));
    EXPECT_EQ(ui->txtRechnungsbetrag->Text(), platform::server::ambulanteOperationDemoRechnungsbetrag(layout));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->ToolObjekt_ButtonClick(QStringLiteral("Ändern"));
    EXPECT_EQ(meldungen,
        QStringList {
            QStringLiteral("Die Zahlung der Nachrichtenversion 01 kann in diesem Dialog nur angezeigt werden!")});
    EXPECT_NE(V::Bearbeitungsmodus, V::Ändern);
    bild(QStringLiteral("zahlung_ambulante_operation_version_%1").arg(v));

    this->schließen();
    öffnen(anlegen(12));
    EXPECT_EQ(form->FremdeVersion(), 0);
    EXPECT_FALSE(ui->scrVersion->isHidden());
    EXPECT_EQ(form->Version(), 12);
}

// Choosing a tab places the strip before the page's first control in the tab order: the tab
// stoppers of the first three pages, the lists and grids of the others.
TEST_F(Zahlung, TabAusDerReiterleisteFührtInDieSeite)
{
    öffnen(anlegen(16));
    QWidget* leiste = ui->sstBenutzer->tabBar();
    const auto danach = [this, leiste] {
        QWidget* w = leiste->nextInFocusChain();
        while (w && w != form->window()
            && (leiste->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()))
            w = w->nextInFocusChain();
        return w;
    };
    const auto in = [](const QWidget* w, const QWidget* ziel) { return w && (w == ziel || ziel->isAncestorOf(w)); };
    const QWidget* erstes[] = {ui->txtTabStopper0,
        ui->txtTabStopper1,
        ui->txtTabStopper2,
        ui->grdEntgelt,
        ui->grdEinzelvergütung,
        ui->grdFehler,
        ui->grdFehlerKK,
        ui->grdNachrichten};
    for (int seite : {3, 1, 7, 0, 4, 2, 6, 5}) {
        ui->sstBenutzer->setTab(seite);
        EXPECT_TRUE(in(danach(), erstes[seite])) << seite;
    }
    // The stoppers take the focus only while the payment is shown.
    EXPECT_TRUE(ui->txtTabStopper0->isEnabled());
    V::ModusÄndernSetzen();
    EXPECT_FALSE(ui->txtTabStopper0->isEnabled());
}

// "Karte lesen" through the stand-in reader, whose card file the platform configuration names:
// the insured person from the card; a reader without a card shows the reader's error and
// changes no box.
TEST_F(Zahlung, KarteLesenFülltDenVersicherten)
{
    QTemporaryDir ordner;
    const QString ini = ordner.filePath(QStringLiteral("plattform.ini"));
    const QString karte = ordner.filePath(QStringLiteral("karte.dat"));
    const auto schreiben = [](const QString& pfad, const QByteArray& inhalt) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    schreiben(ini, "[Kartenleser]\nDatei=" + QFile::encodeName(karte) + "\n");
    qputenv("TESSARO_PLATFORM_INI", QFile::encodeName(ini));
    const int breiten[] = {28, 7, 12, 5, 4, 3, 15, 28, 15, 28, 8, 28, 3, 7, 23, 4};
    const char* werte[] = {"AOK Test",
        "1000015",
        "A123456789",
        "12345",
        "1000",
        "1",
        "Dr.",
        "Juergen",
        "von",
        "Berg",
        "01021970",
        "Hauptstrasse 1",
        "D",
        "12345",
        "Berlin",
        "1204"};
    QByteArray satz;
    for (int i = 0; i < 16; ++i)
        satz += QByteArray(werte[i]).leftJustified(breiten[i], ' ');
    ASSERT_EQ(satz.size(), 218);
    schreiben(karte, satz);
    öffnen(0);
    // The reader tells its failure in a box of its own.
    QStringList leserBoxen;
    const auto vorher = platform::ui::setBoxHandler([&leserBoxen](const platform::ui::BoxRequest& b) {
        leserBoxen << b.title + QStringLiteral(": ") + b.prompt;
        return platform::ui::BoxAnswer {platform::ui::MsgBoxResult::OK, {}};
    });
    ui->cmdKartenLeser->click();
    EXPECT_TRUE(leserBoxen.isEmpty()) << leserBoxen.join(u'|').toStdString();
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(ui->txtKrankenversichertennr->Text(), QStringLiteral("A123456789"));
    EXPECT_EQ(ui->txtVersichertenstatus->Text(), QStringLiteral("10001"));
    EXPECT_EQ(ui->txtTitelVersicherter->Text(), QStringLiteral("Dr."));
    EXPECT_EQ(ui->txtVornameVersicherter->Text(), QStringLiteral("Juergen"));
    EXPECT_EQ(ui->txtNameVersicherter->Text(), QStringLiteral("von Berg"));
    EXPECT_EQ(ui->txtStrasse->Text(), QStringLiteral("Hauptstrasse 1"));
    EXPECT_EQ(ui->txtPostleitzahl->Text(), QStringLiteral("12345"));
    EXPECT_EQ(ui->txtWohnort->Text(), QStringLiteral("Berlin"));
    EXPECT_EQ(ui->txtGeburtsdatumVersicherter->Text(), QStringLiteral("19700201"));
    EXPECT_EQ(ui->txtVersichertenkarteGültigBis->Text(), QStringLiteral("0412"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();

    // No card in the reader: its status, and the boxes as they were.
    schreiben(karte, "8\n");
    ui->txtNameVersicherter->setText(QStringLiteral("Bleibt"));
    ui->cmdKartenLeser->click();
    EXPECT_EQ(ui->txtNameVersicherter->Text(), QStringLiteral("Bleibt"));
    EXPECT_EQ(ui->txtKrankenversichertennr->Text(), QStringLiteral("A123456789"));
    platform::ui::setBoxHandler(vorher);
    ASSERT_EQ(leserBoxen.size(), 1);
    EXPECT_TRUE(leserBoxen[0].contains(QStringLiteral("Fehler beim Kartenlesen"))) << leserBoxen[0].toStdString();
    EXPECT_TRUE(leserBoxen[0].contains(QStringLiteral("Versichertenkarte nicht gesteckt")))
        << leserBoxen[0].toStdString();
    qunsetenv("TESSARO_PLATFORM_INI");
}

// The card status and its addition as the insured status: two characters, four, or all five.
TEST(ZahlungRegeln, VersichertenstatusDerKarte)
{
    for (const auto& [karte, status] : {std::pair {"", ""},
             std::pair {"1", "1"},
             std::pair {"10", "10"},
             std::pair {"100", "10"},
             std::pair {"1000", "1000"},
             std::pair {"10001", "10001"},
             std::pair {"100012", "1000"},
             std::pair {"1000123", "1000"}})
        EXPECT_EQ(section301::VersichertenstatusDerKarte(QString::fromUtf8(karte)), QString::fromUtf8(status)) << karte;
}

TEST_F(Zahlung, BildJeSeite)
{
    öffnen(anlegen(16));
    for (int seite = 0; seite < ui->sstBenutzer->count(); ++seite) {
        ui->sstBenutzer->setTab(seite);
        bild(QStringLiteral("zahlung_ambulante_operation_%1").arg(seite));
    }
    EXPECT_EQ(ui->sstBenutzer->count(), 8);
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KK"));
}

/// The form on each kind of demo installation.
class ZahlungDemo : public quarzeltest::QuarzelDemoTest<zaao::frmDialog, Ui::frmDialog>
{
};

TEST_P(ZahlungDemo, JedeZahlungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("ZAAO%");
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(ZahlungDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"ZAAO%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it. The sex is one of M, W, X and D by the form's own rule,
// which empties any other.
TEST_P(ZahlungDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"ZAAO%"}, {QStringLiteral("NAD:4")});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(ZahlungDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"ZAAO%"}, {QStringLiteral("NAD:4")});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(ZahlungDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"ZAAO%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, ZahlungDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace zaaotest
