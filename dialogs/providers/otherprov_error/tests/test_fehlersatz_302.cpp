// SPDX-License-Identifier: GPL-3.0-or-later
// otherprov_error started headless against the server stand-in in this process, with the
// demo's error records and every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/providers/otherprov_error/frm_dialog.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_302_klein.h"
#include "platform/server/nachricht.h"
#include "platform/server/server.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>
#include <QDir>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

/// The texts of a segment list, groups with their items, as lines.
void zeilen(const Variant& v, std::vector<std::string>& z)
{
    if (!v.isArray())
        return;
    const SafeArray& a = v.asArray();
    for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (e.isArray()
            && (e.asArray().at(e.asArray().lowerBound()).isNull()
                || e.asArray().at(e.asArray().lowerBound()).isEmpty())) {
            z.push_back("[");
            zeilen(e, z);
            z.push_back("]");
        } else {
            z.push_back(messagetest::segmentTexte(e).join(QLatin1Char('|')).toStdString());
        }
    }
}

std::vector<std::string> zeilen(const Variant& v)
{
    std::vector<std::string> z;
    zeilen(v, z);
    return z;
}

class Fehlersatz302 : public messagetest::NachrichtenDialogTest<otherproverror::frmDialog, Ui::frmDialog>
{
protected:
    static qint32 fehlersatz()
    {
        return platform::server::demo302FehlersatzAnlegen(platform::server::Server::instanz().db());
    }
    static Variant segmente(qint32 nummer)
    {
        QSqlQuery q = abfrage(
            QStringLiteral(
                "SELECT \"SegmentTabellen\", \"SegmentePlatzhalter\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
            {nummer});
        return platform::server::segmente::lesen(platform::server::Server::instanz().db(),
            nummer,
            q.value(0).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts),
            q.value(1).toInt());
    }
    static QString spalte(qint32 nummer, const char* name)
    {
        QSqlQuery q = abfrage(
            QStringLiteral("SELECT \"%1\" FROM \"Nachricht\" WHERE \"Nummer\" = ?").arg(QString::fromUtf8(name)),
            {nummer});
        return q.value(0).toString();
    }
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
    }
};

TEST_F(Fehlersatz302, ZeigtDieFehlerUndSchreibtAllesUnverändertZurück)
{
    const qint32 nr = fehlersatz();
    const auto vorher = zeilen(segmente(nr));
    const QString gebunden = spalte(nr, "GebundenAn");
    öffnen(nr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Fehlersatz im Tessaro Server"));
    EXPECT_TRUE(ui->fraSteuerung->isHidden());
    // Three errors of the insurer with all twelve fields, one of the server.
    ASSERT_EQ(ui->grdFehlerKK->Rows(), 4);
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 1), QStringLiteral("INV"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(3, 4), QStringLiteral("Gesamtbetrag stimmt nicht"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(3, 12), QStringLiteral("101000015"));
    EXPECT_EQ(ui->grdFehler->Rows(), 2);
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 4), QStringLiteral("Fehlercode unbekannt"));
    // Checked before it is saved, the demo's error record passes.
    V::ModusÄndernSetzen();
    meldungen.clear();
    antworten = {A::Ja, A::Ja};
    ui->cmdNeu->click();
    EXPECT_TRUE(meldungen.value(1).startsWith(QStringLiteral("Vorprüfung beendet: Nachricht OK !!!")))
        << meldungen.join('|').toStdString();
    // The group and the note record are kept; the bindings stay as they were.
    EXPECT_EQ(zeilen(segmente(nr)), vorher) << meldungen.join('|').toStdString();
    EXPECT_EQ(spalte(nr, "GebundenAn"), gebunden);
}

TEST_F(Fehlersatz302, GetippterFehlerBleibtNachDemSpeichern)
{
    // The clerk types an error into the error area, takes it over and saves: opened again, the
    // error list shows it.
    const qint32 nr = fehlersatz();
    öffnen(nr);
    V::ModusÄndernSetzen();
    const int zeilenVorher = ui->grdFehler->Rows();
    const std::pair<const char*, QString> felder[] {{"txtSegmentName", QStringLiteral("NAD")},
        {"txtSegmentposition", QStringLiteral("3")},
        {"txtFeldposition", QStringLiteral("2")},
        {"txtFehlertext", QStringLiteral("Name des Versicherten fehlt")},
        {"txtFehlercode", QStringLiteral("N01")}};
    for (const auto& [name, wert] : felder) {
        auto* box = form->findChild<platform::ui::TextBox*>(QString::fromUtf8(name));
        ASSERT_TRUE(box) << name;
        messagetest::tippen(box, wert);
        EXPECT_EQ(box->Text(), wert) << name;
    }
    ASSERT_TRUE(ui->cmdFehlerÜbernehmen->isEnabled());
    ui->cmdFehlerÜbernehmen->click();
    ASSERT_EQ(ui->grdFehler->Rows(), zeilenVorher + 1);
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    this->schließen();
    öffnen(nr);
    ASSERT_EQ(ui->grdFehler->Rows(), zeilenVorher + 1) << meldungen.join('|').toStdString();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ui->grdFehler->TextMatrix(zeilenVorher, i + 1), felder[i].second) << felder[i].first;
}

// The check box "Test" clicked in the form is stored with the message and shown again, both ways.
TEST_F(Fehlersatz302, TestkennzeichenGespeichertUndWiederGelesen)
{
    const qint32 nr = fehlersatz();
    for (int runde = 0; runde < 2; ++runde) {
        öffnen(nr);
        V::ModusÄndernSetzen();
        ASSERT_TRUE(ui->chkTestnachricht->isEnabled());
        const int soll = ui->chkTestnachricht->Value() == 1 ? 0 : 1;
        ui->chkTestnachricht->click();
        ASSERT_EQ(ui->chkTestnachricht->Value(), soll);
        antworten = {A::Nein, A::Ja};
        meldungen.clear();
        ui->cmdNeu->click();
        EXPECT_EQ(abfrage(QStringLiteral("SELECT \"TestNachricht\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {nr})
                      .value(0)
                      .toBool(),
            soll == 1)
            << meldungen.join('|').toStdString();
        this->schließen();
        form = nullptr;
        öffnen(nr);
        EXPECT_EQ(ui->chkTestnachricht->Value(), soll);
        this->schließen();
        form = nullptr;
    }
}

TEST_F(Fehlersatz302, LeereZeileWirdNichtGeschrieben)
{
    öffnen(fehlersatz());
    ui->grdFehlerKK->setRows(5);
    int fhl = 0;
    for (const std::string& z : zeilen(form->FormfelderAuslesen()))
        fhl += z.rfind("6FHL|FHL|", 0) == 0 ? 1 : 0;
    EXPECT_EQ(fhl, 3);
}

TEST_F(Fehlersatz302, AnlegenWirdÜberallAbgewiesen)
{
    const auto zählen
        = [] { return abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""), {}).value(0).toInt(); };
    // Started without a number the dialog is in create mode: the save button refuses too.
    öffnen(0);
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    const int anzahl = zählen();
    antworten = {A::Nein, A::Ja, A::Ja};
    ui->cmdNeu->click();
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_TRUE(meldungen.last().startsWith(QStringLiteral("Neue Nachrichten können nur über\r\n")));
    EXPECT_EQ(zählen(), anzahl);
    meldungen.clear();
    form->Funktionsauswertung(QStringLiteral("Anlegen"));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen.last().endsWith(QStringLiteral("angelegt werden!")));
    EXPECT_EQ(zählen(), anzahl);
}

// Undo in change mode reads the record again and marks it changed ("M") as entering the mode
// does; the stored record keeps its status.
TEST_F(Fehlersatz302, RückgängigLiestWiederEinUndMarktVerändert)
{
    const qint32 nr = fehlersatz();
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'C' WHERE \"Nummer\" = ?"), {nr});
    öffnen(nr);
    V::ModusÄndernSetzen();
    ui->grdFehlerKK->setTextMatrix(1, 4, QStringLiteral("anders"));
    antworten = {A::Ja, A::Ja, A::Ja};
    form->Funktionsauswertung(QStringLiteral("Rückgängig"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 4), QStringLiteral("Versichertennummer ungültig"));
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern);
    EXPECT_EQ(N::Kopf.NachrichtStatus, QStringLiteral("M"));
    EXPECT_EQ(ui->txtStatus->Text(), D::NachrichtStatusText(QStringLiteral("M")));
    EXPECT_EQ(spalte(nr, "NachrichtStatus"), QStringLiteral("C"));
}

TEST_F(Fehlersatz302, PrüfungDesVerfahrensTutNichts)
{
    const qint32 nr = fehlersatz();
    öffnen(nr);
    const auto vorher = zeilen(segmente(nr));
    EXPECT_TRUE(form->ObjektPrüfen());
    meldungen.clear();
    form->ToolObjekt_ButtonClick(QStringLiteral("FachPrüfen"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(zeilen(segmente(nr)), vorher);
}

TEST_F(Fehlersatz302, Bildschirmfotos)
{
    öffnen(fehlersatz());
    const QString ordner = QDir::tempPath() + QStringLiteral("/otherprov_error");
    QDir().mkpath(ordner);
    form->show();
    for (int t = 0; t < ui->sstBenutzer->Tabs(); ++t) {
        ui->sstBenutzer->setTab(t);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/register_%1.png").arg(t)));
    }
}

/// The form on each kind of demo installation.
class Fehlersatz302Demo : public quarzeltest::QuarzelDemoTest<otherproverror::frmDialog, Ui::frmDialog>
{
};

TEST_P(Fehlersatz302Demo, JedeFehlernachrichtDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("FEHL302%");
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(Fehlersatz302Demo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"FEHL302%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(Fehlersatz302Demo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"FEHL302%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(Fehlersatz302Demo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"FEHL302%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(Fehlersatz302Demo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"FEHL302%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, Fehlersatz302Demo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
