// SPDX-License-Identifier: GPL-3.0-or-later
// "Krankenkasseninformation" started headless against the server stand-in in this process, with
// the demo installation's section-301 messages and every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/krankenkasseninformation/frm_dialog.h"
#include "dialogs/hospital/section301/nachricht_301.h"
#include "dialogs/hospital/section301/tests/demo_301_test.h"
#include "dialogs/hospital/section301/tests/dialog_301_test.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/server_objekt.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"

#include <QDir>
#include <QSqlQuery>

namespace kasseninfotest
{

using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;
using messagetest::alleSegmente;

using messagetest::mitGruppen;

class Kasseninfo : public section301test::Dialog301Test<kasseninfo::frmDialog, Ui::frmDialog>
{
protected:
    static QList<qint32> demoNachrichten()
    {
        QList<qint32> l;
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(QStringLiteral(
            "SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'KAIN16' ORDER BY \"Nummer\""));
        while (q.next())
            l << q.value(0).toInt();
        return l;
    }
    void pvv(const char* code, const char* rechnung = "")
    {
        ui->cmbPrüfung->setCurrentIndex(framework::message::hauptform::NachrichtenVorlage::SchlüsselEintrag(
            ui->cmbPrüfung, QString::fromUtf8(code)));
        ui->txtPVV_1->setText(QString::fromUtf8(rechnung));
        ui->cmdPVVübernehmen->click();
    }
};

TEST_F(Kasseninfo, DemoInformationenBleibenBeimSpeichernGleich)
{
    const QList<qint32> nummern = demoNachrichten();
    ASSERT_GE(nummern.size(), 1);
    for (qint32 nr : nummern) {
        SCOPED_TRACE(nr);
        meldungen.clear();
        öffnen(nr);
        ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_GT(ui->grdPVV->TextMatrix(1, 1).size(), 0) << "the review-procedure entries are shown";
        const Variant vorher = gelesen(nr, "Segmente");
        const Variant gedruckt = gelesen(nr, "Gedruckt");
        ändernUndSpeichern();
        EXPECT_EQ(mitGruppen(gelesen(nr, "Segmente")), mitGruppen(vorher)) << meldungen.join('|').toStdString();
        EXPECT_EQ(gelesen(nr, "Gedruckt").asDate(), gedruckt.asDate()) << "the print stamp stays";
        this->schließen();
    }
    // The demo information with two entries, with two texts and none.
    bool gefunden = false;
    for (qint32 nr : nummern) {
        öffnen(nr);
        if (ui->grdPVV->Rows() == 3) {
            gefunden = true;
            break;
        }
        this->schließen();
    }
    ASSERT_TRUE(gefunden);
    EXPECT_EQ(ui->grdPVV->TextMatrix(2, 0), QStringLiteral("2"));
    ASSERT_EQ(form->mvPVTListen.size(), 3);
    EXPECT_EQ(form->mvPVTListen[1].size(), 2);
    EXPECT_EQ(form->mvPVTListen[2].size(), 0);
    EXPECT_EQ(ui->grdPVV->TextMatrix(1, 4), QStringLiteral("Bitte Unterlagen zur Beatmung übersenden."));
}

// A saved information is dated by the time of saving, not by the date it was read with.
TEST_F(Kasseninfo, GespeicherteInformationTrägtDasHeutigeDatum)
{
    gespeichertMitHeutigemDatum("KAIN16");
}

TEST_F(Kasseninfo, PruefverfahrenInSeinerTabelle)
{
    // The review-procedure entries are stored in their own table, which the case search and the
    // message list read by their field names.
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Informationstext\", \"Rechnungsnummer\" FROM \"SegmentPruefvV\" ORDER BY \"Nummer\""));
    QStringList zeilen;
    while (q.next())
        zeilen << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString();
    EXPECT_TRUE(zeilen.contains(QStringLiteral("01/R301-0001"))) << zeilen.join(' ').toStdString();
}

TEST_F(Kasseninfo, VersionUndTypname)
{
    struct Fall
    {
        int version;
        const char* kennung;
    };
    for (const Fall& f :
        {Fall {1, "KAIN01"}, Fall {11, "KAIN11"}, Fall {12, "KAIN13"}, Fall {13, "KAIN13"}, Fall {16, "KAIN16"}})
        EXPECT_EQ(kasseninfo::frmDialog::VariantenKennung(f.version), QString::fromUtf8(f.kennung)) << f.version;
    öffnen(0);
    ui->scrVersion->setValue(12);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("KAIN13"));
    EXPECT_EQ(ui->txtNachrichtenVersion->Text(), QStringLiteral("12"));
    ui->scrVersion->setValue(1);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("KAIN01"));
    EXPECT_GT(N::Kopf.NachrichtenTypVariante, 0) << "KAIN01 is a variant of the catalogue";
}

TEST_F(Kasseninfo, StatusInSchritten)
{
    // A new message, typed in as the user does after "Anlegen".
    öffnen(0);
    V::ModusAnlegenSetzen();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    const struct
    {
        const char* getippt;
        const char* text;
    } fälle[] = {{"99", "99999"}, {"10", "10"}, {"1000", "1000"}, {"10000", "10000"}};
    for (const auto& f : fälle) {
        ui->txtVersichertenstatus->setText(QString());
        ui->txtVersichertenstatus->setText(QString::fromUtf8(f.getippt));
        EXPECT_EQ(ui->txtVersichertenstatus->Text(), QString::fromUtf8(f.text)) << f.getippt;
    }
    // Typed "10": the first combo selects it and the second goes back to its first entry.
    ui->txtVersichertenstatus->setText(QStringLiteral("10"));
    EXPECT_TRUE(ui->cmbVersichertenStatus12->Text().startsWith(QStringLiteral("10; ")));
    EXPECT_EQ(ui->cmbVersichertenStatus34->ListIndex(), 0);
    // Five characters select all three combos.
    ui->txtVersichertenstatus->setText(QStringLiteral("10001"));
    EXPECT_TRUE(ui->cmbVersichertenStatus12->Text().startsWith(QStringLiteral("10; ")));
    EXPECT_TRUE(ui->cmbVersichertenStatus5->Text().startsWith(QStringLiteral("1; ")))
        << ui->cmbVersichertenStatus5->Text().toStdString();
}

TEST_F(Kasseninfo, PruefverfahrenslistenBearbeiten)
{
    öffnen(0);
    // The first row replaces the placeholder.
    pvv("01", "R1");
    ASSERT_EQ(ui->grdPVV->Rows(), 2);
    EXPECT_EQ(ui->grdPVV->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(form->mvPVTListen.size(), 2);
    pvv("02", "R2");
    pvv("03", "R3");
    // Texts for row 2 and row 3.
    for (int zeile : {2, 3}) {
        ui->grdPVV->setSelStartRow(zeile);
        ui->cmdPVVÄndern->click();
        ui->rtfPVT->setText(QStringLiteral("Text %1").arg(zeile));
        ui->cmdPVTübernehmen->click();
        ui->cmdPVVübernehmen->click();
    }
    EXPECT_EQ(ui->grdPVV->TextMatrix(3, 4), QStringLiteral("Text 3"));
    // Deleting the middle row removes its texts, not those of the row after it.
    ui->grdPVV->setSelStartRow(2);
    ui->grdPVV->setRow(3);
    ui->cmdPVVLöschen->click();
    ASSERT_EQ(ui->grdPVV->Rows(), 3);
    EXPECT_EQ(ui->grdPVV->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(ui->grdPVV->TextMatrix(2, 0), QStringLiteral("3"));
    ASSERT_EQ(form->mvPVTListen.size(), 3);
    EXPECT_EQ(form->mvPVTListen[2].value(0).value(0), QStringLiteral("Text 3"));
    // A row added next is numbered by the lists' last index again.
    pvv("01", "R4");
    EXPECT_EQ(ui->grdPVV->TextMatrix(3, 0), QStringLiteral("3"));
    const std::vector<std::string> s = mitGruppen(form->FormfelderAuslesen());
    const std::vector<std::string> gruppen(std::find(s.begin(), s.end(), "["), s.end());
    EXPECT_EQ(gruppen,
        (std::vector<std::string> {"[",
            "PVV13|PVV|01|R1|",
            "]",
            "[",
            "PVV13|PVV|03|R3|",
            "PVT13|PVT|Text 3||||||||||",
            "]",
            "[",
            "PVV13|PVV|01|R4|",
            "]"}));
}

TEST_F(Kasseninfo, TextOhnePvvZeileUndLeereZeile)
{
    öffnen(0);
    ui->rtfPVT->setText(QStringLiteral("ohne Zeile"));
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdPVTübernehmen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Segment PVV ist nicht ausgewählt!")});
    EXPECT_EQ(form->mvPVTListen.size(), 1);
    // Ändern on the empty row of a fresh grid, then Übernehmen: no list beyond the end.
    meldungen.clear();
    ui->cmdPVVÄndern->click();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdPVTübernehmen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Segment PVV ist nicht ausgewählt!")});
    EXPECT_EQ(form->mvPVTListen.size(), 1);
    // The first entry of the chooser takes nothing over.
    ui->txtPVV_1->setText(QStringLiteral("R9"));
    ui->cmdPVVübernehmen->click();
    EXPECT_TRUE(ui->grdPVV->TextMatrix(1, 2).isEmpty());
}

// Deleting is refused while a code stands in the edit area; the only row deleted leaves the
// fresh grid with one empty row and no texts.
TEST_F(Kasseninfo, PruefverfahrenLöschen)
{
    öffnen(0);
    pvv("01", "R1");
    pvv("02", "R2");
    ui->grdPVV->setSelStartRow(1);
    ui->cmdPVVÄndern->click();
    ASSERT_FALSE(ui->txtPVV_0->Text().isEmpty());
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdPVVLöschen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!")});
    EXPECT_EQ(ui->grdPVV->Rows(), 3);
    ui->cmdPVVübernehmen->click();
    meldungen.clear();
    ui->grdPVV->setSelStartRow(2);
    ui->grdPVV->setRow(2);
    ui->cmdPVVLöschen->click();
    ASSERT_EQ(ui->grdPVV->Rows(), 2);
    EXPECT_EQ(ui->grdPVV->TextMatrix(1, 2), QStringLiteral("R1"));
    ui->grdPVV->setSelStartRow(1);
    ui->grdPVV->setRow(1);
    ui->cmdPVVLöschen->click();
    EXPECT_EQ(ui->grdPVV->Rows(), 2);
    EXPECT_TRUE(ui->grdPVV->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(form->mvPVTListen.size(), 1);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(Kasseninfo, Bildschirmfotos)
{
    öffnen(demoNachrichten().value(0));
    form->show();
    const QString ordner = QDir::temp().filePath(QStringLiteral("kasseninformation_bilder"));
    QDir().mkpath(ordner);
    for (int tab = 0; tab < ui->sstBenutzer->Tabs(); ++tab) {
        ui->sstBenutzer->setTab(tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/tab%1.png").arg(tab)));
    }
}

/// The same program at an insurer's, whose own information goes to the hospital.
// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class KasseninfoRunde : public messagetest::GetippteRunde<Kasseninfo>
{
};

TEST_F(KasseninfoRunde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* kennung : {"KAIN16"}) {
        const qint32 nr = demoNachrichten().value(0);
        ASSERT_GT(nr, 0) << kennung;
        rundeOhneAbweichung(nr, kennung, 6);
        meldungen.clear();
    }
}

class KasseninfoKK : public Kasseninfo
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Kasseninfo::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
    static QString name(const char* tabelle, const QString& ik)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"Name\" FROM \"%1\" WHERE \"IK\" = ?").arg(QString::fromUtf8(tabelle)), {ik});
        return q.next() ? q.value(0).toString() : QString();
    }
};

TEST_F(KasseninfoKK, SeitenIKsUndNameNachDerRichtung)
{
    // Stored and new: from the insurer (its IK the sender's, its name beside it) to the hospital.
    const QList<qint32> nummern = demoNachrichten();
    ASSERT_GE(nummern.size(), 1);
    QSqlQuery f
        = platform::server::Server::instanz().db().ausführen(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"FallKK\""));
    ASSERT_TRUE(f.next());
    const QString fall = QStringLiteral(" -FKK%1").arg(f.value(0).toInt());
    for (qint32 nr : QList<qint32> {0, nummern.first()}) {
        SCOPED_TRACE(nr);
        öffnen(nr, QStringLiteral("ADMIN"), nr == 0 ? fall : QString());
        EXPECT_EQ(ui->txtHerkunft->Text(), QStringLiteral("Krankenkasse"));
        EXPECT_EQ(ui->txtEmpfänger->Text(), QStringLiteral("Krankenhaus"));
        const QString kasse = ui->txtAbsenderIK->Text();
        EXPECT_FALSE(name("Krankenkasse", kasse).isEmpty()) << kasse.toStdString();
        EXPECT_FALSE(name("Krankenhaus", ui->txtEmpfängerIK->Text()).isEmpty())
            << ui->txtEmpfängerIK->Text().toStdString();
        EXPECT_EQ(ui->txtNameKostenträger->Text(), name("Krankenkasse", kasse));
        bild(nr == 0 ? QStringLiteral("kasseninformation_kasse_neu") : QStringLiteral("kasseninformation_kasse"));
        this->schließen();
    }
}

TEST_F(Kasseninfo, StartMitVorabFragenZeigtDasselbe)
{
    const QList<qint32> nummern = demoNachrichten();
    ASSERT_GE(nummern.size(), 1);
    const auto [ohne, mit] = ohneUndMitVorabÖffnen(nummern.first(), [this] {
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
        EXPECT_GT(ui->grdPVV->TextMatrix(1, 1).size(), 0) << "the review-procedure entries are shown";
        EXPECT_GT(ui->cmbPrüfung->count(), 1) << "the key directories are read, asked ahead or not";
    });
    ASSERT_FALSE(ohne.segmente.empty());
    EXPECT_EQ(mit.segmente, ohne.segmente);
    // The start's own seven, the message type's row, the message, the key directories, the
    // partners the user may see and the previous systems (object and read each), the routing
    // law's row.
    EXPECT_EQ(mit.beantwortet, 14);
    EXPECT_EQ(mit.übrig, 0);
}

/// The form on each kind of demo installation.
class KasseninfoDemo : public section301test::Demo301Test<kasseninfo::frmDialog, Ui::frmDialog>
{
};

TEST_P(KasseninfoDemo, JedeInformationDerKasseInDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("KAIN%");
}

// The newest message of each kind as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(KasseninfoDemo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"KAIN%"}, QStringLiteral("krankenkasseninformation"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(KasseninfoDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"KAIN%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it. The sex is one of M, W, X and D by the form's own rule,
// which empties any other.
TEST_P(KasseninfoDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"KAIN%"}, {QStringLiteral("NAD:4")});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(KasseninfoDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"KAIN%"}, {QStringLiteral("NAD:4")});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(KasseninfoDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"KAIN%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, KasseninfoDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace kasseninfotest
