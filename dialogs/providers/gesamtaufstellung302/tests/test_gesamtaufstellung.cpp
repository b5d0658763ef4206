// SPDX-License-Identifier: GPL-3.0-or-later
// The summary statement of both programs started headless against the server stand-in in this
// process, with demo statements and every message box answered by the test.
#include "ui_frm_dialog.h"

#include "dialogs/providers/gesamtaufstellung302/frm_dialog.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/tests/auf_postgres.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/tests/nachrichten_sitzung.h"
#include "platform/server/demo_302_klein.h"
#include "platform/server/nachricht.h"
#include "platform/server/server.h"
#include "platform/server/tests/server_fixture.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace
{

using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;
namespace G = gesamtaufstellung302;
using platform::server::demo302AbrechnungAnlegen;
using platform::server::demo302GesamtaufstellungAnlegen;

class Unversioniert : public G::frmDialog
{
public:
    Unversioniert()
        : G::frmDialog(G::UnversionierteArt())
    { }
};

class Versioniert : public G::frmDialog
{
public:
    Versioniert()
        : G::frmDialog(G::VersionierteArt())
    { }
};

platform::server::Datenbank& db()
{
    return platform::server::Server::instanz().db();
}

// On PostgreSQL too when TESSARO_TEST_PG names a server.
template <class Form>
class Gesamtaufstellung : public messagetest::AufPostgres<messagetest::NachrichtenDialogTest<Form, Ui::frmDialog>>
{
protected:
    using Basis = messagetest::AufPostgres<messagetest::NachrichtenDialogTest<Form, Ui::frmDialog>>;
    /// A statement bound to: a billing message with a payment and an error record bound to it,
    /// a number without a message, a billing message of the versioned kind, a billing message
    /// of hospital 2.
    qint32 statement(const QString& variante)
    {
        const qint32 zahlung = demo302AbrechnungAnlegen(db(), QStringLiteral("SLZA"));
        const qint32 fehler = demo302AbrechnungAnlegen(db(), QStringLiteral("FEHL302"));
        const qint32 abrechnung = demo302AbrechnungAnlegen(db(), QStringLiteral("SLLA"), 1, {zahlung, fehler});
        const qint32 versioniert = demo302AbrechnungAnlegen(db(), QStringLiteral("SLLA06A"), 1, {zahlung});
        const qint32 fremd = demo302AbrechnungAnlegen(db(), QStringLiteral("SLLA"), 2);
        m_andere = {versioniert};
        return demo302GesamtaufstellungAnlegen(db(), variante, {abrechnung, 99999999, versioniert, fremd});
    }
    QStringList spalte(int s) const
    {
        QStringList l;
        for (int z = 1; z < this->ui->grdAbrechnungsfälle->Rows(); ++z)
            l << this->ui->grdAbrechnungsfälle->TextMatrix(z, s);
        return l;
    }
    std::vector<std::string> segmente(qint32 nummer)
    {
        return messagetest::alleSegmente(this->gelesen(nummer, "Segmente"));
    }
    QList<qint32> m_andere;
};

using Plain = Gesamtaufstellung<Unversioniert>;
using Version = Gesamtaufstellung<Versioniert>;

TEST_F(Plain, ZeigtDieAufstellungUndDieZweiStufenDerBindungen)
{
    öffnen(statement(QStringLiteral("SLGA")));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Gesamtaufstellung im Tessaro Server"));
    EXPECT_EQ(ui->txtKostenträgerIK->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("330100012"));
    EXPECT_TRUE(ui->txtLeistungserbringerIK->isHidden());
    EXPECT_TRUE(ui->lblLeistungserbringerIK->isHidden());
    EXPECT_TRUE(ui->txtRechnungsNr->Text().startsWith(QStringLiteral("GA")));
    EXPECT_EQ(ui->txtAbrechnungscode->Text(), QStringLiteral("21"));
    // The biller is the provider of the IK above, with its address.
    EXPECT_EQ(ui->txtName1->Text(), QStringLiteral("Sanitätshaus Nordlicht"));
    EXPECT_EQ(ui->txtName3->Text(), QStringLiteral("Kai 4"));
    EXPECT_EQ(ui->txtName4->Text(), QStringLiteral("12345 Musterstadt"));
    ASSERT_EQ(ui->grdRechnungsSummen->Rows(), 3);
    EXPECT_EQ(ui->grdRechnungsSummen->TextMatrix(2, 0), QStringLiteral("11"));
    EXPECT_EQ(ui->grdRechnungsSummen->TextMatrix(2, 1), QStringLiteral("Mitglieder West"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 1), QStringLiteral("GES"));
    // The billing message, the two bound to it, the one of hospital 2; the missing number is
    // skipped and the versioned kind goes to the other list.
    EXPECT_EQ(spalte(1), (QStringList {"SLLA", "SLZA", "FEHL", "SLLA"}));
    EXPECT_EQ(spalte(0), (QStringList {"1", "2", "3", "4"}));
    EXPECT_EQ(form->AndereNachrichten, m_andere);
    EXPECT_EQ(ui->grdAbrechnungsfälle->TextMatrix(1, 6), QStringLiteral("KH"));
}

TEST_F(Plain, FremdesKrankenhausWirdGenanntUndNichtGeöffnet)
{
    öffnen(statement(QStringLiteral("SLGA")), QStringLiteral("SACHBEARBEITER"));
    ASSERT_EQ(ui->grdAbrechnungsfälle->Rows(), 5);
    ASSERT_EQ(form->fallZeilen.size(), 4);
    EXPECT_TRUE(form->fallZeilen[0].berechtigung);
    EXPECT_FALSE(form->fallZeilen[3].berechtigung);
    EXPECT_EQ(form->fallZeilen[3].krankenhausNr, 2);
    ASSERT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    meldungen.clear();
    antworten = {A::OK};
    ui->grdAbrechnungsfälle->setRow(4);
    form->grdAbrechnungsfälle_DblClick();
    EXPECT_TRUE(antworten.empty());
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(
        meldungen[0].startsWith(QStringLiteral("Sie sind nicht berechtigt, die ausgewählte Nachricht anzuzeigen."
                                               "\r\nSie benötigen zur Anzeige die Berechtigung für das "
                                               "zugeordnete Krankenhaus:\r\n")))
        << meldungen[0].toStdString();
    // The server refuses the content of that message as well.
    EXPECT_THROW(gelesen(form->fallZeilen[3].nummer, "Segmente"), platform::automation::AutomationError);
}

TEST_F(Plain, SpeichernWirdAbgewiesenUndNichtsGeschrieben)
{
    const qint32 nr = statement(QStringLiteral("SLGA"));
    öffnen(nr);
    const auto vorher = segmente(nr);
    V::ModusÄndernSetzen();
    ui->txtName1->setText(QStringLiteral("anders"));
    meldungen.clear();
    antworten = {A::Nein, A::Ja, A::Ja};
    ui->cmdNeu->click();
    EXPECT_TRUE(meldungen.contains(QStringLiteral("Ändern von SLGA-Nachrichten ist unzulässig !!!")))
        << meldungen.join('|').toStdString();
    EXPECT_EQ(segmente(nr), vorher);
}

TEST_F(Plain, AnlegenWarntNurUndDerModusBleibt)
{
    öffnen(statement(QStringLiteral("SLGA")));
    const auto modus = V::Bearbeitungsmodus;
    meldungen.clear();
    antworten = {A::OK};
    form->ToolObjekt_ButtonClick(QStringLiteral("Anlegen"));
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Neue Nachrichten können nur über\r\n'Krankenhausgruppe für §302' oder "
                                    "'Leistungserbringer für §302'\r\nangelegt werden!")});
    EXPECT_EQ(V::Bearbeitungsmodus, modus);
    for (const char* f : {"Ändern", "Löschen", "Radieren", "Rückgängig", "Prüfen", "Prüfung übegehen"}) {
        form->Funktionsauswertung(QString::fromUtf8(f));
        EXPECT_EQ(V::Bearbeitungsmodus, modus) << f;
    }
    EXPECT_EQ(meldungen.size(), 1);
}

TEST_F(Plain, SummenZeilenÜbernehmenÄndernLöschen)
{
    öffnen(demo302GesamtaufstellungAnlegen(db(), QStringLiteral("SLGA"), {}));
    V::ModusÄndernSetzen();
    platform::ui::Grid* g = ui->grdRechnungsSummen;
    // Take over a new row, change the second one, delete with a filled entry is refused.
    ui->txtSummenStatus->setText(QStringLiteral("31"));
    EXPECT_FALSE(ui->cmdRechnungsSummenÜbernehmen->isEnabled());
    ui->txtGesamtBetrag->setText(QStringLiteral("10,00"));
    ui->txtGesamtBrutto->setText(QStringLiteral("12,00"));
    EXPECT_TRUE(ui->cmdRechnungsSummenÜbernehmen->isEnabled());
    ui->cmdRechnungsSummenÜbernehmen->click();
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(3, 0), QStringLiteral("31"));
    EXPECT_TRUE(ui->txtSummenStatus->Text().isEmpty());
    g->setRow(2);
    g->setRowSel(2);
    ui->cmdRechnungsSummenÄndern->click();
    EXPECT_EQ(ui->txtSummenStatus->Text(), QStringLiteral("11"));
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdRechnungsSummenLöschen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!")});
    ui->txtGesamtZuzahlung->setText(QStringLiteral("1,00"));
    ui->cmdRechnungsSummenÜbernehmen->click();
    EXPECT_EQ(g->TextMatrix(2, 4), QStringLiteral("1,00"));
    EXPECT_EQ(g->Rows(), 4);
    // Every row becomes a sums record of the built list, though the entry fields are empty.
    int ges = 0;
    for (const std::string& s : messagetest::alleSegmente(form->FormfelderAuslesen()))
        ges += s.rfind("6GES|GES|", 0) == 0 ? 1 : 0;
    EXPECT_EQ(ges, 3);
    // Deleting down to one row empties it.
    for (int i = 0; i < 3; ++i) {
        g->setRow(1);
        ui->cmdRechnungsSummenLöschen->click();
    }
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_TRUE(g->TextMatrix(1, 0).isEmpty());
    // A take-over into the fresh grid replaces its empty row.
    ui->txtSummenStatus->setText(QStringLiteral("00"));
    ui->txtGesamtBetrag->setText(QStringLiteral("1"));
    ui->txtGesamtBrutto->setText(QStringLiteral("1"));
    ui->cmdRechnungsSummenÜbernehmen->click();
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("Gesamtsumme aller Stati"));
}

// The edge rules of the sums entry: a change ends when its fields are emptied, a status without
// text is taken over, the stored row without status gives way, the last row's delete selects the
// new last row.
TEST_F(Version, SummenZeilenRandfälle)
{
    öffnen(demo302GesamtaufstellungAnlegen(db(), QStringLiteral("SLGA06"), {}));
    V::ModusÄndernSetzen();
    platform::ui::Grid* g = ui->grdRechnungsSummen;
    ASSERT_EQ(g->Rows(), 3);
    const QString ersteZeile = g->TextMatrix(1, 0) + g->TextMatrix(1, 2);
    g->setRow(1);
    g->setRowSel(1);
    ui->cmdRechnungsSummenÄndern->click();
    ASSERT_FALSE(ui->txtSummenStatus->Text().isEmpty());
    for (platform::ui::TextBox* t :
        {ui->txtSummenStatus, ui->txtGesamtBetrag, ui->txtGesamtBrutto, ui->txtGesamtZuzahlung})
        t->setText(QString());
    // "12" has no text; total and gross suffice for the take-over, which now adds a row.
    ui->txtSummenStatus->setText(QStringLiteral("12"));
    EXPECT_TRUE(ui->txtSummenStatusKlartext->Text().isEmpty());
    ui->txtGesamtBetrag->setText(QStringLiteral("5,00"));
    EXPECT_FALSE(ui->cmdRechnungsSummenÜbernehmen->isEnabled());
    ui->txtGesamtBrutto->setText(QStringLiteral("6,00"));
    EXPECT_TRUE(ui->cmdRechnungsSummenÜbernehmen->isEnabled());
    ui->cmdRechnungsSummenÜbernehmen->click();
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(1, 0) + g->TextMatrix(1, 2), ersteZeile);
    EXPECT_EQ(g->TextMatrix(3, 0), QStringLiteral("12"));
    EXPECT_EQ(g->TextMatrix(3, 3), QStringLiteral("6,00"));
    EXPECT_TRUE(g->TextMatrix(3, 4).isEmpty());
    EXPECT_FALSE(ui->cmdRechnungsSummenÜbernehmen->isEnabled());
    // A first row whose status was emptied gives way to the next new row.
    g->setTextMatrix(1, 0, QString());
    ui->txtSummenStatus->setText(QStringLiteral("31"));
    ui->txtGesamtBetrag->setText(QStringLiteral("1"));
    ui->txtGesamtBrutto->setText(QStringLiteral("2"));
    ui->cmdRechnungsSummenÜbernehmen->click();
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(3, 0), QStringLiteral("31"));
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("12"));
    // Deleting the last row selects the new last row.
    g->setRow(3);
    g->setRowSel(3);
    ui->cmdRechnungsSummenLöschen->click();
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->RowSel(), 2);
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("12"));
    EXPECT_TRUE(meldungen.isEmpty());
}

// The versioned program's keys on the sums page: Alt+Ü takes the entry over, F3 takes it over
// and moves the error grid's row on; the plain program has no such keys.
TEST_F(Version, TastenDerSummenseite)
{
    öffnen(demo302GesamtaufstellungAnlegen(db(), QStringLiteral("SLGA06"), {}));
    V::ModusÄndernSetzen();
    ui->sstBenutzer->setTab(1);
    platform::ui::Grid* g = ui->grdRechnungsSummen;
    const int zeilen = g->Rows();
    const auto eingeben = [this](const char* status) {
        ui->txtSummenStatus->setText(QString::fromUtf8(status));
        ui->txtGesamtBetrag->setText(QStringLiteral("7,00"));
        ui->txtGesamtBrutto->setText(QStringLiteral("8,00"));
    };
    eingeben("31");
    QWidget* feld = ui->txtGesamtBrutto->editor();
    QTest::keyPress(feld, Qt::Key_Udiaeresis, Qt::AltModifier);
    QTest::keyRelease(feld, Qt::Key_Udiaeresis, Qt::AltModifier);
    ASSERT_EQ(g->Rows(), zeilen + 1);
    EXPECT_EQ(g->TextMatrix(zeilen, 0), QStringLiteral("31"));
    eingeben("32");
    const int fehlerZeile = ui->grdFehler->Row();
    QTest::keyPress(feld, Qt::Key_F3);
    EXPECT_EQ(g->Rows(), zeilen + 2);
    EXPECT_EQ(g->TextMatrix(zeilen + 1, 0), QStringLiteral("32"));
    const int erwartet = fehlerZeile + 1 < ui->grdFehler->Rows() ? fehlerZeile + 1 : 1;
    EXPECT_EQ(ui->grdFehler->Row(), erwartet);
    // Held down, F3 acts once.
    eingeben("33");
    QTest::keyPress(ui->txtGesamtBrutto->editor(), Qt::Key_F3);
    EXPECT_EQ(g->Rows(), zeilen + 2);
    QTest::keyRelease(ui->grdFehler, Qt::Key_F3);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(Plain, KeineTastenAufDerSummenseite)
{
    öffnen(demo302GesamtaufstellungAnlegen(db(), QStringLiteral("SLGA"), {}));
    V::ModusÄndernSetzen();
    ui->sstBenutzer->setTab(1);
    const int zeilen = ui->grdRechnungsSummen->Rows();
    ui->txtSummenStatus->setText(QStringLiteral("31"));
    ui->txtGesamtBetrag->setText(QStringLiteral("7,00"));
    ui->txtGesamtBrutto->setText(QStringLiteral("8,00"));
    QWidget* feld = ui->txtGesamtBrutto->editor();
    QTest::keyPress(feld, Qt::Key_Udiaeresis, Qt::AltModifier);
    QTest::keyRelease(feld, Qt::Key_Udiaeresis, Qt::AltModifier);
    QTest::keyPress(feld, Qt::Key_F3);
    QTest::keyRelease(feld, Qt::Key_F3);
    EXPECT_EQ(ui->grdRechnungsSummen->Rows(), zeilen);
    EXPECT_EQ(ui->txtSummenStatus->Text(), QStringLiteral("31"));
}

TEST_F(Plain, SegmenteWerdenAnIhrenStellenGebaut)
{
    öffnen(statement(QStringLiteral("SLGA")));
    const auto gebaut = messagetest::alleSegmente(form->FormfelderAuslesen());
    ASSERT_FALSE(gebaut.empty());
    // FKT and REC at the elements they are read from.
    const QStringList fkt = QString::fromStdString(gebaut[0]).split(QLatin1Char('|'));
    ASSERT_GE(fkt.size(), 8);
    EXPECT_EQ(fkt[1], QStringLiteral("FKT"));
    EXPECT_EQ(fkt[5], QStringLiteral("330100012"));
    EXPECT_EQ(fkt[6], QStringLiteral("330100012"));
    EXPECT_EQ(fkt[7], QStringLiteral("101000015"));
    const QStringList rec = QString::fromStdString(gebaut[1]).split(QLatin1Char('|'));
    ASSERT_GE(rec.size(), 7);
    EXPECT_EQ(rec[3], ui->txtRechnungsNr->Text());
    EXPECT_TRUE(form->SteuerElementeSegment(QStringLiteral("FKT")).asArray().at(0).isNull());
}

TEST_F(Version, TitelUndBindungenDerVersionen)
{
    öffnen(statement(QStringLiteral("SLGA06")));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Gesamtaufstellung Version 6 im Tessaro Server"));
    EXPECT_TRUE(ui->txtLeistungserbringerIK->isHidden());
    EXPECT_EQ(ui->txtIKKarte->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("330100012"));
    EXPECT_EQ(ui->txtRechnungsDatumAnzeige->Text().size(), 10);
    EXPECT_TRUE(ui->cmbRechnungsArt->currentText().startsWith(QStringLiteral("1; "))) << ui->cmbRechnungsArt->count();
    // Here the plain billing message is another message; the versioned one and its payment are
    // listed.
    EXPECT_EQ(spalte(1), (QStringList {"SLLA06A", "SLZA"}));
    EXPECT_EQ(form->AndereNachrichten.size(), 2);
}

TEST_F(Version, AnlegenFührtZurAbweisungBeimSpeichern)
{
    const qint32 nr = statement(QStringLiteral("SLGA06"));
    öffnen(nr);
    // The list opens the unversioned kind in the plain program, every other one here.
    namespace D = framework::dialog::kalVORITesDialog;
    EXPECT_EQ(D::ProgrammNummerErmitteln(QStringLiteral("SLGA")), 83);
    EXPECT_EQ(D::ProgrammNummerErmitteln(QStringLiteral("SLGA06")), 152);
    EXPECT_EQ(D::ProgrammNummerErmitteln(QStringLiteral("SLGA-L03")), 152);
    const auto vorher = segmente(nr);
    const auto anzahl
        = [] { return Basis::abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""), {}).value(0).toInt(); };
    const int nachrichten = anzahl();
    form->ToolObjekt_ButtonClick(QStringLiteral("Anlegen"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    meldungen.clear();
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_TRUE(meldungen.contains(QStringLiteral("Ändern von SLGA-Nachrichten ist unzulässig !!!")))
        << meldungen.join('|').toStdString();
    EXPECT_EQ(anzahl(), nachrichten);
    EXPECT_EQ(segmente(nr), vorher);
}

TEST_F(Version, LeistungserbringerNurBeiSLGAL)
{
    öffnen(demo302GesamtaufstellungAnlegen(db(), QStringLiteral("SLGA-L03"), {}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Gesamtaufstellung Version 3 im Tessaro Server"));
    EXPECT_FALSE(ui->txtLeistungserbringerIK->isHidden());
}

// The partner buttons open their partners' dialogs: the biller as a hospital, the payer and the
// card IK as insurers (ADMIN sees every client, so the biller's button is shown).
TEST_F(Version, PartnerKnöpfeÖffnenIhreDialoge)
{
    öffnen(statement(QStringLiteral("SLGA06")));
    namespace D = framework::dialog::kalVORITesDialog;
    ASSERT_FALSE(ui->cmdRechnungsstellerAnzeigen->isHidden());
    auto& s = *messagetest::NachrichtenSitzung::zuletzt;
    s.gestartet.clear();
    ui->cmdRechnungsstellerAnzeigen->click();
    ASSERT_EQ(s.gestartet.size(), 1u) << meldungen.join('|').toStdString();
    EXPECT_EQ(s.gestartet[0].first, D::ProgrammNummerErmitteln(QStringLiteral("Krankenhaus")).value_or(-1));
    EXPECT_EQ(s.gestartet[0].second, QStringLiteral("-P:-N") + ui->txtRechnungsstellerIK->Text());
    ui->cmdEmpfängerAnzeigen->click();
    ASSERT_EQ(s.gestartet.size(), 2u);
    EXPECT_EQ(s.gestartet[1].first, D::ProgrammNummerErmitteln(QStringLiteral("Krankenkasse")).value_or(-1));
}

TEST(GesamtaufstellungTitel, NachVariantenEnde)
{
    for (const auto& [name, version] : {std::pair {"SLGA03", 3},
             std::pair {"SLGA06", 6},
             std::pair {"SLGA07", 7},
             std::pair {"SLGA08", 8},
             std::pair {"SLGA09", 9},
             std::pair {"SLGA04", 3},
             std::pair {"SLGA05", 3},
             std::pair {"SLGA21", 3}})
        EXPECT_EQ(G::VersionsTitel(QString::fromUtf8(name)),
            QStringLiteral("Gesamtaufstellung Version %1 im Tessaro Server").arg(version))
            << name;
}

TEST_F(Version, Bildschirmfotos)
{
    öffnen(statement(QStringLiteral("SLGA06")));
    const QString ordner = QDir::tempPath() + QStringLiteral("/otherprov_summary");
    QDir().mkpath(ordner);
    form->show();
    for (int t = 0; t < ui->sstBenutzer->Tabs(); ++t) {
        ui->sstBenutzer->setTab(t);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/v3_register_%1.png").arg(t)));
    }
}

TEST_F(Plain, Bildschirmfotos)
{
    öffnen(statement(QStringLiteral("SLGA")));
    const QString ordner = QDir::tempPath() + QStringLiteral("/otherprov_summary");
    QDir().mkpath(ordner);
    form->show();
    for (int t = 0; t < ui->sstBenutzer->Tabs(); ++t) {
        ui->sstBenutzer->setTab(t);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(ordner + QStringLiteral("/register_%1.png").arg(t)));
    }
}

} // namespace

namespace
{

/// Each program on each kind of demo installation. A statement is shown only: "Ändern" and the
/// save that follows write nothing, so its demo messages are looked at, not saved.
template <class Form> class GesamtaufstellungDemo : public quarzeltest::QuarzelDemoTest<Form, Ui::frmDialog>
{
protected:
    /// The first demo statement of the variants (SQL LIKE) that the clerk may change: after
    /// "Ändern" the save, answered without the check and confirmed, is refused with the form's
    /// text, and the statement on the server stays as it was. The plain program's "Ändern" does
    /// nothing: the form stays in mode Anzeigen, where it saves nothing.
    void ÄndernWirdAbgewiesen(const char* kennung, bool ändernÖffnet)
    {
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"Nummer\", \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"NachrichtenKennung\" "
                           "LIKE ? AND \"Mandant\" = 1 ORDER BY \"Nummer\""),
            {QString::fromUtf8(kennung)});
        qint32 nr = 0;
        // A status that may not be changed is refused with its notice.
        while (nr == 0 && q.next()) {
            const QString status = q.value(1).toString();
            this->meldungen.clear();
            this->antworten = {A::OK};
            if (N::NachrichtÄnderbar(status)) {
                EXPECT_EQ(this->meldungen, QStringList()) << status.toStdString();
                nr = q.value(0).toInt();
            } else {
                ASSERT_EQ(this->meldungen.size(), 1) << status.toStdString();
                EXPECT_TRUE(this->meldungen[0].startsWith(QStringLiteral("Eine Nachricht mit Status \"")));
                EXPECT_TRUE(this->meldungen[0].endsWith(QStringLiteral("\" kann/darf nicht verändert werden!")));
            }
        }
        this->antworten.clear();
        if (nr == 0)
            return;
        this->öffnen(nr, QStringLiteral("SACHBEARBEITER"));
        ASSERT_TRUE(this->form);
        const auto vorher = quarzeltest::flach(this->gelesen(nr, "Segmente"));
        this->knopf(QStringLiteral("Ändern"));
        EXPECT_EQ(V::Bearbeitungsmodus, ändernÖffnet ? V::Ändern : V::Anzeigen);
        this->meldungen.clear();
        this->antworten = {A::Nein, A::Ja};
        if (ändernÖffnet)
            this->antworten.push_back(A::OK);
        this->ui->cmdNeu->click();
        if (ändernÖffnet) {
            EXPECT_EQ(this->meldungen.join(QLatin1Char('|')).toStdString(),
                "Möchten Sie die Nachricht vor dem Speichern prüfen lassen?|Möchten Sie den Datensatz ändern?|"
                "Ändern von SLGA-Nachrichten ist unzulässig !!!");
        }
        EXPECT_EQ(quarzeltest::flach(this->gelesen(nr, "Segmente")), vorher);
        this->entladen();
    }
};

class VersioniertDemo : public GesamtaufstellungDemo<Versioniert>
{
};

class UnversioniertDemo : public GesamtaufstellungDemo<Unversioniert>
{
};

TEST_P(VersioniertDemo, JedeAufstellungDerDemoZeigtWasSieHältUndÄndernWirdAbgewiesen)
{
    demoNachrichtenZeigenWasSieHalten("SLGA_%", true);
    ÄndernWirdAbgewiesen("SLGA_%", true);
}

TEST_P(UnversioniertDemo, JedeAufstellungDerDemoZeigtWasSieHältUndÄndernWirdAbgewiesen)
{
    demoNachrichtenZeigenWasSieHalten("SLGA", true);
    ÄndernWirdAbgewiesen("SLGA", false);
}

INSTANTIATE_TEST_SUITE_P(Arten, VersioniertDemo, quarzeltest::demoArten, quarzeltest::demoArtName);
INSTANTIATE_TEST_SUITE_P(Arten, UnversioniertDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

} // namespace
