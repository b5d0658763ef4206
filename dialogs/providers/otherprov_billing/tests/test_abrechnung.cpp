// SPDX-License-Identifier: GPL-3.0-or-later
// The main form and the billing-case form of the case-entry editor.
#include "ui_frm_dialog.h"

#include "abrechnung_test.h"
#include "dialogs/providers/otherprov_billing/fall_segmente.h"
#include "dialogs/providers/otherprov_billing/frm_abrechnungsfaelle.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "platform/ui/command_button.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/grid.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/text_box.h"

#include <QDir>

#include <cmath>

namespace otherprovtest
{
namespace
{

namespace S = section302::Segmente;
namespace A = framework::dialog::Antwort;
using otherprovbilling::frmAbrechnungsfälle;

TEST_F(Abrechnung, ZeigtDieFälleDerDemoNachricht)
{
    const qint32 nr = nachricht();
    öffnen(nr);
    EXPECT_EQ(fälle(), 2);
    auto* g = ui->grdAbrechnungsfälle;
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(0, 3), QStringLiteral("Datum Verordnung"));
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("Mustermann, Erika"));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("Schmidt, Hans"));
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("A123456789"));
    EXPECT_EQ(g->TextMatrix(1, 3), QDate::currentDate().addDays(-30).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(g->TextMatrix(1, 7), QStringLiteral("1"));
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QStringLiteral("01"));
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("330100012"));
    EXPECT_EQ(ui->txtKostenträgerIK->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 1), QStringLiteral("INV"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Abrechnungsdaten im Tessaro Server"));
    bild(QStringLiteral("otherprov_billing_haupt"));
}

TEST_F(Abrechnung, WartungseintragUndFallknopf)
{
    öffnen(nachricht());
    auto& gestartet = messagetest::NachrichtenSitzung::zuletzt->gestartet;
    gestartet.clear();
    ui->cmdWartungseintrag->click();
    ASSERT_FALSE(gestartet.empty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(gestartet.back().second, QStringLiteral("Abrechnungsdaten §302 V2"));
    auto* fall = new otherprovbilling::frmAbrechnungsfälle(form);
    auto* knopf = fall->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdFormularAnzeigen"));
    ASSERT_TRUE(knopf);
    EXPECT_EQ(knopf->Caption(), QStringLiteral("=======>"));
    delete fall;
}

TEST_F(Abrechnung, SpeichernSchreibtDieNachrichtUnverändertZurück)
{
    const qint32 nr = nachricht();
    const QStringList vorher = alsText(segmente(nr));
    ändern(nr);
    const Variant gedruckt = gelesen(nr, "Gedruckt");
    // A case read into the case form and stored again keeps its segments.
    ui->grdAbrechnungsfälle->setRow(2);
    form->cmdAbrFallAnzeigen_Click();
    frmAbrechnungsfälle* fall = frmAbrechnungsfälle::instanz();
    ASSERT_TRUE(fall);
    EXPECT_FALSE(form->isEnabled());
    fall->AbrechnubgsFallSpeichern();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_FALSE(frmAbrechnungsfälle::instanz());
    speichernOhnePrüfung();
    EXPECT_EQ(alsText(segmente(nr)).join(QLatin1Char('\n')).toStdString(), vorher.join(QLatin1Char('\n')).toStdString())
        << meldungen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(platform::automation::toText(gelesen(nr, "Gedruckt")), platform::automation::toText(gedruckt));
}

TEST_F(Abrechnung, GetippteFallwerteBleibenNachDemSpeichern)
{
    // The clerk types into the boxes of a case, stores the case and saves the message: opened
    // again, the case shows what he typed.
    const std::pair<const char*, QString> eingaben[] {{"txtNameVersicherter", QStringLiteral("Neumann")},
        {"txtVornameVersicherter", QStringLiteral("Jörg")},
        {"txtWohnort", QStringLiteral("Köln")},
        {"txtStrasse", QStringLiteral("Domplatz 3")},
        {"txtPostleitzahl", QStringLiteral("50667")},
        {"txtVertragsarzt", QStringLiteral("123456789")},
        {"txtKrankenversichertenNr", QStringLiteral("X123456789")},
        {"txtGenehmigungskennzeichen", QStringLiteral("G-1")},
        {"txtGesamtBrutto", QStringLiteral("123,45")},
        {"txtGesamtZuzahlung", QStringLiteral("10,00")}};
    const qint32 nr = nachricht();
    ändern(nr);
    ui->grdAbrechnungsfälle->setRow(2);
    ui->cmdAbrFallAnzeigen->click();
    frmAbrechnungsfälle* fall = frmAbrechnungsfälle::instanz();
    ASSERT_TRUE(fall);
    for (const auto& [name, wert] : eingaben) {
        platform::ui::TextBox* box = fall->feld(QString::fromUtf8(name));
        ASSERT_TRUE(box) << name;
        messagetest::tippen(box, wert);
        EXPECT_EQ(box->Text(), wert) << name;
    }
    qobject_cast<platform::ui::CommandButton*>(fall->steuer(QStringLiteral("cmdSpeichern")))->click();
    ASSERT_FALSE(frmAbrechnungsfälle::instanz());
    speichernOhnePrüfung();
    this->schließen();
    öffnen(nr);
    ui->grdAbrechnungsfälle->setRow(2);
    ui->cmdAbrFallAnzeigen->click();
    fall = frmAbrechnungsfälle::instanz();
    ASSERT_TRUE(fall);
    for (const auto& [name, wert] : eingaben)
        EXPECT_EQ(fall->feld(QString::fromUtf8(name))->Text(), wert)
            << name << " " << meldungen.join('|').toStdString();
    fall->close();
}

// Dates typed as the clerk writes them into the case's date boxes: the whole date is taken and
// stored as JJJJMMTT; a day that does not exist is refused with the form's message and the case
// form stays open with what was typed.
TEST_F(Abrechnung, GetippteDatenDesFallsBleibenGanz)
{
    struct Fall
    {
        const char* feld;
        const char* getippt;
        const char* gespeichert;
        const char* meldung;
    };
    const Fall fälle[] = {{"txtDatumGenehmigung", "01.02.2026", "20260201", nullptr},
        {"txtVerordnungsdatum", "15.03.2026", "20260315", nullptr},
        {"txtDatumGenehmigung",
            "31.02.2026",
            nullptr,
            "Datum der Genehmigung ist kein gültiges Datum im Format JJJJMMTT!"},
        {"txtVerordnungsdatum",
            "2026022",
            nullptr,
            "Datum der Verordnung ist kein gültiges Datum im Format JJJJMMTT!"}};
    for (const Fall& f : fälle) {
        const qint32 nr = nachricht();
        ändern(nr);
        ui->grdAbrechnungsfälle->setRow(2);
        ui->cmdAbrFallAnzeigen->click();
        frmAbrechnungsfälle* fall = frmAbrechnungsfälle::instanz();
        ASSERT_TRUE(fall);
        platform::ui::TextBox* box = fall->feld(QString::fromUtf8(f.feld));
        messagetest::tippen(box, QString::fromUtf8(f.getippt));
        meldungen.clear();
        if (f.meldung)
            antworten = {framework::dialog::Antwort::OK};
        qobject_cast<platform::ui::CommandButton*>(fall->steuer(QStringLiteral("cmdSpeichern")))->click();
        if (f.meldung) {
            EXPECT_EQ(meldungen, QStringList {QString::fromUtf8(f.meldung)}) << f.getippt;
            ASSERT_EQ(frmAbrechnungsfälle::instanz(), fall) << f.getippt;
            EXPECT_EQ(box->Text(), QString::fromUtf8(f.getippt));
            fall->close();
            this->schließen();
            continue;
        }
        EXPECT_EQ(meldungen, QStringList()) << f.getippt;
        ASSERT_FALSE(frmAbrechnungsfälle::instanz()) << f.getippt;
        speichernOhnePrüfung();
        this->schließen();
        öffnen(nr);
        ui->grdAbrechnungsfälle->setRow(2);
        ui->cmdAbrFallAnzeigen->click();
        fall = frmAbrechnungsfälle::instanz();
        ASSERT_TRUE(fall);
        EXPECT_EQ(fall->feld(QString::fromUtf8(f.feld))->Text(), QString::fromUtf8(f.gespeichert))
            << f.getippt << " " << meldungen.join('|').toStdString();
        fall->close();
        this->schließen();
    }
}

TEST_F(Abrechnung, DerFallBehältElementeDieDasFormularNichtZeigt)
{
    // An insured-person record longer than the form's layout and a trip with a fourth value.
    Variant fall = S::Gruppe({S::Segment(QStringLiteral("INV"),
                                  QStringLiteral("6INV"),
                                  12,
                                  {{2, QStringLiteral("A1")}, {5, QStringLiteral("R1")}, {12, QStringLiteral("Rest")}}),
        S::Gruppe({S::Segment(QStringLiteral("ENF"),
            QStringLiteral("6ENF"),
            14,
            {{3, QStringLiteral("X0501")}, {6, QStringLiteral("001")}, {13, QStringLiteral("frei")}})}),
        S::Segment(QStringLiteral("BES"),
            QStringLiteral("6BES"),
            7,
            {{2, QStringLiteral("1,00")}, {6, QStringLiteral("9")}})});
    QHash<QString, QString> felder;
    QList<QStringList> positionen;
    otherprovbilling::FallLesen(fall, felder, positionen);
    ASSERT_EQ(positionen.size(), 1);
    EXPECT_EQ(positionen.at(0).at(0), QStringLiteral("X0501"));
    const QStringList wieder = alsText(otherprovbilling::FallBauen(felder, positionen, fall));
    // The NAD record is new (the case had none) and has the layout's length.
    EXPECT_EQ(wieder,
        QStringList({QStringLiteral("6INV|INV|A1|||R1|||||||Rest"),
            QStringLiteral("6NAD|NAD|||||||"),
            QStringLiteral("["),
            QStringLiteral("6ENF|ENF||X0501|||001|||||||frei|"),
            QStringLiteral("]"),
            QStringLiteral("6BES|BES|1,00||||9|")}));
}

TEST_F(Abrechnung, PositionenImFallformular)
{
    const qint32 nr = nachricht(1, 1);
    ändern(nr);
    ui->grdAbrechnungsfälle->setRow(1);
    form->cmdAbrFallAnzeigen_Click();
    frmAbrechnungsfälle* fall = frmAbrechnungsfälle::instanz();
    ASSERT_TRUE(fall);
    auto* g = fall->grid();
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("X0501"));
    // Deleting while an entry box holds a value is refused.
    fall->feld(QStringLiteral("txtLeistung"))->setText(QStringLiteral("X0106"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    fall->cmdVPLöschen_Click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!")});
    EXPECT_EQ(g->Rows(), 2);
    fall->feld(QStringLiteral("txtAnzahl"))->setText(QStringLiteral("2"));
    fall->cmdVPÜbernehmen_Click();
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("X0106"));
    // The only position deleted leaves one empty row.
    g->setRow(1);
    fall->cmdVPLöschen_Click();
    g->setRow(1);
    fall->cmdVPLöschen_Click();
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_TRUE(g->TextMatrix(1, 0).isEmpty());
    // A fresh grid takes the first position in place of its empty row.
    fall->feld(QStringLiteral("txtLeistung"))->setText(QStringLiteral("X0501"));
    fall->feld(QStringLiteral("txtAnzahl"))->setText(QStringLiteral("1"));
    // Every entry box of the position reaches its segment.
    for (const auto& [name, wert] : {std::pair {"txtGefahreneKilometer", "12"},
             std::pair {"txtZeitVon", "0800"},
             std::pair {"txtZeitBis", "0915"},
             std::pair {"txtDauer", "75"},
             std::pair {"txtText", "Fahrt"},
             std::pair {"txtMWSKennzeichen", "1"},
             std::pair {"txtMWSBetrag", "1,90"}})
        fall->feld(QString::fromUtf8(name))->setText(QString::fromUtf8(wert));
    fall->cmdVPÜbernehmen_Click();
    EXPECT_EQ(g->Rows(), 2);
    fall->feld(QStringLiteral("txtGenehmigungskennzeichen"))->setText(QString());
    fall->feld(QStringLiteral("txtDatumGenehmigung"))->setText(QString());
    fall->AbrechnungsFallSchreiben();
    const QStringList t = alsText(form->mFälle.asArray().at(1));
    EXPECT_TRUE(t.filter(QStringLiteral("6SKZ")).isEmpty());
    EXPECT_EQ(t.filter(QStringLiteral("6ENF")).size(), 1);
    EXPECT_EQ(t.filter(QStringLiteral("6SUT|")).value(0).left(25), QStringLiteral("6SUT|SUT|12|0800|0915|75|"))
        << t.join('\n').toStdString();
    EXPECT_EQ(t.filter(QStringLiteral("6TXT|")), QStringList {QStringLiteral("6TXT|TXT|Fahrt")});
    EXPECT_EQ(t.filter(QStringLiteral("6MWS|")).value(0).left(17), QStringLiteral("6MWS|MWS|1|1,90|"));
    EXPECT_EQ(t.last().left(8), QStringLiteral("6BES|BES"));
    bild(QStringLiteral("otherprov_billing_fall"));
    fall->register_()->setTab(1);
    fall->grab().save(QDir::tempPath() + QStringLiteral("/otherprov_billing_fall_1.png"));
    fall->register_()->setTab(2);
    fall->grab().save(QDir::tempPath() + QStringLiteral("/otherprov_billing_fall_2.png"));
}

TEST_F(Abrechnung, SchließenDesFallformularsGibtDasHauptformularFrei)
{
    öffnen(nachricht());
    form->cmdAbrFallAnzeigen_Click();
    ASSERT_TRUE(frmAbrechnungsfälle::instanz());
    EXPECT_FALSE(form->isEnabled());
    frmAbrechnungsfälle::instanz()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frmAbrechnungsfälle::instanz());
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(Abrechnung, FehlerEinesFallsÖffnetSeinenFall)
{
    öffnen(nachricht());
    auto* g = ui->grdFehler;
    g->setTextMatrix(1, 1, QStringLiteral("INV"));
    g->setTextMatrix(1, 2, QStringLiteral("2"));
    g->setRow(1);
    form->grdFehler_DblClick();
    ASSERT_TRUE(frmAbrechnungsfälle::instanz());
    EXPECT_EQ(frmAbrechnungsfälle::instanz()->lFall, 2);
    platform::ui::Unload(frmAbrechnungsfälle::instanz());
    // An error of the message's own records opens no case.
    g->setTextMatrix(1, 1, QStringLiteral("FKT"));
    form->grdFehler_DblClick();
    EXPECT_FALSE(frmAbrechnungsfälle::instanz());
}

TEST_F(Abrechnung, FehlerpositionEinsUndHochkommaBleiben)
{
    öffnen(nachricht());
    auto* g = ui->grdFehler;
    g->setTextMatrix(1, 1, QStringLiteral("INV"));
    g->setTextMatrix(1, 2, QStringLiteral("1"));
    g->setTextMatrix(1, 4, QStringLiteral("'"));
    form->FormfelderAuslesen();
    const QStringList fehler = alsText(framework::message::KALVORITesDialogNachricht::Kopf.Fehler);
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler.at(0).startsWith(QStringLiteral("6FHL|FHL|INV|1||'|"))) << fehler.at(0).toStdString();
}

TEST_F(Abrechnung, LöschenNurImÄndern)
{
    öffnen(nachricht());
    ui->grdAbrechnungsfälle->setRow(1);
    form->cmdAbrFallLöschen_Click();
    EXPECT_EQ(fälle(), 2);
    framework::dialog::kalVORITesVorgabe::ModusÄndernSetzen();
    ui->grdAbrechnungsfälle->setRow(1);
    form->cmdAbrFallLöschen_Click();
    EXPECT_EQ(fälle(), 1);
    EXPECT_EQ(ui->grdAbrechnungsfälle->TextMatrix(1, 1), QStringLiteral("Schmidt, Hans"));
}

TEST_F(Abrechnung, TestkennzeichenNurOhneVersandeinheiten)
{
    namespace V = framework::dialog::kalVORITesVorgabe;
    öffnen(nachricht());
    ASSERT_FALSE(framework::message::KALVORITesDialogNachricht::Kopf.VersandEinheiten.isArray()
        && framework::message::KALVORITesDialogNachricht::Kopf.VersandEinheiten.asArray().upperBound() >= 1);
    V::ModusÄndernSetzen();
    EXPECT_TRUE(ui->chkTestnachricht->isEnabled()) << "a message not yet sent may change its test flag";
    V::ModusAnzeigenSetzen();
    EXPECT_FALSE(ui->chkTestnachricht->isEnabled());
    // Once the message has a dispatch unit, only a new message may change the flag.
    framework::message::KALVORITesDialogNachricht::Kopf.VersandEinheiten
        = Variant(SafeArray::of({Variant::null(), Variant(SafeArray::of({Variant::null(), Variant(1)}))}));
    V::ModusÄndernSetzen();
    EXPECT_FALSE(ui->chkTestnachricht->isEnabled());
}

TEST_F(Abrechnung, LeistungserbringerMitFührenderNull)
{
    abfrage(QStringLiteral("UPDATE \"Leistungserbringer\" SET \"IK\" = '033010001' WHERE \"IK\" = '330100023'"));
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:033010001"));
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("033010001"));
    EXPECT_GT(section302::Modul302().LeistungserbringerNummerGemerkt, 0);
    EXPECT_EQ(section302::Modul302().LeistungserbringerAbrechnungsCode, QStringLiteral("22"));
    EXPECT_EQ(section302::Modul302().LeistungserbringerTarifkennzeichen,
        abfrage(QStringLiteral("SELECT \"Tarifkennzeichen\" FROM \"Leistungserbringer\" WHERE \"IK\" = '033010001'"))
            .value(0)
            .toString());
    // In another case the start parameter is not recognised.
    this->schließen();
    section302::Modul302().Zurücksetzen();
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -l:033010001"));
    EXPECT_TRUE(ui->txtLeistungserbringerIK->Text().isEmpty());
}

TEST_F(Abrechnung, AnlegenWirdAbgewiesen)
{
    öffnen(nachricht());
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->Funktionsauswertung(QStringLiteral("Anlegen"));
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Neue Nachrichten können nur über\r\n'Krankenhausgruppe für §302' oder "
                                    "'Leistungserbringer für §302'\r\nangelegt werden!")});
}

TEST(Fallsegmente, MehrwertsteuerNachLeistungsdatum)
{
    const struct
    {
        const char* daten2;
        QDate tag;
        double satz;
    } fälle[] = {{"19;20070101;16", QDate(2024, 5, 1), 19},
        {"19;20070101;16", QDate(2006, 12, 31), 16},
        {"19;20070101;16", QDate(2007, 1, 1), 19},
        {"7", QDate(2000, 1, 1), 7},
        {"", QDate(2024, 1, 1), -1}};
    for (const auto& f : fälle)
        EXPECT_EQ(otherprovbilling::MwStSatz(QString::fromUtf8(f.daten2), f.tag), f.satz) << f.daten2;
}

TEST(Fallsegmente, NummernZerlegen)
{
    const struct
    {
        int art;
        const char* nummer;
        QStringList teile;
    } fälle[] = {{3, "123456", {"1", "2", "34", "56"}},
        {0, "12", {"1"}},
        {0, "123", {"1", "23"}},
        {1, "X", {}},
        {1, "X05", {"X"}},
        {1, "X050", {"X", "05"}},
        {1, "X0501", {"X", "05", "01"}},
        {4, "0100", {}},
        {7, "1201", {"1", "2", "01"}}};
    for (const auto& f : fälle)
        EXPECT_EQ(otherprovbilling::NummerZerlegen(f.art, QString::fromUtf8(f.nummer)), f.teile) << f.nummer;
}

TEST_F(Abrechnung, StartMitVorabFragenZeigtDasselbe)
{
    const qint32 nr = nachricht(3, 2);
    ASSERT_GT(nr, 0);
    const auto [ohne, mit] = ohneUndMitVorabÖffnen(nr, [this, nr] {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_EQ(framework::message::KALVORITesDialogNachricht::Kopf.Nummer, nr);
    });
    ASSERT_FALSE(ohne.segmente.empty());
    EXPECT_EQ(mit.segmente, ohne.segmente);
    // The start's own seven, the message type's row, the message, the partners the user may
    // see and the previous systems (object and read each), the routing law's row.
    EXPECT_EQ(mit.beantwortet, 13);
    EXPECT_EQ(mit.übrig, 0);
}

} // namespace
/// The form on each kind of demo installation.
class AbrechnungDemo : public quarzeltest::QuarzelDemoTest<otherprovbilling::frmDialog, Ui::frmDialog>
{
};

TEST_P(AbrechnungDemo, JedeAbrechnungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("SLLA", true);
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored. The message holds the FKT segment, the billing cases and the
// insurer's FHL segments; the invoice, tax and discount segments the demo adds are not read.
TEST_P(AbrechnungDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"SLLA"}, {QStringLiteral("REC"), QStringLiteral("UST"), QStringLiteral("SKO")});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(AbrechnungDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"SLLA"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(AbrechnungDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"SLLA"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(AbrechnungDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"SLLA"}, {QStringLiteral("REC"), QStringLiteral("UST"), QStringLiteral("SKO")});
}

INSTANTIATE_TEST_SUITE_P(Arten, AbrechnungDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

TEST(Betragstexte, AlsZahlWieDasAllgemeineLesen)
{
    // Amounts and counts as the boxes and segments hold them are read as the general reading
    // of the text with a decimal point reads it, to the last bit; what it does not read is no
    // number.
    for (const char* text : {"0000000012,50",
             "12.34",
             " 7 ",
             "-3,1",
             "+0,10",
             "-0",
             "999999999999999",
             "9999999999999999",
             "0,1",
             "0.3",
             "123456789,012345",
             "1.",
             ".5",
             "1,2,3",
             "1e3",
             "abc",
             "",
             "-",
             "1 000"}) {
        SCOPED_TRACE(text);
        bool erwartetOk = false;
        const QString allgemein = QString::fromUtf8(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        const double erwartet = allgemein.isEmpty() ? 0 : allgemein.toDouble(&erwartetOk);
        double zahl = -42;
        EXPECT_EQ(otherprovbilling::AlsZahl(QString::fromUtf8(text), zahl), erwartetOk);
        if (erwartetOk) {
            EXPECT_EQ(zahl, erwartet);
            EXPECT_EQ(std::signbit(zahl), std::signbit(erwartet));
        }
    }
}

namespace
{
TEST_F(Abrechnung, EnterImNamenDesKostenträgersSuchtDieKasse)
{
    ändern(nachricht());
    QSqlQuery q = abfrage(QStringLiteral("SELECT \"Name\" FROM \"Krankenkasse\" WHERE \"IK\" = '101000015'"));
    ASSERT_TRUE(q.isValid());
    const QString kasse = q.value(0).toString();
    ASSERT_GE(kasse.size(), 4);
    ui->txtKostenträgerIK->setText(QString());
    ui->txtNameKostenträger->setText(kasse.left(kasse.size() - 1));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Nein};
    int taste = platform::ui::KeyCode::Return;
    Q_EMIT ui->txtNameKostenträger->KeyPress(taste);
    EXPECT_EQ(ui->txtKostenträgerIK->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Zur nächsten Krankenkasse?")});
}
} // namespace

} // namespace otherprovtest
