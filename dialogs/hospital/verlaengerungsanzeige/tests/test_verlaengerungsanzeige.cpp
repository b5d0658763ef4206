// SPDX-License-Identifier: GPL-3.0-or-later
// "Verlängerungsanzeige" headless against the server stand-in in this process, with the demo
// installation's extension notices and every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/anzeige301/tests/anzeige_fixture.h"
#include "dialogs/hospital/verlaengerungsanzeige/frm_dialog.h"
#include "framework/dialog/listen.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/mainform/tests/getipptes_datum.h"
#include "framework/message/tests/nachrichten_sitzung.h"
#include "platform/automation/oa_date.h"

#include <QApplication>
#include <QDir>

namespace
{

using namespace anzeigetest;

class Verlaengerung : public AnzeigeTest<verlaengerung::frmDialog, Ui::frmDialog>
{
};

TEST_F(Verlaengerung, DemoNachrichtBleibtBeimSpeichernGleich)
{
    const qint32 nr = demoNachrichten("VERL16").value(0);
    ASSERT_GT(nr, 0);
    öffnen(nr);
    EXPECT_EQ(form->Version(), 16);
    ASSERT_EQ(ui->grdFachabteilung->Rows(), 3);
    EXPECT_EQ(ui->grdFachabteilung->TextMatrix(2, 0), QStringLiteral("0300"));
    EXPECT_EQ(ui->grdFachabteilung->TextMatrix(2, 1), QStringLiteral("I50.1"));
    EXPECT_EQ(ui->txtNachfolgediagnose_0->Text(), QStringLiteral("I21.0"));
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Verlängerungsanzeige - Fall: ")));
    const Variant vorher = gelesen(nr, "Segmente");
    ändernUndSpeichern();
    EXPECT_EQ(alleSegmente(gelesen(nr, "Segmente")), alleSegmente(vorher)) << meldungen.join('|').toStdString();
}

// The follow-up diagnoses typed by the clerk are what the save stores in DAU, and what the
// notice opened again shows.
TEST_F(Verlaengerung, GetippteNachfolgediagnosenBleibenBeimSpeichern)
{
    const qint32 nr = demoNachrichten("VERL16").value(0);
    ASSERT_GT(nr, 0);
    öffnen(nr);
    V::ModusÄndernSetzen();
    messagetest::tippen(ui->txtNachfolgediagnose_0, QStringLiteral("J18.9"));
    messagetest::tippen(ui->txtNachfolgediagnose_3, QStringLiteral("E11.9"));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('|').toStdString();
    const std::vector<std::string> s = alleSegmente(gelesen(nr, "Segmente"));
    const auto dau
        = std::find_if(s.begin(), s.end(), [](const std::string& z) { return z.rfind("DAU04|DAU|", 0) == 0; });
    ASSERT_NE(dau, s.end());
    const QStringList e = QString::fromStdString(*dau).split(QLatin1Char('|'));
    EXPECT_EQ(e.value(4), QStringLiteral("J18.9")) << *dau;
    EXPECT_EQ(e.value(8), QStringLiteral("E11.9")) << *dau;

    schließen();
    form = nullptr;
    öffnen(nr);
    EXPECT_EQ(ui->txtNachfolgediagnose_0->Text(), QStringLiteral("J18.9"));
    EXPECT_EQ(ui->txtNachfolgediagnose_3->Text(), QStringLiteral("E11.9"));
}

TEST_F(Verlaengerung, VariantenDerVersionen)
{
    öffnen(0);
    struct Fall
    {
        int version;
        const char* kennung;
        int spalten;
        bool dpv;
        bool qualifizierung;
        int plz;
        bool privat = false;
        int name = 47;
    };
    for (const Fall& f : {Fall {1, "VERL", 2, false, false, 5},
             Fall {2, "VERL02", 7, false, true, 5},
             Fall {5, "VERL05", 7, true, false, 7},
             Fall {11, "VERL11", 7, true, false, 7},
             Fall {12, "VERL12", 7, true, false, 10, false, 45},
             Fall {1, "PVER", 7, true, false, 7, true},
             Fall {3, "PVER05", 7, true, false, 7, true},
             Fall {1, "VERL", 2, false, false, 5}}) {
        S301::PKVNachricht = f.privat;
        ui->scrVersion->setValue(f.version == 1 ? 2 : 1);
        ui->scrVersion->setValue(f.version);
        EXPECT_EQ(N::EigeneNachrichtenKennung, QString::fromUtf8(f.kennung));
        EXPECT_EQ(ui->grdFachabteilung->Cols(), f.spalten) << f.kennung;
        EXPECT_EQ(!ui->fraDPV->isHidden(), f.dpv) << f.kennung;
        EXPECT_EQ(!ui->txtDiagnose_2->isHidden(), f.qualifizierung) << f.kennung;
        EXPECT_EQ(!ui->txtDiagnose_3->isHidden(), f.spalten == 7) << f.kennung;
        EXPECT_EQ(ui->txtPostleitzahl->MaxLength(), f.plz) << f.kennung;
        EXPECT_EQ(ui->txtNameVersicherter->MaxLength(), f.name) << f.kennung;
        EXPECT_EQ(ui->txtDiagnose_0->MaxLength(), f.spalten == 2 ? 4 : 9) << f.kennung;
        EXPECT_EQ(!ui->cmdDialogICDAufrufen_0->isHidden(), f.spalten == 7) << f.kennung;
    }
    S301::PKVNachricht = false;
    EXPECT_EQ(anzeige301::Anzeigeform::VariantenKennung(QStringLiteral("VERL"), QStringLiteral("PVER"), 4, true),
        QStringLiteral("PVER05"));
    // From version 12 on a version change keeps the rows.
    ui->scrVersion->setValue(14);
    ui->grdFachabteilung->setTextMatrix(1, 0, QStringLiteral("0100"));
    ui->scrVersion->setValue(15);
    EXPECT_EQ(ui->grdFachabteilung->TextMatrix(1, 0), QStringLiteral("0100"));
    ui->scrVersion->setValue(11);
    EXPECT_TRUE(ui->grdFachabteilung->TextMatrix(1, 0).isEmpty());
}

TEST_F(Verlaengerung, KatalogknöpfeÖffnenDenICDKatalogBeimCodeIhresFeldes)
{
    öffnen(0);
    ui->scrVersion->setValue(16);
    const std::pair<platform::ui::CommandButton*, platform::ui::TextBox*> knöpfe[]
        = {{ui->cmdDialogICDAufrufen_0, ui->txtNachfolgediagnose_0},
            {ui->cmdDialogICDAufrufen_1, ui->txtNachfolgediagnose_3},
            {ui->cmdDialogICDAufrufen_2, ui->txtDiagnose_0},
            {ui->cmdDialogICDAufrufen_3, ui->txtDiagnose_3}};
    auto& gestartet = messagetest::NachrichtenSitzung::zuletzt->gestartet;
    int n = 0;
    for (const auto& [knopf, feld] : knöpfe) {
        const QString code = QStringLiteral("E1%1.9").arg(n++);
        for (const auto& [k, f] : knöpfe)
            f->setText(f == feld ? code : QStringLiteral("Z99.9"));
        gestartet.clear();
        knopf->click();
        ASSERT_EQ(gestartet.size(), 1u) << knopf->objectName().toStdString();
        EXPECT_EQ(gestartet.back().second, QStringLiteral("-P:-ICD10") + code) << knopf->objectName().toStdString();
    }
    ui->txtDiagnose_3->setText(QString());
    gestartet.clear();
    ui->cmdDialogICDAufrufen_3->click();
    EXPECT_TRUE(gestartet.empty()) << "an empty field opens nothing";
}

TEST_F(Verlaengerung, DauerUndAbteilungenAlsSegmente)
{
    öffnen(0);
    ui->scrVersion->setValue(1);
    ui->txtNachfolgediagnose_0->setText(QStringLiteral("I21"));
    ui->grdFachabteilung->setTextMatrix(1, 0, QStringLiteral("0100"));
    ui->grdFachabteilung->setTextMatrix(1, 1, QStringLiteral("I21"));
    std::vector<std::string> s = alleSegmente(form->FormfelderAuslesen());
    EXPECT_NE(std::find(s.begin(), s.end(), "DAU|DAU||||I21|||||||"), s.end()) << "version 1: element 5";
    EXPECT_NE(std::find(s.begin(), s.end(), "FAB|FAB|0100|I21" + std::string(40, '|')), s.end());
    ui->scrVersion->setValue(16);
    for (int zeile : {1, 2}) {
        ui->grdFachabteilung->setRows(3);
        ui->grdFachabteilung->setTextMatrix(zeile, 0, QStringLiteral("0100"));
        ui->grdFachabteilung->setTextMatrix(zeile, 1, QStringLiteral("I21.0"));
    }
    s = alleSegmente(form->FormfelderAuslesen());
    EXPECT_EQ(std::count_if(s.begin(), s.end(), [](const std::string& z) { return z.rfind("FAB02|", 0) == 0; }), 1)
        << "identical rows go once";
}

TEST_F(Verlaengerung, AbteilungsEditor)
{
    öffnen(0);
    ui->scrVersion->setValue(16);
    ASSERT_GT(ui->comFachabteilung->count(), 1);
    auto eintragen = [this](int eintrag, const char* diagnose) {
        ui->comFachabteilung->setCurrentIndex(eintrag);
        ui->txtDiagnose_0->setText(QString::fromUtf8(diagnose));
        EXPECT_TRUE(ui->cmdFachabteilungÜbernehmen->isEnabled());
        ui->cmdFachabteilungÜbernehmen->click();
    };
    eintragen(1, "I21.0");
    EXPECT_EQ(ui->grdFachabteilung->Rows(), 2) << "the first entry fills row 1";
    eintragen(2, "J18.9");
    EXPECT_EQ(ui->grdFachabteilung->Rows(), 3);
    ui->grdFachabteilung->setRow(2);
    ui->cmdFachabteilungÄndern->click();
    EXPECT_EQ(ui->txtDiagnose_0->Text(), QStringLiteral("J18.9"));
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdFachabteilungLöschen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!")});
    ui->txtDiagnose_0->setText(QStringLiteral("J18.0"));
    ui->cmdFachabteilungÜbernehmen->click();
    EXPECT_EQ(ui->grdFachabteilung->Rows(), 3) << "the changed row is overwritten";
    EXPECT_EQ(ui->grdFachabteilung->TextMatrix(2, 1), QStringLiteral("J18.0"));
    ui->comFachabteilung->setCurrentIndex(0);
    ui->grdFachabteilung->setSelStartRow(2);
    ui->cmdFachabteilungLöschen->click();
    EXPECT_EQ(ui->grdFachabteilung->Rows(), 2);
    ui->cmdFachabteilungLöschen->click();
    EXPECT_EQ(ui->grdFachabteilung->Rows(), 2) << "the only row is emptied";
    EXPECT_TRUE(ui->grdFachabteilung->TextMatrix(1, 0).isEmpty());
}

TEST_F(Verlaengerung, SegmenteFührenZuReiterUndFeld)
{
    öffnen(0);
    auto name = [](const Variant& v) {
        QWidget* w = framework::message::SteuerelementAus(v);
        return w ? w->objectName() : QString();
    };
    struct Fall
    {
        const char* tag;
        int seite;
        const char* erstes;
    };
    for (const Fall& f : {Fall {"FKT", 4, "txtVerarbeitungsKennzeichen"},
             Fall {"NAD", 0, "txtNameVersicherter"},
             Fall {"DPV", 0, "txtVersionICD"},
             Fall {"DAU", 2, "txtAufnahmeTagAnzeige"},
             Fall {"FAB", 3, "grdFachabteilung"},
             Fall {"FHL", 5, "grdFehlerKK"}}) {
        const Variant m = form->SteuerElementeSegment(QString::fromUtf8(f.tag));
        ASSERT_GE(m.asArray().upperBound(), 1) << f.tag;
        EXPECT_EQ(platform::automation::toLong(m.asArray().at(0).asArray().at(1)), f.seite) << f.tag;
        EXPECT_EQ(name(m.asArray().at(1)), QString::fromUtf8(f.erstes)) << f.tag;
    }
    EXPECT_EQ(form->SteuerElementeSegment(QStringLiteral("AUF")).asArray().upperBound(), 0);
}

// A new notice saved is dated today; a notice changed and saved keeps its date.
TEST_F(Verlaengerung, NeueAnzeigeTrägtDasHeutigeNachrichtendatum)
{
    const auto höchsteNummer = [] {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\""));
        return q.next() ? q.value(0).toInt() : 0;
    };
    const qint32 vorher = höchsteNummer();
    öffnen(0);
    V::ModusAnlegenSetzen();
    ui->scrVersion->setValue(16);
    messagetest::tippen(ui->txtAbsenderIK, QStringLiteral("260100013"));
    messagetest::tippen(ui->txtEmpfängerIK, QStringLiteral("101000015"));
    messagetest::tippen(ui->txtKHVersichertenKennzeichen, QStringLiteral("A4711"));
    messagetest::tippen(ui->txtNameVersicherter, QStringLiteral("Neumann"));
    messagetest::tippen(ui->txtVornameVersicherter, QStringLiteral("Nora"));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    const qint32 neu = höchsteNummer();
    ASSERT_GT(neu, vorher) << meldungen.join(u'|').toStdString();
    EXPECT_EQ(gelesen(neu, "NachrichtenKennung"), Variant(QStringLiteral("VERL16")));
    const Variant datum = gelesen(neu, "NachrichtDatum");
    ASSERT_TRUE(datum.isDate()) << datum.typeName().toStdString();
    EXPECT_EQ(platform::automation::fromOADate(datum.asDate()).date(), QDate::currentDate());

    schließen();
    form = nullptr;
    const qint32 alt = demoNachrichten("VERL16").value(0);
    const Variant altesDatum = Variant::date(46000.25);
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtDatum\" = ? WHERE \"Nummer\" = ?"),
        {platform::server::Server::instanz().db().schreiben(altesDatum, platform::server::Spaltentyp::Date), alt});
    öffnen(alt);
    ändernUndSpeichern();
    EXPECT_EQ(gelesen(alt, "NachrichtDatum").asDate(), altesDatum.asDate()) << meldungen.join(u'|').toStdString();
}

TEST_F(Verlaengerung, BeschriftungDerArbeitsunfähigkeitStehtGanzVorIhremFeld)
{
    öffnen(demoNachrichten("VERL16").value(0));
    EXPECT_EQ(ui->lblDatumArbeitsunfähigkeit->Caption(), QStringLiteral("mit dieser Diagnose arbeitsunf. ab"));
    EXPECT_GE(ui->lblDatumArbeitsunfähigkeit->width(),
        ui->lblDatumArbeitsunfähigkeit->fontMetrics().horizontalAdvance(ui->lblDatumArbeitsunfähigkeit->Caption()));
    EXPECT_LE(
        ui->lblDatumArbeitsunfähigkeit->geometry().right(), ui->txtDatumArbeitsunfähigkeitAnzeige->geometry().left());
    form->show();
    ui->sstBenutzer->setTab(ui->sstBenutzer->indexOf(ui->lblDatumArbeitsunfähigkeit->parentWidget()->parentWidget()));
    ui->lblDatumArbeitsunfähigkeit->parentWidget()->grab().save(
        QDir::tempPath() + QStringLiteral("/verlaengerung_arbeitsunfaehigkeit.png"));
}

TEST_F(Verlaengerung, TabAusDerReiterleisteFührtInDieSeite)
{
    const QStringList einstiege {QStringLiteral("txtTabStopper0"),
        QStringLiteral("txtTabStopper1"),
        QStringLiteral("txtTabStopper2"),
        QStringLiteral("grdFachabteilung"),
        QStringLiteral("grdFehler"),
        QStringLiteral("grdFehlerKK"),
        QStringLiteral("grdNachrichten")};
    reiterEinstiegeNeuUndAngezeigt(einstiege, "VERL");
}

// The insured-person segment by version and insurer kind: its key, its tag, which fields it
// carries and where; the person number formatted on the form and in the segment.
TEST_F(Verlaengerung, VersichertensegmentNachVersionUndKostenträger)
{
    öffnen(0);
    struct Fall
    {
        int version;
        bool privat;
        const char* kennung;
        const char* segment;
    };
    // Elements 0 to 17: key, tag, number, status, kind, person number, card, group, admission
    // number, DMP, case, file, begin, contract mark, mother's name and first name, contract
    // number, KVNR.
    const Fall fälle[] = {
        {5, false, "VERL05", "INV|INV|A1|10001||P0012|2512||K7||F1|AZ|20240101|||||"},
        {7, false, "VERL07", "INV07|INV|A1|10001||P0012|2512||K7||F1|AZ|20240101|VK||||"},
        {11, false, "VERL11", "INV11|INV|A1|10001||P0012|2512||K7||F1|AZ|20240101|VK|Mutter|Ma||"},
        {11, true, "PVER11", "9PNV11|PNV|A1|10001||P0012|2512||K7||F1|AZ|20240101|VK|Mutter|Ma||"},
        {13, false, "VERL13", "INV12|INV|A1|10001|1|P0012|2512|4|K7|1|F1|AZ|20240101|VK|Mutter|Ma||"},
        {13, true, "PVER13", "9PNV12|PNV|A1|10001|1|P0012|2512|4|K7|1|F1|AZ|20240101|VK|Mutter|Ma||"},
        {16, false, "VERL16", "INV12|INV|A1|10001|1|P0012|2512|4|K7|01|F1|AZ|20240101|VK|Mutter|Ma|V123|"},
        {16, true, "PVER16", "9PNV12|PNV|A1|10001|1|P0012|2512|4|K7|01|F1|AZ|20240101|VK|Mutter|Ma||KV1"},
    };
    for (const Fall& f : fälle) {
        S301::PKVNachricht = f.privat;
        ui->scrVersion->setValue(f.version == 16 ? 15 : 16);
        ui->scrVersion->setValue(f.version);
        ASSERT_EQ(N::EigeneNachrichtenKennung, QString::fromUtf8(f.kennung));
        ui->txtKrankenversichertennr->setText(QStringLiteral("A1"));
        ui->txtVersichertenstatus->setText(QStringLiteral("10001"));
        ui->txtPNV_0->setText(QStringLiteral("12"));
        ui->txtVersichertenkarteGültigBis->setText(QStringLiteral("2512"));
        ui->txtKHVersichertenKennzeichen->setText(QStringLiteral("K7"));
        ui->txtKKFallNr->setText(QStringLiteral("F1"));
        ui->txtKKAktenzeichen->setText(QStringLiteral("AZ"));
        ui->txtBeginnVersicherungsschutz->setText(QStringLiteral("20240101"));
        ui->txtVertragskennzeichen->setText(QStringLiteral("VK"));
        ui->txtPNV_1->setText(QStringLiteral("Mutter"));
        ui->txtPNV_2->setText(QStringLiteral("Ma"));
        ui->txtPNV_3->setText(QStringLiteral("KV1"));
        ui->txtINV_0->setText(QStringLiteral("V123"));
        ui->cmbVersichertenArt->addItem(QStringLiteral("1; Mitglied"));
        ui->cmbVersichertenArt->setCurrentIndex(ui->cmbVersichertenArt->count() - 1);
        ui->cmbBesondererPersonenkreis->addItem(QStringLiteral("4; BVG"));
        ui->cmbBesondererPersonenkreis->setCurrentIndex(ui->cmbBesondererPersonenkreis->count() - 1);
        ui->cmbDMPTeilnahme->addItem(QStringLiteral("01; DMP"));
        ui->cmbDMPTeilnahme->setCurrentIndex(ui->cmbDMPTeilnahme->count() - 1);
        const std::vector<std::string> z = alleSegmente(form->FormfelderAuslesen());
        ASSERT_GE(z.size(), 2u) << f.kennung;
        EXPECT_EQ(z[0].rfind(f.privat ? "9FKT|FKT|" : "FKT|FKT|", 0), 0u) << z[0];
        EXPECT_EQ(z[1], f.segment) << f.kennung;
        EXPECT_EQ(ui->txtPNV_0->Text(), QStringLiteral("P0012"));
    }
    // Only the status, privately: no PNV, the condition asks for the person number; no FKT either,
    // so the address is the first segment.
    S301::PKVNachricht = true;
    ui->scrVersion->setValue(15);
    for (platform::ui::TextBox* t : {ui->txtKrankenversichertennr,
             ui->txtPNV_0,
             ui->txtVersichertenkarteGültigBis,
             ui->txtKHVersichertenKennzeichen,
             ui->txtKKFallNr,
             ui->txtKKAktenzeichen,
             ui->txtBeginnVersicherungsschutz,
             ui->txtVerarbeitungsKennzeichen,
             ui->txtLaufendeNummer})
        t->setText(QString());
    ui->txtNameVersicherter->setText(QStringLiteral("Muster"));
    std::vector<std::string> z = alleSegmente(form->FormfelderAuslesen());
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z[0].substr(0, 10), "9NAD12|NAD") << z[0];
    // The person number alone, statutory: no INV.
    S301::PKVNachricht = false;
    ui->scrVersion->setValue(16);
    ui->txtVersichertenstatus->setText(QString());
    ui->txtPNV_0->setText(QStringLiteral("12345"));
    z = alleSegmente(form->FormfelderAuslesen());
    ASSERT_FALSE(z.empty());
    EXPECT_EQ(z[0].rfind("NAD", 0), 0u) << z[0];
    EXPECT_EQ(ui->txtPNV_0->Text(), QStringLiteral("12345"));
}

// The address segment of the extension notice: its key by version and insurer kind, the sex
// in lower case up to version 11, the postcode as typed; the supplements alone give none.
TEST_F(Verlaengerung, AdresssegmentNachVersion)
{
    öffnen(0);
    auto nad = [this] {
        for (const std::string& z : alleSegmente(form->FormfelderAuslesen()))
            if (z.find("|NAD|") != std::string::npos)
                return QString::fromStdString(z).split(QLatin1Char('|'));
        return QStringList();
    };
    ui->txtNameVersicherter->setText(QStringLiteral("Muster"));
    ui->txtPostleitzahl->setText(QStringLiteral("1234"));
    D::ComboSchlüsselAuswählen(ui->comLänderkennzeichen, QStringLiteral("D"));
    D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, QStringLiteral("M"));
    const std::tuple<int, bool, const char*, const char*> fälle[] = {{6, false, "NAD", ""},
        {6, true, "9NAD", ""},
        {7, false, "NAD07", "m"},
        {11, true, "9NAD07", "m"},
        {12, false, "NAD12", "M"},
        {16, true, "9NAD12", "M"}};
    for (const auto& [version, privat, schlüssel, geschlecht] : fälle) {
        S301::PKVNachricht = privat;
        ui->scrVersion->setValue(version == 16 ? 15 : 16);
        ui->scrVersion->setValue(version);
        const QStringList z = nad();
        ASSERT_EQ(z.size(), 14) << schlüssel;
        EXPECT_EQ(z[0], QString::fromUtf8(schlüssel));
        EXPECT_EQ(z[2], QStringLiteral("Muster"));
        EXPECT_EQ(z[4], QString::fromUtf8(geschlecht)) << schlüssel;
        EXPECT_EQ(z[7], QStringLiteral("1234"));
        EXPECT_EQ(z[10], QStringLiteral("D"));
    }
    EXPECT_EQ(ui->txtPostleitzahl->Text(), QStringLiteral("1234"));
    S301::PKVNachricht = false;
    ui->scrVersion->setValue(12);
    ui->txtNameVersicherter->setText(QString());
    ui->txtPostleitzahl->setText(QString());
    ui->comLänderkennzeichen->setCurrentIndex(0);
    ui->cmbGeschlecht3011->setCurrentIndex(0);
    ui->txtNamenszusatz->setText(QStringLiteral("Freiherr"));
    ui->txtVorsatzwort->setText(QStringLiteral("von"));
    ui->txtAnschriftenZusatz->setText(QStringLiteral("c/o"));
    EXPECT_EQ(nad(), QStringList());
    // The sex alone counts here.
    D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, QStringLiteral("W"));
    EXPECT_EQ(nad().value(4), QStringLiteral("W"));
}

// The case data of an extension notice: the status by version, the selections of version 12 to
// 14 only for a key other than 0, always from 15; a German postcode padded.
TEST_F(Verlaengerung, FalldatenDerVerlängerung)
{
    öffnen(0);
    // A case array of elements 0 to 52 with the given elements set.
    auto fall = [](std::initializer_list<std::pair<int, const char*>> werte) {
        SafeArray a(0, 52);
        for (int i = 0; i <= 52; ++i)
            a(i) = Variant(QString());
        for (const auto& [i, w] : werte)
            a(i) = Variant(QString::fromUtf8(w));
        return Variant(a);
    };
    ui->scrVersion->setValue(11);
    const std::pair<const char*, const char*> status[] = {{"10004", "10004"}, {"1", "10004"}, {"100", "10"}};
    for (const auto& [element, feld] : status) {
        form->FalldatenEintragen(fall({{25, element}, {33, "1234"}, {36, "D"}}));
        EXPECT_EQ(ui->txtVersichertenstatus->Text(), QString::fromUtf8(feld)) << element;
    }
    EXPECT_EQ(ui->txtPostleitzahl->Text(), QStringLiteral("01234"));
    EXPECT_EQ(ui->txtLänderkennzeichen->Text(), QStringLiteral("D"));
    ui->scrVersion->setValue(12);
    ui->cmbBesondererPersonenkreis->setCurrentIndex(1);
    ui->cmbDMPTeilnahme->setCurrentIndex(1);
    const QString kreis = ui->cmbBesondererPersonenkreis->currentText();
    const QString dmp = ui->cmbDMPTeilnahme->currentText();
    form->FalldatenEintragen(fall({{48, "0"}}));
    EXPECT_EQ(ui->cmbBesondererPersonenkreis->currentText(), kreis);
    EXPECT_EQ(ui->cmbDMPTeilnahme->currentText(), dmp);
    ui->scrVersion->setValue(15);
    form->FalldatenEintragen(fall({{48, "0"}}));
    EXPECT_TRUE(ui->cmbBesondererPersonenkreis->currentText().startsWith(QStringLiteral("0; ")))
        << ui->cmbBesondererPersonenkreis->currentText().toStdString();
    EXPECT_EQ(ui->cmbDMPTeilnahme->currentIndex(), 0);
}

// The treatment segments of the extension notice by variant: DPV from version 4 or for private
// insurers and only with an ICD version; DAU only when one of its four fields is filled, the
// follow-up diagnosis of version 1 in element 5; FAB rows once per distinct row, the empty row of
// the new layout included, none from an empty grid of version 1.
TEST_F(Verlaengerung, BehandlungssegmenteNachVariante)
{
    öffnen(0);
    auto mit = [this](const char* tag) {
        std::vector<QStringList> r;
        for (const std::string& z : alleSegmente(form->FormfelderAuslesen())) {
            const QStringList e = QString::fromStdString(z).split(QLatin1Char('|'));
            if (e.value(1) == QLatin1String(tag))
                r.push_back(e);
        }
        return r;
    };
    ui->txtVersionICD->setText(QStringLiteral("2024"));
    ui->scrVersion->setValue(3);
    EXPECT_TRUE(mit("DPV").empty());
    S301::PKVNachricht = true;
    ui->scrVersion->setValue(5);
    ASSERT_EQ(N::EigeneNachrichtenKennung, QStringLiteral("PVER05"));
    ASSERT_EQ(mit("DPV").size(), 1u);
    EXPECT_EQ(mit("DPV")[0].value(0), QStringLiteral("9DPV"));
    S301::PKVNachricht = false;
    ui->scrVersion->setValue(16);
    ui->txtVersionICD->setText(QString());
    EXPECT_TRUE(mit("DPV").empty());

    ui->scrVersion->setValue(5);
    ui->txtAufnahmeTag->setText(QString());
    ui->txtNachfolgediagnose_3->setText(QStringLiteral("E11.9"));
    EXPECT_TRUE(mit("DAU").empty());
    ui->txtNachfolgediagnose_3->setText(QString());
    ui->scrVersion->setValue(1);
    ui->txtNachfolgediagnose_0->setText(QStringLiteral("J18"));
    auto dau = mit("DAU");
    ASSERT_EQ(dau.size(), 1u);
    EXPECT_EQ(dau[0].value(0), QStringLiteral("DAU"));
    EXPECT_EQ(dau[0].value(5), QStringLiteral("J18"));
    EXPECT_EQ(dau[0].value(4), QString());
    EXPECT_TRUE(mit("FAB").empty());

    ui->scrVersion->setValue(16);
    EXPECT_EQ(mit("FAB").size(), 1u) << "the one empty row";
    ui->grdFachabteilung->setRows(3);
    for (int zeile : {1, 2}) {
        ui->grdFachabteilung->setTextMatrix(zeile, 0, QStringLiteral("0100"));
        ui->grdFachabteilung->setTextMatrix(zeile, 1, QStringLiteral("I10"));
    }
    auto fab = mit("FAB");
    ASSERT_EQ(fab.size(), 1u);
    EXPECT_EQ(fab[0].value(0), QStringLiteral("FAB02"));
    EXPECT_EQ(fab[0].value(2), QStringLiteral("0100"));
    EXPECT_EQ(fab[0].value(4), QStringLiteral("I10"));
    ui->grdFachabteilung->setTextMatrix(2, 3, QStringLiteral("V"));
    fab = mit("FAB");
    ASSERT_EQ(fab.size(), 2u);
    EXPECT_EQ(fab[1].value(8), QStringLiteral("V"));
}

// A four-digit department key typed into the department box moves the list to its entry; three
// digits or four characters that are not a number leave the list alone.
TEST_F(Verlaengerung, VierstelligerAbteilungsschlüsselSpringtZumEintrag)
{
    öffnen(0);
    ui->sstBenutzer->setTab(3);
    platform::ui::ComboBox* c = ui->comFachabteilung;
    ASSERT_GT(c->count(), 2);
    const QString schlüssel = c->itemText(2).section(QStringLiteral("; "), 0, 0);
    ASSERT_EQ(schlüssel.size(), 4);
    c->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), c);
    for (const QString& t : {schlüssel.left(3), QStringLiteral("01a0")}) {
        c->setListIndex(0);
        c->setText(t);
        EXPECT_EQ(c->ListIndex(), 0) << t.toStdString();
    }
    c->setListIndex(0);
    c->setText(schlüssel);
    EXPECT_EQ(c->ListIndex(), 2);
}

// The name and address typed through the boxes and lists: stored at their NAD elements and
// shown again when the notice is opened anew.
TEST_F(Verlaengerung, AdresseBleibtBeimSpeichern)
{
    adresseBleibtBeimSpeichern("VERL16");
}

TEST_F(Verlaengerung, AdressRegelnDesAdresssegments)
{
    adressRegelnPrüfen();
}

TEST_F(Verlaengerung, GelesenesAdresssegmentFülltDasFormular)
{
    gelesenesAdresssegmentPrüfen();
}

TEST_F(Verlaengerung, KartenknopfNurMitLeserUndZumÄndern)
{
    kartenknopfPrüfen("VERL16");
}

TEST_F(Verlaengerung, LänderlisteIstSortiert)
{
    länderSortiertPrüfen();
}

TEST_F(Verlaengerung, KarteFülltDenVersicherten)
{
    karteLesenPrüfen();
}

// The versions, days and follow-up diagnoses typed through their boxes: stored at their DPV
// and DAU elements and shown again.
TEST_F(Verlaengerung, BehandlungBleibtBeimSpeichern)
{
    behandlungBleibtBeimSpeichern("VERL16");
}

// Read department segments go into the grid laid out anew under the headers of the read
// variant, whatever it held: the first into row 1, each further one into a row at the end.
TEST_F(Verlaengerung, GeleseneAbteilungenUnterDenKöpfenDerVariante)
{
    öffnen(0);
    platform::ui::Grid* g = ui->grdFachabteilung;
    S301::PKVNachricht = false;
    ui->scrVersion->setValue(16);
    ASSERT_EQ(N::EigeneNachrichtenKennung, QStringLiteral("VERL16"));
    g->setRows(4);
    for (int zeile = 1; zeile < 4; ++zeile)
        g->setTextMatrix(zeile, 0, QStringLiteral("9999"));
    N::Kopf.NachrichtenKennung = QStringLiteral("VERL16");
    form->FormfelderFüllen(segmentListe({segmentAus("FAB02",
                                             "FAB",
                                             43,
                                             {{2, "0100"},
                                                 {4, "I21.0"},
                                                 {6, "L"},
                                                 {8, "G"},
                                                 {9, "E11.9"},
                                                 {10, "R"},
                                                 {17, "V"},
                                                 {3, "x"},
                                                 {7, "x"},
                                                 {11, "x"}}),
        segmentAus("FAB02", "FAB", 43, {{2, "0200"}, {4, "J18.9"}})}));
    ASSERT_EQ(g->Rows(), 3);
    ASSERT_EQ(g->Cols(), 7);
    const QStringList köpfe {QStringLiteral("Fachabteilung"),
        QStringLiteral("Prim-Diagnose"),
        QStringLiteral("Lokalis."),
        QStringLiteral("Qualifiz."),
        QStringLiteral("Sek-Diagnose"),
        QStringLiteral("Lokalis."),
        QStringLiteral("Qualifiz.")};
    const QStringList erste {QStringLiteral("0100"),
        QStringLiteral("I21.0"),
        QStringLiteral("L"),
        QStringLiteral("G"),
        QStringLiteral("E11.9"),
        QStringLiteral("R"),
        QStringLiteral("V")};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(g->TextMatrix(0, c), köpfe[c]) << c;
        EXPECT_EQ(g->TextMatrix(1, c), erste[c]) << c;
        EXPECT_EQ(g->TextMatrix(2, c),
            c == 0       ? QStringLiteral("0200")
                : c == 1 ? QStringLiteral("J18.9")
                         : QString())
            << c;
    }
    // The first version: department and diagnosis from elements 2 and 3 under its two headers.
    N::Kopf.NachrichtenKennung = QStringLiteral("VERL");
    form->FormfelderFüllen(segmentListe({segmentAus("FAB", "FAB", 43, {{2, "0300"}, {3, "K35.8"}, {4, "x"}})}));
    ASSERT_EQ(g->Rows(), 2);
    ASSERT_EQ(g->Cols(), 2);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("Diagnose"));
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("0300"));
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("K35.8"));
}

// A department chosen in the edit area but not taken over is not part of the notice: only the
// grid's rows are sent (its one empty row as one empty segment).
TEST_F(Verlaengerung, AbteilungImEingabebereichBleibtDraußen)
{
    öffnen(0);
    ui->scrVersion->setValue(16);
    ASSERT_GT(ui->comFachabteilung->count(), 1);
    ui->comFachabteilung->setCurrentIndex(1);
    ui->txtDiagnose_0->setText(QStringLiteral("I21.0"));
    std::vector<QStringList> fab;
    for (const std::string& z : alleSegmente(form->FormfelderAuslesen()))
        if (const QStringList e = QString::fromStdString(z).split(QLatin1Char('|')); e.value(1) == QLatin1String("FAB"))
            fab.push_back(e);
    ASSERT_EQ(fab.size(), 1u);
    QStringList leer(44);
    leer[0] = QStringLiteral("FAB02");
    leer[1] = QStringLiteral("FAB");
    EXPECT_EQ(fab[0], leer);
    EXPECT_EQ(ui->grdFachabteilung->Rows(), 2);
    EXPECT_EQ(ui->grdFachabteilung->TextMatrix(1, 0), QString());
}

TEST_F(Verlaengerung, DauerNachVariante)
{
    dauerNachVariantePrüfen();
}

TEST_F(Verlaengerung, NeueAnzeigeTrägtDasLaufendeJahrAlsICDVersion)
{
    icdJahrBeimAnlegenPrüfen();
}

TEST_F(Verlaengerung, Datumsfelder)
{
    datumsfelderPrüfen();
}

// Each date box of the form, typed key by key: the whole date is stored and shown again; a day
// the calendar does not have is refused before saving.
class VerlaengerungDatum : public messagetest::GetipptesDatum<Verlaengerung>
{
protected:
    qint32 datumsNachricht(const char* kennung) override { return demoNachrichten(kennung).value(0); }
};

GETIPPTES_DATUM_TESTS(VerlaengerungDatum)

INSTANTIATE_TEST_SUITE_P(Datumsboxen,
    VerlaengerungDatum,
    ::testing::Values(
        messagetest::Datumsbox {"txtGeburtsdatumVersicherterAnzeige", "txtGeburtsdatumVersicherter", "VERL16"},
        messagetest::Datumsbox {"txtAufnahmeTagAnzeige", "txtAufnahmeTag", "VERL16"},
        messagetest::Datumsbox {"txtDauerKHBehandlungAnzeige", "txtDauerKHBehandlung", "VERL16"},
        messagetest::Datumsbox {"txtDatumArbeitsunfähigkeitAnzeige", "txtDatumArbeitsunfähigkeit", "VERL16"}),
    messagetest::datumsboxName);

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class VerlaengerungRunde : public messagetest::GetippteRunde<Verlaengerung>
{
};

TEST_F(VerlaengerungRunde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* kennung : {"VERL16", "PVER16"}) {
        const qint32 nr = demoNachrichten(kennung).value(0);
        ASSERT_GT(nr, 0) << kennung;
        rundeOhneAbweichung(nr, kennung, 6);
        meldungen.clear();
    }
}

class VerlaengerungDemo : public AnzeigeDemoTest<verlaengerung::frmDialog, Ui::frmDialog>
{
};

// The menu bar with its menus, entries and keys.
TEST_F(Verlaengerung, MenüsMitIhrenEinträgenUndTasten)
{
    öffnen(0);
    menüsPrüfen(QStringLiteral("&Verlängerungsanzeige"), false);
}

TEST_P(VerlaengerungDemo, JedePrivateVerlängerungsanzeigeDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("PVER%");
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(VerlaengerungDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"VERL%", "PVER%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(VerlaengerungDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"VERL%", "PVER%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(VerlaengerungDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"VERL%", "PVER%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(VerlaengerungDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"VERL%", "PVER%"});
}

// The newest message of each kind and one of the first version as the clerk sees it on every tab,
// with the widest dates and entries.
TEST_P(VerlaengerungDemo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"VERL%", "PVER%", "VERL"}, QStringLiteral("verlaengerungsanzeige"));
}

// Every statutory notice of the first version, whose address segment has no place for the sex.
TEST_P(VerlaengerungDemo, JedeVerlängerungsanzeigeDerErstenFassungBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("VERL");
}

INSTANTIATE_TEST_SUITE_P(Arten, VerlaengerungDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
