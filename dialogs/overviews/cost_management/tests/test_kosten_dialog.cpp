// SPDX-License-Identifier: GPL-3.0-or-later
// The cost management's form against the stand-in with the demo installation.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/cost_management/frm_dialog.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "dialogs/shared/programmbasis/tests/abgeschnitten.h"
#include "dialogs/shared/programmbasis/tests/demo_arten.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "dialogs/shared/search_list/suchliste.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/scheiternde_sitzung.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/connection.h"
#include "platform/os/event_log.h"
#include "platform/print/printers.h"
#include "platform/print/recording_surface.h"
#include "platform/server/server.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/list_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/uebersetzung.h"
#include "testsupport/export_faelle.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace
{

using listenvorlage::text;

// Drives the form against a server with demo data and compares what it shows with numbers counted
// straight in the database. A test opens the form, chooses a procedure, fills the period fields,
// chooses a category, starts the run and then inspects the selection, the grid and the text
// result. Message boxes are collected in meldungen, and antworten holds the replies to them, so
// both are set before the step that asks. Derived fixtures repeat the steps on other kinds of
// installation.
class Kostenmanagement : public programmbasis::test::DialogTest<kosten::frmDialog, Ui::frmDialog>
{
protected:
    // Asks for the demo data of a whole installation, on which the tests rely for cases, messages,
    // invoices and providers. The derived fixtures call this first and then add their kind of
    // demo.
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    }
    // The German texts are loaded before the form starts, so that captions set during the start
    // are already German. Tests that change settings or stored texts write their rows before this
    // call.
    void öffnen()
    {
        platform::ui::deutscheOberflaecheLaden();
        starten();
    }
    // Without arguments the period runs from 2000 to 2099, wide enough that a test of another rule
    // is not decided by the dates.
    void zeitraum(const QString& von = QStringLiteral("01.01.2000 00:00"),
        const QString& bis = QStringLiteral("31.12.2099 23:59"))
    {
        ui->txtDatumVon->setText(von);
        ui->txtDatumBis->setText(bis);
    }
    /// The newest insurer cases outside the rehabilitation bearers and private insurers that meet
    /// the condition, counted by the database itself.
    static int zählen(const QString& bedingung)
    {
        // COALESCE is needed because NULL NOT IN (...) is not true in SQL and would drop a case
        // without an insurer or function. NOT EXISTS keeps the highest number of a hospital case:
        // of 5 and 9 with the same FallNrKH only 9 counts.
        return abfrage(
            QStringLiteral(
                "SELECT COUNT(*) FROM FallKK WHERE (%1) AND NOT EXISTS (SELECT * FROM FallKK F2 WHERE "
                "FallKK.FallNrKH = F2.FallNrKH AND F2.Nummer > FallKK.Nummer) AND COALESCE(FunktionKostenträger, '') "
                "NOT IN ('KV', 'RV') AND COALESCE(IKKK, '') NOT IN (SELECT IK FROM Krankenkasse WHERE "
                "KostenträgerArt = 'PK')")
                .arg(bedingung))
            .value(0)
            .toInt();
    }
};

// Covers the form before a run: start procedure, menu mark, label, category tree and grid
// headings.
TEST_F(Kostenmanagement, StartMitVerfahrenUndKategorienbaum)
{
    öffnen();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Kostenmanagement im Tessaro Server"));
    ASSERT_FALSE(form->AngeboteneVerfahren().isEmpty());
    EXPECT_EQ(form->AktuellesVerfahren(), form->AngeboteneVerfahren().first());
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    EXPECT_TRUE(form->Menüeintrag(QStringLiteral("§301 Abs 1 SGB V"))->isChecked());
    EXPECT_EQ(ui->lblGestzesVorlage->Caption(), QStringLiteral("§301 Abs 1 SGB V"));
    // Group nodes with a blank in front, the labels below them.
    const auto* baum = ui->treStatistiken;
    EXPECT_EQ(baum->Nodes(1).Text(), QStringLiteral(" Allgemein"));
    EXPECT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    EXPECT_EQ(ui->grdStatistik->TextMatrix(0, 1), QStringLiteral("Nummer"));
    EXPECT_EQ(ui->grdStatistik->TextMatrix(0, 9), QStringLiteral("Versichertenstatus"));

    // Left clicks on the procedure label cycle through the offered procedures.
    const QStringList angeboten = form->AngeboteneVerfahren();
    // The loop runs up to the size of the list, so the last click must land on the start again.
    // With four procedures and the start at index 1, the expected indexes are 2, 3, 0 and 1.
    for (qsizetype i = 1; i <= angeboten.size(); ++i) {
        form->NächsteGesetzesvorlage();
        EXPECT_EQ(form->AktuellesVerfahren(),
            angeboten.value((angeboten.indexOf(QStringLiteral("§301 Abs 1 SGB V")) + i) % angeboten.size()));
    }
    // The outpatient specialist procedure hides the options for good.
    if (angeboten.contains(QStringLiteral("ASV_TA2a"))) {
        // The visit must leave its mark after the return: §301 is current again, yet the options
        // menu stays hidden.
        form->VerfahrenWählen(QStringLiteral("ASV_TA2a"));
        form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V"));
        EXPECT_FALSE(form->mnuOptionen->menuAction()->isVisible());
    }
    bild(QStringLiteral("kostenmanagement_start"));
}

// The expected number comes from hand-written SQL and not from the form's own condition, so a
// wrong clause in the form shows as a difference.
TEST_F(Kostenmanagement, KategorieFindetGenauIhreFaelle)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    struct Fall
    {
        const char* bezeichnung;
        const char* bedingung;
    };
    // Each condition demands AnzahlRechnungssätzeAmbu = 0, so a case with such records belongs to
    // none of the three. Discharged cases are a part of the admitted ones, as both need
    // AnzahlAufnahmen > 0.
    const Fall fälle[] = {
        {"Fälle mit Aufnahme", "AnzahlAufnahmen > 0 AND AnzahlRechnungssätzeAmbu = 0"},
        {"Fälle ohne Aufnahme", "AnzahlAufnahmen = 0 AND AnzahlRechnungssätzeAmbu = 0"},
        {"Fälle mit Entlassung", "AnzahlAufnahmen > 0 AND AnzahlEntlassungen > 0 AND AnzahlRechnungssätzeAmbu = 0"},
    };
    for (const Fall& f : fälle) {
        ASSERT_TRUE(form->KategorieWählen(QString::fromUtf8(f.bezeichnung))) << f.bezeichnung;
        ASSERT_TRUE(form->Statistiklauf()) << meldungen.join(QLatin1Char('\n')).toStdString();
        // The bounds here are plain dates, while the form's field ends at 23:59; the two could
        // differ only for an admission on the last day, 31.12.2099.
        const int erwartet = zählen(QString::fromUtf8(f.bedingung)
            + QStringLiteral(" AND AufnahmeDatum BETWEEN '2000-01-01' AND '2099-12-31'"));
        EXPECT_EQ(form->Fallauswahl().size(), erwartet) << f.bezeichnung << "\n"
                                                        << form->LetzteBedingung().toStdString();
        // The prefix names the class that is asked: FALLKK for a selection by case conditions,
        // NACHRICHT when the cases are selected by read-in date.
        EXPECT_TRUE(form->LetzteBedingung().startsWith(QLatin1String("FALLKK::WHERE")));
        EXPECT_TRUE(ui->frmStatistik->Caption().endsWith(QStringLiteral("  --  Anzahl Fälle: %1").arg(erwartet)));
    }
    // The admissions show their distributions.
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    // The run is repeated because the loop ended on another category, and the text result belongs
    // to the latest run.
    ASSERT_TRUE(form->Statistiklauf());
    ASSERT_FALSE(form->Fallauswahl().isEmpty());
    const QString ergebnis = ui->txtErgebnis->Text();
    EXPECT_TRUE(ergebnis.startsWith(QStringLiteral("Verteilung Fälle; Aufnahmedatum pro Woche/Monat/Jahr\r\n")));
    EXPECT_TRUE(ergebnis.contains(QStringLiteral("Verteilung pro Krankenkasse")));
    // A block starts with its heading, CR LF and the separator. Using the constant keeps the check
    // valid if the line's length changes.
    EXPECT_TRUE(ergebnis.contains(QStringLiteral("pro Woche\r\n") + kosten::Trennlinie));
    // Insurer names stand behind their IK.
    EXPECT_TRUE(text(form->Fallauswahl().first().value(12)).contains(QLatin1String(" -> "))
        || text(form->Fallauswahl().first().value(12)).isEmpty());
    // Row 0 holds the headings, so the first case stands in row 1, and case column n is grid
    // column n.
    EXPECT_EQ(ui->grdStatistik->TextMatrix(1, 1), text(form->Fallauswahl().first().value(1)));
    bild(QStringLiteral("kostenmanagement_lauf"));
}

/// Enter in the category tree takes the node under the cursor as the category and runs it.
TEST_F(Kostenmanagement, EnterImKategorienbaumWaehltUndSucht)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    // Another category is chosen first, so that the change seen later can only come from the Enter
    // key.
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    auto* baum = ui->treStatistiken;
    platform::ui::TreeNode ohne;
    // Only child nodes are considered, since a group node has no parent and could carry the same
    // text. If the label occurs twice, the later node is taken.
    for (int i = 1; i <= baum->NodeCount(); ++i)
        if (baum->Nodes(i).Text() == QStringLiteral("Fälle ohne Aufnahme") && !baum->Nodes(i).Parent().isNull())
            ohne = baum->Nodes(i);
    ASSERT_FALSE(ohne.isNull());
    // The group is opened first, so that the cursor stands on a node the user could see.
    ohne.Parent().setExpanded(true);
    // This moves the cursor without a click; the chosen category is still the earlier one until
    // the key arrives.
    baum->setCurrentItem(ohne.item());
    baum->setFocus();
    meldungen.clear();
    QTest::keyClick(baum, Qt::Key_Return);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // The chosen label is also written into the name field of the stores, which makes it a visible
    // sign of the current category.
    EXPECT_EQ(ui->txtNameZwischenspeicher->Text(), QStringLiteral("Fälle ohne Aufnahme"));
    const int erwartet = zählen(QStringLiteral("AnzahlAufnahmen = 0 AND AnzahlRechnungssätzeAmbu = 0 AND AufnahmeDatum "
                                               "BETWEEN '2000-01-01' AND '2099-12-31'"));
    EXPECT_EQ(form->Fallauswahl().size(), erwartet);
    EXPECT_TRUE(ui->frmStatistik->Caption().endsWith(QStringLiteral("  --  Anzahl Fälle: %1").arg(erwartet)))
        << ui->frmStatistik->Caption().toStdString();
}

/// Records the steps the activity label shows while it is painted, with the frame around it.
class AktivitätMitschrift : public QObject
{
public:
    // The recorder has no parent and lives on the test's stack. Qt drops an event filter whose
    // object is destroyed, so it need not be removed by hand.
    explicit AktivitätMitschrift(Ui::frmDialog* ui)
        : m_ui(ui)
    {
        ui->lblAktivität->installEventFilter(this);
    }
    // The captions in the order they were painted, without direct repeats.
    QStringList schritte;
    // Set as soon as the label is painted while its frame is hidden, and not reset afterwards.
    bool außerhalbDesRahmens = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Only painted captions count: a step that sets the text without giving the label a chance
        // to repaint leaves no entry.
        if (e->type() == QEvent::Paint && o == m_ui->lblAktivität) {
            // isHidden asks about the frame itself, whereas isVisible would also depend on its
            // parents.
            if (m_ui->frmAktivität->isHidden())
                außerhalbDesRahmens = true;
            // Repeated paints of one caption are merged: A, A, B, A is kept as A, B, A.
            if (schritte.isEmpty() || schritte.last() != m_ui->lblAktivität->Caption())
                schritte << m_ui->lblAktivität->Caption();
        }
        // False lets the label paint as usual; true would swallow the event and leave it blank.
        return false;
    }

private:
    // Borrowed from the form, which has to live at least as long as the recorder.
    Ui::frmDialog* m_ui;
};

// The activity frame exists for the user only while a run works, so it is checked hidden before,
// shown during and hidden after it.
TEST_F(Kostenmanagement, AktivitaetsrahmenMitFortschrittWaehrendDesLaufs)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    EXPECT_TRUE(ui->frmAktivität->isHidden());
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    // The form must be shown, as hidden widgets get no paint events. Pending events are worked off
    // before the recorder is attached, so the first painting of the form is not recorded.
    form->show();
    QCoreApplication::processEvents();
    AktivitätMitschrift mitschrift(ui);
    ASSERT_TRUE(form->Statistiklauf()) << meldungen.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(form->Fallauswahl().isEmpty());
    // The steps are painted inside the frame, which is gone again after the run.
    EXPECT_FALSE(mitschrift.außerhalbDesRahmens);
    ASSERT_FALSE(mitschrift.schritte.isEmpty());
    EXPECT_EQ(mitschrift.schritte.first(), QStringLiteral("Suche initialisieren"));
    EXPECT_TRUE(ui->frmAktivität->isHidden());
    // The bar went over the cases and stands at the end of the last step.
    EXPECT_GT(ui->prgFortschritt->Max(), 1);
    EXPECT_EQ(ui->prgFortschritt->Value(), ui->prgFortschritt->Max());
    // An empty selection leaves the bar at its start, not as a busy indicator.
    zeitraum(QStringLiteral("01.01.1990 00:00"), QStringLiteral("02.01.1990 00:00"));
    ASSERT_TRUE(form->Statistiklauf());
    EXPECT_TRUE(form->Fallauswahl().isEmpty());
    // In Qt a progress bar whose minimum and maximum are both 0 shows the busy animation, so the
    // maximum must stay above the minimum even with nothing to count.
    EXPECT_GT(ui->prgFortschritt->Max(), ui->prgFortschritt->Min());
    EXPECT_EQ(ui->prgFortschritt->Value(), 0);
    // The frame and its texts fit beside the result tabs.
    ui->frmAktivität->show();
    // 15000 is the most cases the grid shows, so the number in this step has as many digits as it
    // can need.
    ui->lblAktivität->setCaption(QStringLiteral("Fälle eintragen (15000)"));
    const QRect rahmen = ui->frmAktivität->geometry();
    EXPECT_LE(rahmen.right(), ui->frmStatistik->width());
    EXPECT_LE(rahmen.bottom(), ui->frmStatistik->height());
    // Half the preferred width is enough because the text may wrap; the height it then needs must
    // fit into the label.
    EXPECT_GE(ui->lblAktivität->width(), ui->lblAktivität->sizeHint().width() / 2);
    EXPECT_LE(ui->lblAktivität->heightForWidth(ui->lblAktivität->width()), ui->lblAktivität->height());
    bild(QStringLiteral("kostenmanagement_aktivitaet"));
    ui->frmAktivität->hide();
}

// One case more than the grid can show tells the limits apart. The rows are written before the
// form opens, and their case numbers MAX-0 to MAX-15000 all differ, so each is the newest of its
// hospital case and none is dropped.
TEST_F(Kostenmanagement, AnzeigeHoechstens15000FaelleDieVerteilungZaehltAlle)
{
    // 15001 admitted cases without discharge beside the demo's own.
    abfrage(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 15000) INSERT INTO \"FallKK\" "
        "(\"Nummer\", \"FallNr\", \"FallNrKH\", \"IKKH\", \"IKKK\", \"NameVersicherter\", \"AufnahmeDatum\", "
        "\"AnzahlAufnahmen\", \"AnzahlEntlassungen\", \"AnzahlRechnungssätzeAmbu\", \"IstAbgeschlossen\", "
        "\"MerkmalKostenübernahme\", \"AufnahmeGrund\") SELECT 900000 + i, 0, 'MAX-' || i, '260100013', '101010000', "
        "'Viele', '2031-05-05 00:00:00', 1, 0, 0, false, false, '0101' FROM n"));
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    // The period is the one day the inserted cases share, so the expected number is exactly 15001
    // without a demo case among them.
    zeitraum(QStringLiteral("05.05.2031 00:00"), QStringLiteral("05.05.2031 23:59"));
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle ohne Entlassung")));
    meldungen.clear();
    // The message about the limit waits for a reply, which therefore has to be ready before the
    // run.
    antworten = {framework::dialog::Antwort::OK};
    ASSERT_TRUE(form->Statistiklauf());
    EXPECT_EQ(form->Fallauswahl().size(), 15001);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Die Anzeige kann nur maximal 15000 Fälle darstellen")});
    // The heading row counts too: 15000 shown cases and one heading give 15001. That this equals
    // the size of the selection is a coincidence.
    EXPECT_EQ(ui->grdStatistik->Rows(), 15001);
    // The month may be written by name or by number; in both forms the distribution has to include
    // the case the grid leaves out.
    EXPECT_TRUE(ui->txtErgebnis->Text().contains(QStringLiteral("Mai 2031: 15001"))
        || ui->txtErgebnis->Text().contains(QStringLiteral("05 2031: 15001")))
        << ui->txtErgebnis->Text().left(600).toStdString();
}

// First every listed category has to run without a message, then one of them is checked in detail
// with its sum columns and its text result.
TEST_F(Kostenmanagement, SummenkategorienMitRechnungssummen)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    // Every category with sums runs its condition on the database.
    for (const char* b : {"Fälle mit Zahlsatz ambulante OP",
             "Fälle ohne Zahlsatz ambulante OP",
             "Fälle mit letzter AMBO fehlerhaft",
             "Fälle mit Kostenübernahme nach Rechnung",
             "Fälle mit letzter Rechnung fehlerhaft",
             "Fälle mit letzter Rechnung fehlerhaft (ohne Zahlsatz)",
             "Fälle mit letzter Rechnung fehlerhaft (mit Zahlsatz)",
             "Fälle mit Zahlsatz",
             "Fälle mit positivem Zahlsatz",
             "Fälle mit negativem Zahlsatz",
             "Fälle ohne Zahlsatz"}) {
        ASSERT_TRUE(form->KategorieWählen(QString::fromUtf8(b))) << b;
        // Only the success of the run and the absence of messages are checked here, so a category
        // for which the demo has no case passes as well.
        ASSERT_TRUE(form->Statistiklauf()) << b << meldungen.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(meldungen.isEmpty()) << b << meldungen.join(QLatin1Char('\n')).toStdString();
        // Tab 3 is the reminder tab, and of the listed categories one brings it. The QByteArray
        // makes the comparison one of texts; two plain character pointers would be compared by
        // address.
        EXPECT_EQ(ui->sstErgebnis->isTabVisible(3), QByteArray(b) == "Fälle ohne Zahlsatz ambulante OP") << b;
    }
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Rechnung")));
    ASSERT_TRUE(form->Statistiklauf());
    const int erwartet = zählen(QStringLiteral("AnzahlAufnahmen > 0 AND AnzahlRechnungssätzeAmbu = 0 AND "
                                               "AnzahlRechnungssätze > 0 AND AufnahmeDatum BETWEEN '2000-01-01' AND "
                                               "'2099-12-31'"));
    // At least one such case must exist, or the search for a filled sum cell below would have
    // nothing to look at.
    ASSERT_GT(erwartet, 0);
    EXPECT_EQ(form->Fallauswahl().size(), erwartet);
    EXPECT_FALSE(ui->cmdVerprobung->isHidden());
    const auto* g = ui->grdStatistik;
    // 28 columns are the running number, the 24 case columns and the three sum columns, which
    // therefore stand at 25 to 27.
    ASSERT_EQ(g->Cols(), 28);
    EXPECT_EQ(g->TextMatrix(0, 25), QStringLiteral("Rechnungsnummer"));
    EXPECT_EQ(g->TextMatrix(0, 26), QStringLiteral("Betrag"));
    EXPECT_EQ(g->TextMatrix(0, 27), QStringLiteral("Datum"));
    const QString ergebnis = ui->txtErgebnis->Text();
    EXPECT_TRUE(ergebnis.startsWith(QStringLiteral("Rechnungssummen\r\npro Woche\r\n"))) << ergebnis.toStdString();
    bool summiert = false;
    // One row with an invoice number and an amount with a decimal comma is enough; the sum cells
    // of other cases may be empty.
    for (int r = 1; r < g->Rows(); ++r)
        summiert = summiert || (!g->TextMatrix(r, 25).isEmpty() && g->TextMatrix(r, 26).contains(QLatin1Char(',')));
    EXPECT_TRUE(summiert) << ergebnis.toStdString();
    bild(QStringLiteral("kostenmanagement_summen"));
}

// This procedure works on invoices instead of cases, shows options of its own and can send its
// result to a CSV file only. The steps build on each other, so an option set for one run is taken
// back before the next where it would change the number.
TEST_F(Kostenmanagement, AsvRechnungslisteUndGopSummen)
{
    öffnen();
    ASSERT_TRUE(form->AngeboteneVerfahren().contains(QStringLiteral("ASV_TA2a")))
        << form->AngeboteneVerfahren().join(u'|').toStdString();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("ASV_TA2a")));
    EXPECT_FALSE(ui->cmbTagArt->isHidden());
    EXPECT_EQ(ui->cmbTagArt->Text(), QStringLiteral("Rechnungstag"));
    EXPECT_FALSE(ui->chkVersendete->isHidden());
    EXPECT_FALSE(ui->chkCSV->isHidden());
    zeitraum();
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Abrechnungsdaten")));
    ASSERT_TRUE(form->Statistiklauf()) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // An invoice without a date cannot fall into the period and is left out of the expected
    // number.
    const int rechnungen = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenZusatzASV\" WHERE "
                                                  "\"RechnungsDatum\" IS NOT NULL"))
                               .value(0)
                               .toInt();
    ASSERT_GT(rechnungen, 0);
    // Under this procedure the selection holds one row per invoice, and the caption counts
    // Rechnungen instead of Fälle.
    EXPECT_EQ(form->Fallauswahl().size(), rechnungen) << form->LetzteBedingung().toStdString();
    EXPECT_EQ(
        ui->frmStatistik->Caption(), QStringLiteral("Abrechnungsdaten  --  Anzahl Rechnungen: %1").arg(rechnungen));
    const auto* g = ui->grdStatistik;
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("NachrichtNr"));
    EXPECT_EQ(g->TextMatrix(0, 3), QStringLiteral("KrankenkassenIK;Name des Kostenträgers"));
    EXPECT_TRUE(g->TextMatrix(1, 3).startsWith(QStringLiteral("101000015; "))) << g->TextMatrix(1, 3).toStdString();
    // The quarter comes from the first day of treatment.
    const QDate erster = QDate::currentDate().addDays(-30);
    // The quarter follows from the month by whole-number division: July gives (7 - 1) / 3 + 1 = 3,
    // so a day in July 2031 reads 20313.
    EXPECT_EQ(g->TextMatrix(1, 10), QString::number(erster.year()) + QString::number((erster.month() - 1) / 3 + 1));
    EXPECT_EQ(form->Definition().nachrichtenTyp, QStringLiteral("ASVREC"));
    // This category has rows but no distribution, so the text result stays empty.
    EXPECT_TRUE(ui->txtErgebnis->Text().isEmpty());

    // Sent ones only: none of the demo's invoices has been sent.
    ui->chkVersendete->setValue(1);
    ASSERT_TRUE(form->Statistiklauf());
    // The expected number is counted with the sent status and the recipient KK instead of being
    // written as 0, so the check still holds if the demo gets sent invoices.
    EXPECT_EQ(form->Fallauswahl().size(),
        abfrage(QStringLiteral("SELECT COUNT(*) FROM \"NachrichtenZusatzASV\" z JOIN \"Nachricht\" n ON n.\"Nummer\" = "
                               "z.\"NachrichtNr\" WHERE n.\"NachrichtStatus\" = 'S' AND n.\"Empfänger\" = 'KK'"))
            .value(0)
            .toInt());
    // The box is cleared because the next run reads it too and would otherwise count sent invoices
    // only.
    ui->chkVersendete->setValue(0);

    // The fee codes per doctor: two services on every invoice.
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Honorarunterlagen")));
    ASSERT_TRUE(form->Statistiklauf()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // The selection still holds the invoices, while the grid shows sums over them, so their
    // numbers of rows need not agree.
    EXPECT_EQ(form->Fallauswahl().size(), rechnungen);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("GOP"));
    ASSERT_GE(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("01442"));
    // Each invoice carries this code once at 24.50: three invoices would give the count 3 and the
    // sum 73,50.
    EXPECT_EQ(g->TextMatrix(1, 2), QString::number(rechnungen));
    EXPECT_EQ(
        g->TextMatrix(1, 3), QString::number(24.5 * rechnungen, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("123456601"));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("13500"));

    // Only as a CSV file: the grid keeps its rows, the file gets the sums with a running number.
    ui->chkCSV->setValue(1);
    ui->lblPfad->setCaption(m_ordner.path());
    ui->txtExportCSV->setText(QStringLiteral("gop"));
    // The written list is offered to be opened; a user's separator setting does not apply.
    abfrage(
        QStringLiteral("INSERT INTO \"Einstellung\" (\"Nummer\", \"Kennung\", \"Referenz1\", \"Referenz2\", \"Wert\", "
                       "\"Typ\") VALUES ((SELECT COALESCE(MAX(\"Nummer\"), 0) + 1 FROM \"Einstellung\"), "
                       "'CVS_Trennzeichen', 'ADMIN', '0', '|', 8)"));
    meldungen.clear();
    // The question comes after the file is written, so Nein only declines to open it.
    antworten = {framework::dialog::Antwort::Nein};
    ASSERT_TRUE(form->Statistiklauf());
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Export abgeschlossen ! Soll EXCEL jetzt geöffnet werden?")});
    QFile f(m_ordner.filePath(QStringLiteral("gop.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Leaving out empty parts removes the piece behind the last CR LF, so only real lines are
    // counted.
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GE(zeilen.size(), 3);
    // The semicolon stays although the stored setting asks for a vertical bar.
    // ListeInCsvExportieren, in contrast, follows that setting.
    EXPECT_EQ(zeilen[0], QStringLiteral("Nummer;GOP;Anzahl;Summe;LANR;Teamnummer;BSNR"));
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("1;01442;"))) << zeilen[1].toStdString();
    bild(QStringLiteral("kostenmanagement_gop"));
}

// Three invoice categories are checked for one provider and for the sent collective invoices. The
// provider found at the start stays chosen, and the counts for the first two categories depend on
// it.
TEST_F(Kostenmanagement, Rechnungsstatistiken302)
{
    öffnen();
    ASSERT_TRUE(form->AngeboteneVerfahren().contains(QStringLiteral("§302 SGB V")))
        << form->AngeboteneVerfahren().join(u'|').toStdString();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§302 SGB V")));
    zeitraum();
    // One provider with invoices: its invoices of the period.
    const auto zahl = [](const QString& sql) { return abfrage(sql).value(0).toLongLong(); };
    auto* anbieter = ui->cmbLeistungserbringer;
    QString angeboten;
    qint64 rechnungen = 0;
    // Entry 0 stands for all providers, so the search begins at 1. It stops at the first provider
    // with invoices; the combo stays on that entry, and angeboten keeps the matching FROM clause
    // for later counts.
    for (qint32 i = 1; i < anbieter->ListCount() && rechnungen == 0; ++i) {
        anbieter->setListIndex(i);
        angeboten = QStringLiteral("FROM \"NachrichtenZusatz302\" z WHERE z.\"AbrechnungsDatum\" IS NOT NULL AND "
                                   "z.\"LeistungsErbringerIK\" = '%1'")
                        .arg(anbieter->Text().section(QStringLiteral("; "), 0, 0));
        rechnungen = zahl(QStringLiteral("SELECT COUNT(*) ") + angeboten);
    }
    ASSERT_GT(rechnungen, 0);

    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Rechnungsstatistik SLLA §302")));
    ASSERT_TRUE(form->Statistiklauf()) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(form->Fallauswahl().size(), rechnungen) << form->LetzteBedingung().toStdString();
    EXPECT_EQ(ui->frmStatistik->Caption(),
        QStringLiteral("Rechnungsstatistik SLLA §302  --  Anzahl Rechnungen: %1").arg(rechnungen));
    EXPECT_EQ(form->Definition().nachrichtenTyp, QStringLiteral("SLLA"));
    EXPECT_EQ(ui->grdStatistik->TextMatrix(0, 15), QStringLiteral("GesamtbetragBrutto"));
    // This category shows the invoice fields without the three sum columns, unlike the collective
    // invoices further down.
    EXPECT_NE(ui->grdStatistik->TextMatrix(0, ui->grdStatistik->Cols() - 1), QStringLiteral("Datum"));
    // The first invoice's files: their provision and test flag in the clerk's words.
    {
        auto* v = ui->grdVorschau;
        ASSERT_EQ(v->TextMatrix(0, 6), QStringLiteral("Bereitstellung"));
        ASSERT_GE(v->Rows(), 2);
        // The time itself depends on the demo, so only its form is checked: a four-digit year and
        // a time with seconds, such as 05.05.2031 08:30:00.
        static const QRegularExpression datum(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$"));
        EXPECT_TRUE(datum.match(v->TextMatrix(1, 6)).hasMatch()) << v->TextMatrix(1, 6).toStdString();
        EXPECT_TRUE(v->TextMatrix(1, 8) == QLatin1String("Falsch") || v->TextMatrix(1, 8) == QLatin1String("Wahr"))
            << v->TextMatrix(1, 8).toStdString();
    }
    // The gross amounts are whole cents: the turnover is the sum of the read invoices divided by 100.
    qint64 cent = 0;
    // Whole cents are added as integers and only the total is divided, so no rounding error builds
    // up: 1999 and 1 give 20,00.
    for (const kosten::Fallzeile& r : form->Fallauswahl())
        cent += text(r.value(15)).toLongLong();
    const QString umsatz = QString::number(double(cent) / 100.0, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    const QString ergebnis = ui->txtErgebnis->Text();
    EXPECT_TRUE(ergebnis.contains(QStringLiteral("Rechnungssummen\r\nUmsatz : ") + umsatz)) << ergebnis.toStdString();
    EXPECT_TRUE(ergebnis.contains(QStringLiteral("Verteilung Rechnung; Datum Abrechnung pro Woche/Monat/Jahr")));
    // Cancelled invoices are taken off in the distribution of the sums.
    EXPECT_TRUE(ergebnis.contains(QStringLiteral(" - Storno "))) << ergebnis.toStdString();
    EXPECT_TRUE(ergebnis.contains(QStringLiteral(" - Berech.")));
    EXPECT_TRUE(ergebnis.contains(QStringLiteral("Verteilung pro Krankenkasse")));

    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Stornierte Rechnungen §302")));
    ASSERT_TRUE(form->Statistiklauf()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // The same provider is still chosen, so its FROM clause is used again with the processing code
    // 04 added.
    const qint64 storniert = zahl(
        QStringLiteral("SELECT COUNT(*) ") + angeboten + QStringLiteral(" AND z.\"Verarbeitungskennzeichen\" = '04'"));
    ASSERT_GT(storniert, 0);
    EXPECT_EQ(form->Fallauswahl().size(), storniert);
    EXPECT_TRUE(ui->txtErgebnis->Text().contains(QStringLiteral("Rechnungsumme\r\nUmsatz : ")));

    // The sent collective invoices, one row per collective invoice number.
    const QString gesendet = QStringLiteral(
        "FROM \"Nachricht\" n WHERE n.\"NachrichtStatus\" = 'S' AND n.\"NachrichtenTypVariante\" IN (SELECT "
        "\"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" LIKE 'SLGA%')");
    const qint64 sammel = zahl(QStringLiteral("SELECT COUNT(*) ") + gesendet);
    // At least two sent messages are needed, because the last step gives them all one number and
    // expects a single row.
    ASSERT_GE(sammel, 2);
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Rechnungsstatistik SLGA §302")));
    ASSERT_TRUE(form->Statistiklauf()) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // COUNT(DISTINCT) skips nulls, so COALESCE turns missing numbers into one empty group that
    // counts once.
    const qint64 nummern
        = zahl(QStringLiteral("SELECT COUNT(DISTINCT COALESCE(r.\"SammelRechnungsnummer\", '')) FROM "
                              "\"SegmentRechnung302\" r WHERE r.\"Nachricht\" IN (SELECT n.\"Nummer\" ")
            + gesendet + QLatin1Char(')'));
    ASSERT_GT(nummern, 1);
    EXPECT_EQ(form->Fallauswahl().size(), nummern) << form->LetzteBedingung().toStdString();
    // The row is copied, so its collective invoice number in column 8 stays readable whatever
    // happens to the form's selection.
    const kosten::Fallzeile erste = form->Fallauswahl().first();
    EXPECT_TRUE(text(erste.value(8)).startsWith(QLatin1Char('S'))) << text(erste.value(8)).toStdString();
    EXPECT_EQ(form->Definition().nachrichtenTyp, QStringLiteral("SLGA"));
    EXPECT_TRUE(ui->txtErgebnis->Text().contains(QStringLiteral("Rechnungssummen\r\nUmsatz : ")));
    // The collective invoices carry the three sum columns after their 17 fields.
    const auto* g302 = ui->grdStatistik;
    // The running number, 17 fields and three sums make 21 columns, with the sums at 18 to 20.
    ASSERT_EQ(g302->Cols(), 17 + 4);
    EXPECT_EQ(g302->TextMatrix(0, 18), QStringLiteral("Rechnungsnummer"));
    EXPECT_EQ(g302->TextMatrix(0, 19), QStringLiteral("Betrag"));
    EXPECT_EQ(g302->TextMatrix(0, 20), QStringLiteral("Datum"));
    // A second message with a number already kept gives no row of its own.
    abfrage(QStringLiteral("UPDATE \"SegmentRechnung302\" SET \"SammelRechnungsnummer\" = ? WHERE \"Nachricht\" IN "
                           "(SELECT n.\"Nummer\" ")
            + gesendet + QLatin1Char(')'),
        {text(erste.value(8))});
    // The chosen category still stands; running it again is enough to read the changed rows from
    // the database.
    ASSERT_TRUE(form->Statistiklauf());
    EXPECT_EQ(form->Fallauswahl().size(), 1);
    bild(QStringLiteral("kostenmanagement_302"));
}

// Three categories of the outpatient-surgery invoices run one after the other on the same grid, so
// each check reads the grid after its own run.
TEST_F(Kostenmanagement, AmboStatistiken)
{
    // The setting is written before the form opens. It brings the specialist-outpatient categories
    // into the catalogue of §301, without which they could not be chosen below.
    abfrage(QStringLiteral("INSERT INTO \"Einstellung\" (\"Nummer\", \"Kennung\", \"Referenz1\", \"Referenz2\", "
                           "\"Wert\", \"Typ\") SELECT COALESCE(MAX(\"Nummer\"), 0) + 1, 'AMBO_ASV_Statistik', '', '', "
                           "'True', 11 FROM \"Einstellung\""));
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum(QStringLiteral("01.01.2000 00:00"), QStringLiteral("31.12.2099 23:59"));
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("ASV GOP Statistik")));
    // This stands for the user's click on the node. After it the date kind and the box for sent
    // messages are shown, although the current procedure is §301.
    form->KategorieGeklickt();
    EXPECT_FALSE(ui->cmbTagArt->isHidden());
    EXPECT_FALSE(ui->chkVersendete->isHidden());
    ui->cmbTagArt->setListIndex(1);
    // The sums go into the grid only; the case selection has to keep its size through the run.
    const qint64 vorher = form->Fallauswahl().size();
    ASSERT_TRUE(form->Statistiklauf()) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(form->Fallauswahl().size(), vorher);
    const auto* g = ui->grdStatistik;
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("GOP"));
    // The newest outpatient-surgery invoice of each number counts; its fees are summed per kind.
    const QString gesendet = QStringLiteral(
        "FROM \"Nachricht\" n WHERE n.\"Herkunft\" = 'KH' AND n.\"NachrichtenTypVariante\" IN (SELECT \"Nummer\" "
        "FROM \"NachrichtenTypVariante\" WHERE \"Name\" LIKE 'AMBO%')");
    // Such messages must exist, otherwise an empty grid would not tell a missing sum from missing
    // data.
    ASSERT_GT(abfrage(QStringLiteral("SELECT COUNT(*) ") + gesendet).value(0).toInt(), 0);
    ASSERT_GE(g->Rows(), 2);
    EXPECT_FALSE(g->TextMatrix(1, 1).isEmpty()) << form->LetzteBedingung().toStdString();
    EXPECT_TRUE(g->TextMatrix(1, 3).contains(QLatin1Char(','))) << g->TextMatrix(1, 3).toStdString();
    // The sums go by team member and site: the cooperating site's location, else the sender's.
    const auto spalte = [g](int c) {
        QStringList w;
        // The heading row is left out. The lambda reads the grid at the time of the call, so it
        // also serves the runs further down.
        for (int r = 1; r < g->Rows(); ++r)
            w << g->TextMatrix(r, c);
        return w;
    };
    EXPECT_TRUE(spalte(4).contains(QStringLiteral("111111101"))) << spalte(4).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(spalte(4).contains(QStringLiteral("222222202")));
    EXPECT_TRUE(spalte(6).contains(QStringLiteral("Standort Süd"))) << spalte(6).join(QLatin1Char('|')).toStdString();
    // The sender's site is looked for by a part of its name; filter keeps the entries that contain
    // the text.
    EXPECT_TRUE(spalte(6).filter(QStringLiteral("Klinikum")).size() > 0)
        << spalte(6).join(QLatin1Char('|')).toStdString();
    bild(QStringLiteral("kostenmanagement_gop_ambo"));

    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("ASV Rechnungsliste")));
    form->KategorieGeklickt();
    ui->cmbTagArt->setListIndex(1);
    ASSERT_TRUE(form->Statistiklauf()) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(g->TextMatrix(0, 4), QStringLiteral("Name Kostenträger"));
    ASSERT_GE(g->Rows(), 2);
    EXPECT_FALSE(g->TextMatrix(1, 1).isEmpty());
    EXPECT_FALSE(g->TextMatrix(1, 4).isEmpty());
    EXPECT_FALSE(g->TextMatrix(1, 16).isEmpty());
    EXPECT_TRUE(spalte(8).contains(QStringLiteral("111111101"))) << spalte(8).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(spalte(9).contains(QStringLiteral("Standort Süd"))) << spalte(9).join(QLatin1Char('|')).toStdString();

    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("ASV Sachkosten Statistik 2b")));
    form->KategorieGeklickt();
    ui->cmbTagArt->setListIndex(1);
    ASSERT_TRUE(form->Statistiklauf()) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(g->TextMatrix(0, 2), QStringLiteral("EZV"));
    // The pseudo fees of the last quarter's invoices, per site, fee and explanation: the fee by
    // single payment takes that payment's explanation (the second of equal amount the next one),
    // the flat rate "50"; only the pseudo numbers count.
    QMap<QString, QString> sachkosten;
    // The key joins site, fee and explanation code, the value joins count, sum, explanation text
    // and team member. A row can thus be looked up without knowing its place in the grid.
    for (int r = 1; r < g->Rows(); ++r)
        sachkosten.insert(
            g->TextMatrix(r, 8) + QLatin1Char('|') + g->TextMatrix(r, 1) + QLatin1Char('|') + g->TextMatrix(r, 2),
            g->TextMatrix(r, 4) + QLatin1Char('|') + g->TextMatrix(r, 5) + QLatin1Char('|') + g->TextMatrix(r, 3)
                + QLatin1Char('|') + g->TextMatrix(r, 6));
    // Code 01 holds 4 for 50,00, on average 12,50 each, and code 03 holds one of 12,50. The amount
    // alone therefore does not tell the explanations apart.
    EXPECT_EQ(sachkosten.value(QStringLiteral("Standort Süd|00090020|01")),
        QStringLiteral("4|50,00|Sachkosten nach Einzelbeleg|222222202"))
        << sachkosten.keys().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(sachkosten.value(QStringLiteral("Standort Süd|00090020|03")),
        QStringLiteral("1|12,50|Implantate nach Einzelbeleg|222222202"));
    EXPECT_EQ(sachkosten.value(QStringLiteral("Standort Süd|00088192|50")),
        QStringLiteral("8|33,60|Sachkostenpauschale|222222202"));
    // Inserting an equal key replaces the earlier entry, so two grid rows with the same site, fee
    // and code would lower this number.
    EXPECT_EQ(sachkosten.size(), 7) << sachkosten.keys().join(QLatin1Char(' ')).toStdString();
    // The fee follows the first bar in the key, so this finds a fee beginning with 00031, which is
    // no pseudo number and must not be summed.
    for (auto it = sachkosten.cbegin(); it != sachkosten.cend(); ++it)
        EXPECT_FALSE(it.key().contains(QStringLiteral("|00031"))) << it.key().toStdString();
    bild(QStringLiteral("kostenmanagement_sachkosten_2b"));

    // A period field without a date stops the run with its message.
    meldungen.clear();
    // The text has the shape of a date, but February has no 31st day, so it must be refused rather
    // than moved into March.
    ui->txtDatumVon->setText(QStringLiteral("31.02.2024"));
    antworten = {framework::dialog::Antwort::OK};
    form->Statistiklauf();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Suche abgebrochen wegen falscher von bis Angabe")});
}

// The same category is run through the two other ways of selecting cases, by files and by read-in
// date. Each has its own kind of condition, but both must still obey the category.
TEST_F(Kostenmanagement, AuswahlUeberDateienUndVerarbeitungsdatum)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    // Switching on the detail search asks whether to refresh the display. Nein leaves the run to
    // the explicit call below.
    antworten = {framework::dialog::Antwort::Nein};
    form->mnuDetailSuche->trigger();
    // Position 0 selects by case conditions, 1 by files and 2 by read-in date.
    ASSERT_EQ(ui->cmbAnzeigeTyp->ListCount(), 3);
    EXPECT_EQ(ui->cmbAnzeigeTyp->List(1), QStringLiteral("Auswahl über Dateien"));
    ui->cmbAnzeigeTyp->setListIndex(1);
    EXPECT_TRUE(ui->frmÜbersichtNachDateien->isVisible());
    EXPECT_FALSE(ui->frmÜbersichtIK->isVisible());
    auto* l = ui->lstDateien;
    ASSERT_GT(l->ListCount(), 0);
    QStringList dateien;
    // The files start out selected, and the expected number relies on it: the parts before the
    // semicolon are the file numbers that go into its IN list.
    for (int i = 0; i < l->ListCount(); ++i) {
        EXPECT_TRUE(l->Selected(i));
        dateien << l->List(i).section(QStringLiteral("; "), 0, 0);
    }
    // A file number is unique only together with its dispatch-unit type, so the expected count
    // needs both.
    const qint32 einheit = form->Versandeinheitstyp(false);
    ASSERT_GT(einheit, 0);
    const QString aufnahme = QStringLiteral("AnzahlAufnahmen > 0 AND AnzahlRechnungssätzeAmbu = 0");
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    ASSERT_TRUE(form->Statistiklauf()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // The subquery with IN counts a case once, however many of its messages are in the chosen
    // files; a plain join would count it once per message.
    EXPECT_EQ(form->Fallauswahl().size(),
        zählen(aufnahme
            + QStringLiteral(" AND Nummer IN (SELECT n.FallNrKK FROM Nachricht n JOIN NachrichtenZuordnung z ON "
                             "z.Nachricht = n.Nummer WHERE z.VersandEinheitsTyp = %1 AND z.DateiNr IN (%2))")
                  .arg(einheit)
                  .arg(dateien.join(QLatin1Char(',')))))
        << form->LetzteBedingung().toStdString();
    EXPECT_TRUE(form->LetzteBedingung().contains(QStringLiteral("NACHRICHT.ÜBERSICHTSLISTE::")));
    // Without a chosen file no case; the frame keeps the count of the run before.
    const QString titel = ui->frmStatistik->Caption();
    EXPECT_TRUE(titel.endsWith(QStringLiteral("  --  Anzahl Fälle: %1").arg(form->Fallauswahl().size())));
    for (int i = 0; i < l->ListCount(); ++i)
        l->setSelected(i, false);
    // The run also answers true when nothing was chosen, so its result says nothing about the
    // number of cases.
    ASSERT_TRUE(form->Statistiklauf());
    EXPECT_TRUE(form->Fallauswahl().isEmpty());
    EXPECT_EQ(ui->frmStatistik->Caption(), titel);

    // By read-in date: the cases with a message read in during the period, each once; the
    // chosen insurer of the detail search narrows them.
    // Choosing the display type asks once whether to refresh the display.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Nein};
    ui->cmbAnzeigeTyp->setListIndex(2);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Soll die Anzeige aktualisiert werden?")});
    EXPECT_TRUE(ui->frmÜbersichtIK->isVisible());
    // Emitting the signal stands for the user's choice of this partner kind, after which the list
    // holds its partners.
    Q_EMIT ui->optKostenträgerTyp_2->Click();
    const QString gelesen = QStringLiteral(
        " AND Nummer IN (SELECT FallNrKK FROM Nachricht WHERE Eingelesen BETWEEN '2000-01-01' AND '2099-12-31')");
    int erwartet = 0;
    // The partners are tried in turn until one has cases in the period. The list stays on that
    // partner, and the run below uses it.
    for (int i = 0; i < ui->lstKommunikationsPartner->ListCount() && erwartet == 0; ++i) {
        ui->lstKommunikationsPartner->setListIndex(i);
        const QString partner = form->Partnerbedingung(false, QStringLiteral("FallKK."));
        ASSERT_TRUE(partner.startsWith(QLatin1String("WHERE "))) << partner.toStdString();
        // The clause starts with WHERE and a blank, six characters, which are cut off so that the
        // rest can be joined with AND.
        erwartet = zählen(aufnahme + QStringLiteral(" AND ") + partner.mid(6) + gelesen);
    }
    ASSERT_GT(erwartet, 0);
    ASSERT_TRUE(form->Statistiklauf()) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        form->LetzteBedingung().startsWith(QStringLiteral("NACHRICHT::WHERE EXISTS (SELECT * FROM FallKK WHERE ")))
        << form->LetzteBedingung().toStdString();
    EXPECT_EQ(form->Fallauswahl().size(), erwartet) << form->LetzteBedingung().toStdString();
    // A set drops repeats, so equal sizes prove that no case came twice, even if several of its
    // messages were read in during the period.
    QSet<QString> fälle;
    for (const auto& f : form->Fallauswahl())
        fälle.insert(text(f.value(1)));
    EXPECT_EQ(fälle.size(), form->Fallauswahl().size());
    bild(QStringLiteral("kostenmanagement_dateien"));
}

// The provider takes the place of the client under §302, in the combo shown as well as in the
// condition.
TEST_F(Kostenmanagement, LeistungserbringerStattMandant)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    // Exactly one of the two combos is shown: the clients under §301, the providers under §302.
    EXPECT_TRUE(ui->cmbLeistungserbringer->isHidden());
    EXPECT_FALSE(ui->cmbMandanten->isHidden());
    ASSERT_TRUE(form->AngeboteneVerfahren().contains(QStringLiteral("§302 SGB V")))
        << form->AngeboteneVerfahren().join(u'|').toStdString();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§302 SGB V")));
    auto* c = ui->cmbLeistungserbringer;
    const int anbieter
        = abfrage(QStringLiteral("SELECT COUNT(*) FROM Leistungserbringer WHERE Nummer > 0")).value(0).toInt();
    ASSERT_GT(anbieter, 0);
    EXPECT_FALSE(c->isHidden());
    EXPECT_TRUE(ui->cmbMandanten->isHidden());
    // There is one entry more than there are providers, because entry 0 stands for all of them.
    ASSERT_EQ(c->ListCount(), anbieter + 1);
    EXPECT_EQ(c->List(0), QStringLiteral("<alle Mandanten>"));
    // All offered providers, or the chosen one, as a quoted literal.
    EXPECT_TRUE(form->Partnerbedingung(true).startsWith(QStringLiteral("WHERE LeistungsErbringerIK IN ('")));
    c->setListIndex(1);
    // An entry starts with the IK, followed by a semicolon, so the first section is the value
    // needed for the condition.
    const QString ik = c->Text().section(QStringLiteral("; "), 0, 0);
    // One provider gives a clause that starts with AND, all providers one that starts with WHERE.
    // A caller has to expect both; WhereStattAnd turns the first form into the second.
    EXPECT_EQ(form->Partnerbedingung(true), QStringLiteral(" AND LeistungsErbringerIK = '") + ik + QLatin1Char('\''));
    // The position is kept in the settings.
    EXPECT_EQ(listenvorlage::zahlVon(listenvorlage::element(form->AppIni(), 7)), 1);
}

// The folder is picked in a frame of its own, and only the button for taking it over may change
// the label and the settings.
TEST_F(Kostenmanagement, ExportordnerWaehlen)
{
    öffnen();
    ui->sstErgebnis->setTab(2);
    ui->cmdPfadSuchen->click();
    ASSERT_FALSE(ui->frmExport->isHidden());
    // The folder is created first, so that the directory list is pointed at one that exists.
    QDir(m_ordner.path()).mkpath(QStringLiteral("export"));
    const QString ziel = m_ordner.filePath(QStringLiteral("export"));
    ui->dirExport->setPath(ziel);
    bild(QStringLiteral("kostenmanagement_ordner"));
    // "Abbrechen" keeps the folder.
    const QString vorher = ui->lblPfad->Caption();
    ui->cmdSucheAbbrechen->click();
    EXPECT_TRUE(ui->frmExport->isHidden());
    EXPECT_EQ(ui->lblPfad->Caption(), vorher);
    ui->cmdPfadSuchen->click();
    ui->dirExport->setPath(ziel);
    ui->cmdSucheÜbernehmen->click();
    EXPECT_TRUE(ui->frmExport->isHidden());
    // The folder is kept with a slash at its end, both in the label and in element 24 of the
    // settings.
    EXPECT_EQ(ui->lblPfad->Caption(), ziel + QLatin1Char('/'));
    EXPECT_EQ(listenvorlage::text(listenvorlage::element(form->AppIni(), 24)), ziel + QLatin1Char('/'));
}

// The reminder is built from rows, so the formatted text has to come back as plain lines, each
// with a mark for bold.
TEST_F(Kostenmanagement, RtfDesMahntextsInZeilen)
{
    öffnen();
    // The box's own RTF source, bold and umlauts included, read back as rows.
    ui->rtfText->setTextRTF(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard Sehr geehrte \\b Damen\\b0 "
                                           "\\par\r\nbitte pr\\'fcfen Sie\\par\r\n}"));
    // The list has one number, so each row has one column; 70 is also the length at which reminder
    // text is cut.
    const auto z = kosten::frmDialog::RTFInZeilen(ui->rtfText, {70});
    // The last paragraph mark ends the second row and does not open a third, empty one.
    ASSERT_EQ(z.size(), 2) << ui->rtfText->TextRTF().toStdString();
    // Bold is a property of the whole row: a single bold word, here Damen, is enough to set it.
    EXPECT_TRUE(z[0].fett);
    EXPECT_EQ(z[0].spalten.value(0), QStringLiteral("Sehr geehrte Damen"));
    EXPECT_FALSE(z[1].fett);
    // RTF writes a character outside ASCII as a backslash, an apostrophe and its hexadecimal code;
    // fc is ü in the Western code page.
    EXPECT_EQ(z[1].spalten.value(0), QStringLiteral("bitte prüfen Sie"));
}

// Three runs of one category are compared: without the option, with it after a case was closed,
// and without it again.
TEST_F(Kostenmanagement, AbgeschlosseneFaelleBleibenDraussen)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    ASSERT_TRUE(form->Statistiklauf());
    // The selection is copied, since the next runs replace it and the full list is needed for
    // comparison.
    const auto alle = form->Fallauswahl();
    ASSERT_GE(alle.size(), 2);
    const qint32 nummer = platform::automation::toLong(alle.first().value(1));
    abfrage(QStringLiteral("UPDATE FallKK SET IstAbgeschlossen = 1 WHERE Nummer = %1").arg(nummer));
    form->mnuAbgeschlossen->setChecked(true);
    ASSERT_TRUE(form->Statistiklauf());
    QStringList nummern;
    for (const auto& f : alle)
        nummern << QString::number(platform::automation::toLong(f.value(1)));
    // The demo may hold closed cases besides the one just marked, so all closed ones among those
    // found are counted. With ten found and two closed, eight must remain.
    const int geschlossen
        = abfrage(QStringLiteral("SELECT COUNT(*) FROM FallKK WHERE IstAbgeschlossen AND Nummer IN (%1)")
                      .arg(nummern.join(QLatin1Char(','))))
              .value(0)
              .toInt();
    EXPECT_GE(geschlossen, 1);
    EXPECT_EQ(form->Fallauswahl().size(), alle.size() - geschlossen);
    for (const auto& f : form->Fallauswahl())
        EXPECT_NE(platform::automation::toLong(f.value(1)), nummer);
    EXPECT_TRUE(form->LetzteBedingung().contains(QLatin1String("NOT IstAbgeschlossen")));
    // Without the option the closed case counts again.
    form->mnuAbgeschlossen->setChecked(false);
    // The case is still marked in the database, so getting the full number back shows that the
    // option alone decides.
    ASSERT_TRUE(form->Statistiklauf());
    EXPECT_EQ(form->Fallauswahl().size(), alle.size());
}

// Checks what the form makes of period entries that are not in the usual form: swapped dates and
// the short form.
TEST_F(Kostenmanagement, ZeitraumKurzeingabeUndUmgekehrt)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    // The later date stands in the first field. The run takes the earlier one as the start, so
    // both orders must find the same number.
    zeitraum(QStringLiteral("31.12.2099 23:59"), QStringLiteral("01.01.2000 00:00"));
    ASSERT_TRUE(form->Statistiklauf());
    const auto umgekehrt = form->Fallauswahl().size();
    zeitraum();
    ASSERT_TRUE(form->Statistiklauf());
    EXPECT_EQ(form->Fallauswahl().size(), umgekehrt);

    // T stands for today: entered on 15 May, T-7 becomes 8 May. DatumEingabe replaces the text in
    // the field itself and adds the time 00:00.
    ui->txtDatumVon->setText(QStringLiteral("T-7"));
    form->DatumEingabe(ui->txtDatumVon);
    // The short form is written out with blanks behind the dots, while the period presets write
    // the date without blanks and with seconds.
    EXPECT_EQ(ui->txtDatumVon->Text(),
        QDate::currentDate().addDays(-7).toString(QStringLiteral("dd. MM. yyyy")) + QStringLiteral(" 00:00"));
}

// The export is checked through its routine and through its button, since the button adds
// questions of its own. The file written first is used again by the overwrite checks, so the order
// of the steps matters.
TEST_F(Kostenmanagement, CsvMitTrennzeichenImWert)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    ASSERT_TRUE(form->Statistiklauf());
    // The value is put straight into the grid, because the export writes the cells as shown and
    // does not read the cases again.
    ui->grdStatistik->setTextMatrix(1, 4, QStringLiteral("Müller; Lüdenscheid"));
    QTemporaryDir ordner;
    const QString pfad = form->ListeInCsvExportieren(ordner.path(), QStringLiteral("../Fälle/Export"));
    ASSERT_FALSE(pfad.isEmpty());
    // The typed name cannot leave the folder.
    EXPECT_TRUE(pfad.startsWith(ordner.path() + QLatin1Char('/')));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    // The first field is the running number of the grid, headed Nr; the case columns follow from
    // the second field on.
    EXPECT_TRUE(zeilen.value(0).startsWith(QLatin1String("Nr;Nummer;IKKH;"))) << zeilen.value(0).toStdString();
    EXPECT_TRUE(zeilen.value(1).startsWith(QLatin1String("1;")));
    // A value that holds the separator is put in quotation marks, otherwise the line would gain a
    // field and the later columns would shift.
    EXPECT_TRUE(zeilen.value(1).contains(QStringLiteral(";\"Müller; Lüdenscheid\";")));
    // The file is closed so that later exports can replace it and the same object can be opened
    // again.
    f.close();
    // The button asks first; "Nein" writes nothing.
    ui->txtExportCSV->setText(QStringLiteral("Gefragt"));
    ui->lblPfad->setCaption(ordner.path() + QLatin1Char('/'));
    antworten = {framework::dialog::Antwort::Nein};
    meldungen.clear();
    ui->cmdExportStarten->click();
    EXPECT_TRUE(meldungen.join(QLatin1Char('\n')).contains(QStringLiteral("EXCEL-Tabelle exportieren?")));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("Gefragt.csv"))));
    // Two questions need two replies: Ja starts the export, Nein declines to open the written
    // file.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::Nein};
    ui->cmdExportStarten->click();
    EXPECT_TRUE(QFile::exists(ordner.filePath(QStringLiteral("Gefragt.csv"))));
    // An existing file is overwritten only when the user says so.
    antworten = {framework::dialog::Antwort::Nein};
    // An empty path tells the caller that nothing was written; after a successful export the path
    // of the file comes back.
    EXPECT_EQ(form->ListeInCsvExportieren(ordner.path(), QStringLiteral("../Fälle/Export")), QString());
    antworten = {framework::dialog::Antwort::Ja};
    EXPECT_EQ(form->ListeInCsvExportieren(ordner.path(), QStringLiteral("../Fälle/Export")), pfad);
    // The user's own separator setting: a vertical bar.
    abfrage(
        QStringLiteral("INSERT INTO \"Einstellung\" (\"Nummer\", \"Kennung\", \"Referenz1\", \"Referenz2\", \"Wert\", "
                       "\"Typ\") VALUES ((SELECT COALESCE(MAX(\"Nummer\"), 0) + 1 FROM \"Einstellung\"), "
                       "'CVS_Trennzeichen', 'ADMIN', '0', '|', 8)"));
    // The file of the export before still exists, so the overwrite question comes first and needs
    // its Ja.
    antworten = {framework::dialog::Antwort::Ja};
    ASSERT_EQ(form->ListeInCsvExportieren(ordner.path(), QStringLiteral("../Fälle/Export")), pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only the separator changes; the headings and their order are those of the first export.
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).startsWith(QLatin1String("Nr|Nummer|IKKH|")));
    f.close();
    // The list's own routine answers the file written; the button reports it.
    testsupport::exportFällePrüfen({[this](const QString& ordner, const QString& name) {
                                        // The message is raised only for a path that came back, so
                                        // a failed or declined export is not reported as finished.
                                        if (!form->ListeInCsvExportieren(ordner, name).isEmpty())
                                            framework::dialog::Meldung(QStringLiteral("Export abgeschlossen"));
                                    },
        [](const QString& ordner) { return ordner + QStringLiteral("/Liste.csv"); }});
}

} // namespace

namespace
{

// Copies the entries into a list, so that their number, texts and order can be compared in one
// step.
QStringList einträge(const platform::ui::ComboBox* liste)
{
    QStringList t;
    for (int i = 0; i < liste->ListCount(); ++i)
        t << liste->List(i);
    return t;
}

} // namespace

// Walks through the fifteen stores: filling, naming, combining, showing and emptying. Stores 1 and
// 15 are filled with the same cases, which makes the result of each combination predictable.
TEST_F(Kostenmanagement, ZwischenspeicherNehmenVerknuepfenUndZeigen)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    auto* frame = ui->frmZwischenspeicher;
    EXPECT_FALSE(frame->isVisible());
    form->mnuZwischenspeicher->trigger();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(ui->lblSpeicher->Caption(), QStringLiteral("1 ausgewählt"));
    // The controls count from 0 and the stores from 1, so label 14 belongs to store 15.
    EXPECT_EQ(ui->lblSpeicherAnzeige_14->Caption(), QStringLiteral("15. <leer>"));

    // Store 1: the admissions, named after the category when the name field is empty.
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    ASSERT_TRUE(form->Statistiklauf());
    const auto aufnahmen = form->Fallauswahl();
    ASSERT_GE(aufnahmen.size(), 2);
    // Choosing a category can leave its label in this field, so it is emptied to reach the case in
    // which the store finds its own name.
    ui->txtNameZwischenspeicher->setText(QString());
    QTest::mouseClick(ui->cmdSpeicherÜbernhemen, Qt::LeftButton);
    EXPECT_EQ(ui->lblSpeicherAnzeige_0->Caption(), QStringLiteral("1.Fälle mit Aufnahme"));
    EXPECT_EQ(form->Speicher().speicher(1).zeilen.size(), aufnahmen.size());
    // Bold marks a filled store; the button loses it when its store is emptied.
    EXPECT_TRUE(ui->cmdSpeicher_0->font().bold());
    EXPECT_EQ(ui->lblSpeicher->Caption(), QStringLiteral("1 ausgewählt"));

    // Store 15 under a name of its own; a later run leaves both copies as they were.
    QTest::mouseClick(ui->cmdSpeicher_14, Qt::LeftButton);
    EXPECT_EQ(ui->lblSpeicher->Caption(), QStringLiteral("15 ausgewählt"));
    ui->txtNameZwischenspeicher->setText(QStringLiteral("Zweite Auswahl"));
    QTest::mouseClick(ui->cmdSpeicherÜbernhemen, Qt::LeftButton);
    EXPECT_EQ(ui->lblSpeicherAnzeige_14->Caption(), QStringLiteral("15.Zweite Auswahl"));
    EXPECT_EQ(ui->lblSpeicher->Caption(), QStringLiteral("15 ausgewählt"));
    // Only filled stores are offered as sources, here 1 and 15, while the target list offers all
    // fifteen.
    EXPECT_EQ(einträge(ui->cmbListe1), QStringList({"1", "15"}));
    EXPECT_EQ(ui->cmbListe3->ListCount(), 15);
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle ohne Aufnahme")));
    ASSERT_TRUE(form->Statistiklauf());
    EXPECT_EQ(form->Speicher().speicher(1).zeilen.size(), aufnahmen.size());

    // 1 "und nicht" 15 into 2: nothing is left, the stores hold the same cases.
    ui->cmbListe1->setListIndex(0);
    // These are positions, not store numbers: position 1 is store 15 in the second list but store
    // 2 in the target list.
    ui->cmbListe2->setListIndex(1);
    ui->cmbListe3->setListIndex(1);
    // Each click moves on to the next way of combining. Two clicks lead to the difference, and two
    // further ones below to the union.
    Q_EMIT ui->lblAuswahlZwischenspeicher->Click();
    Q_EMIT ui->lblAuswahlZwischenspeicher->Click();
    ASSERT_EQ(ui->lblAuswahlZwischenspeicher->Caption(), QStringLiteral("und nicht"));
    QTest::mouseClick(ui->cmdInNeueZwischenablage, Qt::LeftButton);
    // The difference of two equal stores is empty. The target is named after the combination all
    // the same, so a named store may hold no case.
    EXPECT_FALSE(form->Speicher().speicher(2).gefüllt());
    EXPECT_EQ(ui->lblSpeicherAnzeige_1->Caption(),
        QStringLiteral("2.Zusammenführung von Speicher 1 und 15 mit Verknüpfung 'und nicht'"));
    // The store's label is too narrow for the name; the label under the mouse shows it whole,
    // also the longest name a combination can have.
    Q_EMIT ui->lblSpeicherAnzeige_1->MouseMove(0, 0, 0, 0);
    EXPECT_EQ(ui->lblVorschauSpeicher->Caption(), ui->lblSpeicherAnzeige_1->Caption());
    ui->lblSpeicherAnzeige_1->setCaption(
        QStringLiteral("15.Zusammenführung von Speicher 15 und 15 mit Verknüpfung 'und nicht'"));
    Q_EMIT ui->lblSpeicherAnzeige_1->MouseMove(0, 0, 0, 0);
    // The form is shown first, so that its controls have real sizes when cut texts are looked for.
    form->show();
    EXPECT_TRUE(
        programmbasis::test::längsteInhalteBefund(form).filter(QStringLiteral("lblVorschauSpeicher")).isEmpty());
    ui->lblSpeicherAnzeige_1->setCaption(
        QStringLiteral("2.Zusammenführung von Speicher 1 und 15 mit Verknüpfung 'und nicht'"));
    // "oder" into store 1 itself: both lists one after the other.
    Q_EMIT ui->lblAuswahlZwischenspeicher->Click();
    Q_EMIT ui->lblAuswahlZwischenspeicher->Click();
    ASSERT_EQ(ui->lblAuswahlZwischenspeicher->Caption(), QStringLiteral("oder"));
    ui->cmbListe3->setListIndex(0);
    QTest::mouseClick(ui->cmdInNeueZwischenablage, Qt::LeftButton);
    // The union does not drop repeats: three cases in each store would give six. It also shows
    // that the target may be one of the sources, as both are read before it is replaced.
    EXPECT_EQ(form->Speicher().speicher(1).zeilen.size(), 2 * aufnahmen.size());

    // Shown again in the result grid; emptied, it keeps its place in the lists until the next click.
    QTest::mouseClick(ui->cmdSpeicher_14, Qt::LeftButton);
    QTest::mouseClick(ui->cmdZwischenablageAnzeigen, Qt::LeftButton);
    // The run before belonged to another category, so these rows can only come from the store; the
    // heading adds one row.
    EXPECT_EQ(ui->grdStatistik->Rows(), aufnahmen.size() + 1);
    EXPECT_EQ(ui->grdStatistik->TextMatrix(1, 1), text(aufnahmen.first().value(1)));
    bild(QStringLiteral("kostenmanagement_zwischenspeicher"));
    QTest::mouseClick(ui->cmdZwischenspeicherLöschen, Qt::LeftButton);
    EXPECT_EQ(ui->lblSpeicherAnzeige_14->Caption(), QStringLiteral("15. <leer>"));
    EXPECT_FALSE(ui->cmdSpeicher_14->font().bold());
    EXPECT_EQ(einträge(ui->cmbListe1), QStringList({"1", "15"}));
    QTest::mouseClick(ui->cmdZwischenablageSchliessen, Qt::LeftButton);
    EXPECT_FALSE(frame->isVisible());
}

/// The messages a case's preview lists: those naming it as the insurer or the sending case, never
/// deleted ones, in number order; `weiter` narrows them further.
QList<qint32> nachrichtenDesFalls(qint32 fall, const QString& weiter = {})
{
    QList<qint32> nummern;
    // The addition in weiter goes in before ORDER BY and must therefore start with AND. The case
    // number is bound twice, once for each column.
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT Nummer FROM Nachricht WHERE (FallNrKK = ? OR FallNrBST = ?) AND NachrichtStatus <> 'L'")
            + weiter + QStringLiteral(" ORDER BY Nummer"),
        {fall, fall});
    while (q.next())
        nummern << q.value(0).toInt();
    return nummern;
}

// Works without server and form, as the marking is computed by a static function from two arrays
// that the test builds by hand.
TEST(KostenVorschau, MarkeGebundenerNachrichtenUndNotizbild)
{
    using platform::automation::SafeArray;
    using platform::automation::Variant;
    // Rows of the message list: element 16 the light, 15 the arrow, 19 the bound messages.
    const auto zeile = [](const Variant& gebunden) {
        // Twenty elements give the indexes 0 to 19, so the list of bound messages is the last one;
        // elements not set stay empty.
        std::vector<Variant> z(20);
        z[15] = Variant(QStringLiteral("-->"));
        z[16] = Variant(255);
        z[19] = gebunden;
        return Variant(SafeArray::of(std::move(z), 0));
    };
    // Element 0 is unused, so the first message is row 1. Row 1 is bound to message 4711, row 2
    // names the number 0 and row 3 has no list; the last two do not count as bound.
    const Variant zeilen(SafeArray::of({Variant(),
        zeile(Variant(SafeArray::of({Variant(), Variant(4711)}, 0))),
        zeile(Variant(SafeArray::of({Variant(), Variant(0)}, 0))),
        zeile(Variant())}));
    const auto notiz = [](int status, int text, int system) {
        return Variant(SafeArray::of({Variant(), Variant(status), Variant(text), Variant(system)}, 0));
    };
    // The notes run parallel to the rows. All zeros give no note picture, a status alone gives the
    // plain one, and a text together with a system text the wide one.
    const Variant notizen(SafeArray::of({Variant(), notiz(0, 0, 0), notiz(1, 0, 0), notiz(0, 7, 9)}));
    struct Fall
    {
        int zeile;
        bool rahmen;
        bool notiz;
        bool breit;
    };
    for (const Fall& f : {Fall {1, true, false, false}, Fall {2, false, true, false}, Fall {3, false, true, true}}) {
        const suchliste::Markierung m = kosten::frmDialog::VorschauMarkierung(zeilen, notizen, f.zeile);
        EXPECT_TRUE(m.sichtbar) << f.zeile;
        EXPECT_EQ(m.rahmen, f.rahmen) << f.zeile;
        EXPECT_EQ(m.notiz, f.notiz) << f.zeile;
        EXPECT_EQ(m.breit, f.breit) << f.zeile;
        EXPECT_FALSE(m.ausruf) << f.zeile;
        EXPECT_EQ(m.pfeil, QStringLiteral("-->"));
        EXPECT_EQ(m.füllfarbe, 255);
    }
    // Row 4 lies beyond the upper bound of 3 and gives an invisible mark instead of an error.
    EXPECT_FALSE(kosten::frmDialog::VorschauMarkierung(zeilen, notizen, 4).sichtbar);
}

// Follows the grid after a run: the preview of the current case, the actions on its row and the
// sorting by a column.
TEST_F(Kostenmanagement, VorschauZeilenaktionenUndSortierung)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    ASSERT_TRUE(form->Statistiklauf());
    auto* g = ui->grdStatistik;
    // The heading and at least three cases are needed, so that going round the ends and sorting
    // have something to show.
    ASSERT_GE(g->Rows(), 4);

    // The run shows the messages of its first case: also those naming it as the sending case,
    // never deleted ones, and no reports of the case ("MELD").
    const QString fall = g->TextMatrix(1, 1);
    const QList<qint32> erwartet
        = nachrichtenDesFalls(fall.toInt(), QStringLiteral(" AND NachrichtenKennung <> 'MELD'"));
    ASSERT_FALSE(erwartet.isEmpty());
    EXPECT_EQ(form->VorschauNachrichten(), erwartet);
    EXPECT_EQ(ui->grdVorschau->Rows(), erwartet.size() + 1);

    // Previous and next go round at both ends.
    Q_EMIT ui->lblAuswahl_4->Click();
    // Going back from row 1 leads to the last row; the heading in row 0 is passed over.
    EXPECT_EQ(g->Row(), g->Rows() - 1);
    Q_EMIT ui->lblAuswahl_5->Click();
    EXPECT_EQ(g->Row(), 1);

    // "Fall ist bearbeitet" writes the closed flag and nothing else.
    const QString vorher = QStringLiteral(
        "SELECT NameVersicherter, VornameVersicherter, IKKK, AnzahlAufnahmen, FallNrKH, IstAbgeschlossen "
        "FROM FallKK WHERE Nummer = ?");
    // The same statement reads the row before and after the action, so a column changed by
    // accident can be found by comparing positions.
    QSqlQuery alt = platform::server::Server::instanz().db().ausführen(vorher, {fall.toInt()});
    ASSERT_TRUE(alt.next());
    antworten = {framework::dialog::Antwort::Ja};
    meldungen.clear();
    Q_EMIT ui->lblAuswahl_1->Click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Möchten Sie den Fall ")));
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral(" als bearbeitet markieren?")));
    QSqlQuery neu = platform::server::Server::instanz().db().ausführen(vorher, {fall.toInt()});
    ASSERT_TRUE(neu.next());
    // Indexes 0 to 4 must stay as they were; index 5 is the closed flag, which is checked on its
    // own.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(neu.value(i), alt.value(i)) << i;
    EXPECT_TRUE(neu.value(5).toBool());
    EXPECT_FALSE(ui->frmAuswahl->isVisible());

    // Sorted by name, then by number: the numbers come back in numeric order, not as texts.
    form->SpalteSortieren(4);
    // Equal names may follow each other, so the check is for not greater rather than for less.
    for (int r = 2; r < g->Rows(); ++r)
        EXPECT_LE(g->TextMatrix(r - 1, 4).compare(g->TextMatrix(r, 4), Qt::CaseInsensitive), 0) << r;
    // The running number belongs to the place and not to the case, so row 1 reads 1 after the sort
    // as well.
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("1"));
    form->SpalteSortieren(1);
    // Case numbers are unique, which allows a strict comparison. Sorted as texts, 1000 would come
    // before 999, and this check would fail.
    for (int r = 2; r < g->Rows(); ++r)
        EXPECT_LT(g->TextMatrix(r - 1, 1).toInt(), g->TextMatrix(r, 1).toInt()) << r;
    bild(QStringLiteral("kostenmanagement_vorschau"));
}

TEST_F(Kostenmanagement, VorschauOhneVariantenDesAusgeblendetenTyps)
{
    // The hidden report type has no variants: it hides nothing, the case keeps its messages.
    abfrage(QStringLiteral("UPDATE \"NachrichtenTyp\" SET \"Varianten\" = NULL WHERE \"Name\" = '§301 Abs 1 SGB "
                           "V.MELD'"));
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    ASSERT_TRUE(form->Statistiklauf());
    // The helper is called without the restriction on MELD: with no variants to leave out, such
    // reports appear in the preview too.
    const QList<qint32> erwartet = nachrichtenDesFalls(ui->grdStatistik->TextMatrix(1, 1).toInt());
    ASSERT_FALSE(erwartet.isEmpty());
    EXPECT_EQ(form->VorschauNachrichten(), erwartet);
}

// Sends reminders for two of the listed cases and follows them into the file, its message
// positions and the segments of a message.
TEST_F(Kostenmanagement, MahnungenJeGewaehltemFallInEinerDatei)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle ohne Kostenübernahme")));
    ASSERT_TRUE(form->Statistiklauf());
    EXPECT_TRUE(ui->sstErgebnis->TabVisible(3));
    // The entries stand in the order of the selection, one per case, so an entry's position also
    // names its case.
    ASSERT_GE(ui->lstFälle->ListCount(), 3);
    EXPECT_EQ(ui->lstFälle->ListCount(), form->Fallauswahl().size());
    const auto& erster = form->Fallauswahl().first();
    // The expected entry is put together by hand from columns 3, 5, 4 and 15 instead of through
    // MahnEintrag, so that a change there is noticed.
    EXPECT_EQ(ui->lstFälle->List(0),
        text(erster.value(3)) + QStringLiteral("; ") + text(erster.value(5)) + QStringLiteral(", ")
            + text(erster.value(4)) + QStringLiteral("   Geb: ") + text(erster.value(15)));

    // The number of files is asked for twice, 0 after the refused attempt and 1 after the real
    // one, which is why it is a lambda.
    const auto dateien = [] {
        return abfrage(QStringLiteral("SELECT COUNT(*) FROM DateiInhausPartner WHERE Name LIKE 'Mahnung %'"))
            .value(0)
            .toInt();
    };
    // Without a selected case nothing is written.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    // 0 means that nothing was sent; otherwise the number of the written file comes back.
    EXPECT_EQ(form->MahnungenSenden(), 0);
    EXPECT_EQ(meldungen, QStringList({"Bitte wählen Sie mindestens einen Fall aus."}));
    EXPECT_EQ(dateien(), 0);

    // Free text of 150 characters with the first and third case selected.
    ui->cmbMahnTexte->setListIndex(0);
    // 150 characters are cut into 70, 70 and 10, which makes the three TXT segments expected at
    // the end.
    ui->rtfText->setText(QString(150, QLatin1Char('m')));
    ui->lstFälle->setSelected(0, true);
    // Entry 1 is left out, so position and running number differ: the messages must stand at 0 and
    // 2, not at 0 and 1.
    ui->lstFälle->setSelected(2, true);
    meldungen.clear();
    const qint32 datei = form->MahnungenSenden();
    ASSERT_GT(datei, 0) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dateien(), 1);
    // The query comes back already standing on its first row, so its values can be read at once.
    // The one from ausführen below needs next first.
    QSqlQuery d = abfrage(
        QStringLiteral(
            "SELECT Richtung, AnzahlNachrichten, StatusVerarbeitung FROM DateiInhausPartner WHERE Nummer = ?"),
        {datei});
    EXPECT_EQ(d.value(0).toString(), QStringLiteral("S"));
    // Both reminders share the one file, one message for each selected case.
    EXPECT_EQ(d.value(1).toInt(), 2);
    // The messages sit at the positions of their entries, with three text lines each. A file is
    // named by its dispatch-unit type and number: a partner file may have the same number.
    QSqlQuery z = platform::server::Server::instanz().db().ausführen(
        QStringLiteral(
            "SELECT z.Nachricht, z.Position, n.NachrichtenKennung FROM NachrichtenZuordnung z JOIN Nachricht "
            "n ON n.Nummer = z.Nachricht WHERE z.DateiNr = ? AND z.VersandEinheitsTyp = (SELECT "
            "VersandEinheitsTyp FROM DateiInhausPartner WHERE Nummer = ?) ORDER BY z.Position"),
        {datei, datei});
    QList<int> positionen;
    QList<qint32> nachrichten;
    while (z.next()) {
        positionen << z.value(1).toInt();
        nachrichten << z.value(0).toInt();
        EXPECT_EQ(z.value(2).toString(), QStringLiteral("MBEG11"));
    }
    EXPECT_EQ(positionen, QList<int>({0, 2}));
    ASSERT_EQ(nachrichten.size(), 2);
    platform::automation::Args a;
    a.named.push_back({QStringLiteral("Nummer"), platform::automation::Variant(nachrichten.first()), false});
    // The last member marks the argument as one passed by reference, through which the server
    // object hands the segments back.
    a.named.push_back({QStringLiteral("Segmente"), platform::automation::Variant(), true});
    platform::automation::invoke(framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("NachrichtLesen"),
        platform::automation::InvokeKind::Method,
        a);
    QStringList arten;
    // The segments are taken from the last named argument, so Segmente has to be the one added
    // last.
    const platform::automation::Variant segmente = a.named.back().value;
    // The array test stands in the loop condition, so an empty reply ends the loop before a bound
    // is asked for.
    for (qint32 i = 1; segmente.isArray() && i <= segmente.asArray().upperBound(); ++i)
        arten << text(listenvorlage::element(listenvorlage::element(segmente, i), 1));
    EXPECT_EQ(arten, QStringList({"FKT", "INV", "NAD", "TXT", "TXT", "TXT"}));
    // After sending, the text box is back in place and the status frame is gone.
    EXPECT_FALSE(ui->rtfText->isHidden());
    EXPECT_TRUE(ui->frmMahnstatus->isHidden());
    ui->sstErgebnis->setTab(3);
    bild(QStringLiteral("kostenmanagement_mahnen"));
}

/// A maintained text is stored as one text with CR LF between its lines: each line becomes one
/// text segment of the reminder, an empty one a ".".
TEST_F(Kostenmanagement, GepflegterMahntextMitZeilenumbruechen)
{
    // The empty line stands in the middle because MahntextZeilen drops an empty piece only at the
    // end of the text.
    const QStringList zeilen {
        QStringLiteral("Erste Zeile des Mahntextes."), QString(), QStringLiteral("Dritte Zeile.")};
    abfrage(QStringLiteral("INSERT INTO \"Texte\" (\"Text\") VALUES (?)"), {zeilen.join(QStringLiteral("\r\n"))});
    // The database gives the number, so it is read back as the highest one. The maintained entry
    // then refers to the text by this number in Hinweis.
    const int nummer = abfrage(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Texte\"")).value(0).toInt();
    abfrage(QStringLiteral("INSERT INTO \"Wartungseintrag\" (\"Kennung\", \"Bezeichnung\", \"Typ\", \"Hinweis\") "
                           "VALUES ('MZ01', 'Mahnung mit Leerzeile', 'T', ?)"),
        {nummer});
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle ohne Kostenübernahme")));
    ASSERT_TRUE(form->Statistiklauf());
    ASSERT_GE(ui->lstFälle->ListCount(), 1);
    // -1 means not found. A found entry must also lie above 0, since position 0 is the entry
    // without a choice.
    int eintrag = -1;
    for (int i = 0; i < ui->cmbMahnTexte->ListCount(); ++i)
        if (ui->cmbMahnTexte->List(i) == QStringLiteral("MZ01; Mahnung mit Leerzeile"))
            eintrag = i;
    ASSERT_GT(eintrag, 0);
    ui->cmbMahnTexte->setListIndex(eintrag);
    // The box ends each line with CR LF, the last one included, so it holds one line end more than
    // the stored text.
    EXPECT_EQ(ui->rtfText->Text(), zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    ui->lstFälle->setSelected(0, true);
    meldungen.clear();
    ui->cmdMahnen->click();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // The button gives no file number back, so the reminder is found as the newest message with
    // this identifier.
    const int nachricht
        = abfrage(QStringLiteral("SELECT MAX(Nummer) FROM Nachricht WHERE NachrichtenKennung = 'MBEG11'"))
              .value(0)
              .toInt();
    ASSERT_GT(nachricht, 0);
    platform::automation::Args a;
    a.named.push_back({QStringLiteral("Nummer"), platform::automation::Variant(nachricht), false});
    a.named.push_back({QStringLiteral("Segmente"), platform::automation::Variant(), true});
    platform::automation::invoke(framework::dialog::kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("NachrichtLesen"),
        platform::automation::InvokeKind::Method,
        a);
    QStringList texte;
    const platform::automation::Variant segmente = a.named.back().value;
    for (qint32 i = 1; segmente.isArray() && i <= segmente.asArray().upperBound(); ++i) {
        const platform::automation::Variant s = listenvorlage::element(segmente, i);
        // Element 1 of a segment is its kind; in a TXT segment element 2 is the line of text.
        if (text(listenvorlage::element(s, 1)) == QLatin1String("TXT"))
            texte << text(listenvorlage::element(s, 2));
    }
    EXPECT_EQ(texte, QStringList({zeilen[0], QStringLiteral("."), zeilen[2]}));
}

// Both prints go to recorded printers, so the test can read texts, pages and fonts from the
// drawing calls.
TEST_F(Kostenmanagement, GridUndVerprobungDrucken)
{
    // The source offers two printer names with Buero as the default. It is set before the form
    // opens, so that the form's printer list comes from it.
    auto drucker = std::make_shared<platform::print::RecordingPrinterSource>(
        QStringList {QStringLiteral("Buero"), QStringLiteral("Etage 2")}, QStringLiteral("Buero"));
    platform::print::setPrinterSource(drucker);
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    EXPECT_FALSE(ui->cmdDrucken->isHidden());
    // An empty grid prints nothing.
    EXPECT_FALSE(form->GridDrucken());
    // A printer on which nothing was drawn may have no surface yet, so a null pointer is accepted
    // as well as an empty list of calls.
    if (const auto* leer = drucker->surface(QStringLiteral("Buero"))) {
        EXPECT_TRUE(leer->calls().empty());
    }

    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    ASSERT_TRUE(form->Statistiklauf());
    auto* g = ui->grdStatistik;
    // The heading and eleven cases are the least, as row 10 is looked up below.
    ASSERT_GE(g->Rows(), 12);
    ASSERT_TRUE(form->GridDrucken());
    const auto* s = drucker->surface(QStringLiteral("Buero"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->orientation(), 2);
    QStringList texte;
    // Printing starts on page 1 and each new page adds one, so the number reached here must appear
    // in a page heading.
    int seiten = 1;
    // Both flags start with the value that fails the check, so each can pass only if the text of
    // its row was found among the calls.
    bool zehnteFett = false, ersteFett = true;
    for (const auto& c : s->calls()) {
        if (c.kind == platform::print::DrawingCall::Kind::NewPage)
            ++seiten;
        if (c.kind != platform::print::DrawingCall::Kind::Text)
            continue;
        texte << c.text.trimmed();
        // The patient identifiers are unique per row.
        if (c.text.trimmed() == g->TextMatrix(10, 3))
            zehnteFett = c.font.bold;
        if (c.text.trimmed() == g->TextMatrix(1, 3))
            ersteFett = c.font.bold;
    }
    ASSERT_GE(texte.size(), 3);
    EXPECT_EQ(texte[0], QStringLiteral("Seite 1"));
    EXPECT_EQ(texte[1], QStringLiteral("Verprobung im Tessaro Server"));
    EXPECT_TRUE(texte.contains(QStringLiteral("Nummer")));
    EXPECT_TRUE(zehnteFett);
    EXPECT_FALSE(ersteFett);
    EXPECT_TRUE(texte.contains(QStringLiteral("Seite %1").arg(seiten)));
    // Columns beyond the seventeenth are never printed.
    EXPECT_FALSE(texte.contains(g->TextMatrix(0, 20)));

    // The check print on the second printer: each case with messages gets its patient block.
    ui->cmbDrucker->setListIndex(1);
    ASSERT_TRUE(form->VerprobungDrucken());
    const auto* etage = drucker->surface(QStringLiteral("Etage 2"));
    ASSERT_NE(etage, nullptr);
    int patienten = 0;
    for (const auto& c : etage->calls())
        if (c.kind == platform::print::DrawingCall::Kind::Text && c.text == QLatin1String("Patient"))
            ++patienten;
    EXPECT_GT(patienten, 0);
    // The check print moves the grid's current row from case to case and leaves it on the last
    // one.
    EXPECT_EQ(g->Row(), g->Rows() - 1);
    ui->sstErgebnis->setTab(2);
    bild(QStringLiteral("kostenmanagement_ausgabe"));
    // The source is global and would otherwise stay in force for the tests that follow.
    platform::print::setPrinterSource(nullptr);
}

/// A check print whose server is lost on the way tells the connection message, not a print error.
TEST_F(Kostenmanagement, VerprobungBeiVerlorenemServer)
{
    auto drucker = std::make_shared<platform::print::RecordingPrinterSource>(
        QStringList {QStringLiteral("Buero")}, QStringLiteral("Buero"));
    platform::print::setPrinterSource(drucker);
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    ASSERT_TRUE(form->Statistiklauf());
    namespace D = framework::dialog::kalVORITesDialog;
    // The session is global, so the working one is kept and put back at the end. It is replaced
    // only after the run, so that the cases are there and the loss hits the print.
    const platform::automation::ObjectRef sitzung = D::Sitzung;
    D::Sitzung = std::make_shared<dialogtest::ScheiterndeSitzung>(
        platform::ipc::connectionLost(QStringLiteral("Server beendet")));
    meldungen.clear();
    // The state of the connection message is global too; resetting it makes the test independent
    // of what was told before.
    framework::dialog::VerbindungsMeldungZurücksetzen();
    // The empty function keeps the failure out of the system's event log; an empty sink at the end
    // takes it off again.
    platform::os::setEventLogSink([](const QString&, int, const QString&) {});
    antworten = {framework::dialog::Antwort::OK};
    EXPECT_FALSE(form->VerprobungDrucken());
    // The messages are joined into one text, so a second box, such as a print error, would make
    // the comparison fail.
    EXPECT_EQ(meldungen.join('\n').toStdString(), framework::dialog::VerbindungUnterbrochenText().toStdString());
    platform::os::setEventLogSink({});
    D::Sitzung = sitzung;
    platform::print::setPrinterSource(nullptr);
}

/// The maintained reminder texts that cannot be read leave the free text only; the failure is
/// told: a lost connection by the connection message, any other error in the log with its text.
TEST_F(Kostenmanagement, MahntexteDieNichtGelesenWerdenKönnen)
{
    namespace D = framework::dialog::kalVORITesDialog;
    // Both rounds end with the same combo but differ in how the failure is told, so the trace
    // names the round in which a check fails.
    for (const bool verbindungWeg : {true, false}) {
        SCOPED_TRACE(verbindungWeg ? "Verbindung unterbrochen" : "Tabelle fehlt");
        öffnen();
        // Kept before it may be replaced and put back in both rounds, so the form is closed with a
        // working session.
        const platform::automation::ObjectRef sitzung = D::Sitzung;
        // The two failures arise at different places: the failing session refuses the call itself,
        // while the missing table makes the statement fail.
        if (verbindungWeg)
            D::Sitzung = std::make_shared<dialogtest::ScheiterndeSitzung>(
                platform::ipc::connectionLost(QStringLiteral("Server beendet")));
        else
            abfrage(QStringLiteral("DROP TABLE \"Wartungseintrag\""));
        QStringList ereignisse;
        // The sink writes into a list of this round, so it has to be taken off before the list
        // goes out of scope.
        platform::os::setEventLogSink([&](const QString&, int, const QString& t) { ereignisse << t; });
        meldungen.clear();
        // The connection message is the one box of a lost connection.
        if (verbindungWeg)
            antworten = {framework::dialog::Antwort::OK};
        framework::dialog::VerbindungsMeldungZurücksetzen();
        if (verbindungWeg)
            antworten = {framework::dialog::Antwort::OK};
        form->MahntexteLesen();
        platform::os::setEventLogSink({});
        D::Sitzung = sitzung;
        // Both failures write exactly one log entry; only the lost connection also shows a box.
        ASSERT_EQ(ereignisse.size(), 1) << ereignisse.join('\n').toStdString();
        if (verbindungWeg) {
            EXPECT_EQ(meldungen, QStringList {framework::dialog::VerbindungUnterbrochenText()});
            EXPECT_TRUE(ereignisse[0].endsWith(framework::dialog::VerbindungUnterbrochenText()));
        } else {
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
            EXPECT_TRUE(ereignisse[0].contains(QStringLiteral("Mahntexte lesen: Fehler ")));
            EXPECT_TRUE(ereignisse[0].contains(QStringLiteral("Wartungseintrag"))) << ereignisse[0].toStdString();
        }
        // The entry without a choice remains, so a reminder can still be written as free text.
        EXPECT_EQ(ui->cmbMahnTexte->ListCount(), 1);
        EXPECT_EQ(ui->cmbMahnTexte->List(0), QStringLiteral("<keine Auswahl>"));
        schließen();
    }
}

// The stored settings go the whole way: made from the form, set back to the defaults, restored,
// and then read with values that must not be applied.
TEST_F(Kostenmanagement, BenutzereinstellungenUndStandard)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("PKV 301")));
    // Each choice is set to something other than its default, so that both the reset and the
    // restoring show a change.
    ui->cmbStatistikZeitraum->setListIndex(2);
    form->mnuAbgeschlossen->setChecked(true);
    ui->sstErgebnis->setTab(1);
    ui->lblPfad->setCaption(QStringLiteral("/tmp/export/"));
    form->PartnerartWählen(2);
    ui->txtIKSuchen->setText(QStringLiteral("Nord"));
    ui->optDateiTyp_0->setValue(true);
    ui->chkRichtung_1->setValue(0);
    ui->cmbAnzeigeTyp->setListIndex(2);
    // The settings are one array with the indexes 0 to 24 and a fixed place for each choice.
    // Moving a place would make stored settings turn up in other fields.
    const platform::automation::Variant gespeichert = form->AppIni();
    const auto wahr
        = [&gespeichert](qint32 i) { return platform::automation::toBoolean(listenvorlage::element(gespeichert, i)); };
    // The display type, the partner kind and the search text are kept.
    EXPECT_TRUE(wahr(11));
    // A choice among several is kept as one flag per option: display type 2 sets element 9 + 2 =
    // 11, partner kind 2 sets element 16 + 2 = 18, and the flags of option 0 stay false.
    EXPECT_FALSE(wahr(9));
    EXPECT_TRUE(wahr(18));
    EXPECT_FALSE(wahr(16));
    EXPECT_EQ(text(listenvorlage::element(gespeichert, 23)), QStringLiteral("Nord"));
    ASSERT_EQ(gespeichert.asArray().upperBound(), 24);
    EXPECT_EQ(text(listenvorlage::element(gespeichert, 0)), QStringLiteral("Kostenmanagement"));
    EXPECT_EQ(text(listenvorlage::element(gespeichert, 3)), QStringLiteral("PKV 301"));
    EXPECT_EQ(text(listenvorlage::element(gespeichert, 4)), QStringLiteral("Echtdaten"));

    // "D" sets the choices back; the stored array brings them again.
    form->DatenartWechseln();
    // The data kind is changed as well, after the array was taken, so the reset has this choice to
    // bring back too.
    EXPECT_EQ(form->Datenart(), QStringLiteral("Testdaten"));
    QTest::mouseClick(ui->cmdDefault, Qt::LeftButton);
    EXPECT_EQ(ui->cmbStatistikZeitraum->ListIndex(), 0);
    EXPECT_FALSE(form->mnuAbgeschlossen->isChecked());
    EXPECT_EQ(ui->sstErgebnis->Tab(), 0);
    EXPECT_EQ(form->Datenart(), QStringLiteral("Echtdaten"));
    EXPECT_EQ(form->Partnerart(), 0);
    EXPECT_TRUE(ui->optDateiTyp_1->Value());
    EXPECT_EQ(ui->chkRichtung_0->Value(), 1);
    EXPECT_EQ(ui->chkRichtung_1->Value(), 1);
    EXPECT_TRUE(ui->txtIKSuchen->Text().isEmpty());
    EXPECT_EQ(ui->cmbAnzeigeTyp->ListIndex(), 0);
    // The array was taken before the reset and keeps its values, so the choices made at the top
    // have to return.
    form->setAppIni(gespeichert);
    EXPECT_EQ(form->Partnerart(), 2);
    EXPECT_EQ(ui->txtIKSuchen->Text(), QStringLiteral("Nord"));
    EXPECT_EQ(ui->cmbAnzeigeTyp->ListIndex(), 2);
    EXPECT_TRUE(ui->optDateiTyp_0->Value());
    EXPECT_EQ(ui->chkRichtung_1->Value(), 0);
    EXPECT_EQ(form->AktuellesVerfahren(), QStringLiteral("PKV 301"));
    EXPECT_EQ(ui->cmbStatistikZeitraum->ListIndex(), 2);
    EXPECT_TRUE(form->mnuAbgeschlossen->isChecked());
    EXPECT_EQ(ui->sstErgebnis->Tab(), 1);
    EXPECT_EQ(ui->lblPfad->Caption(), QStringLiteral("/tmp/export/"));

    // Stored with "Einstellung speichern" unticked: only that mark comes back.
    auto ohne = gespeichert.asArray();
    // Element 1 is the mark for storing, element 5 the period preset. The 3 must not arrive,
    // because a false mark ends the restoring.
    ohne(1) = platform::automation::Variant(false);
    ohne(5) = platform::automation::Variant(3);
    form->setAppIni(platform::automation::Variant(ohne));
    EXPECT_FALSE(form->mnuEinstellungSpeichern->isChecked());
    EXPECT_EQ(ui->cmbStatistikZeitraum->ListIndex(), 2);

    // A value of the wrong kind ends the restoring with a note in the status bar.
    form->mnuEinstellungSpeichern->setChecked(true);
    auto falsch = gespeichert.asArray();
    // This text cannot be converted to the kind of value expected in element 8; the failure must
    // end in a note and not in an exception for the caller.
    falsch(8) = platform::automation::Variant(QStringLiteral("vielleicht"));
    form->setAppIni(platform::automation::Variant(falsch));
    EXPECT_EQ(ui->StatusBar->Panels(1)->Text(), QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));

    // Nothing stored yet: the settings will be stored, the switch cannot be changed.
    form->setAppIni(
        platform::automation::Variant(platform::automation::SafeArray::of({platform::automation::Variant()})));
    EXPECT_FALSE(form->mnuEinstellungSpeichern->isEnabled());
}

// Stored values can outlive what they refer to, such as a procedure, a client or a tab. Each of
// them is checked here with a value that has no match.
TEST_F(Kostenmanagement, GespeicherteWerteOhneGegenstueckBleibenUnbeachtet)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    const int mandant = ui->cmbMandanten->ListIndex();
    // The reminder tab has to be hidden at this point, otherwise the stored tab 3 could rightly be
    // selected.
    ASSERT_FALSE(ui->sstErgebnis->TabVisible(3));
    const int tab = ui->sstErgebnis->Tab();
    auto a = form->AppIni().asArray();
    // The mark must be true, or restoring would stop here and the elements below would prove
    // nothing.
    a(1) = platform::automation::Variant(true);
    a(2) = platform::automation::Variant(3);
    a(3) = platform::automation::Variant(QStringLiteral("§999 nicht angeboten"));
    // The length of the list is the smallest position out of range: with three entries the valid
    // ones are 0 to 2.
    a(6) = platform::automation::Variant(ui->cmbMandanten->ListCount());
    a(7) = platform::automation::Variant(ui->cmbLeistungserbringer->ListCount());
    form->setAppIni(platform::automation::Variant(a));
    // A hidden tab is not selected, positions beyond the lists are not applied.
    EXPECT_EQ(ui->sstErgebnis->Tab(), tab);
    EXPECT_EQ(ui->cmbMandanten->ListIndex(), mandant);
    // A procedure no longer offered: the search goes once round, ending one after the one before.
    ASSERT_GT(ui->lstGV->ListCount(), 1);
    // The procedure before stood at position 0, so one further is position 1 of the list.
    EXPECT_EQ(form->AktuellesVerfahren(), ui->lstGV->List(1));
    // A value without a match is passed over quietly, unlike one of the wrong kind, which leads to
    // the note.
    EXPECT_NE(ui->StatusBar->Panels(1)->Text(), QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
}

// Checks the condition text for clients and partners, since a wrong column or prefix there would
// select other cases without an error.
TEST_F(Kostenmanagement, PartnerUndMandantenbedingung)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    auto* mandanten = ui->cmbMandanten;
    ASSERT_GE(mandanten->ListCount(), 2);
    EXPECT_EQ(mandanten->List(0), QStringLiteral("<alle Mandanten>"));
    // With all clients and no detail search there is nothing to restrict, and the text stays
    // empty.
    EXPECT_EQ(form->Partnerbedingung(false, QStringLiteral("FallKK.")), QString());

    // One client: its cases only.
    mandanten->setListIndex(1);
    const QString ik = mandanten->Text().section(QStringLiteral("; "), 0, 0);
    // The prefix goes in front of the column name, which keeps the clause unambiguous in a
    // statement that also reads other tables.
    EXPECT_EQ(form->Partnerbedingung(false, QStringLiteral("FallKK.")),
        QStringLiteral(" AND FallKK.IKKH = '") + ik + QLatin1Char('\''));
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    ASSERT_TRUE(form->Statistiklauf());
    EXPECT_EQ(form->Fallauswahl().size(),
        zählen(QStringLiteral("AnzahlAufnahmen > 0 AND AnzahlRechnungssätzeAmbu = 0 AND AufnahmeDatum BETWEEN "
                              "'2000-01-01' AND '2099-12-31' AND IKKH = '%1'")
                   .arg(ik)));
    // Back to all clients, so that the next clause comes from the partner list alone.
    mandanten->setListIndex(0);

    // Detail search: the partner frame beside half the tree; an insurer stands for itself and the
    // IKs on its cards.
    const int breite = ui->treStatistiken->width();
    antworten = {framework::dialog::Antwort::Nein};
    form->mnuDetailSuche->trigger();
    EXPECT_TRUE(ui->frmÜbersichtIK->isVisible());
    EXPECT_LT(ui->treStatistiken->width(), breite);
    Q_EMIT ui->optKostenträgerTyp_2->Click();
    auto* liste = ui->lstKommunikationsPartner;
    ASSERT_GT(liste->ListCount(), 0);
    // The search is offered for longer lists only: five entries leave the button disabled, six
    // enable it.
    EXPECT_EQ(ui->cmdIKSuchen->isEnabled(), liste->ListCount() > 5);
    // An IK has nine digits and opens the entry. The check below leaves the end of the IN list
    // open, because the IKs on the insurer's cards may follow.
    const QString kasse = liste->List(0).left(9);
    const QString bedingung = form->Partnerbedingung(false, QStringLiteral("FallKK."));
    EXPECT_TRUE(bedingung.startsWith(QStringLiteral("WHERE FallKK.IKKK IN ('") + kasse + QLatin1Char('\'')))
        << bedingung.toStdString();
    // A hospital group without hospitals matches no IK.
    Q_EMIT ui->optKostenträgerTyp_4->Click();
    // Hospitals are restricted through IKKH, insurers through IKKK, so the partner kind decides
    // the column as well as the list.
    if (liste->ListCount() > 0) {
        const QString gruppe = form->Partnerbedingung(false);
        EXPECT_TRUE(gruppe.startsWith(QStringLiteral("WHERE IKKH IN ("))) << gruppe.toStdString();
    }
    // The search finds the first entry again when the current one is the first.
    Q_EMIT ui->optKostenträgerTyp_2->Click();
    ui->txtIKSuchen->setText(liste->List(0).left(9));
    QTest::mouseClick(ui->cmdIKSuchen, Qt::LeftButton);
    EXPECT_EQ(liste->ListIndex(), 0);
    // The providers of the prescription and nursing procedures are restricted by their own IK.
    for (const char* verfahren : {"§300 SGB V", "§105 SGB XI"}) {
        // A procedure that the installation does not offer is passed over, and so is one whose
        // provider list is empty.
        if (!form->VerfahrenWählen(QString::fromUtf8(verfahren)))
            continue;
        Q_EMIT ui->optKostenträgerTyp_6->Click();
        if (liste->ListCount() == 0)
            continue;
        liste->setListIndex(0);
        const QString anbieter = form->Partnerbedingung(false);
        EXPECT_TRUE(anbieter.startsWith(QStringLiteral("WHERE LeistungsErbringerIK IN (")))
            << verfahren << ": " << anbieter.toStdString();
    }
    form->mnuDetailSuche->trigger();
    EXPECT_FALSE(ui->frmÜbersichtIK->isVisible());
    // The tree must get back its exact width, or it would shrink each time the detail search is
    // switched on and off.
    EXPECT_EQ(ui->treStatistiken->width(), breite);
}

// Follows the two frames of the detail search through its display types and through a change of
// procedure, where only one of them may be shown.
TEST_F(Kostenmanagement, DetailSucheBeginntMitDerErstenAnzeigeart)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    // Ticking the detail search selects the first display type and applies it: the partner frame,
    // and the question whether to refresh the display (Yes runs the statistics).
    antworten = {framework::dialog::Antwort::Ja};
    meldungen.clear();
    form->mnuDetailSuche->trigger();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Soll die Anzeige aktualisiert werden?")});
    EXPECT_EQ(ui->cmbAnzeigeTyp->ListIndex(), 0);
    EXPECT_TRUE(ui->frmÜbersichtIK->isVisible());
    EXPECT_FALSE(ui->frmÜbersichtNachDateien->isVisible());
    // The selection by files shows the file frame; a procedure without it puts the partner frame back.
    ui->cmbAnzeigeTyp->setListIndex(1);
    ASSERT_TRUE(ui->frmÜbersichtNachDateien->isVisible());
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§302 SGB V")));
    EXPECT_TRUE(ui->frmÜbersichtNachDateien->isVisible());
    // The invoice heading is checked before the change to §295, because finding it afterwards
    // means something only if it was there already.
    ASSERT_EQ(ui->grdStatistik->TextMatrix(0, 1), QStringLiteral("NachrichtNr"));
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§295 SGB V")));
    EXPECT_TRUE(ui->frmÜbersichtIK->isVisible());
    EXPECT_FALSE(ui->frmÜbersichtNachDateien->isVisible());
    // §295 has no categories and keeps the invoice columns of the procedure before it.
    EXPECT_EQ(ui->treStatistiken->NodeCount(), 0);
    EXPECT_EQ(ui->grdStatistik->TextMatrix(0, 1), QStringLiteral("NachrichtNr"));
    // Unticked, both frames go and the display type with them.
    form->mnuDetailSuche->trigger();
    EXPECT_FALSE(ui->frmÜbersichtIK->isVisible());
    EXPECT_FALSE(ui->cmbAnzeigeTyp->isVisible());
}

// Marking happens on entering the field, so the test needs a shown form and a real change of
// focus.
TEST_F(Kostenmanagement, DatumsfeldWirdBeimBetretenGanzMarkiert)
{
    öffnen();
    form->show();
    // The other field takes the focus first; if txtDatumVon already had it, entering it again
    // would raise no focus event.
    ui->txtDatumBis->setFocus();
    ui->txtDatumVon->setFocus();
    QCoreApplication::processEvents();
    // Without the focus, the two checks of the selection would say nothing about entering the
    // field.
    ASSERT_TRUE(ui->txtDatumVon->hasFocus());
    EXPECT_EQ(ui->txtDatumVon->SelStart(), 0);
    // Start 0 and the full length mean that the whole text is marked, so typing replaces it.
    EXPECT_EQ(ui->txtDatumVon->SelLength(), ui->txtDatumVon->Text().size());
}

TEST_F(Kostenmanagement, ZeitraumVorgaben)
{
    öffnen();
    // A fixed day is handed in instead of the clock, so the expected dates can be written out.
    const QDate heute(2024, 5, 15);
    // The presets go back a week, one month, three months and a year: from 15.05.2024 to 08.05.,
    // 15.04. and 15.02.2024 and to 15.05.2023.
    const struct
    {
        int vorgabe;
        const char* von;
    } fälle[] = {{0, "08.05.2024"}, {1, "15.04.2024"}, {2, "15.02.2024"}, {3, "15.05.2023"}};
    for (const auto& f : fälle) {
        form->ZeitraumVorgabeAnwenden(f.vorgabe, heute);
        EXPECT_EQ(ui->txtDatumVon->Text(), QString::fromUtf8(f.von) + QStringLiteral(" 00:00:00")) << f.vorgabe;
        // The period ends with the last second of the given day, so that day counts in full.
        EXPECT_EQ(ui->txtDatumBis->Text(), QStringLiteral("15.05.2024 23:59:59"));
    }
    // Another position changes no date; choosing a preset in the combo applies it to today.
    form->ZeitraumVorgabeAnwenden(7, QDate(2000, 1, 1));
    // Position 7 has no preset. The call hands in a day in 2000, so a date written by mistake
    // would show.
    EXPECT_EQ(ui->txtDatumBis->Text(), QStringLiteral("15.05.2024 23:59:59"));
    ui->cmbStatistikZeitraum->setListIndex(1);
    // The combo cannot hand in a day and uses the current date, so the expected text is built from
    // the clock.
    EXPECT_EQ(ui->txtDatumBis->Text(),
        QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 23:59:59"));
}

namespace
{

// The same form on an insurer's installation; only the server options differ, so the helpers of
// the base serve unchanged.
class KostenmanagementKasse : public Kostenmanagement
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        // The base sets the extent of the demo data, and the kind is added to it. Without this
        // call only the kind would be chosen.
        Kostenmanagement::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
};

} // namespace

// The insurer's own installation evaluates its cases as well.
TEST_F(KostenmanagementKasse, KategorieFindetDieFaelleDerKasse)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    ASSERT_TRUE(form->Statistiklauf()) << meldungen.join(QLatin1Char('\n')).toStdString();
    // No exact number is compared; it matters that the category finds cases in this kind of
    // installation too.
    EXPECT_FALSE(form->Fallauswahl().isEmpty()) << form->LetzteBedingung().toStdString();
}

namespace
{

// Each kind of installation: the cases of a run with their hospitals, insurers, case numbers
// and addresses in their columns, the overview per IK with its partner kinds and partners, the
// reminder texts, all as the clerk sees them.
class KostenmanagementJeArt : public Kostenmanagement,
                              public ::testing::WithParamInterface<platform::server::ServerOptionen::DemoArt>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Kostenmanagement::optionenAnpassen(o);
        // The parameter is the kind of this instance, so the test below runs once for each kind in
        // the list.
        o.demoArt = GetParam();
    }
};

// Looks for cut texts in view after view, as the kinds of installation differ in the names and
// numbers they put into the controls.
TEST_P(KostenmanagementJeArt, LaengsteInhalteStehenUngeschnitten)
{
    öffnen();
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V")));
    zeitraum();
    ASSERT_TRUE(form->KategorieWählen(QStringLiteral("Fälle mit Aufnahme")));
    ASSERT_TRUE(form->Statistiklauf()) << meldungen.join(QLatin1Char('\n')).toStdString();
    form->show();
    // Pending layout work is done first; measured earlier, the controls might not have their final
    // sizes.
    QCoreApplication::processEvents();
    // Findings are collected over all views and checked once at the end, so a failure names every
    // cut text found and not just the first.
    QStringList befund = programmbasis::test::längsteInhalteBefund(form);
    // The detail search beside the categories: the files, then the overview per IK with each
    // kind of partner listed in turn.
    antworten = {framework::dialog::Antwort::Nein};
    form->mnuDetailSuche->trigger();
    ui->cmbAnzeigeTyp->setListIndex(1);
    ASSERT_TRUE(ui->frmÜbersichtNachDateien->isVisible());
    befund << programmbasis::test::längsteInhalteBefund(form);
    // Choosing the display type asks once whether to refresh the display.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Nein};
    ui->cmbAnzeigeTyp->setListIndex(2);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Soll die Anzeige aktualisiert werden?")});
    ASSERT_TRUE(ui->frmÜbersichtIK->isVisible());
    // The partner kinds have the numbers 0 to 6. They fill the same list box with different
    // entries, so it is measured anew for each.
    for (int art = 0; art < 7; ++art) {
        form->PartnerartWählen(art);
        QCoreApplication::processEvents();
        befund << programmbasis::test::längsteInhalteBefund(form);
        // A list box draws no more of an entry than it is wide, less its scroll bar.
        auto* liste = ui->lstKommunikationsPartner;
        // 8 pixels are added to the text and 16 taken off the box: a list 300 pixels wide takes
        // texts of up to 276 pixels.
        for (int i = 0; i < liste->ListCount(); ++i)
            if (liste->fontMetrics().horizontalAdvance(liste->List(i)) + 8 > liste->width() - 16)
                befund << QStringLiteral("abgeschnitten: lstKommunikationsPartner \u201e") + liste->List(i)
                        + QStringLiteral("\u201c");
    }
    // The same control is measured in several views and may be reported each time; one mention is
    // enough.
    befund.removeDuplicates();
    EXPECT_TRUE(befund.isEmpty()) << befund.join('\n').toStdString();
}

// The name function labels each instance with its kind, so a failure shows the installation it
// belongs to.
INSTANTIATE_TEST_SUITE_P(
    Arten, KostenmanagementJeArt, programmbasis::test::alleDemoArten, programmbasis::test::demoArtName);

} // namespace
