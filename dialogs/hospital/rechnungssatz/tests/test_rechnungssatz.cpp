// SPDX-License-Identifier: GPL-3.0-or-later
// "Rechnungssatz" started headless against the server stand-in in this process, on the demo's
// invoices, with every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/rechnungssatz/frm_dialog.h"
#include "dialogs/hospital/rechnungssatz/rechnung_werte.h"
#include "dialogs/hospital/section301/tests/demo_301_test.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/datum_lesen.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/mainform/tests/getipptes_datum.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/card_reader.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"

#include <QDir>
#include <QSqlQuery>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S301 = section301::KALVORITesDialogNachricht301;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace A = framework::dialog::Antwort;

std::vector<std::string> alleSegmente(const Variant& segmente)
{
    std::vector<std::string> l;
    if (!segmente.isArray())
        return l;
    for (qint32 i = 1; i <= segmente.asArray().upperBound(); ++i) {
        QStringList t;
        const Variant& s = segmente.asArray().at(i);
        if (s.isArray())
            for (qint32 j = 0; j <= s.asArray().upperBound(); ++j)
                t << platform::automation::toText(s.asArray().at(j));
        l.push_back(t.join(QLatin1Char('|')).toStdString());
    }
    return l;
}

class Rechnung : public messagetest::NachrichtenDialogTest<rechnung::frmDialog, Ui::frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        // The installation's demo holds the section-301 invoices.
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    }
    static qint32 demoNachricht(const char* kennung)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ?"),
            {QString::fromUtf8(kennung)});
        return q.next() ? q.value(0).toInt() : 0;
    }
};

TEST_F(Rechnung, DemoRechnungenLesenUndSchreibenGleicheSegmente)
{
    for (const char* kennung : {"RECH16", "RECH02", "PREC16"}) {
        SCOPED_TRACE(kennung);
        const qint32 nr = demoNachricht(kennung);
        ASSERT_GT(nr, 0);
        öffnen(nr);
        EXPECT_EQ(N::Kopf.NachrichtenKennung, QString::fromUtf8(kennung));
        EXPECT_EQ(form->Version(), rechnung::VersionDerKennung(QString::fromUtf8(kennung)));
        EXPECT_EQ(S301::PKVNachricht, kennung[0] == 'P');
        // The form writes the segments in its own order; the demo's order may differ.
        auto gelesen = alleSegmente(N::Kopf.Segmente);
        ASSERT_FALSE(gelesen.empty());
        auto geschrieben = alleSegmente(form->FormfelderAuslesen());
        std::sort(gelesen.begin(), gelesen.end());
        std::sort(geschrieben.begin(), geschrieben.end());
        EXPECT_EQ(geschrieben, gelesen) << meldungen.join('|').toStdString();
        schließen();
        delete form;
        form = nullptr;
    }
}

// The date picker beside a date box opens on the day the box shows: as read, as typed, and on
// today while the box is empty.
TEST_F(Rechnung, KalenderÖffnetAufDemDatumDerBox)
{
    öffnen(demoNachricht("RECH16"));
    platform::ui::TextBox* box = ui->txtBeginnVersicherungsschutzAnzeige;
    const auto gelesen = framework::dialog::DatumEingabeLesen(Variant(box->Text()));
    EXPECT_EQ(ui->dtpDatumsBox_0->date(), gelesen ? gelesen->date() : QDate::currentDate())
        << box->Text().toStdString();
    V::ModusÄndernSetzen();
    meldungen.clear();
    messagetest::tippen(box, QStringLiteral("15.03.2025"));
    EXPECT_EQ(ui->dtpDatumsBox_0->date(), QDate(2025, 3, 15));
    EXPECT_EQ(box->Text(), QStringLiteral("15.03.2025")) << "the picker's own change leaves the box as typed";
    messagetest::tippen(box, QString());
    box->setText(QString());
    EXPECT_EQ(ui->dtpDatumsBox_0->date(), QDate::currentDate());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class RechnungRunde : public messagetest::GetippteRunde<Rechnung>
{
};

TEST_F(RechnungRunde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* kennung : {"RECH16", "RECH02", "PREC16"}) {
        const qint32 nr = demoNachricht(kennung);
        ASSERT_GT(nr, 0) << kennung;
        rundeOhneAbweichung(nr, kennung, 6);
        meldungen.clear();
    }
}

// Each date box of the form, typed key by key: the whole date is stored and shown again; a day
// the calendar does not have is refused before saving.
class RechnungDatum : public messagetest::GetipptesDatum<Rechnung>
{
protected:
    qint32 datumsNachricht(const char* kennung) override { return demoNachricht(kennung); }
    /// A fee entry taken again offers its list's total as the invoice amount: kept as it is.
    std::optional<qint32> übernehmenAntwort(const QString& text) const override
    {
        if (text.startsWith(
                QStringLiteral("Durch die Änderungen an den Entgelten ergibt sich ein neuer Rechnungsbetrag.")))
            return framework::dialog::Antwort::Nein;
        return std::nullopt;
    }
};

GETIPPTES_DATUM_TESTS(RechnungDatum)

INSTANTIATE_TEST_SUITE_P(Datumsboxen,
    RechnungDatum,
    ::testing::Values(
        messagetest::Datumsbox {"txtGeburtsdatumVersicherterAnzeige", "txtGeburtsdatumVersicherter", "RECH16"},
        messagetest::Datumsbox {"txtBeginnVersicherungsschutzAnzeige", "txtBeginnVersicherungsschutz", "RECH02"},
        messagetest::Datumsbox {"txtRechnungsDatumAnzeige", "txtRechnungsDatum", "RECH16"},
        messagetest::Datumsbox {"txtZugangsTagAnzeige", "txtZugangsTag", "RECH16"},
        messagetest::Datumsbox {"txtRechnungsDatumAnzeige", "txtRechnungsDatum", "PREC16"},
        // The dates of a fee entry, stored once the entry is taken into the fee list.
        messagetest::Datumsbox {
            "txtAbrechnungVonAnzeige", "txtAbrechnungVon", "RECH16", 4, "grdEntgelt", "cmdEntgeltÜbernehmen"},
        messagetest::Datumsbox {
            "txtAbrechnungBisAnzeige", "txtAbrechnungBis", "RECH16", 4, "grdEntgelt", "cmdEntgeltÜbernehmen"},
        messagetest::Datumsbox {
            "txtTagWundheilungAnzeige", "txtTagWundheilung", "RECH16", 4, "grdEntgelt", "cmdEntgeltÜbernehmen"}),
    messagetest::datumsboxName);

TEST_F(Rechnung, SpeichernBehältDenDruckvermerk)
{
    const qint32 nr = demoNachricht("RECH16");
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Nachricht\" SET \"Gedruckt\" = ? WHERE \"Nummer\" = ?"),
        {QDateTime(QDate(2025, 3, 4), QTime(10, 0)), nr});
    öffnen(nr);
    const Variant vorher = gelesen(nr, "Gedruckt");
    ASSERT_TRUE(vorher.isDate());
    const auto segmente = alleSegmente(N::Kopf.Segmente);
    V::ModusÄndernSetzen();
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(gelesen(nr, "Gedruckt").asDate(), vorher.asDate()) << meldungen.join('|').toStdString();
    // The saved message holds the segments read, in the form's order.
    auto danach = alleSegmente(gelesen(nr, "Segmente"));
    auto vorherSegmente = segmente;
    std::sort(danach.begin(), danach.end());
    std::sort(vorherSegmente.begin(), vorherSegmente.end());
    EXPECT_EQ(danach, vorherSegmente) << meldungen.join(QLatin1Char('|')).toStdString();
}

// What the clerk types into the invoice fields and chooses as its kind is what the save stores in
// REC and ZLG, and what the invoice opened again shows.
TEST_F(Rechnung, GetippteRechnungsdatenBleibenBeimSpeichern)
{
    const qint32 nr = demoNachricht("RECH16");
    ASSERT_GT(nr, 0);
    öffnen(nr);
    V::ModusÄndernSetzen();
    struct Feld
    {
        platform::ui::TextBox* box;
        const char* wert;
    };
    const std::vector<Feld> felder {{ui->txtRechnungsNr, "R-2099-17"},
        {ui->txtDebitorenKontoNrKH, "D4711"},
        {ui->txtReferenzNrKH, "REF0815"},
        {ui->txtZuzahlungsBetrag, "12,50"}};
    for (const Feld& f : felder)
        messagetest::tippen(f.box, QString::fromUtf8(f.wert));
    ASSERT_GT(ui->comRechnungsArt->count(), 2);
    ui->comRechnungsArt->setCurrentIndex(ui->comRechnungsArt->currentIndex() == 1 ? 2 : 1);
    const QString art = ui->comRechnungsArt->currentText();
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
    const std::string rec = segment("REC");
    EXPECT_NE(rec.find("|REC|R-2099-17|"), std::string::npos) << rec;
    EXPECT_NE(rec.find("|" + art.section(QLatin1Char(';'), 0, 0).toStdString() + "|"), std::string::npos) << rec;
    EXPECT_NE(rec.find("|D4711|REF0815|"), std::string::npos) << rec;
    EXPECT_NE(segment("ZLG").find("|ZLG|12,50|"), std::string::npos) << segment("ZLG");

    schließen();
    form = nullptr;
    öffnen(nr);
    for (const Feld& f : felder)
        EXPECT_EQ(f.box->Text(), QString::fromUtf8(f.wert)) << f.box->objectName().toStdString();
    EXPECT_EQ(ui->comRechnungsArt->currentText(), art);
}

// The name addition, the prefix and the address addition of the insured person typed in, saved
// and opened again: the NAD segment holds them and each box shows what was typed.
TEST_F(Rechnung, NamensUndAnschriftenzusatzBleibenBeimSpeichern)
{
    const qint32 nr = demoNachricht("RECH16");
    ASSERT_GT(nr, 0);
    öffnen(nr);
    V::ModusÄndernSetzen();
    const std::pair<platform::ui::TextBox*, const char*> felder[]
        = {{ui->txtNamenszusatz, "Freiherr"}, {ui->txtVorsatzwort, "von"}, {ui->txtAnschriftenZusatz, "Hinterhaus"}};
    for (const auto& [box, wert] : felder)
        messagetest::tippen(box, QString::fromUtf8(wert));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen) << meldungen.join('|').toStdString();
    std::string nad;
    for (const std::string& z : alleSegmente(gelesen(nr, "Segmente")))
        if (z.find("|NAD|") != std::string::npos)
            nad = z;
    EXPECT_NE(nad.find("|Freiherr|von|Hinterhaus"), std::string::npos) << nad;
    schließen();
    form = nullptr;
    öffnen(nr);
    for (const auto& [box, wert] : felder)
        EXPECT_EQ(box->Text(), QString::fromUtf8(wert)) << box->objectName().toStdString();
}

// A user who may only look cannot change an invoice: the change is refused when chosen and the
// stored invoice stays as it was.
TEST_F(Rechnung, AuskunftDarfNichtSpeichern)
{
    const qint32 nr = demoNachricht("RECH16");
    ASSERT_GT(nr, 0);
    öffnen(nr, QStringLiteral("AUSKUNFT"));
    const auto vorher = alleSegmente(gelesen(nr, "Segmente"));
    EXPECT_TRUE(ui->txtRechnungsNr->Locked());
    // The change chosen all the same (the menu's shortcut, a start for a change) is refused
    // before anything is typed, with a text that names no internal right.
    meldungen.clear();
    antworten = {A::OK};
    V::ModusÄndernSetzen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!")});
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    EXPECT_TRUE(ui->txtRechnungsNr->Locked());
    EXPECT_EQ(alleSegmente(gelesen(nr, "Segmente")), vorher);
}

TEST_F(Rechnung, VersionenUndSichtbarkeit)
{
    öffnen(demoNachricht("RECH16"));
    EXPECT_FALSE(ui->txtINV_0->isHidden());
    EXPECT_FALSE(ui->fraSTA->isHidden());
    EXPECT_TRUE(ui->fraBankverbindung->isHidden());
    ui->scrVersion->setValue(15);
    EXPECT_EQ(N::EigeneNachrichtenKennung, QStringLiteral("RECH15"));
    EXPECT_TRUE(ui->txtINV_0->isHidden());
    ui->scrVersion->setValue(14);
    EXPECT_TRUE(ui->fraSTA->isHidden());
    ui->scrVersion->setValue(2);
    EXPECT_EQ(N::EigeneNachrichtenKennung, QStringLiteral("RECH02"));
    EXPECT_EQ(ui->grdEntgelt->Cols(), 6);
    ui->scrVersion->setValue(3);
    EXPECT_EQ(ui->grdEntgelt->Cols(), 7);
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(0, 6), QStringLiteral("Tag Wundheilung"));
}

TEST_F(Rechnung, PrivateRechnungZeigtDieBankverbindung)
{
    öffnen(demoNachricht("PREC16"));
    EXPECT_TRUE(S301::PKVNachricht);
    EXPECT_FALSE(ui->fraBankverbindung->isHidden());
    EXPECT_TRUE(ui->fraZLG->isHidden());
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("PKV Rechnungssatz")))
        << form->windowTitle().toStdString();
    ui->scrVersion->setValue(3);
    EXPECT_EQ(N::EigeneNachrichtenKennung, QStringLiteral("PREC05"));
}

TEST_F(Rechnung, KopfUndFunktionZeigenIhreWerte)
{
    for (const char* kennung : {"RECH16", "PREC16"}) {
        SCOPED_TRACE(kennung);
        öffnen(demoNachricht(kennung));
        ASSERT_EQ(ui->txtAbsenderIK->Text().size(), 9);
        EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), ui->txtAbsenderIK->Text());
        EXPECT_EQ(ui->txtKostenträgerIK->Text(), ui->txtEmpfängerIK->Text());
        EXPECT_EQ(ui->txtVersion->Text(), QStringLiteral("16"));
        EXPECT_EQ(ui->cmbVKZ->Text(), QStringLiteral("10; Normalfall"));
        EXPECT_EQ(ui->lblLeistungserbringerName->Caption(),
            framework::messagelist::kalVORITesDialogNachrichten::IKName(ui->txtAbsenderIK->Text()));
        EXPECT_FALSE(ui->lblLeistungserbringerName->Caption().isEmpty());
        EXPECT_FALSE(ui->lblKostenträgerName->Caption().isEmpty());
        // An IK being typed shows no name until it is whole.
        V::ModusÄndernSetzen();
        ui->txtEmpfängerIK->setText(QStringLiteral("1010"));
        EXPECT_EQ(ui->txtKostenträgerIK->Text(), QStringLiteral("1010"));
        EXPECT_TRUE(ui->lblKostenträgerName->Caption().isEmpty());
        this->schließen();
        form = nullptr;
    }
}

TEST_F(Rechnung, EntgeltzeilenUndGesamtbetrag)
{
    öffnen(demoNachricht("RECH16"));
    V::ModusÄndernSetzen();
    // The demo's lines: 3850,00 + 9 × 412,50 (a supplement) + a deduction 48000001 of 1 × -50,00.
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(1, 1), QStringLiteral("(+)3850,00"));
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(3, 1), QStringLiteral("(-)-50,00"));
    ui->txtZuzahlungsBetrag->setText(QStringLiteral("10,00"));
    const QString summe = form->RechnungsbetragBerechnen();
    EXPECT_EQ(summe, QStringLiteral("7602,50")) << summe.toStdString();
    // A deduction larger than the lines gives a negative total with its sign.
    ui->grdEntgelt->setTextMatrix(1, 1, QStringLiteral("(+)0,00"));
    ui->grdEntgelt->setTextMatrix(2, 1, QStringLiteral("(+)0,00"));
    ui->grdEntgelt->setTextMatrix(3, 1, QStringLiteral("(-)5,00"));
    ui->txtZuzahlungsBetrag->setText(QString());
    EXPECT_EQ(form->RechnungsbetragBerechnen(), QStringLiteral("-05,00"));
    // Removing while a line is being edited is refused.
    const int zeilen = ui->grdEntgelt->Rows();
    ui->txtEntgeltanzahl->setText(QStringLiteral("2"));
    antworten = {A::OK};
    ui->cmdEntgeltLöschen->click();
    EXPECT_EQ(ui->grdEntgelt->Rows(), zeilen);
    EXPECT_TRUE(meldungen.join('|').contains(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!")));
}

// The invoice sum the form keeps for the maintenance menu, against the stored fee lines: each
// amount times its count, a deduction's subtracted, lines without an amount or count above 0 left
// out, the co-payment subtracted at the end.
TEST_F(Rechnung, RechnungssummeAusDenGespeichertenEntgelten)
{
    const qint32 nr = demoNachricht("RECH16");
    ASSERT_GT(nr, 0);
    öffnen(nr);
    ASSERT_EQ(rechnung::frmDialog::EntgeltVorzeichen(QStringLiteral("72000001")), -1);
    ASSERT_EQ(rechnung::frmDialog::EntgeltVorzeichen(QStringLiteral("70010001")), 1);
    const SafeArray demo = gelesen(nr, "Segmente").asArray();
    Variant ent;
    std::vector<Variant> übrig;
    for (qint32 i = demo.lowerBound(); i <= demo.upperBound(); ++i) {
        const QString tag = i > demo.lowerBound() ? messagetest::segmentTexte(demo.at(i)).value(1) : QString();
        if (tag == QLatin1String("ENT"))
            ent = demo.at(i);
        else if (tag != QLatin1String("ZLG"))
            übrig.push_back(demo.at(i));
    }
    ASSERT_TRUE(ent.isArray());
    const auto zeile = [&ent](const char* art, const char* betrag, const char* anzahl) {
        SafeArray z = ent.asArray();
        z.set(2, Variant(QString::fromUtf8(art)));
        z.set(3, Variant(QString::fromUtf8(betrag)));
        z.set(6, Variant(QString::fromUtf8(anzahl)));
        return Variant(z);
    };
    übrig.push_back(zeile("70010001", "100,00", "2"));
    übrig.push_back(zeile("72000001", "30,00", "1"));
    übrig.push_back(zeile("70010002", "55,00", "0"));
    übrig.push_back(Variant(SafeArray::of({Variant(QStringLiteral("ZLG")),
        Variant(QStringLiteral("ZLG")),
        Variant(QStringLiteral("10,00")),
        Variant(QStringLiteral("1"))})));
    segmenteSchreiben(nr, Variant(SafeArray::of(std::move(übrig), demo.lowerBound())));
    schließen();
    form = nullptr;
    öffnen(nr);
    EXPECT_EQ(ui->lblSumme->Caption(), QStringLiteral("160,00")) << "2 × 100,00 - 30,00 - 10,00";
}

TEST_F(Rechnung, PrüfungTeil2MeldetDasErsteLeereFeld)
{
    öffnen(demoNachricht("RECH16"));
    ui->txtRechnungsbetrag->setText(QString());
    antworten = {A::OK};
    EXPECT_FALSE(form->ObjektPrüfen_Teil2());
    EXPECT_EQ(meldungen.value(meldungen.size() - 1), QStringLiteral("Die Rechnungsbetrag muß gefüllt sein!"));
}

TEST_F(Rechnung, DerFallUndDerArbeitsplatzÖffnenRechnungenMitDiesemProgramm)
{
    öffnen(demoNachricht("RECH16"));
    for (const char* kennung : {"RECH", "RECH02", "RECH16", "PREC05", "PREC16"})
        EXPECT_EQ(framework::dialog::kalVORITesDialog::ProgrammNummerErmitteln(QString::fromUtf8(kennung)), 72)
            << kennung;
}

TEST_F(Rechnung, PrivaterKostenträgerSchaltetAufDieprivateRechnung)
{
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"IK\" FROM \"Krankenkasse\" WHERE \"KostenträgerArt\" = 'PK' ORDER BY \"IK\""));
    ASSERT_TRUE(q.next());
    const QString privat = q.value(0).toString();
    öffnen(demoNachricht("RECH16"));
    V::ModusÄndernSetzen();
    ui->txtEmpfängerIK->setText(privat);
    EXPECT_EQ(N::EigeneNachrichtenKennung, QStringLiteral("PREC16")) << meldungen.join('|').toStdString();
    EXPECT_TRUE(S301::PKVNachricht);
    EXPECT_FALSE(ui->fraBankverbindung->isHidden());
    bool keinBNK = true;
    for (const std::string& seg : alleSegmente(form->FormfelderAuslesen()))
        if (seg.rfind("9BNK12|", 0) == 0)
            keinBNK = false;
    EXPECT_FALSE(keinBNK) << "a private invoice of version 12 and later always carries its bank segment";
}

namespace
{
class KartenStandIn : public platform::os::CardReader
{
public:
    explicit KartenStandIn(QByteArray satz)
        : m_satz(std::move(satz))
    { }
    int readCard(int, int, int, QByteArray& satz, int& status) override
    {
        satz = m_satz;
        status = 0;
        return 0;
    }

private:
    QByteArray m_satz;
};
} // namespace

TEST_F(Rechnung, KarteLesen)
{
    const int breiten[] = {28, 7, 12, 5, 4, 3, 15, 28, 15, 28, 8, 28, 3, 7, 23, 4};
    const char* werte[] = {"AOK Test",
        "1234567",
        "A123456789",
        "12345",
        "1000",
        "1",
        "Dr.",
        "Juergen",
        "von",
        "Mueller",
        "01021970",
        "Hauptstrasse 1",
        "D",
        "12345",
        "Berlin",
        "1225"};
    QByteArray satz;
    for (int i = 0; i < 16; ++i)
        satz += QByteArray(werte[i]).leftJustified(breiten[i], ' ');
    platform::os::setCardReader(std::make_unique<KartenStandIn>(satz));
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" IKKH260100013"));
    form->cmdKartenLeser_Click();
    platform::os::setCardReader(nullptr);
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("101234567"));
    EXPECT_EQ(ui->txtVersichertenstatus->Text(), QStringLiteral("10001"));
    EXPECT_EQ(ui->txtNameVersicherter->Text(), QStringLiteral("von Mueller"));
    EXPECT_EQ(ui->txtGeburtsdatumVersicherter->Text(), QStringLiteral("19700201"));
    EXPECT_EQ(ui->txtVersichertenkarteGültigBis->Text(), QStringLiteral("2512"));
    EXPECT_EQ(ui->txtPostleitzahl->Text(), QStringLiteral("12345"));
}

TEST_F(Rechnung, Par8EntgeltAusDenRechnungenDesFalls)
{
    const qint32 nr = demoNachricht("RECH16");
    öffnen(nr);
    V::ModusÄndernSetzen();
    form->cmdPar8Entgelt_Click();
    // The case's two invoices were paid with 4312,50 and 4920,81: the payments are the base, their
    // 0.5 per cent the fee.
    EXPECT_EQ(ui->txtPar8Entgelt->Text(), QStringLiteral("46,17 (9233,31)")) << meldungen.join('|').toStdString();
    EXPECT_EQ(ui->txtEntgeltart->Text(), QStringLiteral("47200002"));
    // The amount is the computed fee, not the text of the box.
    EXPECT_EQ(ui->txtEntgeltbetrag->Text(), QStringLiteral("46,17"));
    EXPECT_EQ(ui->txtEntgeltanzahl->Text(), QStringLiteral("1"));
    EXPECT_TRUE(form->RechnungsbetragÜbernehmen);
}

TEST_F(Rechnung, EntgeltLernenSpeichertGanzeCent)
{
    const qint32 nr = demoNachricht("RECH16");
    öffnen(nr);
    V::ModusÄndernSetzen();
    N::IstKomforterfassung = true;
    form->RechnungsbetragÜbernehmen = true;
    ui->txtEntgeltart->setText(QStringLiteral("70999999"));
    ui->txtEntgeltbetrag->setText(QStringLiteral("12,5"));
    ui->txtAbrechnungVonAnzeige->setText(QStringLiteral("01.03.2026"));
    ui->txtAbrechnungBisAnzeige->setText(QStringLiteral("02.03.2026"));
    ui->txtEntgeltanzahl->setText(QStringLiteral("2"));
    antworten = {A::Nein};
    ui->cmdEntgeltÜbernehmen->click();
    N::IstKomforterfassung = false;
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Betrag\" FROM \"EntgeltCodes\" WHERE \"Kennung\" = '70999999'"));
    ASSERT_TRUE(q.next()) << meldungen.join('|').toStdString();
    EXPECT_EQ(q.value(0).toInt(), 1250);
    // The line is in the grid with its sign, the placeholder gone.
    EXPECT_EQ(ui->grdEntgelt->TextMatrix(ui->grdEntgelt->Rows() - 1, 1), QStringLiteral("(+)12,5"));
}

TEST_F(Rechnung, SpezialerfassungNachDemKatalog)
{
    // Off by the demo's setting: no button, no co-payment default.
    öffnen(0);
    EXPECT_TRUE(ui->cmdSpezialerfassung->isHidden());
    this->schließen();
    // Switched on: the button fills one fee line per entry of the special-entry catalogue, each
    // with the period of the first line and the count 1.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Einstellung\" SET \"Wert\" = 'True' WHERE \"Kennung\" = 'SPEZIAL_ERFASSUNG'"));
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"KatalogEintrag\" SET \"Umschlüssel\" = '12,50' WHERE \"Schlüssel\" = '76M20001'"));
    öffnen(0);
    ASSERT_FALSE(ui->cmdSpezialerfassung->isHidden());
    EXPECT_EQ(form->SpezialerfassungEinträge.size(), 2);
    EXPECT_EQ(ui->txtZuzahlungsBetrag->Text(), QStringLiteral("0,00"));
    EXPECT_TRUE(ui->comZuzahlungsKennzeichen->currentText().startsWith(QStringLiteral("1; ")));
    ui->grdEntgelt->setTextMatrix(1, 2, QStringLiteral("20240101"));
    ui->grdEntgelt->setTextMatrix(1, 3, QStringLiteral("20240105"));
    const int zeilen = ui->grdEntgelt->Rows();
    ui->cmdSpezialerfassung->click();
    ASSERT_EQ(ui->grdEntgelt->Rows(), zeilen + 2) << meldungen.join(u'|').toStdString();
    bool gefunden = false;
    for (int r = 1; r < ui->grdEntgelt->Rows(); ++r)
        if (ui->grdEntgelt->TextMatrix(r, 0) == QLatin1String("76M20001")) {
            gefunden = true;
            EXPECT_EQ(ui->grdEntgelt->TextMatrix(r, 1), QStringLiteral("(+)12,50"));
            EXPECT_EQ(ui->grdEntgelt->TextMatrix(r, 2), QStringLiteral("20240101"));
            EXPECT_EQ(ui->grdEntgelt->TextMatrix(r, 3), QStringLiteral("20240105"));
            EXPECT_EQ(ui->grdEntgelt->TextMatrix(r, 4), QStringLiteral("1"));
        }
    EXPECT_TRUE(gefunden);
    // The diagnosis codes of the case get their marks under the setting.
    platform::ui::TextBox primär, sekundär;
    primär.setText(QStringLiteral("I21.0"));
    sekundär.setText(QStringLiteral("E11.9"));
    section301::KALVORITesDialogNachricht301::DiagnoseKennzeichenErgänzen(&primär, &sekundär);
    EXPECT_EQ(primär.Text(), QStringLiteral("I21.0#"));
    EXPECT_EQ(sekundär.Text(), QStringLiteral("E11.9*"));
}

TEST_F(Rechnung, Bildschirmfotos)
{
    öffnen(demoNachricht("RECH16"));
    form->resize(860, 680);
    form->show();
    const QString ordner = QDir::temp().filePath(QStringLiteral("rechnungssatz_bilder"));
    QDir().mkpath(ordner);
    for (int tab = 0; tab < 8; ++tab) {
        ui->sstBenutzer->setTab(tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/tab%1.png").arg(tab)));
    }
}

TEST_F(Rechnung, StartMitVorabFragenZeigtDasselbe)
{
    const qint32 nr = demoNachricht("RECH16");
    ASSERT_GT(nr, 0);
    const auto [ohne, mit] = ohneUndMitVorabÖffnen(nr, [this] {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("RECH16"));
        EXPECT_GT(ui->comWährung->count(), 1) << "the key directories are read, asked ahead or not";
    });
    ASSERT_FALSE(ohne.segmente.empty());
    EXPECT_EQ(mit.segmente, ohne.segmente);
    // The start's own seven, the message type's row and its version's, the message, the key directories, the
    // special-entry setting of both set-ups, the fee lines' key tables, the insurer's IK, name
    // and kind (with its object) and the hospital's name, the partners the user may see, the
    // previous systems (object and read each) and the routing law's row.
    EXPECT_EQ(mit.beantwortet, 23);
    EXPECT_EQ(mit.übrig, 0);
}

/// The form on each kind of demo installation.
class RechnungDemo : public section301test::Demo301Test<rechnung::frmDialog, Ui::frmDialog>
{
};

TEST_P(RechnungDemo, JedePrivateRechnungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("PREC%");
}

// The statutory invoices of every version, the first of each variant, status, side and client.
TEST_P(RechnungDemo, JedeRechnungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("RECH%", true);
}

// The newest message of each kind as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(RechnungDemo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"RECH%", "PREC%"},
        QStringLiteral("rechnungssatz"),
        {{QStringLiteral("txtSTA_3"), QStringLiteral("txtSTA_1")}});
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored. A German postcode keeps its last five characters by the
// form's own rule.
TEST_P(RechnungDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"RECH%", "PREC%"}, {QStringLiteral("NAD:7")});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(RechnungDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"RECH%", "PREC%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(RechnungDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"RECH%", "PREC%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(RechnungDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"RECH%", "PREC%"}, {QStringLiteral("NAD:7")});
}

INSTANTIATE_TEST_SUITE_P(Arten, RechnungDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
