// SPDX-License-Identifier: GPL-3.0-or-later
// "Aufnahmesatz" headless against the server stand-in in this process, with the demo
// installation's admission records and every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/anzeige301/tests/anzeige_fixture.h"
#include "dialogs/hospital/aufnahmesatz/frm_dialog.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/mainform/tests/getipptes_datum.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"

#include <QFontMetrics>

namespace
{

using namespace anzeigetest;

class Aufnahme : public AnzeigeTest<aufnahme::frmDialog, Ui::frmDialog>
{
};

TEST_F(Aufnahme, DemoNachrichtenBleibenBeimSpeichernGleich)
{
    for (const char* kennung : {"AUFN16", "AUFN02", "AUFN", "PAUF16"}) {
        const QList<qint32> nummern = demoNachrichten(kennung);
        ASSERT_FALSE(nummern.isEmpty()) << kennung;
        // The notice demo's own message, after the case demo's.
        const qint32 nr = nummern.last();
        öffnen(nr);
        const Variant vorher = gelesen(nr, "Segmente");
        const Variant gedruckt = gelesen(nr, "Gedruckt");
        ändernUndSpeichern();
        EXPECT_EQ(alleSegmente(gelesen(nr, "Segmente")), alleSegmente(vorher))
            << kennung << " " << meldungen.join('|').toStdString();
        EXPECT_EQ(gelesen(nr, "NachrichtenKennung"), Variant(QString::fromUtf8(kennung)));
        EXPECT_EQ(gelesen(nr, "Gedruckt").asDate(), gedruckt.asDate()) << "the print stamp stays";
        this->schließen();
        meldungen.clear();
    }
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class AufnahmeRunde : public messagetest::GetippteRunde<Aufnahme>
{
};

TEST_F(AufnahmeRunde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* kennung : {"AUFN16", "AUFN02", "AUFN", "PAUF16"}) {
        const QList<qint32> nummern = demoNachrichten(kennung);
        ASSERT_FALSE(nummern.isEmpty()) << kennung;
        rundeOhneAbweichung(nummern.last(), kennung, 6);
        meldungen.clear();
    }
}

// Each date box of the admission record, typed key by key: the whole date is stored and shown
// again; a day the calendar does not have is refused before saving.
class AufnahmeDatum : public messagetest::GetipptesDatum<Aufnahme>
{
protected:
    qint32 datumsNachricht(const char* kennung) override { return demoNachrichten(kennung).value(0); }
};

GETIPPTES_DATUM_TESTS(AufnahmeDatum)

INSTANTIATE_TEST_SUITE_P(Datumsboxen,
    AufnahmeDatum,
    ::testing::Values(
        messagetest::Datumsbox {"txtGeburtsdatumVersicherterAnzeige", "txtGeburtsdatumVersicherter", "AUFN16"},
        messagetest::Datumsbox {"txtAufnahmeTagAnzeige", "txtAufnahmeTag", "AUFN16"},
        messagetest::Datumsbox {"txtDauerKHBehandlungAnzeige", "txtDauerKHBehandlung", "AUFN16"},
        messagetest::Datumsbox {"txtAufnahmeTagAnzeige", "txtAufnahmeTag", "PAUF16"}),
    messagetest::datumsboxName);

TEST_F(Aufnahme, DemoAufnahmeZeigtIhreFelder)
{
    const qint32 nr = demoNachrichten("AUFN16").value(0);
    öffnen(nr);
    EXPECT_EQ(form->Version(), 16);
    EXPECT_EQ(ui->txtAufnahmeUhrzeit->Text(), QStringLiteral("0815"));
    EXPECT_EQ(ui->cmbAufnahmeGrund->currentText().left(6), QStringLiteral("0101; "));
    EXPECT_EQ(ui->txtBetriebsstätte->Text(), QStringLiteral("771234000"));
    EXPECT_EQ(ui->grdDiagnose->Cols(), 12);
    ASSERT_EQ(ui->grdDiagnose->Rows(), 3);
    EXPECT_EQ(ui->grdDiagnose->TextMatrix(1, 0), QStringLiteral("I21.0"));
    EXPECT_EQ(ui->grdDiagnose->TextMatrix(1, 1), QStringLiteral("L"));
    EXPECT_EQ(ui->grdDiagnose->TextMatrix(2, 6), QStringLiteral("R07.3")) << "a referral-only row";
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Aufnahmesatz - Fall: ")));
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" - im Tessaro Server")));
    EXPECT_TRUE(ui->fraPVA->isHidden()) << "statutory";
}

// What the clerk types into the admission and private-data fields of a version-16 record is what
// the save stores in AUF and PVA, and what the form shows when it is opened again.
TEST_F(Aufnahme, GetippteAufnahmedatenBleibenBeimSpeichern)
{
    const qint32 nr = demoNachrichten("AUFN16").value(0);
    ASSERT_GT(nr, 0);
    öffnen(nr);
    V::ModusÄndernSetzen();
    struct Feld
    {
        platform::ui::TextBox* box;
        const char* wert;
    };
    const std::vector<Feld> felder {{ui->txtArztNr, "765432101"},
        {ui->txtIKKrankenhaus, "260550011"},
        {ui->txtBetriebsstätte, "771234099"},
        {ui->txtVeranlasserNotaufnahme, "Rettungsdienst Nord"},
        {ui->txtArztnummerZahnarzt, "123456789"},
        {ui->txtGeburtsgewicht, "3250"},
        {ui->txtRegisterNr, "R12345"}};
    for (const Feld& f : felder)
        messagetest::tippen(f.box, QString::fromUtf8(f.wert));
    ASSERT_GT(ui->cmbAufnahmeGrund->count(), 2);
    const int grund = ui->cmbAufnahmeGrund->currentIndex() == 1 ? 2 : 1;
    ui->cmbAufnahmeGrund->setCurrentIndex(grund);
    const QString grundText = ui->cmbAufnahmeGrund->currentText();
    ASSERT_GT(ui->cmbUnterkunft->count(), 1);
    ui->cmbUnterkunft->setCurrentIndex(1);
    const QString unterkunft = ui->cmbUnterkunft->currentText();
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('|').toStdString();

    const std::vector<std::string> s = alleSegmente(gelesen(nr, "Segmente"));
    auto segment = [&s](const char* tag) {
        for (const std::string& z : s)
            if (z.find(std::string("|") + tag + "|") != std::string::npos)
                return z;
        return std::string();
    };
    const std::string auf = segment("AUF");
    for (const Feld& f : felder) {
        if (f.box != ui->txtRegisterNr) {
            EXPECT_NE(auf.find(f.wert), std::string::npos) << f.wert << " in " << auf;
        }
    }
    EXPECT_NE(auf.find("|" + grundText.section(QLatin1Char(';'), 0, 0).toStdString() + "|"), std::string::npos) << auf;
    const std::string pva = segment("PVA");
    EXPECT_EQ(pva.substr(0, 8), "PVA|PVA|") << "a statutory record with private data: " << pva;
    EXPECT_NE(pva.find("|R12345"), std::string::npos) << pva;

    schließen();
    form = nullptr;
    öffnen(nr);
    for (const Feld& f : felder)
        EXPECT_EQ(f.box->Text(), QString::fromUtf8(f.wert)) << f.box->objectName().toStdString();
    EXPECT_EQ(ui->cmbAufnahmeGrund->currentText(), grundText);
    EXPECT_EQ(ui->cmbUnterkunft->currentText(), unterkunft);
}

// A user who may only look cannot change an admission record: the change is refused when
// chosen and the stored record stays as it was.
TEST_F(Aufnahme, AuskunftDarfNichtSpeichern)
{
    const qint32 nr = demoNachrichten("AUFN16").value(0);
    ASSERT_GT(nr, 0);
    öffnen(nr, QStringLiteral("AUSKUNFT"));
    const Variant vorher = gelesen(nr, "Segmente");
    QStringList sichtbar;
    for (int i = 1; i <= ui->ToolObjekt->ButtonCount(); ++i)
        if (auto* k = ui->ToolObjekt->Buttons(i); k->Visible() && !k->Key().isEmpty())
            sichtbar << k->Key();
    for (const char* schlüssel : {"Anlegen", "Ändern", "Löschen"})
        EXPECT_FALSE(sichtbar.contains(QString::fromUtf8(schlüssel))) << schlüssel;
    EXPECT_TRUE(ui->txtArztNr->Locked());
    // The change chosen all the same (the menu's shortcut, a start for a change) is refused
    // before anything is typed, with a text that names no internal right.
    meldungen.clear();
    antworten = {A::OK};
    V::ModusÄndernSetzen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!")});
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_TRUE(ui->txtArztNr->Locked());
    EXPECT_EQ(alleSegmente(gelesen(nr, "Segmente")), alleSegmente(vorher));
}

TEST_F(Aufnahme, AltesFormatBehältZahnarztUndGewicht)
{
    // "AUFN02" carries the dentist number and the weight; a save without reading them lost them.
    const qint32 nr = demoNachrichten("AUFN02").value(0);
    öffnen(nr);
    EXPECT_EQ(ui->txtArztnummerZahnarzt->Text(), QStringLiteral("987654321"));
    EXPECT_EQ(ui->txtGeburtsgewicht->Text(), QStringLiteral("3250"));
    EXPECT_EQ(ui->grdDiagnose->TextMatrix(1, 2), QStringLiteral("G")) << "qualifiers of version 2";
}

TEST_F(Aufnahme, PrivaterAufnahmesatz)
{
    const QList<qint32> nummern = demoNachrichten("PAUF16");
    ASSERT_FALSE(nummern.isEmpty());
    öffnen(nummern.first());
    EXPECT_TRUE(S301::PKVNachricht);
    EXPECT_FALSE(ui->fraPVA->isHidden());
    EXPECT_EQ(ui->cmbUnterkunft->currentText().left(3), QStringLiteral("1; "));
    EXPECT_EQ(ui->txtRegisterNr->Text(), QStringLiteral("123456"));
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("PKV Aufnahmesatz")));
    const std::vector<std::string> s = alleSegmente(form->FormfelderAuslesen());
    ASSERT_GE(s.size(), 6u);
    EXPECT_EQ(s[0].substr(0, 9), "9FKT|FKT|");
    EXPECT_EQ(s[1].substr(0, 11), "9PNV12|PNV|");
}

TEST_F(Aufnahme, VariantenKennungenUndGruppen)
{
    struct Fall
    {
        int version;
        bool privat;
        const char* kennung;
        char gruppe;
    };
    for (const Fall& f : {Fall {1, false, "AUFN", 'A'},
             Fall {2, false, "AUFN02", 'B'},
             Fall {3, false, "AUFN03", 'C'},
             Fall {6, false, "AUFN06", 'D'},
             Fall {7, false, "AUFN07", 'E'},
             Fall {11, false, "AUFN11", 'F'},
             Fall {16, false, "AUFN16", 'G'},
             Fall {1, true, "PAUF", 'D'},
             Fall {3, true, "PAUF05", 'D'},
             Fall {7, true, "PAUF07", 'E'},
             Fall {12, true, "PAUF12", 'G'}}) {
        const QString k = anzeige301::Anzeigeform::VariantenKennung(
            QStringLiteral("AUFN"), QStringLiteral("PAUF"), f.version, f.privat);
        EXPECT_EQ(k, QString::fromUtf8(f.kennung)) << f.version << f.privat;
        EXPECT_EQ(aufnahme::frmDialog::Variantengruppe(k), f.gruppe) << f.kennung;
    }
    EXPECT_EQ(aufnahme::frmDialog::Variantengruppe(QStringLiteral("ENTL16")), '?');
}

TEST_F(Aufnahme, VersionWechselLegtDasDiagnoseGridNeuAn)
{
    öffnen(0);
    ui->scrVersion->setValue(1);
    EXPECT_EQ(N::EigeneNachrichtenKennung, QStringLiteral("AUFN"));
    EXPECT_EQ(ui->grdDiagnose->Cols(), 2);
    EXPECT_TRUE(ui->txtAufnahmeDiagnose_3->isHidden());
    ui->scrVersion->setValue(12);
    EXPECT_EQ(ui->grdDiagnose->Cols(), 12);
    EXPECT_EQ(ui->txtNameVersicherter->MaxLength(), 45);
    ui->grdDiagnose->setTextMatrix(1, 0, QStringLiteral("A01"));
    ui->scrVersion->setValue(8);
    EXPECT_EQ(ui->grdDiagnose->TextMatrix(1, 0), QStringLiteral("A01")) << "version 8 keeps the rows";
    EXPECT_TRUE(ui->txtAufnahmeDiagnose_2->isHidden()) << "no qualifiers from version 4";
    EXPECT_EQ(ui->grdDiagnose->ColWidth(2), 0) << "nor their column";
    ui->scrVersion->setValue(2);
    EXPECT_GT(ui->grdDiagnose->ColWidth(2), 0);
}

TEST_F(Aufnahme, VersionZeigtIhreFelderUndLängen)
{
    öffnen(0);
    struct Fall
    {
        int version;
        int fallNr, plz, diagnose;
        bool vertrag, betriebsstätte, zahnarzt, qualifizierung, lokalisation;
    };
    for (const Fall& f : {Fall {1, 12, 5, 4, false, false, false, false, false},
             Fall {2, 12, 5, 9, false, false, false, true, true},
             Fall {3, 12, 7, 9, false, false, true, true, true},
             Fall {6, 12, 7, 9, false, false, true, false, true},
             Fall {7, 17, 7, 9, true, false, true, false, true},
             Fall {11, 17, 7, 9, true, true, true, false, true},
             Fall {16, 17, 10, 9, true, true, true, false, true}}) {
        ui->scrVersion->setValue(f.version);
        EXPECT_EQ(ui->txtKKFallNr->MaxLength(), f.fallNr) << f.version;
        EXPECT_EQ(ui->txtPostleitzahl->MaxLength(), f.plz) << f.version;
        EXPECT_EQ(ui->txtAufnahmeDiagnose_0->MaxLength(), f.diagnose) << f.version;
        EXPECT_EQ(ui->txtEinweisungsDiagnose_0->MaxLength(), f.diagnose) << f.version;
        EXPECT_EQ(!ui->txtVertragskennzeichen->isHidden(), f.vertrag) << f.version;
        EXPECT_EQ(!ui->txtBetriebsstätte->isHidden(), f.betriebsstätte) << f.version;
        EXPECT_EQ(!ui->txtArztnummerZahnarzt->isHidden(), f.zahnarzt) << f.version;
        EXPECT_EQ(!ui->txtGeburtsgewicht->isHidden(), f.zahnarzt) << f.version;
        EXPECT_EQ(!ui->txtEinweisungsDiagnose_5->isHidden(), f.qualifizierung) << f.version;
        EXPECT_EQ(!ui->txtAufnahmeDiagnose_1->isHidden(), f.lokalisation) << f.version;
        EXPECT_EQ(!ui->cmdDialogICDAufrufen_3->isHidden(), f.lokalisation) << f.version;
        EXPECT_TRUE(ui->cmdDialogICDAufrufen_0->isHidden()) << "the primary's catalogue button never shows";
        EXPECT_TRUE(ui->txtRegisterNr->isHidden()) << "statutory " << f.version;
    }
    // From version 12 the insurer's case fields are the insurer's; a lower version keeps them so.
    EXPECT_FALSE(ui->txtKKFallNr->isEnabled());
    EXPECT_FALSE(ui->txtKKAktenzeichen->isEnabled());
    EXPECT_FALSE(ui->txtBeginnVersicherungsschutzAnzeige->isEnabled());
    ui->scrVersion->setValue(8);
    EXPECT_FALSE(ui->txtKKFallNr->isEnabled());
    // The name length follows a new layout of the twelve columns only.
    ui->scrVersion->setValue(1);
    ui->scrVersion->setValue(12);
    EXPECT_EQ(ui->txtNameVersicherter->MaxLength(), 45);
    ui->scrVersion->setValue(8);
    EXPECT_EQ(ui->txtNameVersicherter->MaxLength(), 45) << "the twelve columns stand: the length stays";
    this->schließen();
    // A private message of version 12 or above shows the register number.
    öffnen(demoNachrichten("PAUF16").value(0));
    EXPECT_FALSE(ui->txtRegisterNr->isHidden());
    EXPECT_FALSE(ui->lblRegisterNr->isHidden());
}
TEST_F(Aufnahme, KassenfehlerBestimmenDieRichtung)
{
    // A new admission, as after "Anlegen".
    öffnen(0);
    V::ModusAnlegenSetzen();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    form->ObjektÖffnen();
    meldungen.clear();
    ui->txtFehlerKK_3->setText(QStringLiteral("Aufnahmegrund unplausibel"));
    EXPECT_TRUE(ui->cmdFehlerKKÜbernehmen->isEnabled());
    ui->cmdFehlerKKÜbernehmen->click();
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KK")) << "an insurer's error turns a hospital's record round";
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KH"));
    ui->cmdFehlerKKLöschen->click();
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH")) << "removing the last error turns it back";
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KK"));
}

// Every read-out empties the contract number below version 16 (from version 12) and, for an
// accident insurer, the insured number, on the form as in the segment; version 16 and a
// health insurer's IK keep both.
TEST_F(Aufnahme, AuslesenLeertVertragsUndVersichertennummer)
{
    struct Fall
    {
        int version;
        const char* empfänger;
        bool vertragBleibt;
        bool nummerBleibt;
    };
    const Fall fälle[] = {{15, "120391239", false, false},
        {12, "120391239", false, false},
        {16, "120391239", true, false},
        {15, "101234567", false, true},
        {16, "101234567", true, true},
        {11, "120391239", true, true},
        {12, "12039123", false, true}};
    öffnen(0);
    S301::IKPrüfungAus = true;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::to_string(f.version) + " " + f.empfänger);
        ui->scrVersion->setValue(f.version);
        ui->txtEmpfängerIK->setText(QString::fromLatin1(f.empfänger));
        ui->txtINV_0->setText(QStringLiteral("V123"));
        ui->txtKrankenversichertennr->setText(QStringLiteral("A123456789"));
        QStringList z;
        for (const std::string& s : alleSegmente(form->FormfelderAuslesen()))
            if (s.find("|INV|") != std::string::npos)
                z = QString::fromStdString(s).split(QLatin1Char('|'));
        ASSERT_EQ(z.size(), 18);
        const QString vertrag = f.vertragBleibt ? QStringLiteral("V123") : QString();
        const QString nummer = f.nummerBleibt ? QStringLiteral("A123456789") : QString();
        EXPECT_EQ(ui->txtINV_0->Text(), vertrag);
        EXPECT_EQ(ui->txtKrankenversichertennr->Text(), nummer);
        EXPECT_EQ(z[2], nummer);
        EXPECT_EQ(z[16], f.version >= 12 ? vertrag : QString());
    }
}

TEST_F(Aufnahme, SegmenteFührenZuReiterUndFeld)
{
    auto name = [](const Variant& v) {
        QWidget* w = framework::message::SteuerelementAus(v);
        return w ? w->objectName() : QString();
    };
    öffnen(0);
    struct Fall
    {
        const char* tag;
        int seite;
        const char* erstes;
    };
    for (const Fall& f : {Fall {"FKT", 5, "txtVerarbeitungsKennzeichen"},
             Fall {"INV", 1, "txtKrankenversichertennr"},
             Fall {"PNV", 1, "txtKrankenversichertennr"},
             Fall {"NAD", 0, "txtNameVersicherter"},
             Fall {"AUF", 3, "txtAufnahmeTagAnzeige"},
             Fall {"PVA", 4, "cmbGeschlecht"},
             Fall {"EAD", 2, "grdDiagnose"},
             Fall {"DPV", 2, "txtVersionICD"},
             Fall {"FHL", 6, "grdFehlerKK"}}) {
        const Variant m = form->SteuerElementeSegment(QString::fromUtf8(f.tag));
        ASSERT_TRUE(m.isArray()) << f.tag;
        ASSERT_GE(m.asArray().upperBound(), 1) << f.tag;
        EXPECT_EQ(platform::automation::toLong(m.asArray().at(0).asArray().at(1)), f.seite) << f.tag;
        EXPECT_EQ(name(m.asArray().at(1)), QString::fromUtf8(f.erstes)) << f.tag;
    }
    EXPECT_EQ(form->SteuerElementeSegment(QStringLiteral("ETL")).asArray().upperBound(), 0);
    // Version 16: the AUF map holds the site number between doctor and hospital.
    const Variant auf = form->SteuerElementeSegment(QStringLiteral("AUF"));
    EXPECT_EQ(name(auf.asArray().at(7)), QStringLiteral("txtBetriebsstätte"));
}

TEST_F(Aufnahme, DiagnoseEditor)
{
    öffnen(0);
    ui->scrVersion->setValue(16);
    auto zeilen = [this] { return ui->grdDiagnose->Rows() - 1; };
    // A referral-only row takes the placeholder's place and survives the next row.
    ui->txtEinweisungsDiagnose_0->setText(QStringLiteral("R07.3"));
    EXPECT_TRUE(ui->cmdDiagnoseübernehmen->isEnabled());
    ui->cmdDiagnoseübernehmen->click();
    EXPECT_EQ(zeilen(), 1);
    EXPECT_EQ(ui->grdDiagnose->TextMatrix(1, 6), QStringLiteral("R07.3"));
    ui->txtAufnahmeDiagnose_0->setText(QStringLiteral("I21.0"));
    ui->cmdDiagnoseübernehmen->click();
    EXPECT_EQ(zeilen(), 2);
    EXPECT_EQ(ui->grdDiagnose->TextMatrix(1, 6), QStringLiteral("R07.3"));
    // Change row 2, then take it over: the row is overwritten.
    auto wählen = [this](int zeile) {
        ui->grdDiagnose->setRow(zeile);
        ui->grdDiagnose->setSelStartRow(zeile);
        ui->grdDiagnose->setSelEndRow(zeile);
    };
    wählen(2);
    ui->cmdDiagnoseÄndern->click();
    EXPECT_EQ(ui->txtAufnahmeDiagnose_0->Text(), QStringLiteral("I21.0"));
    ui->txtAufnahmeDiagnose_0->setText(QStringLiteral("I21.1"));
    ui->cmdDiagnoseübernehmen->click();
    EXPECT_EQ(zeilen(), 2);
    EXPECT_EQ(ui->grdDiagnose->TextMatrix(2, 0), QStringLiteral("I21.1"));
    // Deleting with a pending entry is refused.
    ui->txtEinweisungsDiagnose_0->setText(QStringLiteral("X"));
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdDiagnoseLöschen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!")});
    EXPECT_EQ(zeilen(), 2);
    ui->txtEinweisungsDiagnose_0->setText(QString());
    wählen(1);
    ui->cmdDiagnoseLöschen->click();
    EXPECT_EQ(zeilen(), 1);
    // Deleting the only row leaves one empty row.
    ui->cmdDiagnoseLöschen->click();
    EXPECT_EQ(zeilen(), 1);
    EXPECT_TRUE(ui->grdDiagnose->TextMatrix(1, 0).isEmpty());
    const std::vector<std::string> s = alleSegmente(form->FormfelderAuslesen());
    int ead = 0;
    for (const std::string& z : s)
        if (z.rfind("EAD02|EAD|", 0) == 0) {
            ++ead;
            EXPECT_EQ(z, "EAD02|EAD||||||||||||||") << "one empty EAD";
        }
    EXPECT_EQ(ead, 1);
}

TEST_F(Aufnahme, PflichtfelderWerdenEinzelnGemeldet)
{
    // A new admission, as after "Anlegen".
    öffnen(0);
    V::ModusAnlegenSetzen();
    ui->txtLaufendeNummer->setText(QString());
    ui->txtEmpfängerIK->setText(QStringLiteral("101000015"));
    ui->txtVerarbeitungsKennzeichen->setText(QStringLiteral("10"));
    ui->txtKHVersichertenKennzeichen->setText(QStringLiteral("4711"));
    ui->txtNameVersicherter->setText(QStringLiteral("Muster"));
    ui->txtVornameVersicherter->setText(QStringLiteral(" "));
    meldungen.clear();
    antworten = {A::OK, A::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('|').toStdString();
    EXPECT_EQ(meldungen[0],
        QStringLiteral("Das Feld 'Laufende Nummer' muss gefüllt sein, damit die Nachricht angelegt werden kann!"));
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Das Feld 'Vorname' muss gefüllt sein, damit die Nachricht angelegt werden kann!"));
}

TEST_F(Aufnahme, VersionPasstZumAufnahmedatum)
{
    const QString hinweis = QStringLiteral("Gewählte Fortschreibung passt nicht zum Aufnahmedatum");
    // The notice, also shown while the version or the day is changed, is acknowledged.
    vorabAntwort = [&hinweis](const QString& text) -> std::optional<qint32> {
        if (text == hinweis)
            return A::OK;
        return std::nullopt;
    };
    öffnen(0);
    struct Fall
    {
        int version;
        const char* tag;
        bool hinweis;
    };
    for (const Fall& f : {Fall {16, "20230331", true},
             Fall {16, "20230401", false},
             Fall {15, "20230401", true},
             Fall {15, "20200101", false},
             Fall {12, "20160101", false},
             Fall {12, "20170101", true},
             Fall {11, "19990101", false}}) {
        ui->scrVersion->setValue(f.version);
        ui->txtAufnahmeTag->setText(QString::fromUtf8(f.tag));
        meldungen.clear();
        EXPECT_EQ(form->VersionZumAufnahmedatumPrüfen(), f.hinweis) << f.version << " " << f.tag;
        EXPECT_EQ(meldungen, f.hinweis ? QStringList {hinweis} : QStringList {}) << f.version << " " << f.tag;
    }
}

TEST_F(Aufnahme, KarteLesen)
{
    öffnen(0);
    ui->txtNameVersicherter->setText(QStringLiteral("Vorher"));
    // A read that gives nothing leaves the insured person as entered.
    platform::os::setCardReader(std::make_unique<Karte>(QByteArray(platform::os::CardRecordLength, ' ')));
    meldungen.clear();
    antworten = {A::OK};
    form->cmdKartenLeser_Click();
    EXPECT_EQ(ui->txtNameVersicherter->Text(), QStringLiteral("Vorher"));
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Die Versichertenkarte lieferte keine Daten; die Felder bleiben unverändert.")});
    meldungen.clear();
    platform::os::setCardReader(std::make_unique<Karte>(kartensatz({"Musterkasse",
        "1000015",
        "A123456789",
        "",
        "1000",
        "4",
        "Dr.",
        "Erika",
        "von",
        "Berg",
        "01021970",
        "Hauptstraße 1",
        "",
        "12345",
        "Berlin",
        "1204"})));
    form->cmdKartenLeser_Click();
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(ui->txtKrankenversichertennr->Text(), QStringLiteral("A123456789"));
    EXPECT_EQ(ui->txtVersichertenstatus->Text(), QStringLiteral("10004"));
    EXPECT_EQ(ui->txtNameVersicherter->Text(), QStringLiteral("von Berg"));
    EXPECT_EQ(ui->txtGeburtsdatumVersicherter->Text(), QStringLiteral("19700201"));
    EXPECT_EQ(ui->txtVersichertenkarteGültigBis->Text(), QStringLiteral("0412"));
    EXPECT_TRUE(ui->cmdKartenLeser->isEnabled());
}

// The name and address typed through the boxes and lists: stored at their NAD elements and
// shown again when the notice is opened anew.
TEST_F(Aufnahme, AdresseBleibtBeimSpeichern)
{
    adresseBleibtBeimSpeichern("AUFN16");
}

TEST_F(Aufnahme, AdressRegelnDesAdresssegments)
{
    adressRegelnPrüfen();
}

TEST_F(Aufnahme, GelesenesAdresssegmentFülltDasFormular)
{
    gelesenesAdresssegmentPrüfen();
}

TEST_F(Aufnahme, KartenknopfNurMitLeserUndZumÄndern)
{
    kartenknopfPrüfen("AUFN16");
}

TEST_F(Aufnahme, LänderlisteIstSortiert)
{
    länderSortiertPrüfen();
}

// The card read while the button is locked, with the status and name rules of the card.
TEST_F(Aufnahme, KarteFülltDenVersicherten)
{
    karteLesenPrüfen();
}

// The admission record's DPV: only with an ICD version, for statutory insurers from version 4,
// for private ones in every version; element 3 stays empty. The ICD version typed is stored and
// shown again.
TEST_F(Aufnahme, DPVNurMitICDVersion)
{
    öffnen(0);
    auto dpv = [this] { return segmentMitTag(form->FormfelderAuslesen(), "DPV"); };
    ui->txtVersionICD->setText(QStringLiteral("2025"));
    ui->scrVersion->setValue(3);
    EXPECT_EQ(dpv(), QStringList());
    S301::PKVNachricht = true;
    ui->scrVersion->setValue(2);
    ASSERT_EQ(N::EigeneNachrichtenKennung, QStringLiteral("PAUF05"));
    EXPECT_EQ(dpv(), QStringList({QStringLiteral("9DPV"), QStringLiteral("DPV"), QStringLiteral("2025"), {}, {}}));
    S301::PKVNachricht = false;
    ui->scrVersion->setValue(4);
    EXPECT_EQ(dpv(), QStringList({QStringLiteral("DPV04"), QStringLiteral("DPV"), QStringLiteral("2025"), {}, {}}));
    ui->txtVersionICD->setText(QString());
    EXPECT_EQ(dpv(), QStringList());
    schließen();

    const qint32 nr = demoNachrichten("AUFN16").value(0);
    ASSERT_GT(nr, 0);
    öffnen(nr);
    V::ModusÄndernSetzen();
    messagetest::tippen(ui->txtVersionICD, QStringLiteral("2019"));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('|').toStdString();
    EXPECT_EQ(segmentMitTag(gelesen(nr, "Segmente"), "DPV").value(2), QStringLiteral("2019"));
    schließen();
    form = nullptr;
    öffnen(nr);
    EXPECT_EQ(ui->txtVersionICD->Text(), QStringLiteral("2019"));
}

TEST_F(Aufnahme, FalldatenDesStartfalls)
{
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\", \"FallNr\", \"NameVersicherter\" FROM \"FallKK\" ORDER BY \"Nummer\""));
    ASSERT_TRUE(q.next());
    const qint32 fallKK = q.value(0).toInt();
    const qint32 fallKH = q.value(1).toInt();
    const QString name = q.value(2).toString();
    D::StartModus = 2;
    öffnen(0,
        QStringLiteral("ADMIN"),
        QStringLiteral("-FKK") + QString::number(fallKK) + QStringLiteral(" -FKH") + QString::number(fallKH));
    form->ObjektInitialisieren();
    EXPECT_EQ(ui->txtNameVersicherter->Text(), name) << meldungen.join('|').toStdString();
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QStringLiteral("10"));
    EXPECT_EQ(ui->txtLaufendeNummer->Text(), QStringLiteral("01"));
    EXPECT_EQ(ui->txtVersionICD->Text().size(), 4);
    EXPECT_EQ(N::Kopf.FallNrKK, fallKK);
    D::StartModus = 0;
}

TEST_F(Aufnahme, GeschlechtDasDieFortschreibungNichtFasstWirdGenannt)
{
    öffnen(demoNachrichten("AUFN").last());
    ASSERT_EQ(form->Version(), 1);
    S301::IKPrüfungAus = true;
    D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, QStringLiteral("w"));
    meldungen.clear();
    antworten = {A::Nein};
    EXPECT_FALSE(form->ObjektPrüfen()) << "the NAD of version 1 has no sex";
    EXPECT_TRUE(meldungen.value(0).contains(QStringLiteral("(Geschlecht)"))) << meldungen.join('|').toStdString();
    ui->scrVersion->setValue(7);
    meldungen.clear();
    EXPECT_TRUE(form->ObjektPrüfen());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

// A record of version 01 raised to 07 through its version bar and saved with the sex that only
// 07 holds: stored as 07, shown as 07 when opened again, and saved again without a warning.
TEST_F(Aufnahme, GewählteVersionWirdGespeichertUndWiederGezeigt)
{
    const qint32 nr = demoNachrichten("AUFN").last();
    öffnen(nr);
    ASSERT_EQ(form->Version(), 1);
    S301::IKPrüfungAus = true;
    V::ModusÄndernSetzen();
    ui->scrVersion->setValue(7);
    D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, QStringLiteral("w"));
    meldungen.clear();
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(meldungen,
        QStringList({QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?"),
            QStringLiteral("Möchten Sie den Datensatz ändern?")}));
    EXPECT_EQ(gelesen(nr, "NachrichtenKennung"), Variant(QStringLiteral("AUFN07")))
        << meldungen.join('|').toStdString();
    schließen();
    öffnen(nr);
    EXPECT_EQ(form->Version(), 7);
    EXPECT_EQ(ui->scrVersion->Value(), 7);
    EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QStringLiteral("07"));
    EXPECT_TRUE(ui->cmbGeschlecht3011->currentText().startsWith(QStringLiteral("w; ")))
        << ui->cmbGeschlecht3011->currentText().toStdString();
    meldungen.clear();
    ändernUndSpeichern();
    EXPECT_EQ(meldungen.filter(QStringLiteral("Geschlecht")), QStringList()) << meldungen.join('|').toStdString();
    EXPECT_EQ(gelesen(nr, "NachrichtenKennung"), Variant(QStringLiteral("AUFN07")));
}

TEST_F(Aufnahme, TabAusDerReiterleisteFührtInDieSeite)
{
    const QStringList einstiege {QStringLiteral("txtTabStopper0"),
        QStringLiteral("txtTabStopper1"),
        QStringLiteral("grdDiagnose"),
        QStringLiteral("txtTabStopper3"),
        QStringLiteral("txtTabStopper4"),
        QStringLiteral("grdFehler"),
        QStringLiteral("grdFehlerKK"),
        QStringLiteral("grdNachrichten")};
    reiterEinstiegeNeuUndAngezeigt(einstiege, "AUFN");
}

// The admission record's own rules for the insured person: version 11 sends the mother's name
// only to private insurers, and from version 12 an accident insurer (recipient IK "12…") gets
// no insured number.
TEST_F(Aufnahme, VersichertensegmentDerAufnahme)
{
    öffnen(0);
    S301::IKPrüfungAus = true;
    auto inv = [this] {
        for (const std::string& z : alleSegmente(form->FormfelderAuslesen()))
            if (z.find("|INV|") != std::string::npos || z.find("|PNV|") != std::string::npos)
                return QString::fromStdString(z).split(QLatin1Char('|'));
        return QStringList();
    };
    ui->scrVersion->setValue(11);
    ui->txtKrankenversichertennr->setText(QStringLiteral("A123456789"));
    ui->txtPNV_1->setText(QStringLiteral("Mutter"));
    ui->txtPNV_2->setText(QStringLiteral("Ma"));
    QStringList z = inv();
    ASSERT_EQ(z.size(), 18);
    EXPECT_EQ(z[0], QStringLiteral("INV11"));
    EXPECT_EQ(z[14], QString());
    EXPECT_EQ(z[15], QString());
    ui->scrVersion->setValue(12);
    z = inv();
    ASSERT_EQ(z.size(), 18);
    EXPECT_EQ(z[2], QStringLiteral("A123456789"));
    EXPECT_EQ(z[14], QStringLiteral("Mutter"));
    ui->txtEmpfängerIK->setText(QStringLiteral("120000001"));
    z = inv();
    ASSERT_EQ(z.size(), 18);
    EXPECT_EQ(z[2], QString());
    ui->scrVersion->setValue(11);
    ui->txtKrankenversichertennr->setText(QStringLiteral("A123456789"));
    z = inv();
    ASSERT_EQ(z.size(), 18);
    EXPECT_EQ(z[2], QStringLiteral("A123456789"));
}

// The admission record's address: a German postcode padded to five digits on the form and in
// the segment, no country without postcode, street and town, an unknown sex dropped, and the
// sex alone no reason for a segment.
TEST_F(Aufnahme, AdresssegmentDerAufnahme)
{
    öffnen(0);
    auto nad = [this] {
        for (const std::string& z : alleSegmente(form->FormfelderAuslesen()))
            if (z.find("|NAD|") != std::string::npos)
                return QString::fromStdString(z).split(QLatin1Char('|'));
        return QStringList();
    };
    ui->scrVersion->setValue(12);
    ui->txtNameVersicherter->setText(QStringLiteral("Muster"));
    ui->txtPostleitzahl->setText(QStringLiteral("1234"));
    D::ComboSchlüsselAuswählen(ui->comLänderkennzeichen, QStringLiteral("D"));
    D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, QStringLiteral("w"));
    QStringList z = nad();
    ASSERT_EQ(z.size(), 14);
    EXPECT_EQ(z[7], QStringLiteral("01234"));
    EXPECT_EQ(ui->txtPostleitzahl->Text(), QStringLiteral("01234"));
    EXPECT_EQ(z[4], QStringLiteral("w"));
    EXPECT_EQ(z[10], QStringLiteral("D"));
    D::ComboSchlüsselAuswählen(ui->comLänderkennzeichen, QStringLiteral("A"));
    ui->txtPostleitzahl->setText(QStringLiteral("1234"));
    EXPECT_EQ(nad().value(7), QStringLiteral("1234"));
    D::ComboSchlüsselAuswählen(ui->comLänderkennzeichen, QStringLiteral("D"));
    ui->txtPostleitzahl->setText(QString());
    D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, QStringLiteral("Q"));
    z = nad();
    ASSERT_EQ(z.size(), 14);
    EXPECT_EQ(z[10], QString());
    EXPECT_EQ(z[4], QString());
    EXPECT_EQ(ui->txtGeschlecht->Text(), QString());
    EXPECT_TRUE(ui->cmbGeschlecht3011->currentText().startsWith(QStringLiteral("Q; ")));
    ui->txtNameVersicherter->setText(QString());
    ui->comLänderkennzeichen->setCurrentIndex(0);
    D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, QStringLiteral("w"));
    EXPECT_EQ(nad(), QStringList());
}

// An accident insurer as recipient: the admission reasons of accident insurance, the chosen
// reason kept; no choices of insured type, person group and programme. A statutory recipient
// again: the usual reasons and the three lists filled anew.
TEST_F(Aufnahme, UnfallversicherungAlsEmpfänger)
{
    öffnen(0);
    ui->scrVersion->setValue(16);
    D::ComboSchlüsselAuswählen(ui->cmbAufnahmeGrund, QStringLiteral("0101"));
    ASSERT_TRUE(ui->cmbAufnahmeGrund->currentText().startsWith(QStringLiteral("0101; ")));
    ui->txtEmpfängerIK->setText(QStringLiteral("120391239"));
    EXPECT_GE(ui->cmbAufnahmeGrund->findText(QStringLiteral("0901; Behandlung nach Arbeitsunfall")), 1);
    EXPECT_TRUE(ui->cmbAufnahmeGrund->currentText().startsWith(QStringLiteral("0101; ")));
    for (QComboBox* c : {static_cast<QComboBox*>(ui->cmbVersichertenArt),
             static_cast<QComboBox*>(ui->cmbBesondererPersonenkreis),
             static_cast<QComboBox*>(ui->cmbDMPTeilnahme)}) {
        EXPECT_EQ(c->count(), 1) << c->objectName().toStdString();
        EXPECT_EQ(c->currentText(), QStringLiteral("<keine Auswahl>"));
    }
    ui->txtEmpfängerIK->setText(QStringLiteral("101000015"));
    EXPECT_EQ(ui->cmbAufnahmeGrund->findText(QStringLiteral("0901; Behandlung nach Arbeitsunfall")), -1);
    EXPECT_TRUE(ui->cmbAufnahmeGrund->currentText().startsWith(QStringLiteral("0101; ")));
    for (QComboBox* c : {static_cast<QComboBox*>(ui->cmbVersichertenArt),
             static_cast<QComboBox*>(ui->cmbBesondererPersonenkreis),
             static_cast<QComboBox*>(ui->cmbDMPTeilnahme)})
        EXPECT_GT(c->count(), 1) << c->objectName().toStdString();
}

TEST_F(Aufnahme, Datumsfelder)
{
    datumsfelderPrüfen();
}

} // namespace

namespace
{

class AufnahmeDemo : public AnzeigeDemoTest<aufnahme::frmDialog, Ui::frmDialog>
{
};

// A toolbar button takes back the marks of a reported error in the admission record.
TEST_F(Aufnahme, WerkzeugleisteHebtDieFehlermarkierungAuf)
{
    markierungNachWerkzeugPrüfen(false);
}

// The menu bar with its menus, entries and keys.
TEST_F(Aufnahme, MenüsMitIhrenEinträgenUndTasten)
{
    öffnen(0);
    menüsPrüfen(QStringLiteral("Au&fnahmesatz"), false);
}

TEST_P(AufnahmeDemo, JederPrivateAufnahmesatzDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("PAUF%");
}

// The newest message of each kind and one of the first version as the clerk sees it on every tab,
// with the widest dates and entries.
TEST_P(AufnahmeDemo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"AUFN%", "PAUF%", "AUFN"}, QStringLiteral("aufnahmesatz"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored. A German postcode keeps its last five characters by the
// form's own rule.
TEST_P(AufnahmeDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"AUFN%", "PAUF%"}, {QStringLiteral("NAD:7")});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it. The sex is looked up in lower case by the form's own rule.
TEST_P(AufnahmeDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"AUFN%", "PAUF%"}, {QStringLiteral("NAD:4")});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(AufnahmeDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"AUFN%", "PAUF%"}, {QStringLiteral("NAD:4")});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(AufnahmeDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"AUFN%", "PAUF%"}, {QStringLiteral("NAD:7")});
}

// Every statutory notice of the first version, whose address segment has no place for the sex,
// also the faulty admissions of the dispatch statistics with their error lines.
TEST_P(AufnahmeDemo, JederAufnahmesatzDerErstenFassungBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("AUFN");
}

INSTANTIATE_TEST_SUITE_P(Arten, AufnahmeDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace

namespace
{

/// The insurer's demo, where the clerk of client 1 sees messages of his insurer cases whose IKs
/// name another client's insurer.
class AufnahmeBeiKasse : public AnzeigeTest<aufnahme::frmDialog, Ui::frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        AnzeigeTest::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
    /// The first admission of the clerk's client 1 that its status lets him change, sent to the
    /// insurer of client 1 (`fremd` false) or to another client's: the insurer its segments name
    /// is the one the server writes the message for.
    static qint32 aufnahme(bool fremd)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral(
                "SELECT MIN(n.\"Nummer\") FROM \"Nachricht\" n JOIN \"SegmentFunktion\" f ON f.\"Nachricht\" = "
                "n.\"Nummer\" JOIN \"Krankenkasse\" k ON k.\"IK\" = f.\"EmpfängerIK\" WHERE "
                "n.\"NachrichtenKennung\" = 'AUFN' AND n.\"Mandant\" = 1 AND n.\"NachrichtStatus\" NOT IN "
                "('S', 'V', 'O') AND ")
            + (fremd ? QStringLiteral("k.\"Nummer\" <> 1") : QStringLiteral("k.\"Nummer\" = 1")));
        return q.next() ? q.value(0).toInt() : 0;
    }
    /// The server's answer to the question of a change of the message as the user asks it.
    QString ändernPrüfen(qint32 nummer, const Variant& mandant = Variant::missing())
    {
        platform::automation::Args args;
        args.name(QStringLiteral("Nummer"), Variant(nummer));
        if (!mandant.isMissing())
            args.name(QStringLiteral("Mandant"), mandant);
        try {
            platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
                QStringLiteral("ÄndernPrüfen"),
                platform::automation::InvokeKind::Method,
                args);
            return QStringLiteral("ja");
        } catch (const platform::automation::AutomationError& fehler) {
            return fehler.description();
        }
    }
};

// At the insurer the steering information's frame carries its own caption in bold: it is shown
// whole in the frame.
TEST_F(AufnahmeBeiKasse, SteuerungsinfoUngeschnitten)
{
    öffnen(aufnahme(false));
    ASSERT_TRUE(form);
    auto* rahmen = form->findChild<platform::ui::Frame*>(QStringLiteral("frmStatusAnzeige"));
    ASSERT_TRUE(rahmen);
    EXPECT_EQ(rahmen->Caption(), QStringLiteral("Steuerungsinfo  ( KH:=Inhaus- KK:=KommunikatonsPartner )"));
    EXPECT_TRUE(rahmen->font().bold());
    const int breite = QFontMetrics(rahmen->font()).horizontalAdvance(rahmen->Caption());
    EXPECT_LE(breite + 16, rahmen->width())
        << rahmen->Caption().toStdString() << " " << breite << " in " << rahmen->width();
    EXPECT_LE(rahmen->geometry().right(), form->width());
    // The labels inside are read whole too.
    for (auto* l : rahmen->findChildren<platform::ui::Label*>()) {
        EXPECT_FALSE(l->font().bold()) << l->objectName().toStdString();
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->Caption()), l->width()) << l->Caption().toStdString();
    }
}

TEST_F(AufnahmeBeiKasse, NachrichtEinesAnderenMandantenWirdBeimÄndernAbgewiesen)
{
    const QString verweigert = QStringLiteral("Keine Berechtigung für die Nachrichten dieses Mandanten.");
    const qint32 fremd = aufnahme(true);
    const qint32 eigen = aufnahme(false);
    ASSERT_GT(fremd, 0);
    ASSERT_GT(eigen, 0);

    // The clerk sees the other client's message and may not change it: refused before he types,
    // with the text of the save.
    öffnen(fremd, QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    ASSERT_EQ(N::Kopf.Nummer, fremd);
    antworten = {A::OK};
    knopf(QStringLiteral("Ändern"));
    EXPECT_EQ(meldungen, QStringList {verweigert});
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_TRUE(ui->txtNameVersicherter->Locked()) << "nothing can be typed";
    // The server keeps refusing the save itself, and its question trusts nothing the caller
    // sends but the number.
    {
        platform::automation::Args args;
        args.name(QStringLiteral("Nummer"), Variant(fremd))
            .name(QStringLiteral("Segmente"), gelesen(fremd, "Segmente"));
        EXPECT_THROW(platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
                         QStringLiteral("NachrichtSchreiben"),
                         platform::automation::InvokeKind::Method,
                         args),
            platform::automation::AutomationError);
    }
    EXPECT_EQ(ändernPrüfen(fremd, Variant(1)), verweigert);
    this->schließen();

    // A message of his own client opens for change as before.
    meldungen.clear();
    öffnen(eigen, QStringLiteral("SACHBEARBEITER"));
    knopf(QStringLiteral("Ändern"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
    EXPECT_FALSE(ui->txtNameVersicherter->Locked());
    EXPECT_EQ(ändernPrüfen(eigen), QStringLiteral("ja"));
    this->schließen();

    // The administrator changes either. A clerk who may only look still has his own client's
    // message checked: the right to store it is the save's question, which tells him.
    öffnen(fremd);
    knopf(QStringLiteral("Ändern"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
    this->schließen();
    öffnen(eigen, QStringLiteral("AUSKUNFT"));
    EXPECT_EQ(ändernPrüfen(eigen), QStringLiteral("ja"));
}

// The address suffix typed at the insurer's: a version whose NAD has room for it (12 on) stores
// it and shows it again; one without names it in the warning before saving, beside the sex.
TEST_F(AufnahmeBeiKasse, AnschriftenzusatzWirdGespeichertOderGenannt)
{
    const qint32 nr = aufnahme(false);
    ASSERT_GT(nr, 0);
    const QString zusatz = QStringLiteral("bei Müller, Hinterhaus");
    öffnen(nr);
    S301::IKPrüfungAus = true;
    V::ModusÄndernSetzen();
    ui->scrVersion->setValue(1);
    D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, QStringLiteral("w"));
    messagetest::tippen(ui->txtAnschriftenZusatz, zusatz);
    meldungen.clear();
    antworten = {A::Nein, A::Ja, A::Nein};
    ui->cmdNeu->click();
    ASSERT_FALSE(meldungen.filter(QStringLiteral("Fortschreibung")).isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen.filter(QStringLiteral("Fortschreibung"))
                    .value(0)
                    .contains(QStringLiteral("(Geschlecht, Anschriftenzusatz)")))
        << meldungen.join('|').toStdString();
    ui->scrVersion->setValue(16);
    meldungen.clear();
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_TRUE(meldungen.filter(QStringLiteral("Fortschreibung")).isEmpty()) << meldungen.join('|').toStdString();
    schließen();
    öffnen(nr);
    EXPECT_EQ(ui->txtAnschriftenZusatz->Text(), zusatz) << meldungen.join('|').toStdString();
    EXPECT_EQ(form->Version(), 16);
}

} // namespace

// "FachPrüfen" of the admission asks, like "Prüfen", whether the pre-check is skipped for the
// recipient IK "000000000".
TEST_F(Aufnahme, FachPrüfenFragtBeiEmpfängerOhneIK)
{
    öffnen(0);
    S301::IKPrüfungAus = true;
    ui->txtEmpfängerIK->setText(QStringLiteral("000000000"));
    ui->txtLaufendeNummer->setText(QStringLiteral("0001"));
    ui->txtVerarbeitungsKennzeichen->setText(QStringLiteral("10"));
    ui->txtKHVersichertenKennzeichen->setText(QStringLiteral("4711"));
    ui->txtNameVersicherter->setText(QStringLiteral("Muster"));
    ui->txtVornameVersicherter->setText(QStringLiteral("Max"));
    meldungen.clear();
    antworten = {A::Ja, A::Nein};
    form->ToolObjekt_ButtonClick(QStringLiteral("FachPrüfen"));
    EXPECT_EQ(
        meldungen.value(0), QStringLiteral("Soll die Vorprüfung übergangen werden (da Empfänger IK = '000000000')?"))
        << meldungen.join('|').toStdString();
    EXPECT_TRUE(antworten.empty()) << meldungen.join('|').toStdString();
}
