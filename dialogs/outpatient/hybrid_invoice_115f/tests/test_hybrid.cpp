// SPDX-License-Identifier: GPL-3.0-or-later
// "hybrid_invoice_115f" started headless against the server stand-in in this process, with
// every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/outpatient/asv_nachricht/nachricht_asv.h"
#include "dialogs/outpatient/hybrid_invoice_115f/frm_dialog.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/server/demo_asv.h"
#include "platform/server/server.h"

namespace hybridtest
{

using messagetest::alleSegmente;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

class Hybrid : public messagetest::NachrichtenDialogTest<hybrid::frmDialog, Ui::frmDialog>
{
protected:
    static qint32 anlegen(bool fehler = false)
    {
        return platform::server::hybridDemoNachrichtAnlegen(platform::server::Server::instanz().db(),
            fehler ? QStringLiteral("E") : QStringLiteral("M"),
            0,
            QStringLiteral("260100013"),
            QStringLiteral("101000015"),
            fehler);
    }
    std::vector<std::string> schlüssel(const Variant& segmente) const
    {
        std::vector<std::string> k;
        for (const std::string& s : alleSegmente(segmente))
            k.push_back(QString::fromStdString(s).section(QLatin1Char('|'), 0, 0).toStdString());
        return k;
    }
};

TEST_F(Hybrid, LeeresFormularMitVorgaben)
{
    öffnen(0);
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH"));
    const Variant s = form->FormfelderAuslesen();
    EXPECT_EQ(schlüssel(s), (std::vector<std::string> {"115IFA", "115DGH", "115LEA", "115REA", "115IVA"}));
    const QStringList ifa = messagetest::segmentTexte(s.asArray().at(1));
    EXPECT_EQ(ifa.value(6), QStringLiteral("13"));
    EXPECT_EQ(ifa.value(7), QStringLiteral("E"));
    EXPECT_EQ(ifa.value(9), QStringLiteral("019"));
}

TEST_F(Hybrid, ÖffnenUndSchließenSchaltenMenüsUndReiterStopper)
{
    öffnen(anlegen());
    V::ModusÄndernSetzen();
    EXPECT_TRUE(ui->mnuFalldatenEinfügen->isEnabled());
    EXPECT_FALSE(ui->mnuFachverfahren->isEnabled());
    EXPECT_TRUE(ui->scrVersion->isEnabled());
    for (QWidget* t : {ui->txtTabStopper0, ui->txtTabStopper1, ui->txtTabStopper2, ui->txtTabStopper3})
        EXPECT_FALSE(t->isEnabled()) << t->objectName().toStdString();
    form->ObjektSchließen();
    for (QAction* a : {ui->mnuPrüfungÜbergehen, ui->mnuFachverfahren, ui->mnuFalldatenEinfügen})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QWidget* t : {ui->txtTabStopper0, ui->txtTabStopper1, ui->txtTabStopper2, ui->txtTabStopper3})
        EXPECT_TRUE(t->isEnabled()) << t->objectName().toStdString();
}

TEST_F(Hybrid, KostenträgerFührtEmpfängerUndDokument)
{
    öffnen(anlegen());
    V::ModusÄndernSetzen();
    ASSERT_TRUE(form->DOKSegment.isArray());
    // Eight characters leave everything as it is.
    ui->txtREA_5->setText(QStringLiteral("10729900"));
    EXPECT_NE(ui->txtEmpfängerIK->Text(), QStringLiteral("10729900"));
    ui->txtREA_5->setText(QStringLiteral("107299005"));
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("107299005"));
    EXPECT_EQ(form->DOKSegment.asArray().at(3).asString(), QStringLiteral("38801"));
    // Saved, the document segment carries the catalogue's number.
    bool gefunden = false;
    for (const std::string& t : alleSegmente(form->FormfelderAuslesen()))
        gefunden = gefunden || QString::fromStdString(t).startsWith(QStringLiteral("115DOK|DOK|DOK-HY-1|38801"));
    EXPECT_TRUE(gefunden);
}

TEST_F(Hybrid, GelesenGeschriebenUndWiederGelesen)
{
    const qint32 nr = anlegen();
    öffnen(nr);
    const auto vorher = alleSegmente(N::Kopf.Segmente);
    EXPECT_EQ(alleSegmente(form->FormfelderAuslesen()), vorher) << meldungen.join('|').toStdString();
    EXPECT_EQ(ui->txtEmpfängerIK->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(ui->grdOPA->TextMatrix(1, 1), QStringLiteral("5-530.31"));
    // The one-character invoice kind the form writes is a key of its directory.
    EXPECT_EQ(ui->cmbREA_0->currentText(), QStringLiteral("1; Hybrid-DRG Rechnung"));
    V::ModusÄndernSetzen();
    ui->txtLEA_5->setText(QStringLiteral("geprüft"));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    öffnen(nr);
    EXPECT_EQ(ui->txtLEA_5->Text(), QStringLiteral("geprüft")) << meldungen.join('|').toStdString();
    EXPECT_EQ(N::Kopf.Herkunft, QStringLiteral("KH"));
}

TEST_F(Hybrid, FehlernachrichtDerKasse)
{
    öffnen(anlegen(true));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ambulante Hybrid Fehlermeldung 115F im Tessaro Server"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 3), QStringLiteral("Rechnungsbetrag stimmt nicht"));
    const auto k = schlüssel(form->FormfelderAuslesen());
    EXPECT_EQ(k.back(), "115FHL");
}

TEST_F(Hybrid, AbrechnungUndRoutingAusDemNachrichtenzusatz)
{
    namespace M = asv::KALVORITesDialogNachrichtASV;
    öffnen(0);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    form->ToolObjekt_ButtonClick(QStringLiteral("FallKHAnzeigen"));
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Keine Abrechnung ermittelbar!")});
    EXPECT_TRUE(antworten.empty());
    this->schließen();

    const qint32 nr = anlegen();
    öffnen(nr);
    const QString ik
        = M::ZusatzFeldLesen(QStringLiteral("NachrichtenZusatz115f"), QStringLiteral("LeistungsErbringerIK"), nr);
    const QString rechnung
        = M::ZusatzFeldLesen(QStringLiteral("NachrichtenZusatz115f"), QStringLiteral("RechnungsNR"), nr);
    EXPECT_EQ(ik, QStringLiteral("260100013"));
    EXPECT_FALSE(rechnung.isEmpty());
    EXPECT_EQ(M::WerkbankParameter(ik, rechnung, QStringLiteral(" -T:115")),
        QStringLiteral("-P:-N260100013-R") + rechnung + QStringLiteral(" -T:115"));
    // The insurer group of the routing is the supplement's, not the insurer's own group.
    QStringList routing;
    for (auto* l : form->findChildren<platform::ui::Label*>())
        if (l->objectName().startsWith(QStringLiteral("lblRoutingAnzeige")))
            routing << l->Caption();
    EXPECT_TRUE(routing.join(u'|').contains(QStringLiteral("109000093"))) << routing.join(u'|').toStdString();
}

TEST_F(Hybrid, BildJeSeite)
{
    öffnen(anlegen());
    for (int seite = 0; seite < ui->sstBenutzer->count(); ++seite) {
        ui->sstBenutzer->setTab(seite);
        bild(QStringLiteral("hybrid_invoice_115f_%1").arg(seite));
    }
    EXPECT_EQ(ui->sstBenutzer->count(), 9);
}

} // namespace hybridtest

namespace hybridtest
{

/// Every hybrid-care invoice of the demo passes the clerk's check at every
/// kind of installation, also those of the dispatch lists.
class HybridDemo : public quarzeltest::QuarzelDemoTest<hybrid::frmDialog, Ui::frmDialog>
{
};

TEST_P(HybridDemo, JedeHybridrechnungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("115FRE%");
    // A sent invoice the users only look at shows what it holds.
    demoNachrichtenZeigenWasSieHalten("115FRE%", false, false);
}

/// The insurer's error message is opened for a change and saved as stored. Its errors are the
/// insurer's errors of the form, so the direction rule refuses its check wherever the user area
/// gives its type a side: at a hospital's and a clinic's, which receive it, and at the insurer's.
TEST_P(HybridDemo, JedeFehlermeldungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    demoNachrichtenBestehenDiePrüfung("115FEH%");
}

/// The insurer's errors of an error message are its own rows of "Fehler KK" at every kind of
/// installation, also at the insurer's, whose own side is "KH": the check's grid stays empty.
TEST_P(HybridDemo, DieFehlerDerKasseStehenUnterFehlerKK)
{
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE '115FEH%'"));
    ASSERT_TRUE(q.next());
    öffnen(q.value(0).toInt());
    ASSERT_TRUE(form);
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 0), QStringLiteral("REA"));
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 0), QString());
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(HybridDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"115FRE%", "115FEH%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(HybridDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"115FRE%", "115FEH%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(HybridDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"115FRE%", "115FEH%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(HybridDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"115FRE%", "115FEH%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, HybridDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace hybridtest
