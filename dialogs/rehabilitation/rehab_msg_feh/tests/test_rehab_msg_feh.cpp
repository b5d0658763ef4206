// SPDX-License-Identifier: GPL-3.0-or-later
// rehab_msg_feh started headless against the stand-in's rehabilitation clinic demo: the error
// messages of both directions opened and read back unchanged, the segments by version, family
// and entries, the entry editor and its refusal, the creation date of the XML document, the
// direction of every new message and the offer of the source messages.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/rehab_msg_feh/frm_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/tests/reha_dialog_test.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_fehlernachricht.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/getippte_runde.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/ui/grid.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_viewer.h"

#include <tuple>

namespace
{

using platform::automation::Variant;
using rehatest::segment;
using rehatest::tags;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace V = framework::dialog::kalVORITesVorgabe;

/// Opening an insurer's error message offers its source messages: declined.
std::optional<int> UrsprungNichtAnzeigen(const QString& text)
{
    if (text.startsWith(QStringLiteral("Fehlermeldung hat")))
        return platform::ui::MsgBoxResult::No;
    return std::nullopt;
}

class FEH : public rehatest::RehaDialogTest<feh::frmDialog, Ui::frmDialog>
{
protected:
    void SetUp() override
    {
        RehaDialogTest::SetUp();
        boxAntwort = UrsprungNichtAnzeigen;
    }
    void eintrag(const char* code, const char* text)
    {
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_5, QString::fromUtf8(code));
        ui->rtbText_1->setText(QString::fromUtf8(text));
        ui->cmdFHLÜbernehmen->click();
    }
};

// Saved without the check: the stand-in's check reads the error entries the message reports
// against the layout of its own error segments (segment, position, field) and refuses them.
TEST_F(FEH, UnverändertGespeichertGibtDieSegmenteZurück)
{
    ohnePrüfung = true;
    unverändertGespeichert({"FEH_KV10", "FEH_RV8", "FEH_KV9"});
}

// Every box of the field map that the form shows, typed anew key by key, saved and opened
// again: each box of the form shows what it showed.
class FEHRunde : public messagetest::GetippteRunde<FEH>
{
};

TEST_F(FEHRunde, GetippteFelderBleibenBeimSpeichern)
{
    for (const char* variante : {"FEH_KV10", "FEH_RV8", "FEH_KV9"}) {
        rundeOhneAbweichung(nachricht(variante), variante, 1);
    }
}

// At the insurer's: the messages of the health-insurance family on the case of the clerk's insurer.
class FEHKasse : public rehatest::BeiKasse<FEH>
{
};

TEST_F(FEHKasse, DieKasseSiehtIhreNachrichtenUndSpeichertSieUnverändert)
{
    ohnePrüfung = true;
    alsKasseGespeichert({"FEH_KV10"}, false);
    alsKasseGespeichert({"FEH_KV9", "FEH_KV11"}, true);
}

TEST_F(FEH, GeändertGespeichertZeigtDenNeuenText)
{
    geändertGespeichert({"FEH_KV10", "FEH_RV8", "FEH_KV9"});
}

TEST_F(FEH, DemoFehlernachrichtZeigtIhreFelder)
{
    boxen.clear();
    öffnen(nachricht("FEH_KV10"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Einträge.size(), 2);
    EXPECT_EQ(ui->grdFHL->TextMatrix(2, 5), QStringLiteral("ENT"));
    EXPECT_EQ(
        ui->lblErstelldatumFDK->Caption(), QStringLiteral("03.05.2024 10:11:12\nErstellungsdatum aus XML-Dokument"));
    EXPECT_TRUE(ui->lblInfoFEH->Caption().startsWith(QStringLiteral("Fehler: ")));
    EXPECT_EQ(ui->txtVRS_0->Text(), QStringLiteral("Reha")) << "the insured person of the hospital case";
    EXPECT_TRUE(boxen.isEmpty()) << "the clinic's error message offers no source message";
    reiterBilder(QStringLiteral("rehab_msg_feh"));
}

TEST_F(FEH, UrsprungsnachrichtNurDerKostenträgerNachricht)
{
    öffnen(nachricht("FEH_RV8"));
    ASSERT_TRUE(form);
    boxen.clear();
    form->UrsprungsnachrichtenAnzeigen();
    EXPECT_EQ(boxen,
        QStringList({"Fehlermeldung hat eine Bindung zur Ursprungsnachricht.\r\n\r\nUrsprungsnachricht REC_RV8 "
                     "anzeigen?"}))
        << "the bound error message is no source";
    // The file the message is bound to stands in the files list with its unit type.
    const Variant dateien = N::VersandEinheitenKopie;
    ASSERT_TRUE(dateien.isArray());
    const Variant letzte = dateien.asArray().at(dateien.asArray().upperBound());
    ASSERT_TRUE(letzte.isArray());
    EXPECT_GT(platform::automation::toLong(letzte.asArray().at(2)), 0);
    EXPECT_FALSE(letzte.asArray().at(1).isEmpty());
}

// A click on a row of the files grid on the last tab lights the four processing lights by the
// state of that row's file, read at the click: the bound file acknowledged ("Q") shows three
// greens and a yellow, refused ("A") a green and three reds.
TEST_F(FEH, DateienZeileZeigtDieVerarbeitungsLichter)
{
    öffnen(nachricht("FEH_RV8"));
    ASSERT_TRUE(form);
    const Variant dateien = N::VersandEinheitenKopie;
    ASSERT_TRUE(dateien.isArray());
    const int letzte = dateien.asArray().upperBound();
    ASSERT_GE(letzte, 1);
    const auto markieren = [&](int zeile, const char* status) {
        const qint32 datei = platform::automation::toLong(dateien.asArray().at(zeile).asArray().at(2));
        ASSERT_GT(datei, 0);
        QSqlQuery typ = abfrage(QStringLiteral("SELECT \"Tabelle\" FROM \"VersandEinheitsTyp\" WHERE \"Nummer\" = ?"),
            {platform::automation::toLong(dateien.asArray().at(zeile).asArray().at(1))});
        ASSERT_TRUE(typ.isValid());
        abfrage(QStringLiteral("UPDATE \"%1\" SET \"StatusVerarbeitung\" = ? WHERE \"Nummer\" = ?")
                    .arg(typ.value(0).toString()),
            {QString::fromUtf8(status), datei});
    };
    markieren(letzte, "Q");
    ui->sstBenutzer->setTab(ui->sstBenutzer->Tabs() - 1);
    ASSERT_EQ(ui->grdDateien->Rows(), letzte + 1);
    platform::ui::Shape* lichter[] {
        ui->shpVerarbeitung_0, ui->shpVerarbeitung_1, ui->shpVerarbeitung_2, ui->shpVerarbeitung_3};
    const auto farben = [&] {
        QList<qint32> f;
        for (auto* l : lichter)
            f << l->FillColor();
        return f;
    };
    const qint32 grün = 0x00FF00;
    const qint32 gelb = 0x00FFFF;
    const qint32 rot = 0x0000FF;
    ui->grdDateien->setRow(letzte);
    Q_EMIT ui->grdDateien->Click();
    EXPECT_EQ(farben(), QList<qint32>({grün, grün, grün, gelb}));
    bild(QStringLiteral("rehab_msg_feh_lichter_quittiert"));
    markieren(letzte, "A");
    Q_EMIT ui->grdDateien->Click();
    EXPECT_EQ(farben(), QList<qint32>({grün, rot, rot, rot}));
    bild(QStringLiteral("rehab_msg_feh_lichter_abgewiesen"));
}

// A double click on an error row marks its field; the action button clears the mark again,
// also when the user then cancels the save.
TEST_F(FEH, FehlerMarkierungEndetMitDemAktionsknopf)
{
    namespace V = framework::dialog::kalVORITesVorgabe;
    öffnen(nachricht("FEH_KV10"));
    ASSERT_TRUE(form);
    V::ModusÄndernSetzen();
    platform::ui::Grid* g = ui->grdFehler;
    g->setTextMatrix(1, 1, QStringLiteral("ADM"));
    g->setTextMatrix(1, 3, QStringLiteral("3"));
    g->setTextMatrix(1, 4, QStringLiteral("Laufende Nummer fehlt"));
    g->setRow(1);
    Q_EMIT g->DblClick();
    EXPECT_EQ(platform::ui::BackColor(ui->txtADM_1), D::FarbeFehlerhaft);
    boxen.clear();
    boxAntwort = [](const QString& text) -> std::optional<int> {
        if (text.contains(QStringLiteral("prüfen lassen")))
            return platform::ui::MsgBoxResult::Cancel;
        return std::nullopt;
    };
    ui->cmdNeu->click();
    boxAntwort = UrsprungNichtAnzeigen;
    EXPECT_EQ(boxen, QStringList {QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?")});
    EXPECT_NE(platform::ui::BackColor(ui->txtADM_1), D::FarbeFehlerhaft);
}

// Without an insurer case, the routing of an error message read outside the insurer area goes
// through the XML insurer group of the first insurer the message is bound to: the frame shows
// that group's IK.
TEST_F(FEH, RoutingÜberDieGruppeDerGebundenenKasse)
{
    öffnen(nachricht("FEH_RV8"));
    ASSERT_TRUE(form);
    // A group that is not the insurer's ordinary one, so that only the XML group can show it.
    QSqlQuery q = abfrage(QStringLiteral(
        "SELECT k.\"Nummer\", g.\"Nummer\", g.\"IK\" FROM \"Krankenkasse\" k, \"KrankenkassenGruppe\" g WHERE "
        "g.\"IK\" IS NOT NULL AND g.\"IK\" <> '' AND (k.\"KrankenkassenGruppe\" IS NULL OR k.\"KrankenkassenGruppe\" "
        "<> "
        "g.\"Nummer\") ORDER BY k.\"Nummer\", g.\"Nummer\""));
    ASSERT_TRUE(q.isValid());
    const qint32 kasse = q.value(0).toInt();
    const qint32 gruppe = q.value(1).toInt();
    const QString gruppenIK = q.value(2).toString();
    abfrage(QStringLiteral("UPDATE \"Krankenkasse\" SET \"KrankenkassenGruppe3014XML\" = ? WHERE \"Nummer\" = ?"),
        {gruppe, kasse});
    N::Kopf.FallNrKK = 0;
    using platform::automation::SafeArray;
    N::Kopf.GebundenAn
        = Variant(SafeArray::of({Variant(), Variant(SafeArray::of({Variant::null(), Variant(25), Variant(kasse)}))}));
    ui->lblRoutingAnzeige_0->setCaption(QString());
    form->RoutingErmitteln();
    EXPECT_EQ(ui->lblRoutingAnzeige_0->Caption(), gruppenIK);
    // With an insurer case the module's routing alone runs.
    N::Kopf.FallNrKK = 1;
    ui->lblRoutingAnzeige_0->setCaption(QStringLiteral("bleibt"));
    form->RoutingErmitteln();
    EXPECT_EQ(ui->lblRoutingAnzeige_0->Caption(), QStringLiteral("bleibt"));
}

TEST_F(FEH, SegmenteNachVersionFamilieUndEinträgen)
{
    öffnen(nachricht("FEH_KV10"));
    ASSERT_TRUE(form);
    V::Bearbeitungsmodus = V::Ändern;
    struct Fall
    {
        bool rv;
        int version;
        const char* dokument;
        bool fdk;
        QString element3;
    } const fälle[] {{true, 7, "", false, ""}, {true, 8, "", true, "1"}, {false, 8, "<a/>", true, ""}};
    for (const Fall& f : fälle) {
        form->ObjektInitialisieren();
        form->modul.ArtRV = f.rv;
        form->modul.Version = qint16(f.version);
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_6, QStringLiteral("1"));
        ui->rtfFDK->setText(QString::fromUtf8(f.dokument));
        const Variant s = form->FormfelderAuslesen();
        EXPECT_EQ(tags(s).contains(QStringLiteral("FDK")), f.fdk) << f.rv << f.version;
        if (f.fdk) {
            EXPECT_EQ(segment(s, QStringLiteral("FDK"))[3], f.element3) << f.rv << f.version;
            // The document segment runs to element 6; elements 4 to 6 stay empty.
            EXPECT_EQ(segment(s, QStringLiteral("FDK")).mid(4), QStringList(3, QString())) << f.rv << f.version;
        }
        // No entry: one empty error segment; no ADM field: no ADM.
        EXPECT_EQ(tags(s).count(QStringLiteral("FHL")), 1);
        EXPECT_EQ(segment(s, QStringLiteral("FHL")).mid(2), QStringList(12, QString()));
        EXPECT_FALSE(tags(s).contains(QStringLiteral("ADM")));
    }
    form->ObjektInitialisieren();
    ui->txtADM_1->setText(QStringLiteral("01"));
    form->Einträge = {QStringList(7, QString()), {"1", "Zeile 1\nZeile 2", "", "", "", "", ""}};
    const Variant s = form->FormfelderAuslesen();
    ASSERT_EQ(tags(s).count(QStringLiteral("FHL")), 1);
    EXPECT_EQ(segment(s, QStringLiteral("FHL"))[3], QStringLiteral("Zeile 1\r\nZeile 2"));
    EXPECT_EQ(segment(s, QStringLiteral("ADM")).mid(2, 5),
        QStringList({QString(), QStringLiteral("01"), QString(), QString(), QString()}));
}

// The treatment-kind frame stands from version 8 on for the pension families; without it the
// insured person's frame takes its place, 4 pixels below its top; with it the frame keeps its own top.
TEST_F(FEH, VersichertenRahmenRücktAnDieStelleDerBehandlungsart)
{
    öffnen(nachricht("FEH_KV10"));
    ASSERT_TRUE(form);
    // The KV message opened without the frame: the insured person stands in its place.
    ASSERT_TRUE(ui->frmBehandlungsart->isHidden());
    EXPECT_EQ(ui->frmVRS->y(), ui->frmBehandlungsart->y() + 4);
    form->modul.ArtRV = true;
    form->modul.Version = 8;
    form->FelderNachVersion();
    const int oben = ui->frmVRS->y();
    ASSERT_GT(oben, ui->frmBehandlungsart->y() + 4);
    for (const auto& [rv, version, sichtbar] :
        {std::tuple {true, 8, true}, {true, 7, false}, {false, 9, false}, {true, 9, true}}) {
        form->modul.ArtRV = rv;
        form->modul.Version = qint16(version);
        form->FelderNachVersion();
        EXPECT_EQ(!ui->frmBehandlungsart->isHidden(), sichtbar) << rv << version;
        EXPECT_EQ(ui->frmVRS->y(), sichtbar ? oben : ui->frmBehandlungsart->y() + 4) << rv << version;
    }
}

TEST_F(FEH, EintragsEditor)
{
    öffnen(nachricht("FEH_KV10"));
    ASSERT_TRUE(form);
    V::Bearbeitungsmodus = V::Ändern;
    form->ObjektInitialisieren();
    eintrag("1", "Erster Fehler");
    eintrag("2", "Zweiter Fehler");
    ASSERT_EQ(form->Einträge.size(), 2);
    EXPECT_EQ(ui->grdFHL->Rows(), 3);
    ui->grdFHL->setRow(2);
    ui->cmdFHLÄndern->click();
    EXPECT_EQ(ui->rtbText_1->toPlainText(), QStringLiteral("Zweiter Fehler"));
    boxen.clear();
    platform::ui::testing::expectMsgBox(
        platform::ui::MsgBoxResult::OK, QStringLiteral("Sie haben noch eine Fehlermeldung im Änderungszugriff!"));
    ui->cmdFHLLöschen->click();
    EXPECT_EQ(boxen, QStringList({"Sie haben noch eine Fehlermeldung im Änderungszugriff!"}));
    ui->rtbText_1->setText(QStringLiteral("Zweiter, geändert"));
    ui->cmdFHLÜbernehmen->click();
    EXPECT_EQ(ui->grdFHL->Rows(), 3);
    EXPECT_EQ(form->Einträge[1][1], QStringLiteral("Zweiter, geändert"));
    ui->grdFHL->setRow(1);
    ui->grdFHL->setSelStartRow(1);
    ui->cmdFHLLöschen->click();
    ASSERT_EQ(form->Einträge.size(), 1);
    EXPECT_EQ(form->Einträge[0][0], QStringLiteral("2"));
    EXPECT_EQ(ui->grdFHL->TextMatrix(1, 0), QStringLiteral("1"));
    ui->cmdFHLLöschen->click();
    EXPECT_TRUE(form->Einträge.isEmpty());
    EXPECT_EQ(ui->grdFHL->Rows(), 2);
    // Storing without a code does nothing.
    ui->rtbText_1->setText(QStringLiteral("ohne Code"));
    ui->cmdFHLÜbernehmen->click();
    EXPECT_TRUE(form->Einträge.isEmpty());
    using framework::message::SteuerelementAus;
    const Variant fhl = form->SteuerElementeSegment(QStringLiteral("FHL"));
    EXPECT_EQ(fhl.asArray().at(0).asArray().at(1), Variant(1));
    EXPECT_EQ(SteuerelementAus(fhl.asArray().at(1)), ui->grdFHL);
    EXPECT_EQ(form->SteuerElementeSegment(QStringLiteral("VRS")).asArray().upperBound(), 0);
}

// The first new message of the run asks for the direction and takes the case data; a later new
// message of the run keeps the direction without asking.
TEST_F(FEH, NurDieErsteNeueNachrichtFragtNachDerRichtung)
{
    const QString frage = QStringLiteral("Soll eine Fehlernachricht an den Kostenträger angelegt werden?\r\n\r\n"
                                         "Bei 'Nein' wird eine Fehlernachricht vom Kostenträger erzeugt!");
    // Yes: the clinic's message to the payer; No: the payer's to the clinic.
    const struct
    {
        int antwort;
        const char* herkunft;
        const char* empfänger;
    } fälle[] = {{platform::ui::MsgBoxResult::Yes, "KH", "KK"}, {platform::ui::MsgBoxResult::No, "KK", "KH"}};
    for (const auto& f : fälle) {
        öffnen(nachricht("FEH_KV10"));
        ASSERT_TRUE(form);
        V::Bearbeitungsmodus = V::Anlegen;
        boxen.clear();
        platform::ui::testing::expectMsgBox(f.antwort, frage);
        form->ObjektInitialisieren();
        EXPECT_EQ(boxen, QStringList {frage}) << f.herkunft;
        EXPECT_EQ(N::Kopf.Herkunft, QString::fromUtf8(f.herkunft));
        EXPECT_EQ(N::Kopf.Empfänger, QString::fromUtf8(f.empfänger));
        EXPECT_EQ(ui->txtADM_1->Text(), QStringLiteral("01"));
        boxen.clear();
        form->ObjektInitialisieren();
        EXPECT_TRUE(boxen.isEmpty()) << boxen.join(u'|').toStdString();
        EXPECT_EQ(N::Kopf.Herkunft, QString::fromUtf8(f.herkunft));
        EXPECT_EQ(N::Kopf.Empfänger, QString::fromUtf8(f.empfänger));
        EXPECT_TRUE(ui->txtADM_1->Text().isEmpty()) << "no case data taken again";
        V::Bearbeitungsmodus = V::Anzeigen;
        schließen();
    }
}

TEST_F(FEH, TexteImEigenenFenster)
{
    öffnen(nachricht("FEH_KV10"));
    ASSERT_TRUE(form);
    QStringList titel;
    const auto alt = platform::ui::setTextHandler([&](const QString& t, const QString&) { titel << t; });
    ui->txtFHL_2->setText(QStringLiteral("/REC"));
    Q_EMIT ui->txtFHL_2->DblClick();
    platform::ui::setTextHandler(alt);
    EXPECT_EQ(titel, QStringList({"Fehler XPath"}));
}

TEST(Fehlernachricht, ErstellungsdatumUndInfo)
{
    const std::pair<const char*, const char*> fälle[] {{"", "<leer>"},
        {"<x/>", "<unbekannt>"},
        {"<kod:Erstellungsdatum_Uhrzeit>2024-05-03T10:11:12</kod:Erstellungsdatum_Uhrzeit>", "03.05.2024 10:11:12"},
        {"<kod:Erstellungsdatum_Uhrzeit>kein Datum</kod:Erstellungsdatum_Uhrzeit>", "<unbekannt>"},
        {"<kod:Erstellungsdatum_Uhrzeit>2024-05-03T10:11:12", "<unbekannt>"}};
    for (const auto& [dokument, text] : fälle)
        EXPECT_EQ(rehax::FDKErstellungsdatum(QString::fromUtf8(dokument)), QString::fromUtf8(text)) << dokument;
    EXPECT_EQ(rehax::FEHInfoText(QStringLiteral("P"), QStringLiteral("Rechnung")),
        QStringLiteral("Quittung (KTS): Rechnung"));
    EXPECT_EQ(
        rehax::FEHInfoText(QStringLiteral("X"), QStringLiteral("Rechnung")), QStringLiteral("Quittung: Rechnung"));
    EXPECT_EQ(rehax::FEHInfoText(QString(), QString()), QStringLiteral("Fehler: "));
}

} // namespace

namespace
{

class FEHDemo : public rehatest::RehaDemoTest<feh::frmDialog, Ui::frmDialog>
{
protected:
    void SetUp() override
    {
        RehaDemoTest::SetUp();
        boxAntwort = UrsprungNichtAnzeigen;
    }
};

TEST_P(FEHDemo, JedeNachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("FEH_");
}

// The newest message as the clerk sees it on every tab, with the widest dates and entries.
TEST_P(FEHDemo, LängsteInhalteStehenUngeschnitten)
{
    längsteInhalteUngeschnitten({"FEH\\_%"}, QStringLiteral("rehab_msg_feh"));
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(FEHDemo, LängsteWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"FEH\\_%"}))
        längsteWerteBleibenBeimSpeichern({variante.constData()});
}

// Free texts as long as the catalogue allows, in lines of text, saved after "Ändern": every
// segment as stored.
TEST_P(FEHDemo, LängsteFreitexteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"FEH\\_%"}))
        längsteFreitexteBleibenBeimSpeichern({variante.constData()});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(FEHDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"FEH\\_%"}))
        unbekannteSchlüsselBleibenBeimSpeichern({variante.constData()});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(FEHDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"FEH\\_%"}))
        unbekannteSchlüsselBleibenBeimZeilenÄndern({variante.constData()});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(FEHDemo, FormatWerteBleibenBeimSpeichern)
{
    for (const QByteArray& variante : messagetest::änderbareDemoVarianten({"FEH\\_%"}))
        formatWerteBleibenBeimSpeichern({variante.constData()});
}

INSTANTIATE_TEST_SUITE_P(Arten, FEHDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
