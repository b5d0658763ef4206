// SPDX-License-Identifier: GPL-3.0-or-later
// "Sammelüberweisung" started headless against the server stand-in in this process, with the
// demo installation's collective transfers and every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/sammelueberweisung/frm_dialog.h"
#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/tests/demo_301_test.h"
#include "dialogs/hospital/section301/tests/dialog_301_test.h"
#include "framework/dialog/listen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"
#include "testsupport/csv_leser.h"
#include "testsupport/export_faelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTemporaryDir>

namespace samutest
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

/// Every segment as its texts joined by "|"; a group as "[" + its members joined by " + " + "]".
std::vector<std::string> segmentListe(const Variant& segmente)
{
    std::vector<std::string> l;
    if (!segmente.isArray())
        return l;
    const SafeArray& s = segmente.asArray();
    for (qint32 i = 1; i <= s.upperBound(); ++i) {
        const Variant& e = s.at(i);
        const bool gruppe
            = e.isArray() && e.asArray().size() > 0 && (e.asArray().at(0).isNull() || e.asArray().at(0).isEmpty());
        if (!gruppe) {
            l.push_back(messagetest::segmentTexte(e).join(QLatin1Char('|')).toStdString());
            continue;
        }
        QStringList teile;
        for (qint32 k = 1; k <= e.asArray().upperBound(); ++k)
            teile << messagetest::segmentTexte(e.asArray().at(k)).join(QLatin1Char('|'));
        l.push_back(("[" + teile.join(QStringLiteral(" + ")) + "]").toStdString());
    }
    return l;
}

class Sammelüberweisung : public section301test::Dialog301Test<samu::frmDialog, Ui::frmDialog>
{
protected:
    void SetUp() override
    {
        Dialog301Test::SetUp();
        ASSERT_TRUE(m_csv.isValid());
        samu::frmDialog::CsvOrdner = [] { return s_csvOrdner; };
        s_csvOrdner = m_csv.path();
    }
    void TearDown() override
    {
        samu::frmDialog::Heute = [] { return QDate::currentDate(); };
        Dialog301Test::TearDown();
    }
    /// The demo's messages of the type code, lowest number first.
    std::vector<qint32> demoNachrichten(const char* kennung)
    {
        std::vector<qint32> l;
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ? ORDER BY \"Nummer\""),
            {QString::fromUtf8(kennung)});
        while (q.next())
            l.push_back(q.value(0).toInt());
        return l;
    }
    qint32 demoNachricht(const char* kennung)
    {
        const auto l = demoNachrichten(kennung);
        return l.empty() ? 0 : l.front();
    }
    /// One invoice typed into the entry fields and taken over.
    void rechnungEingeben(const QString& nummer, const QString& betrag = QStringLiteral("100,00"))
    {
        ui->txtRED_0->setText(nummer);
        ui->txtAnzeigeDatum_0->setText(QStringLiteral("01.02.2024"));
        if (ui->cmbRechnungsart->isVisible() || form->Version() >= 7)
            D::ComboSchlüsselAuswählen(ui->cmbRechnungsart, QStringLiteral("01"));
        ui->txtRED_2->setText(form->Version() >= 7 ? QStringLiteral("01") : QString());
        ui->txtRED_3->setText(betrag);
        ui->cmdREDÜbernehmen->click();
    }
    /// One offset row typed and taken over for the invoice row under edit.
    void aufrechnungEingeben(const QString& nummer)
    {
        ui->txtREL_0->setText(nummer);
        D::ComboSchlüsselAuswählen(ui->cmbRELRechnungsart, QStringLiteral("02"));
        ui->txtREL_2->setText(QStringLiteral("10,00"));
        ui->txtREL_3->setText(QStringLiteral("0,00"));
        ui->txtREL_4->setText(QStringLiteral("10,00"));
        ui->txtREL_5->setText(QStringLiteral("A1"));
        ui->cmdRELÜbernehmen->click();
    }
    QTemporaryDir m_csv;
    static inline QString s_csvOrdner;
};

TEST_F(Sammelüberweisung, NeueNachrichtMitVorgaben)
{
    samu::frmDialog::Heute = [] { return QDate(2023, 4, 1); };
    öffnen(0);
    EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QStringLiteral("10"));
    EXPECT_EQ(ui->txtLaufendeNummer->Text(), QStringLiteral("01"));
    EXPECT_EQ(D::ComboSchlüsselLesen(ui->comWährung), QStringLiteral("EUR"));
    EXPECT_EQ(form->Version(), 16);
    EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QStringLiteral("16"));
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("SAMU16"));
    EXPECT_GT(N::Kopf.NachrichtenTypVariante, 0) << "the versioned variant exists in the catalogue";
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KK"));
    EXPECT_EQ(N::Kopf.Empfänger, QStringLiteral("KH"));
    EXPECT_EQ(N::Kopf.NachrichtStatus, QStringLiteral("M"));
    EXPECT_EQ(ui->grdRED->Rows(), 2) << "one empty invoice row";
    EXPECT_EQ(form->AufrechnungsListen.size(), 1);
    EXPECT_FALSE(ui->fraREL->isHidden());
    // The empty invoice row writes nothing (it used to become an all-empty RED).
    for (const std::string& s : segmentListe(form->FormfelderAuslesen()))
        EXPECT_EQ(s.find("RED"), std::string::npos) << s;
}

TEST_F(Sammelüberweisung, NeuAusDerSucheMitKrankenhaus)
{
    // The search starts a new transfer with the hospital's IK.
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral("-N0 -IKKH260100013 -IKKK101000015"));
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("260100013"));
    EXPECT_EQ(ui->txtAbsenderIK->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KK"));
}

TEST_F(Sammelüberweisung, StandardversionVorStichtag)
{
    samu::frmDialog::Heute = [] { return QDate(2023, 3, 31); };
    öffnen(0);
    EXPECT_EQ(form->Version(), 15);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("SAMU15"));
}

TEST_F(Sammelüberweisung, DemoNachrichtenBleibenBeimSpeichernGleich)
{
    for (const char* kennung : {"SAMU06", "SAMU07", "SAMU15", "SAMU16"}) {
        SCOPED_TRACE(kennung);
        const qint32 nr = demoNachricht(kennung);
        ASSERT_GT(nr, 0);
        öffnen(nr);
        const Variant vorher = gelesen(nr, "Segmente");
        const Variant gedruckt = gelesen(nr, "Gedruckt");
        EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QString::fromUtf8(kennung).right(2));
        EXPECT_GE(ui->grdRED->Rows(), 3);
        EXPECT_EQ(gelesen(nr, "Herkunft"), Variant(QStringLiteral("KK"))) << "the insurer sends the transfer";
        ändernUndSpeichern();
        EXPECT_EQ(segmentListe(gelesen(nr, "Segmente")), segmentListe(vorher)) << meldungen.join('|').toStdString();
        EXPECT_EQ(gelesen(nr, "NachrichtenKennung"), Variant(QString::fromUtf8(kennung)));
        if (gedruckt.isDate()) {
            EXPECT_EQ(gelesen(nr, "Gedruckt").asDate(), gedruckt.asDate()) << "the print stamp stays";
        }
        this->schließen();
    }
}

TEST_F(Sammelüberweisung, VersionBestimmtLayout)
{
    struct Fall
    {
        int version;
        const char* redSchlüssel;
        bool artSichtbar;
        bool gruppen;
    };
    öffnen(0);
    ui->txtAbsenderIK->setText(QStringLiteral("101000015"));
    ui->txtEmpfängerIK->setText(QStringLiteral("260100013"));
    // A row filled directly, with every column.
    ui->grdRED->setRows(2);
    for (int c = 1; c <= 7; ++c)
        ui->grdRED->setTextMatrix(1, c, QStringLiteral("c%1").arg(c));
    for (const Fall& f : {Fall {4, "RED04", false, false},
             Fall {6, "RED04", false, false},
             Fall {7, "RED07", true, false},
             Fall {14, "RED07", true, false},
             Fall {15, "RED07", true, true},
             Fall {16, "RED07", true, true}}) {
        SCOPED_TRACE(f.version);
        ui->scrVersion->setValue(f.version);
        EXPECT_EQ(N::EigeneNachrichtenKennung, samu::frmDialog::VariantenKennung(f.version));
        EXPECT_EQ(!ui->cmbRechnungsart->isHidden(), f.artSichtbar);
        EXPECT_EQ(!ui->txtRED_4->isHidden(), f.artSichtbar);
        EXPECT_EQ(!ui->fraREL->isHidden(), f.gruppen);
        const std::vector<std::string> s = segmentListe(form->FormfelderAuslesen());
        std::string red;
        for (const std::string& z : s)
            if (z.find("|RED|") != std::string::npos)
                red = z;
        const std::string rest = f.artSichtbar ? "|c1|c2|c4|c7|c3|c6|c5|" : "|c1|c2|c4|c7||c6||";
        EXPECT_EQ(red, (f.gruppen ? "[" : "") + std::string(f.redSchlüssel) + "|RED" + rest + (f.gruppen ? "]" : ""));
    }
    EXPECT_EQ(samu::frmDialog::VariantenKennung(5), QStringLiteral("SAMU05"));
}

TEST_F(Sammelüberweisung, WährungUndÜberweisungsdaten)
{
    öffnen(0);
    auto hat = [this](const char* tag) {
        for (const std::string& z : segmentListe(form->FormfelderAuslesen()))
            if (z.find(std::string("|") + tag + "|") != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(hat("CUX"));
    ui->comWährung->setCurrentIndex(0);
    EXPECT_FALSE(hat("CUX")) << "no currency chosen writes no CUX";
    ui->txtÜberweisungsDaten_3->setText(QStringLiteral("0000000042"));
    EXPECT_FALSE(hat("UWD")) << "a receipt number alone writes no UWD";
    ui->txtÜberweisungsDaten_1->setText(QStringLiteral("10,00"));
    EXPECT_TRUE(hat("UWD"));
}

TEST_F(Sammelüberweisung, FehlerzeilenDesServersUndDerKasse)
{
    öffnen(0);
    ui->grdFehler->setRows(3);
    ui->grdFehler->setTextMatrix(1, 3, QStringLiteral("Fehlermeldung(en) generiert durch den Tessaro Server."));
    ui->grdFehler->setTextMatrix(2, 3, QStringLiteral("Betrag fehlt"));
    ui->grdFehlerKK->setRows(3);
    for (int c = 0; c < 10; ++c)
        ui->grdFehlerKK->setTextMatrix(1, c, QStringLiteral("0"));
    ui->grdFehlerKK->setTextMatrix(2, 3, QStringLiteral("Rechnung unbekannt"));
    int fhl = 0;
    for (const std::string& z : segmentListe(form->FormfelderAuslesen()))
        fhl += z.find("|FHL|") != std::string::npos;
    EXPECT_EQ(fhl, 1) << "a partner row of zeros is no error";
    ASSERT_TRUE(N::Kopf.Fehler.isArray());
    EXPECT_EQ(N::Kopf.Fehler.asArray().upperBound(), 1) << "the server's marker row stays out";
}

TEST_F(Sammelüberweisung, UnbekannteSegmenteBleibenErhalten)
{
    öffnen(0);
    N::Kopf.NachrichtenKennung = QStringLiteral("SAMU15");
    auto seg = [](std::initializer_list<const char*> t) {
        std::vector<Variant> v;
        for (const char* e : t)
            v.emplace_back(QString::fromUtf8(e));
        return Variant(SafeArray::of(std::move(v)));
    };
    const Variant segmente(SafeArray::of({Variant::null(),
        seg({"FKT", "FKT", "10", "01", "101000015", "260100013"}),
        Variant(SafeArray::of({Variant::null(),
            seg({"RED07", "RED", "R1", "20240101", "10,00", "KK1", "01", "A1", "10,00", ""}),
            seg({"REL15", "REL", "X1", "5,00", "02", "0,00", "5,00", "B1"})})),
        seg({"REL15", "REL", "LOSE", "1,00", "02", "0,00", "1,00", "B2"}),
        seg({"XYZ", "XYZ", "unbekannt"})}));
    form->FormfelderFüllen(segmente);
    ASSERT_EQ(form->AufrechnungsListen.size(), 1);
    EXPECT_EQ(form->AufrechnungsListen[0].size(), 1);
    EXPECT_EQ(form->AufrechnungsListen[0][0].join(u','), QStringLiteral("X1,02,5,00,0,00,5,00,B1"));
    const std::vector<std::string> aus = segmentListe(form->FormfelderAuslesen());
    const std::vector<std::string> ein = segmentListe(segmente);
    for (const std::string& e : ein)
        EXPECT_NE(std::find(aus.begin(), aus.end(), e), aus.end()) << e;
}

TEST_F(Sammelüberweisung, RechnungszeilenMitAufrechnungen)
{
    öffnen(0);
    ui->scrVersion->setValue(16);
    rechnungEingeben(QStringLiteral("R1"));
    EXPECT_EQ(ui->grdRED->Rows(), 2) << "the first invoice fills the empty row";
    EXPECT_EQ(ui->grdRED->TextMatrix(1, 2), QStringLiteral("20240201"));
    rechnungEingeben(QStringLiteral("R2"));
    rechnungEingeben(QStringLiteral("R3"));
    ASSERT_EQ(ui->grdRED->Rows(), 4);
    ASSERT_EQ(form->AufrechnungsListen.size(), 3);
    // Offsets only with an invoice row under edit.
    meldungen.clear();
    antworten = {A::OK, A::OK};
    aufrechnungEingeben(QStringLiteral("X0"));
    ui->cmdRELLöschen->click();
    EXPECT_EQ(meldungen,
        (QStringList {
            QStringLiteral("Segment RED ist nicht ausgewählt!"), QStringLiteral("Segment RED ist nicht ausgewählt!")}));
    meldungen.clear();
    for (int zeile : {2, 3}) {
        ui->grdRED->setRow(zeile);
        ui->cmdREDÄndern->click();
        EXPECT_EQ(form->REDZeileInBearbeitung, zeile);
        aufrechnungEingeben(QStringLiteral("X%1a").arg(zeile));
        aufrechnungEingeben(QStringLiteral("X%1b").arg(zeile));
        EXPECT_EQ(ui->grdREL->Rows(), 3);
        antworten = {A::OK};
        ui->cmdREDLöschen->click();
        EXPECT_EQ(meldungen.takeFirst(), QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"));
        ui->cmdREDÜbernehmen->click();
    }
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
    EXPECT_EQ(form->AufrechnungsListen[1].size(), 2);
    EXPECT_EQ(form->AufrechnungsListen[2].value(0).value(0), QStringLiteral("X3a"));
    // "Ändern" of an offset row replaces it.
    ui->grdRED->setRow(3);
    ui->cmdREDÄndern->click();
    ui->grdREL->setRow(1);
    ui->cmdRELÄndern->click();
    ui->txtREL_2->setText(QStringLiteral("99,00"));
    ui->cmdRELÜbernehmen->click();
    EXPECT_EQ(form->AufrechnungsListen[2].size(), 2);
    EXPECT_EQ(form->AufrechnungsListen[2][0].value(2), QStringLiteral("99,00"));
    ui->cmdREDÜbernehmen->click();
    // Deleting row 2 moves row 3 and its offsets up.
    ui->grdRED->setRow(2);
    ui->cmdREDLöschen->click();
    ASSERT_EQ(ui->grdRED->Rows(), 3);
    EXPECT_EQ(ui->grdRED->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(ui->grdRED->TextMatrix(2, 1), QStringLiteral("R3"));
    ASSERT_EQ(form->AufrechnungsListen.size(), 2);
    EXPECT_EQ(form->AufrechnungsListen[1].value(0).value(0), QStringLiteral("X3a"));
    // The groups follow the rows.
    const std::vector<std::string> s = segmentListe(form->FormfelderAuslesen());
    std::vector<std::string> gruppen;
    for (const std::string& z : s)
        if (!z.empty() && z.front() == '[')
            gruppen.push_back(z);
    ASSERT_EQ(gruppen.size(), 2u);
    EXPECT_EQ(gruppen[0].find("REL"), std::string::npos) << "R1 has no offsets: [RED] alone";
    EXPECT_NE(gruppen[1].find("|REL|X3a|"), std::string::npos) << gruppen[1];
    // Deleting the only remaining rows leaves one empty row and no offsets.
    ui->grdRED->setRow(2);
    ui->cmdREDLöschen->click();
    ui->cmdREDLöschen->click();
    EXPECT_EQ(ui->grdRED->Rows(), 2);
    EXPECT_TRUE(ui->grdRED->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(form->AufrechnungsListen.size(), 1);
    EXPECT_TRUE(form->AufrechnungsListen[0].isEmpty());
}

// An invoice and its offset typed into a stored transfer are saved and come back in a freshly
// opened form: the invoice row in the grid, the offset under "&Ändern" of its invoice.
TEST_F(Sammelüberweisung, GetippteRechnungUndAufrechnungGespeichertUndWiederGelesen)
{
    const qint32 nr = demoNachricht("SAMU16");
    ASSERT_GT(nr, 0);
    öffnen(nr);
    V::ModusÄndernSetzen();
    const int zeilen = ui->grdRED->Rows();
    rechnungEingeben(QStringLiteral("RNEU4711"), QStringLiteral("321,09"));
    ASSERT_EQ(ui->grdRED->Rows(), zeilen + 1);
    ui->grdRED->setRow(zeilen);
    ui->cmdREDÄndern->click();
    aufrechnungEingeben(QStringLiteral("AUF0815"));
    ui->cmdREDÜbernehmen->click();
    antworten = {A::Nein, A::Ja};
    meldungen.clear();
    ui->cmdNeu->click();
    this->schließen();
    öffnen(nr);
    auto* g = ui->grdRED;
    ASSERT_EQ(g->Rows(), zeilen + 1) << meldungen.join('|').toStdString();
    EXPECT_EQ(g->TextMatrix(zeilen, 1), QStringLiteral("RNEU4711"));
    EXPECT_EQ(g->TextMatrix(zeilen, 2), QStringLiteral("20240201"));
    EXPECT_EQ(g->TextMatrix(zeilen, 3), QStringLiteral("01"));
    EXPECT_EQ(g->TextMatrix(zeilen, 4), QStringLiteral("321,09"));
    V::ModusÄndernSetzen();
    g->setRow(zeilen);
    ui->cmdREDÄndern->click();
    ASSERT_EQ(ui->grdREL->Rows(), 2);
    const QStringList aufrechnung {"AUF0815", "02", "10,00", "0,00", "10,00", "A1"};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(ui->grdREL->TextMatrix(1, c), aufrechnung.at(c - 1)) << c;
    EXPECT_EQ(ui->txtAnzeigeDatum_0->Text(), QStringLiteral("01. Februar 2024"));
}

TEST_F(Sammelüberweisung, MussfelderDerRechnung)
{
    öffnen(0);
    ui->scrVersion->setValue(16);
    ui->txtRED_0->setText(QStringLiteral("R1"));
    ui->txtRED_3->setText(QStringLiteral("1,00"));
    ui->txtAnzeigeDatum_0->setText(QStringLiteral("01.02.2024"));
    EXPECT_FALSE(ui->cmdREDÜbernehmen->isEnabled()) << "the invoice type is missing";
    meldungen.clear();
    antworten = {A::OK};
    form->cmdREDÜbernehmen_Click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Mussfelder sind nicht gefüllt!")});
    EXPECT_TRUE(ui->grdRED->TextMatrix(1, 1).isEmpty());
    // Below version 7 the type is hidden and not asked for, so invoices can be added.
    ui->scrVersion->setValue(6);
    EXPECT_TRUE(ui->cmdREDÜbernehmen->isEnabled());
    ui->cmdREDÜbernehmen->click();
    EXPECT_EQ(ui->grdRED->TextMatrix(1, 1), QStringLiteral("R1"));
}

TEST_F(Sammelüberweisung, PflichtfelderVorDerPrüfung)
{
    öffnen(0);
    ui->txtLaufendeNummer->setText(QStringLiteral(" "));
    ui->txtEmpfängerIK->setText(QString());
    meldungen.clear();
    antworten = {A::OK, A::OK};
    EXPECT_FALSE(form->PflichtfelderPrüfen());
    EXPECT_EQ(meldungen,
        (QStringList {
            QStringLiteral("Das Feld 'Laufende Nummer' muss gefüllt sein, damit die Nachricht angelegt werden kann!"),
            QStringLiteral("Das Feld 'Empfänger' muss gefüllt sein, damit die Nachricht angelegt werden kann!")}));
}

TEST_F(Sammelüberweisung, CsvAusgabe)
{
    öffnen(0);
    ui->scrVersion->setValue(16);
    ui->txtEmpfängerIK->setText(QStringLiteral("260100013"));
    ui->txtÜberweisungsDaten_3->setText(QStringLiteral("../x/0042"));
    // Hostile values: the separator, a quote, a line break and formula signs.
    const QString werte[][7] = {{QStringLiteral("R1"),
                                    QStringLiteral("20240101"),
                                    QStringLiteral("01"),
                                    QStringLiteral("10,00"),
                                    QStringLiteral("9,00"),
                                    QStringLiteral("A;1"),
                                    QStringLiteral("K\"1")},
        {QStringLiteral("   "), QString(), QString(), QString(), QString(), QString(), QString()},
        {QStringLiteral("=HYPERLINK(1)"),
            QStringLiteral("20240102"),
            QStringLiteral("04"),
            QStringLiteral("-5,00"),
            QStringLiteral("@x"),
            QStringLiteral("zwei\r\nZeilen"),
            QStringLiteral("+1")}};
    ui->grdRED->setRows(4);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c)
            ui->grdRED->setTextMatrix(r + 1, c + 1, werte[r][c]);
    // The read-in time as the German program writes it, whatever the locale.
    N::Kopf.Eingelesen = Variant::date(platform::automation::toOADate(QDateTime(QDate(2026, 12, 29), QTime(0, 7, 38))));
    N::StatusAnzeigeFüllen(ui->grdFehlerKK);
    const QString eingelesen = ui->txtStatusAnzeige_7->Text();
    EXPECT_EQ(eingelesen, QStringLiteral("29.12.2026 00:07:38"));
    const QString erwartet
        = QStringLiteral("IKEmpfänger; eingelesen; Sammelbelegnummer; Rechnungsnummer; Rechnungsdatum; "
                         "Rechnungsbetrag; ReferenznummerKK; KHinternesKennzeichen; Rechnungsbetrag angewiesen\r\n"
                         "260100013; %1; ../x/0042; R1; 20240101; 10,00;\" K\"\"1\";\" A;1\"; 9,00; \r\n"
                         "260100013; %1; ../x/0042; '=HYPERLINK(1); 20240102; -5,00; +1;\" zwei\r\nZeilen\"; '@x; \r\n")
              .arg(eingelesen);
    EXPECT_EQ(form->CsvText(), erwartet);
    // A CSV reader finds each value in its cell, as the form shows it; the "; " after the last
    // value gives one more, empty field.
    const testsupport::CsvGelesen gelesen = testsupport::csvLesen(form->CsvText());
    ASSERT_TRUE(gelesen.fehler.isEmpty()) << gelesen.fehler.toStdString();
    const QList<QStringList> zeilen = testsupport::ohneTrennerBlank(gelesen.zeilen);
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[0].size(), 9);
    for (const int r : {0, 2}) {
        const QStringList gezeigt {ui->txtEmpfängerIK->Text(),
            eingelesen,
            ui->txtÜberweisungsDaten_3->Text(),
            werte[r][0],
            werte[r][1],
            werte[r][3],
            werte[r][6],
            werte[r][5],
            werte[r][4],
            QString()};
        QStringList ohneFormeln = zeilen[r / 2 + 1];
        for (QString& z : ohneFormeln)
            if (z.startsWith(QStringLiteral("'=")) || z.startsWith(QStringLiteral("'@")))
                z.remove(0, 1);
        EXPECT_EQ(ohneFormeln, gezeigt) << "row " << r;
    }
    const QString pfad = form->CsvDateiName(m_csv.path());
    EXPECT_EQ(QFileInfo(pfad).absolutePath(), QDir(m_csv.path()).absolutePath()) << pfad.toStdString();
    EXPECT_EQ(pfad.count(QStringLiteral("..")), 0) << pfad.toStdString();
    meldungen.clear();
    antworten = {A::OK};
    form->mnuSAMUcsv_Click();
    // The user is told where the file went.
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].endsWith(QDir::toNativeSeparators(pfad))) << meldungen[0].toStdString();
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    const QByteArray inhalt = f.readAll();
    f.close();
    EXPECT_TRUE(inhalt.startsWith("IKEmpf\xe4nger; ")) << "written in the Windows code page";
    // A second output for the same receipt number replaces the file without a question.
    form->RechnungsdatenInitialisieren();
    meldungen.clear();
    antworten = {A::OK};
    form->mnuSAMUcsv_Click();
    EXPECT_EQ(meldungen.size(), 1);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
        QByteArray("IKEmpf\xe4nger; eingelesen; Sammelbelegnummer; Rechnungsnummer; Rechnungsdatum; "
                   "Rechnungsbetrag; ReferenznummerKK; KHinternesKennzeichen; Rechnungsbetrag angewiesen\r\n"))
        << "no invoice rows: the header line alone";
    f.close();
    // An empty receipt number names the file "Sammelbeleg .csv".
    ui->txtÜberweisungsDaten_3->setText(QString());
    EXPECT_EQ(QFileInfo(form->CsvDateiName(m_csv.path())).fileName(), QStringLiteral("Sammelbeleg .csv"));
    // A file that cannot be written is reported with its cause and path; the form keeps its data.
    const QString blockiert = QDir(m_csv.path()).filePath(QStringLiteral("Sammelbeleg .csv"));
    ASSERT_TRUE(QDir().mkpath(blockiert + QStringLiteral("/voll")));
    meldungen.clear();
    antworten = {A::OK};
    form->mnuSAMUcsv_Click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("DateiSchreiben: "))) << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral(" --") + QDir::toNativeSeparators(blockiert)))
        << meldungen[0].toStdString();
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("260100013"));
    // A link at the file's name, a full and a read-only folder: no success, the earlier file and
    // the link's target whole.
    testsupport::exportFällePrüfen({[this](const QString& ordner, const QString&) {
                                        s_csvOrdner = ordner;
                                        form->mnuSAMUcsv_Click();
                                    },
        [this](const QString& ordner) { return form->CsvDateiName(ordner); },
        QStringLiteral("Die Datei wurde geschrieben:"),
        false});
    // The table answered the boxes itself; the closing of the form is answered as before.
    framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32, const QString&) {
        meldungen << text;
        return qint32(A::OK);
    });
}

TEST_F(Sammelüberweisung, WerkzeugleisteUndTasten)
{
    öffnen(0);
    ASSERT_EQ(N::Kopf.FallNr, 0);
    meldungen.clear();
    // The case dialogs open also for a transfer without a case.
    form->ToolObjekt_ButtonClick(QStringLiteral("FallKHAnzeigen"));
    form->ToolObjekt_ButtonClick(QStringLiteral("FallKKAnzeigen"));
    for (const QString& m : meldungen)
        EXPECT_FALSE(m.contains(QStringLiteral("ermittelbar"))) << m.toStdString();
    meldungen.clear();
    ui->txtEmpfängerIK->setText(QStringLiteral("000000000"));
    // Yes skips the check; its result is not kept.
    antworten = {A::Ja, A::Nein};
    form->ToolObjekt_ButtonClick(QStringLiteral("Prüfen"));
    EXPECT_TRUE(antworten.empty());
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("Soll die Vorprüfung übergangen werden (da Empfänger IK = '000000000')?"),
            QStringLiteral("Vorprüfung übersprungen !!!\r\n\r\nErgebnis in Datenbank speichern?\r\n\r\nWenn 'Nein', "
                           "werden Status/Richtung zurückgesetzt!")}));
    // An empty running number stops the check before the question.
    meldungen.clear();
    ui->txtLaufendeNummer->setText(QString());
    antworten = {A::OK};
    form->ToolObjekt_ButtonClick(QStringLiteral("Prüfen"));
    EXPECT_EQ(meldungen,
        QStringList {
            QStringLiteral("Das Feld 'Laufende Nummer' muss gefüllt sein, damit die Nachricht angelegt werden kann!")});
    // Alt+Ö deletes on the invoice page only; the new message is still being made.
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    ui->sstBenutzer->setTab(0);
    rechnungEingeben(QStringLiteral("R1"));
    ui->grdRED->setRow(1);
    ui->cmdREDÄndern->click();
    meldungen.clear();
    antworten = {A::OK};
    QKeyEvent löschen(QEvent::KeyRelease, Qt::Key_Odiaeresis, Qt::AltModifier, QStringLiteral("ö"));
    QCoreApplication::sendEvent(ui->txtRED_0, &löschen);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!")});
    meldungen.clear();
    ui->sstBenutzer->setTab(1);
    QCoreApplication::sendEvent(ui->txtÜberweisungsDaten_0, &löschen);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
    EXPECT_EQ(ui->sstBenutzer->Tab(), 1);
    // The menu keys: undo and the manual.
    EXPECT_EQ(ui->mnuBearbeitenRückgängig->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(ui->mnuHilfeInhalt->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(Sammelüberweisung, DemoTransfersUndIhrePartner)
{
    // Thirty transfers in four versions, bound to their hospital and insurer group, and the
    // stored invoice fields the search reaches.
    auto zahl = [](const QString& sql) {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(sql);
        return q.next() ? q.value(0).toInt() : -1;
    };
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE 'SAMU%'")), 30);
    EXPECT_GE(zahl(QStringLiteral("SELECT COUNT(DISTINCT b.\"GebundenAn\") FROM \"NachrichtenBindung\" b JOIN "
                                  "\"Nachricht\" n ON n.\"Nummer\" = b.\"Nachricht\" WHERE b.\"ObjektTyp\" = 23 AND "
                                  "n.\"NachrichtenKennung\" LIKE 'SAMU%'")),
        2);
    EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenBindung\" WHERE \"ObjektTyp\" = 26")), 0);
    EXPECT_EQ(zahl(QStringLiteral(
                  "SELECT COUNT(*) FROM \"SegmentRechnungsdaten\" WHERE \"KHInternesKennzeichen\" = 'A''1001'")),
        1);
    EXPECT_GT(zahl(QStringLiteral("SELECT COUNT(*) FROM \"SegmentRechnungsdaten\" WHERE \"Rechnungsart\" = '04'")), 0);
}

TEST_F(Sammelüberweisung, ZweihundertRechnungen)
{
    const std::vector<qint32> alle = demoNachrichten("SAMU06");
    ASSERT_FALSE(alle.empty());
    öffnen(alle.front());
    EXPECT_EQ(ui->grdRED->Rows(), 201);
    EXPECT_EQ(ui->grdRED->TextMatrix(200, 0), QStringLiteral("200"));
}

TEST_F(Sammelüberweisung, BildschirmFoto)
{
    const qint32 nr = demoNachricht("SAMU16");
    ASSERT_GT(nr, 0);
    öffnen(nr);
    bild(QStringLiteral("samu_rechnungen"));
    ui->sstBenutzer->setTab(1);
    bild(QStringLiteral("samu_ueberweisung"));
}

TEST_F(Sammelüberweisung, StartMitVorabFragenZeigtDasselbe)
{
    const qint32 nr = demoNachricht("SAMU16");
    ASSERT_GT(nr, 0);
    const auto [ohne, mit] = ohneUndMitVorabÖffnen(nr, [this] {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_EQ(D::ComboSchlüsselLesen(ui->comWährung), QStringLiteral("EUR"));
        EXPECT_GT(ui->cmbVKZ->count(), 1) << "the key directories are read, asked ahead or not";
    });
    ASSERT_FALSE(ohne.segmente.empty());
    EXPECT_EQ(mit.segmente, ohne.segmente);
    // The start's own seven, the message type's row and its version's, the message, the key directories, the
    // insurer's IK and name (with its object) and the hospital's name, the partners the user may
    // see and the previous systems (object and read each), the routing law's row, and the
    // search's opening, list and closing with its one hit's opening.
    EXPECT_EQ(mit.beantwortet, 23);
    EXPECT_EQ(mit.übrig, 0);
}

// Asked ahead for another message of its type, the search (four answers), the read of that
// message and the names of its other insurer and hospital serve nothing here; after a write
// nothing asked before is handed out: the form shows its message as without.
TEST_F(Sammelüberweisung, VorabGefragtesDientNurDerselbenNachrichtVorDemSchreiben)
{
    const qint32 nr = demoNachricht("SAMU16");
    ASSERT_GT(nr, 0);
    fremdVorabWieOhne(nr, 23 - 7, [this, nr] {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_EQ(N::Kopf.Nummer, nr);
    });
}

/// The form on each kind of demo installation.
class SammelüberweisungDemo : public section301test::Demo301Test<samu::frmDialog, Ui::frmDialog>
{
};

TEST_P(SammelüberweisungDemo, JedeSammelüberweisungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("SAMU%");
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(SammelüberweisungDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"SAMU%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(SammelüberweisungDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"SAMU%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(SammelüberweisungDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"SAMU%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(SammelüberweisungDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"SAMU%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, SammelüberweisungDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace samutest
