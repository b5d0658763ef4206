// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch list and the message list headless through their form against the stand-in.
#include "dialogs/overviews/outbox_view/tests/versandliste_fixture.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "dialogs/shared/programmbasis/tests/abgeschnitten.h"
#include "dialogs/shared/programmbasis/tests/demo_arten.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/server/bedingung.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/timer.h"
#include "testsupport/export_faelle.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>

namespace
{

using namespace versandliste;
using versandliste::test::Versandliste;
namespace Antwort = framework::dialog::Antwort;

// Joins the recorded message texts one per line for the failure output, so a failed expectation
// shows what the form reported.
QString alleMeldungen(const QStringList& m)
{
    return m.join(QLatin1Char('\n'));
}

// Checks the state right after öffnen, before a search has run: captions, the chosen procedure,
// the first entries of the lists and the header of the grid.
TEST_F(Versandliste, StartetMitAllenVerfahrenUndMandanten)
{
    öffnen();
    EXPECT_EQ(form->windowTitle(), "outbox_view im Tessaro Server");
    EXPECT_EQ(form->StatusBar->Panels(1)->Text(), QStringLiteral("Modus: Versandliste anzeigen"));
    EXPECT_EQ(form->size(), QSize(944, 562));
    EXPECT_TRUE(meldungen.isEmpty()) << alleMeldungen(meldungen).toStdString();
    // The same 17 bounds the click loop further down. A procedure added to the dispatch list
    // changes both numbers, or the loop no longer ends where it began.
    ASSERT_EQ(form->Verfahrensliste().size(), 17);
    ASSERT_TRUE(form->AktuellesVerfahren());
    // The default procedure §301 stays chosen although the DGUV entry after it carries the same
    // number; without a default the first entry, §301 as well, stays.
    const QString standard = listenvorlage::text(
        framework::dialog::kalVORITesDialog::SitzungsEigenschaft(QStringLiteral("DefaultGesetzesvorlage")));
    const QString start = QStringLiteral("§301 Abs 1 SGB V");
    // The menu entry is asserted before it is dereferenced, so a missing entry ends the test with
    // a message and not with a crash.
    ASSERT_TRUE(form->Menüeintrag(Dguv));
    EXPECT_FALSE(form->Menüeintrag(Dguv)->isChecked());
    EXPECT_EQ(form->AktuellesVerfahren()->Name, start) << standard.toStdString();
    EXPECT_EQ(form->lblGestzesVorlage->Caption(), start);
    EXPECT_TRUE(form->Menüeintrag(start)->isChecked());
    EXPECT_EQ(form->cmbMandanten->List(0), "<alle Mandanten>");
    EXPECT_EQ(form->cmbMandanten->ListIndex(), 0);
    EXPECT_EQ(form->cmbMandanten->Text(), "<alle Mandanten>");
    EXPECT_EQ(form->cmbMandanten->currentText(), "<alle Mandanten>");
    EXPECT_EQ(form->Vorsystemliste().last(), 0);
    EXPECT_EQ(form->lstNachrichtenTyp->List(0), "<alle Nachrichten-Typen>");
    EXPECT_TRUE(form->lstNachrichtenTyp->ListCount() > 1);
    // Only the time part is compared, so the expectation does not depend on the day the test runs.
    EXPECT_TRUE(form->txtTag[0]->Text().endsWith(" 00:00"));
    EXPECT_EQ(form->grdNachrichten->TextMatrix(0, 1), "Int.KZ");
    EXPECT_TRUE(form->Bereit());
    // Left clicks run through every procedure and start again.
    for (int i = 0; i < 17; ++i)
        form->lblGestzesVorlage_MouseDown(1);
    // 17 clicks over 17 procedures lead back to the first choice. One click more or less would
    // stop on another entry, so this checks the step and the wrap at the end together.
    EXPECT_EQ(form->AktuellesVerfahren()->Name, start);
    // The other button opens the list of procedures instead of stepping. Choosing the last entry
    // there sets the procedure and closes the list again.
    form->lblGestzesVorlage_MouseDown(2);
    EXPECT_FALSE(form->lstGV->isHidden());
    form->lstGV->setListIndex(form->lstGV->ListCount() - 1);
    form->lstGV_Click();
    EXPECT_EQ(form->AktuellesVerfahren()->Name, "EDIKUR");
    EXPECT_TRUE(form->lstGV->isHidden());
}

// The user's row is changed before the form opens, because the list of procedures is checked
// straight after opening. With display type 5 the user's default procedure is the one procedure
// left in the list, in the menu and in the popup list.
TEST_F(Versandliste, AnzeigeTypFuenfBietetNurDasStandardverfahren)
{
    // anzahl serves here to read one integer, not to count. Looking the number up by name keeps
    // the test free of the demo's numbering.
    const qint32 nummer = anzahl(QStringLiteral("SELECT \"Nummer\" FROM \"GesetzesVorlage\" WHERE \"Name\" = ?"),
        {QStringLiteral("§302 SGB V")});
    ASSERT_GT(nummer, 0);
    abfrage(QStringLiteral("UPDATE \"Benutzer\" SET \"AnzeigeTyp\" = 5, \"DefaultGesetzesvorlage\" = ? WHERE "
                           "\"Kennung\" = 'ADMIN'"),
        {nummer});
    öffnen();
    ASSERT_EQ(form->Verfahrensliste().size(), 1);
    EXPECT_EQ(form->AktuellesVerfahren()->Name, "§302 SGB V");
    EXPECT_EQ(form->lblGestzesVorlage->Caption(), "§302 SGB V");
    // The loop runs over AlleVerfahren and not over the form's own list, which now holds one
    // entry. That way the entries that have to be hidden are checked as well.
    for (const Verfahren& v : AlleVerfahren())
        EXPECT_EQ(form->Menüeintrag(v.Name)->isVisible(), v.Name == "§302 SGB V") << v.Name.toStdString();
    ASSERT_EQ(form->lstGV->ListCount(), 1);
    EXPECT_EQ(form->lstGV->List(0), "§302 SGB V");
    // One key: the list keeps the height of one line.
    const int eineZeile = form->lstGV->height();
    // The label click stays on the one procedure.
    form->lblGestzesVorlage_MouseDown(1);
    EXPECT_EQ(form->AktuellesVerfahren()->Name, "§302 SGB V");
    EXPECT_EQ(form->lstGV->height(), eineZeile);
    // The provider list belongs to §302, so it has to show although the procedure came from the
    // user's default and not from a choice in the form.
    EXPECT_FALSE(form->cmbLeistungserbringer->isHidden());
}

// Follows the provider list through three procedures: §302 fills it, ASV_TA2a shows it with the
// items it already has, and §295 hides it.
TEST_F(Versandliste, LeistungserbringerAllerMandantenUndBehalteneListe)
{
    öffnen();
    // With all clients chosen the provider list has to cover the providers of all client numbers.
    // A single client chosen here would make the comparison below fail.
    ASSERT_EQ(form->cmbMandanten->Text(), "<alle Mandanten>");
    ASSERT_FALSE(form->MandantenNummern().isEmpty());
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§302 SGB V")));
    QStringList gezeigt;
    for (int i = 0; i < form->cmbLeistungserbringer->ListCount(); ++i)
        gezeigt << form->cmbLeistungserbringer->List(i);
    ASSERT_FALSE(gezeigt.isEmpty());
    EXPECT_EQ(gezeigt.first(), "<alle Leistungserbringer>");
    EXPECT_EQ(form->cmbLeistungserbringer->ListIndex(), 0);
    // Every provider of one of the clients is offered, none of a provider without client.
    int mitMandant = 0;
    // Reads the providers straight from the table, past the form. The third column is compared
    // with the form's client numbers to decide whether a provider belongs in the list.
    QSqlQuery q = abfrage(QStringLiteral("SELECT \"IK\", \"Name\", \"KrankenhausNr\" FROM \"Leistungserbringer\""));
    while (q.next()) {
        const QString eintrag = q.value(0).toString() + "; " + q.value(1).toString();
        const bool mandant = form->MandantenNummern().contains(q.value(2).toInt());
        mitMandant += mandant ? 1 : 0;
        // Works in both directions: a provider of a client has to be in the list, and one without
        // a client must be missing from it. The entry text is the IK, a semicolon, a space and the
        // name.
        EXPECT_EQ(gezeigt.contains(eintrag), mandant) << eintrag.toStdString();
    }
    // Without at least two providers of clients in the demo the loop above would prove little, so
    // this guards the test data itself.
    ASSERT_GT(mitMandant, 1);
    EXPECT_FALSE(form->cmbLeistungserbringer->isHidden());
    // A procedure that shows the list without filling it keeps the items of the last filling.
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("ASV_TA2a")));
    EXPECT_FALSE(form->cmbLeistungserbringer->isHidden());
    EXPECT_EQ(form->cmbLeistungserbringer->ListCount(), gezeigt.size());
    ASSERT_TRUE(form->VerfahrenWählen(QStringLiteral("§295 SGB V")));
    EXPECT_TRUE(form->cmbLeistungserbringer->isHidden());
}

// Runs each procedure of the dispatch list with each client entry. The aim is a condition the
// database accepts; which messages are found is left to other tests.
TEST_F(Versandliste, JedesVerfahrenSuchtDieDemoMitJedemMandanten)
{
    öffnen();
    int mitTreffern = 0;
    for (const Verfahren* v : form->Verfahrensliste()) {
        for (int m = 0; m < form->cmbMandanten->ListCount(); ++m) {
            // Cleared in every round, so a message is charged to the procedure and client that
            // caused it and not to a later pair.
            meldungen.clear();
            form->cmbMandanten->setListIndex(m);
            suchen(v->Name);
            // Every head and tail of the client filters is a condition the stand-in takes.
            EXPECT_TRUE(meldungen.isEmpty())
                << v->Name.toStdString() << " / " << form->cmbMandanten->Text().toStdString() << ": "
                << alleMeldungen(meldungen).toStdString() << "\n"
                << form->LetzteBedingung().toStdString();
            // Hits are counted only for entry 0, all clients, so a procedure adds at most one to
            // mitTreffern however many clients there are.
            if (m == 0 && !form->Treffer().isEmpty()) {
                ++mitTreffern;
                EXPECT_EQ(form->Zeilenzahl(), form->Treffer().size()) << v->Name.toStdString();
                // The grid has a header row on top of the hits, hence one less: 20 hits make 21
                // grid rows.
                EXPECT_EQ(form->grdNachrichten->Rows() - 1, form->Treffer().size()) << v->Name.toStdString();
            }
        }
        form->cmbMandanten->setListIndex(0);
    }
    // A search that finds nothing also raises no message. At least eight procedures with hits show
    // that the loop above really filled the list.
    EXPECT_GE(mitTreffern, 8);
}

// For each procedure the search with one client has to give a subset of the search with all
// clients.
TEST_F(Versandliste, MandantSchraenktImmerEin)
{
    öffnen();
    for (const Verfahren* v : form->Verfahrensliste()) {
        form->cmbMandanten->setListIndex(0);
        suchen(v->Name);
        // Kept as a copy, because the searches in the inner loop replace the form's hits.
        const QList<qint32> alle = form->Treffer();
        for (int m = 1; m < form->cmbMandanten->ListCount(); ++m) {
            form->cmbMandanten->setListIndex(m);
            suchen(v->Name);
            for (qint32 n : form->Treffer())
                EXPECT_TRUE(alle.contains(n)) << v->Name.toStdString();
            // Membership alone would miss duplicates: with {4, 7} for all clients, a client result
            // of {4, 4, 7} passes the loop above and fails here.
            EXPECT_LE(form->Treffer().size(), alle.size());
        }
    }
}

// 6000 copies on one day exceed the limit of the list. The search keeps 5000 rows, tells the user
// once and sets the scroll bar to the shortened number.
TEST_F(Versandliste, FuenftausendUndDieMeldung)
{
    kopien(6000, QDate(2001, 3, 4));
    öffnen();
    form->VerfahrenWählen(QStringLiteral("§301 Abs 1 SGB V"));
    // Messages from opening and from choosing the procedure are dropped here, so the exact
    // comparison below sees only those of the search. The answer is set beforehand, because the
    // message comes up during the search.
    meldungen.clear();
    antworten = {Antwort::OK};
    suchen(QStringLiteral("§301 Abs 1 SGB V"), QStringLiteral("04.03.2001 00:00"), QStringLiteral("04.03.2001 23:59"));
    EXPECT_EQ(form->Treffer().size(), 5000);
    EXPECT_EQ(form->Zeilenzahl(), 5000);
    EXPECT_EQ(meldungen, QStringList {"Anzahl der gefundenen Nachrichten auf 5000 reduziert."})
        << alleMeldungen(meldungen).toStdString();
    EXPECT_FALSE(form->scrNachrichten->isHidden());
    // A page shows 15 rows, so the last top row is 5000 - 14 = 4986, and that page holds rows 4986
    // to 5000.
    EXPECT_EQ(form->scrNachrichten->Max(), 5000 - 14);
}

// Tests the edge of one page, which holds 15 rows: one row fewer, exactly full and one row more.
TEST_F(Versandliste, BlaetternBeiVierzehnFuenfzehnSechzehn)
{
    // Each number of copies gets its own day, so a search over that day finds exactly one of the
    // three sets.
    for (const auto& [n, tag] : {std::pair {14, 1}, std::pair {15, 2}, std::pair {16, 3}})
        kopien(n, QDate(2002, 1, tag));
    öffnen();
    for (int tag = 1; tag <= 3; ++tag) {
        const QString d = QStringLiteral("0%1.01.2002").arg(tag);
        suchen(QStringLiteral("§301 Abs 1 SGB V"), d + " 00:00", d + " 23:59");
        // Day 1 holds 14 copies, day 2 holds 15 and day 3 holds 16, matching the pairs created
        // above.
        const int n = 13 + tag;
        ASSERT_EQ(form->Zeilenzahl(), n);
        // The bar already shows at exactly 15 rows, although they fit on one page. Its range is
        // then 1 to 1, a single position; with 16 rows it is 1 to 2.
        EXPECT_EQ(form->scrNachrichten->isHidden(), n < 15) << n;
        if (n >= 15) {
            EXPECT_EQ(form->scrNachrichten->Min(), 1);
            EXPECT_EQ(form->scrNachrichten->Max(), n - 14) << n;
        }
        // Counts the row shapes that are shown. Their number follows the rows up to 15 and stays
        // there, so 14 rows leave one shape hidden.
        int sichtbar = 0;
        for (auto* s : form->shpNachricht)
            sichtbar += s->isHidden() ? 0 : 1;
        EXPECT_EQ(sichtbar, std::min(n, 15)) << n;
    }
    // The last search of the loop left 16 rows, so 2 is the end of the bar. The grid has to take
    // the value over as its top row.
    form->scrNachrichten->setValue(2);
    EXPECT_EQ(form->grdNachrichten->TopRow(), 2);
}

namespace
{
/// A mouse move over the widget at the point with the buttons held.
void mausBewegen(QWidget* w, const QPoint& ort, Qt::MouseButtons knöpfe = Qt::NoButton)
{
    // The point is local to the widget and is mapped to the screen for the event. A move has no
    // button that caused it, so that argument is NoButton and the held buttons go into the next
    // one. sendEvent delivers at once, so the effect can be checked on the following line.
    QMouseEvent e(QEvent::MouseMove, QPointF(ort), w->mapToGlobal(QPointF(ort)), Qt::NoButton, knöpfe, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

// The note pictures belong to places on the page, not to rows of the list. The test scrolls first,
// so a mix-up of the two would show in the picture or in the caption.
TEST_F(Versandliste, NotizvorschauNachDemBlaetternUndIhrStreifen)
{
    const QList<qint32> nummern = kopien(20, QDate(2002, 2, 1));
    // The seventh copy waits for resubmission.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"BearbeitungsStatus\" = 1 WHERE \"Nummer\" = ?"),
        {qlonglong(nummern[6])});
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"), "01.02.2002 00:00", "01.02.2002 23:59");
    ASSERT_EQ(form->Zeilenzahl(), 20);
    // indexOf counts from 0 and the grid's rows from 1. A number that is not found gives -1 and so
    // row 0, which the next assertion catches.
    const int zeile = int(form->Treffer().indexOf(nummern[6])) + 1;
    ASSERT_GE(zeile, 1);
    // The copies carry the same time, so their order is the database's: the row is paged to the
    // third place of the page where it can be, and near the end to the last page.
    ASSERT_GE(form->scrNachrichten->Max(), 1);
    // Row 7 gives top row 5 and place 2. Row 1 gives -1, raised to 1, and place 0. Row 20 gives
    // 18, lowered to 6, and place 14, the last of the page.
    const int oben = std::clamp(zeile - 2, 1, form->scrNachrichten->Max());
    form->scrNachrichten->setValue(oben);
    ASSERT_EQ(form->grdNachrichten->TopRow(), oben);
    // Counts from 0, as the picture arrays do: the row on top of the page has place 0.
    const int platz = zeile - oben;
    auto* bild = form->imgNotizNachrichtVorhanden[platz];
    ASSERT_FALSE(bild->isHidden());
    EXPECT_TRUE(form->imgNotizNachrichtNichtVorhanden[platz]->isHidden());
    // A status alone gives the narrow picture.
    EXPECT_EQ(bild->width(), 13);
    mausBewegen(bild, QPoint(3, 3));
    EXPECT_FALSE(form->frmNotizNachricht->isHidden());
    // The caption names the row in the list, not the place on the page and not the message number
    // in the database.
    EXPECT_EQ(form->frmNotizNachricht->Caption(), "Notiz zu Nachricht " + QString::number(zeile));
    EXPECT_FALSE(form->lblHinweisNachricht->Caption().isEmpty());
    // Moving onto the strip along the note column hides the preview.
    ASSERT_TRUE(form->imgNotizNachricht);
    mausBewegen(form->imgNotizNachricht, QPoint(3, 2));
    EXPECT_TRUE(form->frmNotizNachricht->isHidden());
    // Moving onto the picture of a row without notes empties and hides it.
    mausBewegen(bild, QPoint(3, 3));
    ASSERT_FALSE(form->frmNotizNachricht->isHidden());
    // The other copies were given no status, so another place on the page serves as the row
    // without notes. Place 0 is taken unless the marked row stands there itself.
    mausBewegen(form->imgNotizNachrichtNichtVorhanden[platz == 0 ? 1 : 0], QPoint(3, 3));
    EXPECT_TRUE(form->frmNotizNachricht->isHidden());
    EXPECT_TRUE(form->lblHinweisNachricht->Caption().isEmpty());
}

// Takes the note editor through a save and a close. Saving a status without text must not create
// an empty note of the user.
TEST_F(Versandliste, HinweisEditorSpeichertDenStatusOhneNotizzeile)
{
    const QList<qint32> nummern = kopien(2, QDate(2002, 4, 1));
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"), "01.04.2002 00:00", "01.04.2002 23:59");
    ASSERT_EQ(form->Zeilenzahl(), 2);
    // The two copies share a time, so their order is not fixed. The row is looked up by message
    // number.
    const int zeile = int(form->Treffer().indexOf(nummern[0])) + 1;
    form->grdNachrichten->setRow(zeile);
    form->grdNachrichten_Rechtsklick(zeile);
    form->lblAuswahl_Click(7);
    ASSERT_FALSE(form->frmBearbeitungsStatus->isHidden());
    EXPECT_TRUE(form->frmAuswahl->isHidden());
    EXPECT_EQ(form->cmbBearbeitungsStatus->List(1), "1; zur Wiedervorlage");
    // The list index follows the stored status: 0 for a fresh copy here, and 1 after the save
    // further down.
    EXPECT_EQ(form->cmbBearbeitungsStatus->ListIndex(), 0);
    EXPECT_EQ(form->cmdBearbeitungsStatus[0]->Caption(), "&Speichern");
    EXPECT_EQ(form->cmdBearbeitungsStatus[1]->Caption(), "&Löschen");
    EXPECT_EQ(form->cmdBearbeitungsStatus[2]->Caption(), "x");
    // Only the status changes: it is stored, one system note is added, no note of the user.
    form->cmbBearbeitungsStatus->setListIndex(1);
    form->cmdBearbeitungsStatus[0]->click();
    EXPECT_TRUE(form->frmBearbeitungsStatus->isHidden());
    QSqlQuery q = abfrage(QStringLiteral("SELECT \"BearbeitungsStatus\", \"HinweisText\", \"SystemHinweis\" FROM "
                                         "\"Nachricht\" WHERE \"Nummer\" = ?"),
        {qlonglong(nummern[0])});
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toInt(), 0);
    EXPECT_GT(q.value(2).toInt(), 0);
    // The other message stays as it was.
    EXPECT_EQ(anzahl(QStringLiteral("SELECT \"BearbeitungsStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
                  {qlonglong(nummern[1])}),
        0);
    // "x" only closes the editor.
    form->grdNachrichten->setRow(zeile);
    form->lblAuswahl_Click(7);
    // Opening the editor again for the same row shows the new status, so the save reached what the
    // editor reads and not only the database.
    EXPECT_EQ(form->cmbBearbeitungsStatus->ListIndex(), 1);
    form->cmdBearbeitungsStatus[2]->click();
    EXPECT_TRUE(form->frmBearbeitungsStatus->isHidden());
    // The messages were not cleared since opening, so this covers the save and the close: neither
    // asks or confirms anything.
    EXPECT_TRUE(meldungen.isEmpty()) << alleMeldungen(meldungen).toStdString();
}

// Moves with a held button go straight to the grid, without a press or a release before them. Only
// the right button selects the row under the pointer and opens the row menu.
TEST_F(Versandliste, RechteTasteGezogenWaehltDieZeileUnterDemZeiger)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(form->Zeilenzahl(), 3);
    form->show();
    // In a Qt item view the mouse events arrive at the viewport, and the row positions are
    // relative to it as well, so both use the same coordinates.
    QWidget* fläche = form->grdNachrichten->viewport();
    // The viewport holds the data rows; grid row r is the view's row r - 1 below the header.
    const int y = form->grdNachrichten->rowViewportPosition(3 - 1) + 2;
    // The left button held moves nothing.
    mausBewegen(fläche, QPoint(30, y), Qt::LeftButton);
    EXPECT_TRUE(form->frmAuswahl->isHidden());
    mausBewegen(fläche, QPoint(30, y), Qt::RightButton);
    EXPECT_EQ(form->grdNachrichten->Row(), 3);
    // The selection runs from column 1 to the last one, so the row is marked except for column 0.
    EXPECT_EQ(form->grdNachrichten->SelStartCol(), 1);
    EXPECT_EQ(form->grdNachrichten->SelEndCol(), form->grdNachrichten->Cols() - 1);
    EXPECT_FALSE(form->frmAuswahl->isHidden());
    // Drawn on to another row, the menu stays open and follows the row.
    const int y2 = form->grdNachrichten->rowViewportPosition(2 - 1) + 2;
    mausBewegen(fläche, QPoint(30, y2), Qt::RightButton);
    EXPECT_EQ(form->grdNachrichten->Row(), 2);
    EXPECT_FALSE(form->frmAuswahl->isHidden());
}

// A click fills the info line, and a double click starts the viewer for the message of the current
// row. The fixture's session records the start, which is what the test looks at.
TEST_F(Versandliste, KlickZeigtInfoUndDoppelklickOeffnet)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(form->Zeilenzahl(), 0);
    form->grdNachrichten->setRow(1);
    form->grdNachrichten_Click();
    EXPECT_TRUE(form->lblNachrichtenInfo->Caption().startsWith("Nr.:1   "));
    // Saves a picture of the form on request through the environment. The checks do not depend on
    // it.
    if (qEnvironmentVariableIsSet("TESSARO_DIALOG_BILDER"))
        bild(QStringLiteral("outbox_view_suche"));
    form->grdNachrichten_DblClick();
    // Held by reference, so the check at the end sees starts that were added after this line.
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    ASSERT_EQ(gestartet.size(), 1U) << alleMeldungen(meldungen).toStdString();
    // Row 1 stands for the first hit, and its message number is passed in the start parameters.
    EXPECT_EQ(gestartet[0].second, " -P:-N" + QString::number(form->Treffer().first()));
    // An empty row of the start grid opens nothing.
    form->VerfahrenWählen(QStringLiteral("§302 SGB V"));
    form->lblGestzesVorlage_MouseDown(1);
    form->grdNachrichten->setRow(1);
    form->grdNachrichten_DblClick();
    EXPECT_EQ(gestartet.size(), 1U);
}

// The steps build on each other. The message deleted here stays in the list, because no new search
// is made, and the re-check at the end relies on that row. Moving or leaving out a step changes
// the numbers the later ones expect.
TEST_F(Versandliste, ZeilenmenueAktionen)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(form->Zeilenzahl(), 1);
    form->grdNachrichten_Rechtsklick(1);
    EXPECT_FALSE(form->frmAuswahl->isHidden());
    // A right click on a label does nothing; "<--" on row 1 goes to the last row.
    form->lblAuswahl_MouseDown(6, 2);
    form->lblAuswahl_Click(6);
    EXPECT_FALSE(form->frmAuswahl->isHidden());
    form->lblAuswahl_MouseDown(4, 1);
    form->lblAuswahl_Click(4);
    EXPECT_EQ(form->grdNachrichten->Row(), form->grdNachrichten->Rows() - 1);
    // The opposite direction wraps too: from the last row it goes to row 1. No MouseDown is needed
    // here, since the left button from before still counts.
    form->lblAuswahl_Click(5);
    EXPECT_EQ(form->grdNachrichten->Row(), 1);
    EXPECT_FALSE(form->frmAuswahl->isHidden());

    // Copy.
    const qint32 nummer = form->Treffer().first();
    const qint32 vorher = anzahl("SELECT COUNT(*) FROM \"Nachricht\"");
    antworten = {Antwort::Ja};
    form->lblAuswahl_Click(0);
    // The total number of messages is compared, so the check does not need the number the copy was
    // given.
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM \"Nachricht\""), vorher + 1) << alleMeldungen(meldungen).toStdString();
    EXPECT_TRUE(form->frmAuswahl->isHidden());

    // Delete: first logically, then physically after the question; No keeps it.
    form->grdNachrichten->setRow(1);
    form->lblAuswahl_Click(15);
    // The first deletion asks nothing and only sets the status to L. A message that already has
    // this status leads to the question about physical deletion.
    EXPECT_EQ(wert("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ?", {nummer}), "L");
    antworten = {Antwort::Nein};
    form->lblAuswahl_Click(15);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ?", {nummer}), 1);
    EXPECT_TRUE(meldungen.last().contains("wirklich physikalisch löschen?"));
    antworten = {Antwort::Ja};
    form->lblAuswahl_Click(15);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ?", {nummer}), 0);

    // Cut-offs: one order per row, per insurer of all rows.
    const qint32 aufträge = anzahl("SELECT COUNT(*) FROM \"Auftrag\"");
    // Row 1 still shows the message that was just removed from the database, so the cut-off uses
    // the next row.
    form->grdNachrichten->setRow(2);
    meldungen.clear();
    antworten = {Antwort::OK};
    form->lblAuswahl_Click(2);
    const qint32 nachEinem = anzahl("SELECT COUNT(*) FROM \"Auftrag\"");
    EXPECT_EQ(nachEinem, aufträge + 1) << alleMeldungen(meldungen).toStdString();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith("Der Auftrag zum Abgrenzen ausgewählter Nachrichten für die Krankenkasse "))
        << meldungen[0].toStdString();
    meldungen.clear();
    antworten = {Antwort::OK};
    form->lblAuswahl_Click(9);
    EXPECT_EQ(meldungen.size(), 1) << alleMeldungen(meldungen).toStdString();
    EXPECT_EQ(meldungen.value(0), "Der Auftrag zum Abgrenzen aller Krankenkassen wurde eingeplant.");
    // Counts the different insurer groups in the cases of messages not deleted. The list may hold
    // fewer of them than the database, so this is an upper bound, and the number of new orders is
    // checked as a range of at least one. The case number is cast, since the message holds it as
    // text.
    const qint32 kassen = anzahl("SELECT COUNT(DISTINCT k.\"IKKrankenkassenGruppe\") FROM \"FallKK\" k WHERE "
                                 "CAST(k.\"Nummer\" AS TEXT) IN (SELECT \"FallNrKK\" FROM \"Nachricht\" WHERE "
                                 "\"NachrichtStatus\" <> 'L') AND k.\"IKKrankenkassenGruppe\" <> ''");
    EXPECT_GE(anzahl("SELECT COUNT(*) FROM \"Auftrag\""), nachEinem + 1);
    EXPECT_LE(anzahl("SELECT COUNT(*) FROM \"Auftrag\""), nachEinem + kassen);

    // Re-check of every listed message: the row of the message deleted since the search is
    // named as not checked.
    meldungen.clear();
    // Two messages are expected, the total and the list of failures, so two answers are set.
    antworten = {Antwort::OK, Antwort::OK};
    form->lblAuswahl_Click(8);
    ASSERT_EQ(meldungen.size(), 2) << alleMeldungen(meldungen).toStdString();
    // The total is the number of listed rows and includes the one that could not be checked. The
    // second message then names that one separately.
    EXPECT_TRUE(meldungen[0].startsWith("Es wurden " + QString::number(form->Zeilenzahl()) + " Nachrichten geprüft."))
        << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[1].startsWith("1 Nachrichten konnten nicht geprüft werden!")) << meldungen[1].toStdString();
    EXPECT_TRUE(meldungen[1].contains("Die Nachricht " + QString::number(nummer) + " ist nicht vorhanden."))
        << meldungen[1].toStdString();

    // The note editor.
    form->grdNachrichten->setRow(2);
    form->lblAuswahl_Click(7);
    EXPECT_FALSE(form->frmBearbeitungsStatus->isHidden());
    EXPECT_EQ(form->cmbBearbeitungsStatus->ListCount(), 3);
}

// The expected number of orders is worked out from the listed rows and then compared with the
// orders written, so the test holds for whatever the demo contains.
TEST_F(Versandliste, AlleNachrichtenAbgrenzenNurGepruefteAnKassen)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(form->Zeilenzahl(), 0);
    qint32 erwartet = 0;
    for (qint32 r = 1; r <= form->Zeilenzahl(); ++r) {
        // The row data is read from index 1, in step with the grid rows, so r is valid for both.
        const auto satz = form->Zeilendaten().asArray().at(r);
        const QString status = satz.asArray().at(14).asString();
        const QString seite = satz.asArray().at(12).asString();
        const qint32 nr = platform::automation::toLong(satz.asArray().at(17));
        // Empty when the case names no insurer group or when no case belongs to the message.
        // Either way no order is expected for the row.
        const bool mitKasse = !wert("SELECT k.\"IKKrankenkassenGruppe\" FROM \"FallKK\" k JOIN \"Nachricht\" n ON "
                                    "n.\"FallNrKK\" = CAST(k.\"Nummer\" AS TEXT) WHERE n.\"Nummer\" = ?",
            {nr})
                                   .isEmpty();
        // All three conditions have to hold: status C in column 14, KK or BS in column 12, and an
        // insurer group in the case. A row with status C and side KK but no group is not counted.
        if (status == "C" && (seite == "KK" || seite == "BS") && mitKasse)
            ++erwartet;
    }
    const qint32 vorher = anzahl("SELECT COUNT(*) FROM \"Auftrag\"");
    meldungen.clear();
    form->grdNachrichten->setRow(1);
    form->lblAuswahl_Click(10);
    // One order per counted row, and unlike the cut-off of a single message this one gives no
    // confirmation.
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM \"Auftrag\""), vorher + erwartet) << alleMeldungen(meldungen).toStdString();
    EXPECT_TRUE(meldungen.isEmpty()) << alleMeldungen(meldungen).toStdString();
}

/// "alle abgrenzen" of the row menu: one cut-off order per checked message to an insurer whose
/// case names the insurer group, each for that message and that group.
TEST_F(Versandliste, AlleNachrichtenAbgrenzenPlantJeNachrichtEinenAuftrag)
{
    const QList<qint32> drei = kopien(3, QDate(2003, 6, 8));
    const QString fall = wert(QStringLiteral("SELECT \"FallNrKK\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {drei[0]});
    ASSERT_FALSE(fall.isEmpty());
    // The case gets a fixed insurer group, so the orders do not depend on whether the demo's case
    // names one.
    abfrage(QStringLiteral("UPDATE \"FallKK\" SET \"IKKrankenkassenGruppe\" = '109999998' WHERE CAST(\"Nummer\" AS "
                           "TEXT) = ?"),
        {fall});
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"), "08.06.2003 00:00", "08.06.2003 23:59");
    ASSERT_EQ(form->Zeilenzahl(), 3);
    const qint32 vorher = anzahl("SELECT COUNT(*) FROM \"Auftrag\"");
    meldungen.clear();
    form->grdNachrichten->setRow(1);
    form->lblAuswahl_Click(10);
    EXPECT_TRUE(meldungen.isEmpty()) << alleMeldungen(meldungen).toStdString();
    // Three messages give three orders although they fall on the same day and go to the same
    // insurer; they are not merged into one.
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM \"Auftrag\""), vorher + 3);
}

// The menu item cuts off the listed messages in packages: twelve messages become three orders, yet
// the user confirms once.
TEST_F(Versandliste, NachrichtenAbgrenzenInPaketenMitEinerBestaetigung)
{
    const QList<qint32> zwölf = kopien(12, QDate(2003, 6, 7), 2000001, true);
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"), "07.06.2003 00:00", "07.06.2003 23:59");
    ASSERT_EQ(form->Zeilenzahl(), 12);
    // The partner column of the first row. Its first nine characters are used below as the IK of
    // the insurer.
    const QString partner = form->Zeilendaten().asArray().at(1).asArray().at(1).asString();
    // The insurer sends through a group of insurers.
    const QString gruppe = wert("SELECT MIN(\"Nummer\") FROM \"KrankenkassenGruppe\" WHERE \"IK\" <> ''");
    ASSERT_FALSE(gruppe.isEmpty());
    abfrage(
        "UPDATE \"Krankenkasse\" SET \"KrankenkassenGruppe\" = ? WHERE \"IK\" = ?", {gruppe.toInt(), partner.left(9)});
    const qint32 vorher = anzahl("SELECT COUNT(*) FROM \"Auftrag\"");
    meldungen.clear();
    antworten = {Antwort::OK};
    form->mnuNachrichtenAbgrenzen->trigger();
    const qint32 neu = anzahl("SELECT COUNT(*) FROM \"Auftrag\"") - vorher;
    EXPECT_EQ(neu, 3) << partner.toStdString() << " " << alleMeldungen(meldungen).toStdString();
    EXPECT_EQ(meldungen.size(), 1) << alleMeldungen(meldungen).toStdString();
    EXPECT_TRUE(meldungen.value(0).startsWith("Der Auftrag zum Abgrenzen ausgewählter Nachrichten für die"));
    // Ties the three orders to the function that splits the numbers: if the package size changes,
    // this line and the order count above change together.
    EXPECT_EQ(Abgrenzpakete(zwölf).size(), 3);
}

// The number list in the text field is also the input of the next step: the double click passes it
// on as start parameters.
TEST_F(Versandliste, NummernlistenUndVersandprotokoll)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(form->Zeilenzahl(), 0);
    form->mnuNachrichtenNummern->trigger();
    EXPECT_FALSE(form->txtNachrichtenNummern->isHidden());
    // The expected text comes from the same function the form's format is defined by, so this
    // checks which numbers are listed and in which order rather than how they are written.
    EXPECT_EQ(form->txtNachrichtenNummern->Text(), NummernListe(form->Treffer()));
    form->txtNachrichtenNummern_DblClick();
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    ASSERT_EQ(gestartet.size(), 1U);
    EXPECT_EQ(gestartet[0].first, 130);
    // The whole list goes into one start parameter, followed by the number of the procedure.
    EXPECT_EQ(gestartet[0].second, " -P:-N" + NummernListe(form->Treffer()) + " -GV1");
    form->mnuFallnummern->trigger();
    EXPECT_TRUE(form->txtNachrichtenNummern->Text().startsWith('('));
}

// The two number lists differ on an empty list: the case numbers read the grid and give an empty
// bracket, while the message numbers leave the field closed.
TEST_F(Versandliste, NummernlistenAmStartrasterUndRechteTasteSchliesst)
{
    öffnen();
    // The start grid's one empty row gives "()".
    form->mnuFallnummern->trigger();
    EXPECT_EQ(form->txtNachrichtenNummern->Text(), "()");
    EXPECT_FALSE(form->txtNachrichtenNummern->isHidden());
    // The press is sent to the inner editor widget, where a real click on the field lands, and not
    // to the frame around it.
    QWidget* feld = form->txtNachrichtenNummern->editor();
    QMouseEvent rechts(QEvent::MouseButtonPress,
        QPointF(5, 5),
        feld->mapToGlobal(QPointF(5, 5)),
        Qt::RightButton,
        Qt::RightButton,
        Qt::NoModifier);
    QApplication::sendEvent(feld, &rechts);
    EXPECT_TRUE(form->txtNachrichtenNummern->isHidden());
    // Without listed rows the message numbers write nothing.
    form->txtNachrichtenNummern->setText(QString());
    form->mnuNachrichtenNummern->trigger();
    EXPECT_TRUE(form->txtNachrichtenNummern->isHidden());
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(form->Zeilenzahl(), 1);
    form->mnuFallnummern->trigger();
    QStringList fälle;
    // Starts at row 1 to leave out the header. Column 2 holds the case number, and repeated cases
    // stay in the list as often as they have rows.
    for (int r = 1; r < form->grdNachrichten->Rows(); ++r)
        fälle << zelle(r, 2);
    EXPECT_EQ(form->txtNachrichtenNummern->Text(), "(" + fälle.join(", ") + ")");
}

// Runs the four combinations of the two status boxes through the function and then through the
// boxes themselves.
TEST_F(Versandliste, AbgrenzeintraegeFolgenDenStatusfeldern)
{
    öffnen();
    // The first two values are the boxes for cut-off and not cut-off messages, and the third is
    // whether the two menu items should be enabled.
    struct Fall
    {
        bool abgegrenzt, nichtAbgegrenzt;
        bool an;
    };
    // Only "Nicht abgegrenzte Nachrichten" alone enables the two cut-off items.
    for (const Fall& f :
        {Fall {false, true, true}, Fall {true, true, false}, Fall {true, false, false}, Fall {false, false, false}}) {
        form->chkVersendeteNachrichten->setValue(f.abgegrenzt ? 1 : 0);
        form->chkNichtVersendeteNachrichten->setValue(f.nichtAbgegrenzt ? 1 : 0);
        // Each box's own click decides, whichever was set last.
        for (bool vonNicht : {false, true}) {
            // The argument tells which box the call stands for. Both have to give the same answer,
            // since the items depend on the two boxes together.
            form->AbgrenzMenüSchalten(vonNicht);
            EXPECT_EQ(form->mnuNachrichtAbgrenzen->isEnabled(), f.an) << f.abgegrenzt << f.nichtAbgegrenzt;
            EXPECT_EQ(form->mnuNachrichtenAbgrenzen->isEnabled(), f.an) << f.abgegrenzt << f.nichtAbgegrenzt;
        }
    }
    // Clicking the boxes themselves switches the items.
    form->chkVersendeteNachrichten->setValue(0);
    form->chkNichtVersendeteNachrichten->setValue(1);
    EXPECT_TRUE(form->mnuNachrichtenAbgrenzen->isEnabled());
    form->chkVersendeteNachrichten->setValue(1);
    EXPECT_FALSE(form->mnuNachrichtenAbgrenzen->isEnabled());
}

// An export goes through up to three stages: nothing without a search, a question and a file on
// the first run, and a second question when the file exists. An empty return value stands for no
// file written.
TEST_F(Versandliste, ExportSchreibtDasRasterUndFragtVorDemUeberschreiben)
{
    // The folder is removed with everything in it when the test ends.
    QTemporaryDir ordner;
    öffnen();
    // Without a search nothing is asked.
    EXPECT_TRUE(form->cmdExportStarten_Click().isEmpty());
    EXPECT_TRUE(meldungen.isEmpty());
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    form->cmdSucheÜbernehmen_Click(ordner.path() + "/");
    EXPECT_EQ(form->lblPfad->Caption(), ordner.path() + "/");
    // Yes to the question before the export, OK to the closing message. The order has to match the
    // order in which they appear.
    antworten = {Antwort::Ja, Antwort::OK};
    const QString datei = form->cmdExportStarten_Click();
    ASSERT_FALSE(datei.isEmpty()) << alleMeldungen(meldungen).toStdString();
    EXPECT_EQ(meldungen.last(), "Export abgeschlossen");
    EXPECT_TRUE(QFileInfo(datei).fileName().startsWith("VL"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Lines end with CR LF. Skipping empty parts drops the piece after the last line end, so the
    // count equals the grid's rows including the header.
    const QStringList zeilen = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_EQ(zeilen.size(), form->grdNachrichten->Rows());
    EXPECT_TRUE(zeilen.value(0).startsWith("Nr,"));
    // Each line holds its own grid row.
    ASSERT_GT(form->grdNachrichten->Rows(), 2);
    for (int r = 0; r < form->grdNachrichten->Rows() && r < zeilen.size(); ++r) {
        QStringList zellen;
        for (int c = 0; c < form->grdNachrichten->Cols(); ++c)
            zellen << zelle(r, c);
        // The header is compared too, since the loop starts at row 0. Checking by row number would
        // reveal a shifted or repeated line that the count alone misses.
        EXPECT_EQ(zeilen.value(r), ExportZeile(zellen)) << r;
    }
    // The same name again: the question, and No writes nothing.
    antworten = {Antwort::Ja, Antwort::Nein};
    meldungen.clear();
    EXPECT_TRUE(form->cmdExportStarten_Click().isEmpty());
    // Index 1 is the second message, after the general question. value gives an empty text when it
    // is missing, so the test fails here without going out of range.
    EXPECT_TRUE(meldungen.value(1).contains("Wollen Sie sie überschreiben?")) << alleMeldungen(meldungen).toStdString();
}

TEST_F(Versandliste, ExportNamenUndVolleOrdner)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(form->Zeilenzahl(), 0);
    // The shared export cases call the first function with a folder and a file name and use the
    // second for the path of the file. The folder is taken over before the name is typed, as in
    // the form.
    testsupport::exportFällePrüfen({[this](const QString& ordner, const QString& name) {
                                        form->cmdSucheÜbernehmen_Click(ordner + "/");
                                        form->txtExportCSV->setText(name);
                                        form->cmdExportStarten_Click();
                                    },
        [](const QString& ordner) { return ordner + "/Liste.csv"; }});
}

// A user without rights is stopped twice: the menu entries are hidden, and the actions refuse when
// they are called all the same.
TEST_F(Versandliste, OhneRechteVerborgenUndAbgewiesen)
{
    öffnen(Programm::Versandliste, QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(meldungen.isEmpty()) << alleMeldungen(meldungen).toStdString();
    // The entries that change something: 0 copies, 7 edits the note, 8 checks again, 15 deletes,
    // and 2, 3, 9 and 10 write cut-off orders.
    for (int i : {0, 7, 8, 15, 2, 3, 9, 10})
        EXPECT_TRUE(form->lblAuswahl.value(i)->isHidden()) << i;
    EXPECT_FALSE(form->mnuNachrichtenAbgrenzen->isVisible());
    // A client list from the rights' digits, without "<alle Mandanten>".
    ASSERT_GE(form->cmbMandanten->ListCount(), 1);
    EXPECT_NE(form->cmbMandanten->List(0), "<alle Mandanten>");
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    // The user may see no messages at all, and then there is no row to try the copy on.
    if (form->Zeilenzahl() > 0) {
        const qint32 vorher = anzahl("SELECT COUNT(*) FROM \"Nachricht\"");
        meldungen.clear();
        // A Yes is ready, so an unchanged number of messages comes from the refusal and not from a
        // missing answer to the question.
        antworten = {Antwort::Ja};
        form->grdNachrichten->setRow(1);
        form->lblAuswahl_Click(0);
        EXPECT_EQ(anzahl("SELECT COUNT(*) FROM \"Nachricht\""), vorher);
        EXPECT_TRUE(meldungen.value(0).startsWith("Sie haben keine Berechtigung"))
            << alleMeldungen(meldungen).toStdString();
    }
    // The stand-in refuses the order itself.
    EXPECT_THROW(framework::messagelist::kalVORITesDialogNachrichten::AbgrenzAuftragSchreiben(
                     QStringLiteral("101000015"), false, QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_DICM")),
        platform::automation::AutomationError);
}

// The same form as the message list: fewer procedures, no options menu, a refresh timer of one
// minute, and a search by case number or by name.
TEST_F(Versandliste, NachrichtenlisteSuchtNachFallnummerUndName)
{
    öffnen(Programm::Nachrichtenliste);
    EXPECT_EQ(form->windowTitle(), "Nachrichtenliste im Tessaro Server");
    EXPECT_EQ(form->Verfahrensliste().size(), 14);
    EXPECT_TRUE(form->mnuOptionen->menuAction()->isVisible() == false);
    EXPECT_TRUE(form->tmAktualisieren->Enabled());
    EXPECT_EQ(form->tmAktualisieren->Interval(), 60000);
    // Takes a case that has at least one message not deleted, because the search leaves deleted
    // ones out and would otherwise find nothing.
    const QString fall
        = wert("SELECT h.\"FallNrKH\" FROM \"FallKH\" h WHERE EXISTS (SELECT 1 FROM \"Nachricht\" n WHERE "
               "n.\"FallNr\" = h.\"Nummer\" AND n.\"NachrichtStatus\" <> 'L') ORDER BY h.\"Nummer\"");
    ASSERT_FALSE(fall.isEmpty());
    form->txtFallNummer->setText(fall);
    // Whatever the period says, as long as both boxes hold dates.
    suchen(QStringLiteral("§301 Abs 1 SGB V"), "01.01.1990 00:00", "02.01.1990 23:59");
    EXPECT_TRUE(meldungen.isEmpty()) << alleMeldungen(meldungen).toStdString() << form->LetzteBedingung().toStdString();
    EXPECT_GT(form->Zeilenzahl(), 0) << form->LetzteBedingung().toStdString();
    form->txtFallNummer->setText(QString());
    // A name with a quote is searched as typed.
    const QString nummer = wert("SELECT MIN(n.\"Nummer\") FROM \"Nachricht\" n JOIN \"FallKH\" h ON h.\"Nummer\" = "
                                "n.\"FallNr\" WHERE n.\"NachrichtStatus\" <> 'L'");
    // The doubled quote is SQL's way of writing one inside a text, so the stored name is O'Brien.
    abfrage("UPDATE \"FallKH\" SET \"Name\" = 'O''Brien', \"Vorname\" = 'Anna' WHERE \"Nummer\" = (SELECT \"FallNr\" "
            "FROM \"Nachricht\" WHERE \"Nummer\" = ?)",
        {nummer.toInt()});
    // Both boxes hold only the beginning of the stored name, and the message still has to be
    // found. A quote put into the condition unchanged would end the text early and bring a
    // database message.
    form->txtName->setText("O'Bri");
    form->txtVorname->setText("Ann");
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    EXPECT_TRUE(meldungen.isEmpty()) << alleMeldungen(meldungen).toStdString();
    EXPECT_TRUE(form->Treffer().contains(nummer.toInt())) << form->LetzteBedingung().toStdString();
    form->txtVorname->setText(QString());
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    // The surname is still in its box, and only the first name was emptied. The condition then
    // leaves the name out, so a name search needs both boxes filled.
    EXPECT_FALSE(form->LetzteBedingung().contains("FKH.Name"));
}

// The message list shows the note picture for a note of the user alone. A status or a system note,
// which bring the picture up in the dispatch list, do not count here.
TEST_F(Versandliste, NachrichtenlisteZeigtNurDieNotizDesBenutzers)
{
    const QList<qint32> nummern = kopien(3, QDate(2002, 3, 1));
    const QString text
        = wert(QStringLiteral("SELECT MAX(\"HinweisText\") FROM \"Nachricht\" WHERE \"HinweisText\" > 0"));
    // The first copy holds a system note only, the second a note of the user, the third none.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"SystemHinweis\" = 1, \"BearbeitungsStatus\" = 1 WHERE "
                           "\"Nummer\" = ?"),
        {qlonglong(nummern[0])});
    // Takes a note number that exists in the demo, or 1 if there is none, so the second copy has a
    // value above 0 in any case.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"HinweisText\" = ? WHERE \"Nummer\" = ?"),
        {text.isEmpty() ? 1 : text.toInt(), qlonglong(nummern[1])});
    öffnen(Programm::Nachrichtenliste);
    // The start proposes one day, yesterday to today, and empty name and case boxes.
    EXPECT_TRUE(form->txtTag[0]->Text().startsWith(QDate::currentDate().addDays(-1).toString("dd.MM. yyyy")))
        << form->txtTag[0]->Text().toStdString();
    EXPECT_TRUE(form->txtTag[1]->Text().endsWith(" 23:59"));
    EXPECT_TRUE(
        form->txtName->Text().isEmpty() && form->txtVorname->Text().isEmpty() && form->txtFallNummer->Text().isEmpty());
    suchen(QStringLiteral("§301 Abs 1 SGB V"), "01.03.2002 00:00", "01.03.2002 23:59");
    ASSERT_EQ(form->Zeilenzahl(), 3);
    const int breite = form->imgNotizNachrichtVorhanden[0]->width();
    for (int k = 0; k < 3; ++k) {
        // The copies share a time, so each one is looked up by its number. The position serves
        // directly as the place on the page, because three rows do not scroll.
        const int i = int(form->Treffer().indexOf(nummern[k]));
        ASSERT_GE(i, 0);
        // Exactly one of the two pictures is shown for a row: the one for a present note at the
        // second copy, the other at the first and third.
        EXPECT_EQ(form->imgNotizNachrichtVorhanden[size_t(i)]->isHidden(), k != 1) << k;
        EXPECT_EQ(form->imgNotizNachrichtNichtVorhanden[size_t(i)]->isHidden(), k == 1) << k;
        // The picture keeps its design width.
        EXPECT_EQ(form->imgNotizNachrichtVorhanden[size_t(i)]->width(), breite);
    }
}

// The refresh repeats the last search on each tick. The test calls the tick itself, so it does not
// wait for the minute to pass.
TEST_F(Versandliste, AktualisierungMitAusfallendemServer)
{
    öffnen(Programm::Nachrichtenliste);
    // No search yet: the tick does nothing.
    form->tmAktualisieren_Timer();
    EXPECT_TRUE(meldungen.isEmpty());
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    const qint32 zeilen = form->Zeilenzahl();
    ASSERT_GT(zeilen, 0);
    // The copy is dated today, and the next tick has to bring it into the list without a new
    // search by the user.
    kopien(1, QDate::currentDate());
    form->tmAktualisieren_Timer();
    EXPECT_EQ(form->Zeilenzahl(), zeilen + 1);
    // The server fails: the list stays, one message, the timer keeps running.
    abfrage("ALTER TABLE \"Nachricht\" RENAME TO \"NachrichtWeg\"");
    meldungen.clear();
    antworten = {Antwort::OK};
    form->tmAktualisieren_Timer();
    // Two failed ticks in a row, but one message: an unattended form would otherwise pile up one
    // every minute.
    form->tmAktualisieren_Timer();
    // One message with the database's own cause, whichever database it is.
    ASSERT_EQ(meldungen.size(), 1) << alleMeldungen(meldungen).toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Nachrichtenliste aktualisieren: Datenbankfehler: ")))
        << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Nachricht"))) << meldungen[0].toStdString();
    EXPECT_EQ(form->Zeilenzahl(), zeilen + 1);
    EXPECT_TRUE(form->tmAktualisieren->Enabled());
    abfrage("ALTER TABLE \"NachrichtWeg\" RENAME TO \"Nachricht\"");
    form->tmAktualisieren_Timer();
    // After the table is back the list has the same number of rows, and the recovery brings no
    // further message.
    EXPECT_EQ(form->Zeilenzahl(), zeilen + 1);
    EXPECT_EQ(meldungen.size(), 1);
}

} // namespace

namespace
{

// The counterpart of the run through the dispatch list, with the conditions of the message list.
// It also checks that deleted messages are left out and that test messages are not filtered.
TEST_F(Versandliste, NachrichtenlisteSuchtJedesVerfahrenMitJedemMandanten)
{
    öffnen(Programm::Nachrichtenliste);
    ASSERT_EQ(form->Verfahrensliste().size(), 14);
    for (const Verfahren* v : form->Verfahrensliste())
        for (int m = 0; m < form->cmbMandanten->ListCount(); ++m) {
            meldungen.clear();
            form->cmbMandanten->setListIndex(m);
            suchen(v->Name);
            EXPECT_TRUE(meldungen.isEmpty())
                << v->Name.toStdString() << " / " << form->cmbMandanten->Text().toStdString() << ": "
                << alleMeldungen(meldungen).toStdString() << "\n"
                << form->LetzteBedingung().toStdString();
            EXPECT_FALSE(form->LetzteBedingung().contains("Testnachricht"));
            // A procedure without message types finds nothing and sends no condition.
            if (!form->LetzteBedingung().isEmpty()) {
                EXPECT_TRUE(form->LetzteBedingung().contains("Nachrichtstatus <> 'L'")) << v->Name.toStdString();
            }
        }
}

/// The insurer installation of the demo: its clients are the insurers.
class VersandlisteBeimVersicherer : public Versandliste
{
protected:
    // The base class runs first, so its settings stay in force and the kind of installation set
    // here is the one that counts.
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Versandliste::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
};

// In an insurer installation label 3 cuts off a hospital and label 2 has no text. The order is for
// the hospital named in the insurer case of the message.
TEST_F(VersandlisteBeimVersicherer, KrankenhausAbgrenzenNenntDasHausDesFalls)
{
    const QList<qint32> n = kopien(1, QDate(2002, 5, 1));
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"), "01.05.2002 00:00", "01.05.2002 23:59");
    ASSERT_EQ(form->Zeilenzahl(), 1);
    EXPECT_EQ(form->lblAuswahl.value(3)->Caption(), "Krankenhaus abgrenzen");
    EXPECT_TRUE(form->lblAuswahl.value(2)->Caption().isEmpty());
    const QString ik
        = wert(QStringLiteral("SELECT k.\"IKKH\" FROM \"FallKK\" k JOIN \"Nachricht\" m ON "
                              "CAST(k.\"Nummer\" AS TEXT) = CAST(m.\"FallNrKK\" AS TEXT) WHERE m.\"Nummer\" = ?"),
            {n[0]});
    // Without a hospital in the case the text compared below would hold no number, so the test
    // stops here.
    ASSERT_FALSE(ik.trimmed().isEmpty());
    const qint32 vorher = anzahl(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\""));
    meldungen.clear();
    antworten = {Antwort::OK};
    form->grdNachrichten->setRow(1);
    form->lblAuswahl_Click(3);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), vorher + 1);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], "Der Auftrag zum Abgrenzen für die Krankenhaus " + ik.trimmed() + " wurde eingeplant.");
}

// The same label in a hospital installation: it cuts off the insurer, and the confirmation names
// the insurer group of the case where the insurer installation names the hospital.
TEST_F(Versandliste, KasseAbgrenzenNenntDieKassengruppeDesFalls)
{
    const QList<qint32> n = kopien(1, QDate(2002, 5, 1));
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"), "01.05.2002 00:00", "01.05.2002 23:59");
    ASSERT_EQ(form->Zeilenzahl(), 1);
    EXPECT_EQ(form->lblAuswahl.value(3)->Caption(), "Kasse abgrenzen");
    const QString ik
        = wert(QStringLiteral("SELECT k.\"IKKrankenkassenGruppe\" FROM \"FallKK\" k JOIN \"Nachricht\" m "
                              "ON CAST(k.\"Nummer\" AS TEXT) = CAST(m.\"FallNrKK\" AS TEXT) WHERE m.\"Nummer\" = ?"),
            {n[0]});
    ASSERT_FALSE(ik.trimmed().isEmpty());
    const qint32 vorher = anzahl(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\""));
    meldungen.clear();
    antworten = {Antwort::OK};
    form->grdNachrichten->setRow(1);
    form->lblAuswahl_Click(3);
    EXPECT_EQ(anzahl(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")), vorher + 1);
    ASSERT_EQ(meldungen.size(), 1) << alleMeldungen(meldungen).toStdString();
    EXPECT_EQ(meldungen[0], "Der Auftrag zum Abgrenzen für die Krankenkasse " + ik.trimmed() + " wurde eingeplant.");
    // The action closes the row menu, so it is not left open over a row that has been dealt with.
    EXPECT_TRUE(form->frmAuswahl->isHidden());
}

// Compares two users over both programs. Equal hits show that the clerk's rights neither hide
// messages of the insurer nor add some of another client.
TEST_F(VersandlisteBeimVersicherer, SachbearbeiterSiehtAlleNachrichtenSeinerKasse)
{
    // The clerk of the first insurer finds in both lists what the administrator finds for that
    // insurer: its messages of insurer cases of every hospital.
    const QString kasse = QStringLiteral("101000015; Musterkasse Nord");
    // The previous systems narrow the lists of their own: here the clerk may see all of them.
    auto& db = platform::server::Server::instanz().db();
    // The truth value is written through the database layer, which gives it the form the database
    // in use expects for a Boolean column.
    db.ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungAlleVorsysteme\" = ? WHERE \"Kennung\" = "
                                "'SACHBEARBEITER'"),
        {db.schreiben(platform::automation::Variant(true), platform::server::Spaltentyp::Boolean)});
    for (const Programm p : {Programm::Versandliste, Programm::Nachrichtenliste}) {
        // Declared inside the loop, so each program starts with two empty lists: 0 for the
        // administrator and 1 for the clerk.
        QList<qint32> treffer[2];
        for (const char* benutzer : {"ADMIN", "SACHBEARBEITER"}) {
            öffnen(p, QString::fromUtf8(benutzer));
            // The position of the insurer differs between the two users, because the clerk's list
            // need not start with the same entries. It is searched by text, and -1 fails with the
            // user's name.
            int eintrag = -1;
            for (int m = 0; m < form->cmbMandanten->ListCount(); ++m)
                if (form->cmbMandanten->List(m) == kasse)
                    eintrag = m;
            ASSERT_GE(eintrag, 0) << benutzer;
            form->cmbMandanten->setListIndex(eintrag);
            suchen(QStringLiteral("§301 Abs 1 SGB V"));
            EXPECT_TRUE(meldungen.isEmpty()) << benutzer << ": " << alleMeldungen(meldungen).toStdString();
            // Without an order of its own the condition's rows come in any order on PostgreSQL.
            QList<qint32>& t = treffer[QByteArray(benutzer) == "ADMIN" ? 0 : 1];
            t = form->Treffer();
            std::sort(t.begin(), t.end());
            // The form is closed and the pointer cleared before the next user opens one, so
            // nothing works on a form that is gone.
            this->schließen();
            form = nullptr;
        }
        // Two empty lists would be equal as well. More than 100 hits make sure that the comparison
        // has something to compare.
        EXPECT_GT(treffer[0].size(), 100);
        EXPECT_EQ(treffer[1], treffer[0]);
        // Counts the clerk's hits that belong to a client other than 1. Zero means that the
        // equality above was not reached by both users seeing too much.
        EXPECT_EQ(anzahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" IN (") +
                      [&] {
                          QStringList l;
                          for (qint32 n : treffer[1])
                              l << QString::number(n);
                          return l.join(QLatin1Char(','));
                      }()
                      + QStringLiteral(") AND \"Mandant\" <> 1")),
            0);
    }
}

} // namespace

namespace
{

// Each kind of installation, both programs: the messages of §301 Abs 1 and §302 as the clerk
// sees them, nothing of the form cut off.
class VersandlisteJeArt : public Versandliste,
                          public ::testing::WithParamInterface<platform::server::ServerOptionen::DemoArt>
{
protected:
    // The kind of installation comes from the test parameter and is set after the base class, so
    // it replaces what was chosen there.
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Versandliste::optionenAnpassen(o);
        o.demoArt = GetParam();
    }
};

// Findings are collected over both programs and procedures and checked once at the end, so one run
// names everything that is cut off and does not stop at the first place.
TEST_P(VersandlisteJeArt, LaengsteInhalteStehenUngeschnitten)
{
    QStringList befund;
    for (const Programm programm : {Programm::Versandliste, Programm::Nachrichtenliste}) {
        öffnen(programm);
        form->show();
        for (const char* verfahren : {"§301 Abs 1 SGB V", "§302 SGB V"}) {
            // Not every kind of installation has to offer both procedures. One that cannot be
            // chosen is passed over and is not a failure.
            if (!form->VerfahrenWählen(QString::fromUtf8(verfahren)))
                continue;
            suchen(QString::fromUtf8(verfahren));
            // Pending layout and paint events are handled first, so the texts are measured at the
            // sizes the user would see.
            QCoreApplication::processEvents();
            befund << programmbasis::test::längsteInhalteBefund(form);
        }
        this->schließen();
    }
    // The same label can turn up after each search and in both programs. One line for it is enough
    // in the output.
    befund.removeDuplicates();
    EXPECT_TRUE(befund.isEmpty()) << befund.join('\n').toStdString();
}

// Runs the test once for each kind of installation and puts the kind into the test's name, so a
// failure shows where it happened.
INSTANTIATE_TEST_SUITE_P(
    Arten, VersandlisteJeArt, programmbasis::test::alleDemoArten, programmbasis::test::demoArtName);

} // namespace
