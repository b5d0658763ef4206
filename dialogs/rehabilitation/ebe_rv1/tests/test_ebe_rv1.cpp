// SPDX-License-Identifier: GPL-3.0-or-later
// EBE_RV1 started headless against the stand-in's rehabilitation clinic demo: the demo's
// discharge reports opened and read back unchanged, the epicrisis in two elements, the note on
// the discharge document, the proposals, the treatment forms by version and the case data.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/ebe_rv1/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/server/server.h"

#include <QDate>
#include <QRegularExpression>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using rehatest::segment;
using rehatest::tags;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace D = framework::dialog::kalVORITesDialog;

class EBERV1 : public rehatest::RehaDialogTest<ebe::frmDialog, Ui::frmDialog>
{
protected:
    static void einstellung(const char* kennung, const QString& wert)
    {
        platform::server::Server::instanz().db().ausführen(
            QStringLiteral("DELETE FROM \"Einstellung\" WHERE \"Kennung\" = ?"), {QString::fromUtf8(kennung)});
        if (!wert.isEmpty())
            platform::server::Server::instanz().db().ausführen(
                QStringLiteral("INSERT INTO \"Einstellung\" (\"Kennung\", \"Referenz1\", \"Referenz2\", \"Wert\", "
                               "\"Typ\") VALUES (?, '260100013', ?, ?, 11)"),
                {QString::fromUtf8(kennung),
                    QString::fromUtf8(kennung) == QLatin1String("3014XML_KEIN_EBERICHT_PDF") ? QString()
                                                                                             : QStringLiteral("1"),
                    wert});
    }
};

TEST_F(EBERV1, UnverändertGespeichertGibtDieSegmenteZurück)
{
    unverändertGespeichert({"EBE_RV11", "EBE_RV7"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class EBERV1Runde : public messagetest::GetippteRunde<EBERV1>
{
};

TEST_F(EBERV1Runde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"EBE_RV11", "EBE_RV7"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

TEST_F(EBERV1, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"EBE_RV11", "EBE_RV7"});
}

TEST_F(EBERV1, ÖffnetDenBerichtMitEpikriseInZweiTeilen)
{
    öffnen(nachricht("EBE_RV11"));
    EXPECT_EQ(form->windowTitle().left(18), QStringLiteral("Entlassungsbericht"));
    EXPECT_EQ(ui->txtEBE_1->Text(), QStringLiteral("Orthopädie"));
    EXPECT_EQ(ui->grdDIA->TextMatrix(2, 5), QStringLiteral("Gonarthrose"));
    EXPECT_EQ(ui->grdMAS->TextMatrix(2, 4), QStringLiteral("Rückenschule"));
    EXPECT_EQ(ui->grdEDK->TextMatrix(1, 3), QStringLiteral("Ärztlicher Entlassungsbericht"));
    EXPECT_TRUE(form->DiagnoseGelesen);
    const QString epikrise = ui->txtSML_14->Text();
    ASSERT_GT(epikrise.size(), 1050);
    EXPECT_FALSE(ui->lblSML_20->isHidden()) << "the continuation note of a long epicrisis";
    const Variant s = form->FormfelderAuslesen();
    EXPECT_EQ(tags(s),
        QStringList({"KOP",
            "ADM",
            "EBE",
            "VRS",
            "BZE",
            "DIA",
            "DIA",
            "EMP",
            "UNS",
            "SML",
            "LEI",
            "MAS",
            "MAS",
            "EDK",
            "EDK",
            "DOK"}));
    const QStringList sml = segment(s, QStringLiteral("SML"));
    EXPECT_EQ(sml.value(16).size(), 1050);
    EXPECT_EQ(sml.value(16) + sml.value(23), epikrise);
    const char* namen[] {"admin", "bericht", "diagnosen", "beurteilung", "dokument"};
    for (int i = 0; i < 5; ++i) {
        ui->sstBenutzer->setTab(i);
        bild(QStringLiteral("ebe_rv1_") + QString::fromLatin1(namen[i]));
    }
}

// Without an assessment, performance data or document lines the segments are left out; an
// empty diagnosis grid still gives one DIA segment.
// The controls an error marks: a diagnosis's field 5 the diagnosis text on page 2, field 2 of
// the services the explanation on page 3, a measure's fields 1 and 2 the KTL code; the
// discharge-document lines mark nothing.
TEST_F(EBERV1, FehlerMarkiertDieSteuerelementeDesFelds)
{
    öffnen(nachricht("EBE_RV11"));
    ASSERT_TRUE(form);
    const auto eintrag = [this](const char* tag, int i) {
        const Variant l = form->SteuerElementeSegment(QString::fromUtf8(tag));
        return l.isArray() && i <= l.asArray().upperBound() ? l.asArray().at(i) : Variant();
    };
    const auto seite = [&](const char* tag) { return platform::automation::toLong(eintrag(tag, 0).asArray().at(1)); };
    using framework::message::SteuerelementAus;
    EXPECT_EQ(seite("DIA"), 2);
    EXPECT_EQ(SteuerelementAus(eintrag("DIA", 6)), ui->txtDIA_4);
    EXPECT_EQ(seite("LEI"), 3);
    EXPECT_EQ(SteuerelementAus(eintrag("LEI", 2)), ui->rtbText_4);
    EXPECT_EQ(SteuerelementAus(eintrag("MAS", 1)), ui->grdMAS);
    EXPECT_EQ(SteuerelementAus(eintrag("MAS", 2)), ui->txtMAS_0);
    EXPECT_EQ(SteuerelementAus(eintrag("MAS", 3)), ui->txtMAS_0);
    EXPECT_EQ(SteuerelementAus(eintrag("MAS", 6)), ui->txtMAS_3);
    const Variant edk = form->SteuerElementeSegment(QStringLiteral("EDK"));
    ASSERT_TRUE(edk.isArray());
    EXPECT_EQ(edk.asArray().upperBound(), 0);
    EXPECT_TRUE(edk.asArray().at(0).isNull());
}

TEST_F(EBERV1, BedingteSegmente)
{
    öffnen(nachricht("EBE_RV7"));
    form->ObjektInitialisieren();
    const Variant s = form->FormfelderAuslesen();
    EXPECT_EQ(tags(s), QStringList({"KOP", "ADM", "EBE", "VRS", "BZE", "DIA", "UNS"}));
}

// The page of the discharge document names the report attachment, or the setting that makes it
// unnecessary, or its absence in light yellow.
TEST_F(EBERV1, EntlassdokumentNachAnhangUndEinstellung)
{
    öffnen(nachricht("EBE_RV11"));
    EXPECT_EQ(ui->sstBenutzer->TabCaption(4), QStringLiteral("Entlassdokument*"));
    EXPECT_EQ(ui->lblEDKInfo->Caption(), QStringLiteral("*) Anhang 'EBericht G0810 (KTS)' vorhanden  "));
    this->schließen();

    einstellung("3014XML_KEIN_EBERICHT_PDF", QStringLiteral("True"));
    öffnen(nachricht("EBE_RV7"));
    EXPECT_EQ(ui->sstBenutzer->TabCaption(4), QStringLiteral("Entlassdokument"));
    EXPECT_EQ(ui->lblEDKInfo->Caption(), QStringLiteral("Einstellung '3014XML_KEIN_EBERICHT_PDF' aktiv  "));
    this->schließen();

    einstellung("3014XML_KEIN_EBERICHT_PDF", {});
    öffnen(nachricht("EBE_RV7"));
    EXPECT_EQ(ui->sstBenutzer->TabCaption(4), QStringLiteral("Entlassdokument**"));
    EXPECT_TRUE(ui->lblEDKInfo->Caption().endsWith(QStringLiteral("MIT_MEHREREN_DOKUMENTEN' inaktiv  ")));
    EXPECT_EQ(ui->lblEDKInfo->BackColor(), 0x00C0FFFF);
    bild(QStringLiteral("ebe_rv1_ohne_anhang"));
}

// Opening for editing widens the report frame for the proposals; the address is read once per
// clinic and "<-" takes the proposals over.
TEST_F(EBERV1, VorschlägeBeimÄndern)
{
    öffnen(nachricht("EBE_RV11"));
    EXPECT_TRUE(ui->cmdBericht_0->isHidden());
    const int gesperrt = ui->frmEBE->width();
    V::ModusÄndernSetzen();
    EXPECT_FALSE(ui->cmdBericht_0->isHidden());
    EXPECT_GT(ui->frmEBE->width(), gesperrt);
    EXPECT_EQ(ui->frmBZE->x(), ui->frmEBE->x() + ui->frmEBE->width() + 7);
    EXPECT_EQ(ui->frmUNS->x(), ui->frmBZE->x());
    EXPECT_EQ(ui->frmEMP->width(), ui->frmBZE->width());
    const int vorher = form->AnschriftGelesen;
    ui->sstBenutzer->setTab(1);
    Q_EMIT ui->sstBenutzer->Click(0);
    ui->sstBenutzer->setTab(0);
    ui->sstBenutzer->setTab(1);
    Q_EMIT ui->sstBenutzer->Click(0);
    EXPECT_LE(form->AnschriftGelesen, vorher + 1) << "one read per clinic IK";
    EXPECT_EQ(ui->rtbBericht->Text().split(QRegularExpression(QStringLiteral("\r?\n"))),
        QStringList({"Rehaklinik Musterstadt", "Am Kurpark 1", "12345 Musterstadt"}));
    EXPECT_EQ(ui->txtBericht->Text(), QStringLiteral("Orthopädie"));
    ui->txtEBE_1->setText(QString());
    ui->cmdBericht_1->click();
    EXPECT_EQ(ui->txtEBE_1->Text(), QStringLiteral("Orthopädie"));
    bild(QStringLiteral("ebe_rv1_aendern"));
}

TEST_F(EBERV1, BehandlungsformBleibtBeimVersionswechsel)
{
    öffnen(nachricht("EBE_RV7"));
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_8, QStringLiteral("2"));
    form->modul.Version = 8;
    form->FelderNachVersion();
    EXPECT_TRUE(ui->cmbAuswahl_8->Text().startsWith(QStringLiteral("2; "))) << ui->cmbAuswahl_8->Text().toStdString();
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_8, QStringLiteral("X9"));
    form->modul.Version = 7;
    form->FelderNachVersion();
    EXPECT_EQ(ui->cmbAuswahl_8->Text(), QStringLiteral("X9; <nicht im Schlüsselverzeichnis enthalten>"));
}

// A new report from a case: the approved diagnosis is the only row, also after a report with
// diagnoses was shown; the signature version and the clinic's proposals are filled in.
TEST_F(EBERV1, FalldatenEinesNeuenBerichts)
{
    öffnen(nachricht("EBE_RV11"));
    form->ObjektInitialisieren();
    SafeArray werte(0, 35);
    werte.set(21, Variant::date(platform::automation::toOADate(QDateTime(QDate(2024, 3, 5), QTime()))));
    werte.set(24, Variant::date(0));
    werte.set(22, Variant(QStringLiteral("1")));
    werte.set(27, Variant(QStringLiteral("M54.5")));
    werte.set(18, Variant(QStringLiteral("RV")));
    // The header of a new message names the clinic before the case data come in.
    ui->txtKOP_3->setText(QStringLiteral("260100013"));
    // The report takes the case's own data, not the approval's diagnoses.
    platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::No,
        QStringLiteral("Sollen folgende Werte aus der Bewilligung übernommen werden?\r\n  --  Diagnosen\r\n"));
    form->FalldatenEintragen(Variant(werte));
    EXPECT_EQ(platform::ui::testing::pendingBoxes(), 0);
    EXPECT_EQ(ui->txtADM_2->Text(), QStringLiteral("2024"));
    EXPECT_EQ(ui->txtBZE_0->Text(), QStringLiteral("20240305"));
    EXPECT_TRUE(ui->txtAnzeigeDatum_3->Text().isEmpty());
    EXPECT_EQ(ui->grdDIA->TextMatrix(1, 1), QStringLiteral("M54.5"));
    EXPECT_EQ(ui->grdDIA->Rows(), 2) << "the approved diagnosis is the only row";
    EXPECT_EQ(ui->txtUNS_5->Text(), QStringLiteral("04"));
    EXPECT_TRUE(ui->rtbText_1->Text().startsWith(QStringLiteral("Rehaklinik Musterstadt")))
        << ui->rtbText_1->Text().toStdString();
    EXPECT_EQ(ui->txtEBE_1->Text(), QStringLiteral("Orthopädie"));
}

// A clerk who may only look (no right to change messages) changes nothing, whatever the form offers.
TEST_F(EBERV1, SpeichernOhneRechtÄndertNichts)
{
    const qint32 nr = nachricht("EBE_RV11");
    // The information desk's clerk of every client.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = '>ALL' WHERE \"Kennung\" = 'AUSKUNFT'"));
    öffnen(nr, QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    const QStringList vorher = rehatest::flach(gelesen(nr, "Segmente"));
    ASSERT_FALSE(vorher.isEmpty());
    // The change is refused when chosen, with a text that names no internal right.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    V::ModusÄndernSetzen();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!")});
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    ui->txtUNS_1->setText(QStringLiteral("Anderswo"));
    // A write forced all the same is refused by the stand-in itself.
    QString fehler;
    try {
        form->ObjektSchreiben(false);
    } catch (const platform::automation::AutomationError& e) {
        fehler = e.description();
    }
    EXPECT_EQ(fehler, QStringLiteral("Keine Berechtigung, Nachricht zu ändern.")) << fehler.toStdString();
    EXPECT_EQ(rehatest::flach(gelesen(nr, "Segmente")), vorher);
}

} // namespace

namespace
{

class EBERV1Demo : public rehatest::RehaDemoTest<ebe::frmDialog, Ui::frmDialog>
{
};

TEST_P(EBERV1Demo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("EBE_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(EBERV1Demo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"EBE\\_%"}, QStringLiteral("ebe_rv1"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(EBERV1Demo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"EBE\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(EBERV1Demo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"EBE\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(EBERV1Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"EBE\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(EBERV1Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"EBE\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(EBERV1Demo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"EBE\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, EBERV1Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
