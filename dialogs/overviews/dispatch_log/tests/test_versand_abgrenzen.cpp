// SPDX-License-Identifier: GPL-3.0-or-later
// The cut-off entries of the dispatch log's row menu: the orders they write per procedure.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/tests/versand_fixture.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "platform/print/recording_surface.h"
#include "platform/server/datenbank.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QSqlQuery>
#include <QTest>

namespace
{

namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Drives the dispatch log dialog against the demo database and checks what a click or call leaves
// behind: orders, message status, printed pages and the texts of the boxes. A case opens the form
// with öffnen(), fills the grid with suchen(), prepares rows by SQL, queues the replies in
// antworten and then acts. The boxes shown collect in meldungen, so it is cleared before an action
// whose boxes are compared. This fixture adds the reading of orders, where neueAufträge() hands
// out only those written since its last call; the cases on Versandprotokoll work on messages
// directly.
class Abgrenzen : public versand::test::Versandprotokoll
{
protected:
    // One order in readable form. A parameter that is absent and one that is empty both end as an
    // empty text, so a comparison with "" covers either.
    struct Auftrag
    {
        QString dienst;
        QString test, partner, nachrichten, bedingung; ///< parameters 1 to 4
    };
    /// The orders written since the last call.
    std::vector<Auftrag> neueAufträge()
    {
        // The column list starts with a missing value because slot 0 is not used; the columns
        // therefore arrive as 1 Nummer, 2 Service and 3 Parameter.
        const auto o = D::ServerObjektErzeugen(QStringLiteral("Auftrag"));
        const Variant zeilen = platform::automation::callMethod(o,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(), Variant("Nummer"), Variant("Service"), Variant("Parameter")})),
                Variant(QStringLiteral("WHERE Nummer > ") + QString::number(m_letzter))});
        std::vector<Auftrag> l;
        // Without a matching row the result is no array at all, and asArray() must not be reached.
        if (!zeilen.isArray())
            return l;
        for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i) {
            const SafeArray& z = zeilen.asArray().at(i).asArray();
            // Keeping the highest number makes the next call start behind it, whatever order the
            // rows come in.
            m_letzter = std::max(m_letzter, platform::automation::toLong(z.at(1)));
            // The parameters lie one level deeper: element 1 of the Parameter field is itself an
            // array, counted from 1.
            const SafeArray& p = z.at(3).asArray().at(1).asArray();
            // Tests the upper bound before the element, since an order may carry fewer than four
            // parameters.
            const auto t = [&p](int k) {
                return p.upperBound() >= k && !p.at(k).isEmpty() ? platform::automation::toText(p.at(k)) : QString();
            };
            // The order stores only the service's number; its Kennung is looked up so that the
            // cases can compare readable names.
            l.push_back({wert(QStringLiteral("SELECT \"Kennung\" FROM \"Service\" WHERE \"Nummer\" = ")
                             + QString::number(platform::automation::toLong(z.at(2)))),
                t(1),
                t(2),
                t(3),
                t(4)});
        }
        return l;
    }
    /// The grid row of a message sent to the side, made current; 0 for none.
    int zeileNach(const QString& seite)
    {
        platform::ui::Grid* g = ui->grdNachrichten;
        // Row 0 is the heading. The column of the receiving side depends on the current procedure,
        // so a search must have run before. Without a hit the current row stays where it was.
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, form->AktuellesVerfahren()->NachSpalte) == seite) {
                g->setRow(r);
                return r;
            }
        return 0;
    }
    // The last column holds the message number, also in the grids of the different procedures used
    // here.
    QString nummer(int zeile) const { return zelle(zeile, ui->grdNachrichten->Cols() - 1); }
    // Starts at 0 for each case, so the first call returns every order already in the database;
    // cases call it once and drop the result before they act.
    qint32 m_letzter = 0;
};

TEST_F(Abgrenzen, ZusatzverfahrenNachrichtKasseKrankenhausUndAlleKassen)
{
    öffnen();
    suchen(QStringLiteral("§302 SGB V"));
    neueAufträge();
    // Sets the groups in all supplement rows, so the expected partner does not depend on which row
    // is found, and "Alle Kassen" further down meets a single insurer group.
    abfrage(QStringLiteral("UPDATE \"NachrichtenZusatz302\" SET \"IKKKG\" = '107299005', \"IKKHG\" = '260100046'"));
    const int r = zeileNach(QStringLiteral("KK"));
    ASSERT_GT(r, 0);
    const QString n = nummer(r);

    // "Nachricht": the insurer group of the supplement, restricted to the message; a test view.
    form->mnuEchtdaten->setChecked(false);
    meldungen.clear();
    // One reply for the one box that reports the planned order.
    antworten = {framework::dialog::Antwort::OK};
    Q_EMIT form->lblAuswahl(2)->Click();
    auto a = neueAufträge();
    ASSERT_EQ(a.size(), 1u) << meldungen.join('|').toStdString();
    EXPECT_EQ(a[0].dienst, "KP_NACHRICHTEN_ABGRENZEN_302");
    EXPECT_EQ(a[0].partner, "107299005");
    EXPECT_EQ(a[0].test, "TEST");
    // The message number goes into the third parameter as an SQL condition; the entries for a
    // whole insurer or hospital group leave it empty or are not checked for it.
    EXPECT_EQ(a[0].nachrichten, QStringLiteral("Nachricht.Nummer IN (") + n + QLatin1Char(')'));
    EXPECT_EQ(meldungen,
        QStringList {
            QStringLiteral("Der Auftrag zum Abgrenzen ausgewählter Nachrichten für die Krankenkasse 107299005 wurde "
                           "eingeplant.")});
    EXPECT_FALSE(form->frmAuswahl()->isVisible());

    // "Kasse": the same group, for the client's sending group, without messages.
    form->mnuEchtdaten->setChecked(true);
    zeileNach(QStringLiteral("KK"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    Q_EMIT form->lblAuswahl(3)->Click();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Der Auftrag zum Abgrenzen für die Krankenkasse 107299005 wurde eingeplant.")});
    a = neueAufträge();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].dienst, "KP_NACHRICHTEN_ABGRENZEN_302");
    EXPECT_EQ(a[0].partner, "107299005");
    EXPECT_EQ(a[0].test, "");
    EXPECT_EQ(a[0].nachrichten, "");

    // "Krankenhaus": the hospital group of the supplement with the internal key.
    zeileNach(QStringLiteral("KK"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    // The hospital entry takes IKKHG instead of IKKKG and a service beginning with IP_ instead of
    // KP_; the ending _302 stays that of the procedure.
    Q_EMIT form->lblAuswahl(20)->Click();
    EXPECT_EQ(meldungen,
        QStringList {
            QStringLiteral("Der Auftrag zum Abgrenzen für die Krankenhausgruppe 260100046 wurde eingeplant.")});
    a = neueAufträge();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].dienst, "IP_NACHRICHTEN_ABGRENZEN_302");
    EXPECT_EQ(a[0].partner, "260100046");

    // "Alle Kassen": messages of one insurer group give one order and one summary line.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    Q_EMIT form->lblAuswahl(18)->Click();
    // Many messages share 107299005, so a single order shows that the groups are collected before
    // anything is ordered.
    a = neueAufträge();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].partner, "107299005");
    ASSERT_EQ(meldungen.size(), 1);
    // Only the beginning and the end are compared, because text of the group's own follows the
    // number in its line.
    EXPECT_TRUE(
        meldungen[0].startsWith(QStringLiteral("Das Abgrenzen für die Krankenkassengruppen \r\n     107299005 ")))
        << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral("\r\n wurde eingeplant.")));
}

TEST_F(Abgrenzen, FaxNachrichtKrankenhausInternKalvoriNichtsDaleOhneSchluessel)
{
    öffnen();
    suchen(QStringLiteral("TS-FFX"));
    neueAufträge();
    ASSERT_GT(ui->grdNachrichten->Rows(), 1);
    // Receiver and sender get different numbers, so the two orders show which field each menu
    // entry reads: 107299005 for the insurer, 260100013 for the hospital.
    abfrage(QStringLiteral("UPDATE \"NachrichtenZusatzQS\" SET \"EmpfängerIK\" = '107299005', \"AbsenderIK\" = "
                           "'260100013' WHERE \"NachrichtNr\" = ")
        + nummer(1));
    ui->grdNachrichten->setRow(1);
    meldungen.clear();
    // Two entries are clicked before anything is compared, so two replies wait in the queue and
    // both orders come back from one read.
    antworten = {framework::dialog::Antwort::OK, framework::dialog::Antwort::OK};
    Q_EMIT form->lblAuswahl(2)->Click();
    Q_EMIT form->lblAuswahl(20)->Click();
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("Der Auftrag zum Abgrenzen ausgewählter Nachrichten für die Krankenkasse "
                                     "107299005 wurde eingeplant."),
            QStringLiteral("Der Auftrag zum Abgrenzen für die Krankenhausgruppe 260100013 wurde eingeplant.")}));
    auto a = neueAufträge();
    ASSERT_EQ(a.size(), 2u) << meldungen.join('|').toStdString();
    EXPECT_EQ(a[0].dienst, "KP_NACHRICHTEN_ABGRENZEN_FFX");
    EXPECT_EQ(a[0].partner, "107299005"); // EmpfängerIK
    EXPECT_EQ(a[1].dienst, "IP_NACHRICHTEN_ABGRENZEN_FFX");
    EXPECT_EQ(a[1].partner, "260100013"); // AbsenderIK for one message

    // "Nachricht" of an internal message orders nothing.
    suchen(QStringLiteral("kalVORI"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 1);
    ui->grdNachrichten->setRow(1);
    meldungen.clear();
    // Neither an order nor a box may result; an entry that merely reported a refusal would fail
    // the second check.
    Q_EMIT form->lblAuswahl(2)->Click();
    EXPECT_TRUE(neueAufträge().empty());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();

    // The accident insurance has no internal key.
    suchen(QStringLiteral("DALE-UV"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 1);
    ui->grdNachrichten->setRow(1);
    meldungen.clear();
    // The refusal is a box of its own and needs a reply. It comes before the order is written,
    // which the empty list confirms.
    antworten = {framework::dialog::Antwort::OK};
    Q_EMIT form->lblAuswahl(20)->Click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Abbruch: Servicekennung fürs Abgrenzen leer!")});
    EXPECT_TRUE(neueAufträge().empty());
}

TEST_F(Abgrenzen, KalvoriKasseOrdnetDenEmpfaengerDerDateiOhneKassenbedingung)
{
    // An internal message assigned to a partner file: "Kasse" orders that file's receiver, and
    // the order names no insurer (a file has none of its own).
    QString typ
        = wert(QStringLiteral("SELECT \"Nummer\" FROM \"VersandEinheitsTyp\" WHERE \"Kennung\" = 'DateiKK-kalVORI'"));
    // The type may already exist in the data. If not, it gets the number after the highest;
    // COALESCE turns the NULL of an empty table into 0, so the first number would be 1.
    if (typ.isEmpty()) {
        typ = wert(QStringLiteral("SELECT COALESCE(MAX(\"Nummer\"), 0) + 1 FROM \"VersandEinheitsTyp\""));
        abfrage(
            QStringLiteral("INSERT INTO \"VersandEinheitsTyp\" (\"Nummer\", \"Name\", \"Art\", \"Kennung\") VALUES (")
            + typ + QStringLiteral(", 'DateiKK-kalVORI', 'KK', 'DateiKK-kalVORI')"));
    }
    öffnen();
    suchen(QStringLiteral("kalVORI"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 1);
    // Read from the grid before the inserts, because the assignment below has to name exactly the
    // message in row 1.
    const QString n = nummer(1);
    abfrage(
        QStringLiteral("INSERT INTO \"DateiKommunikationsPartner\" (\"Nummer\", \"Name\", \"StatusVerarbeitung\", "
                       "\"Richtung\", \"VersandEinheitsTyp\", \"EmpfängerIK\") VALUES (97001, 'KT97001', 'W', 'S', ")
        + typ + QStringLiteral(", '105830016')"));
    // Ties the message to file 97001. Through this row the dialog gets from the message to the
    // file and its receiver 105830016.
    abfrage(QStringLiteral("INSERT INTO \"NachrichtenZuordnung\" (\"Nummer\", \"Nachricht\", \"VersandEinheitsTyp\", "
                           "\"DateiNr\", \"Position\") VALUES (97001, ")
        + n + QStringLiteral(", ") + typ + QStringLiteral(", 97001, 1)"));
    // Drops the earlier orders, so that the list read after the click holds only its result.
    neueAufträge();
    ui->grdNachrichten->setRow(1);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    Q_EMIT form->lblAuswahl(3)->Click();
    const auto a = neueAufträge();
    ASSERT_EQ(a.size(), 1u) << meldungen.join('|').toStdString();
    EXPECT_EQ(a[0].dienst, "KP_NACHRICHTEN_ABGRENZEN_KTS");
    EXPECT_EQ(a[0].partner, "105830016");
    EXPECT_EQ(a[0].nachrichten, "");
    // Parameter 4 may hold other conditions; only one that begins with the insurer's number is
    // ruled out.
    EXPECT_FALSE(a[0].bedingung.startsWith(QStringLiteral("KrankenkassenIK"))) << a[0].bedingung.toStdString();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Der Auftrag zum Abgrenzen für die Krankenkasse 105830016 wurde eingeplant.")});
}

TEST_F(Abgrenzen, AlleKassenOhneNachrichtAnKasseOrdnetNichts)
{
    öffnen();
    suchen(QStringLiteral("§302 SGB V"));
    neueAufträge();
    // Every shown message came from the insurer.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"Empfänger\" = 'KH'"));
    // The second search is needed because the grid still shows the sides from before the update.
    // After it no row is addressed to KK, which leaves "Alle Kassen" without a group.
    suchen(QStringLiteral("§302 SGB V"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 1);
    meldungen.clear();
    Q_EMIT form->lblAuswahl(18)->Click();
    EXPECT_TRUE(neueAufträge().empty());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // The menu closes even though nothing was ordered.
    EXPECT_FALSE(form->frmAuswahl()->isVisible());
}

} // namespace

namespace
{

using versand::test::Versandprotokoll;

TEST_F(Versandprotokoll, NotizrahmenSpeichertHinweisUndStatus)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 1);
    g->setRow(1);
    const QString n = zelle(1, g->Cols() - 1);
    // Status and note are put back to 0 first, so that index 0 below and the change after saving
    // do not depend on the demo data.
    abfrage(
        QStringLiteral("UPDATE \"Nachricht\" SET \"BearbeitungsStatus\" = 0, \"HinweisText\" = 0 WHERE \"Nummer\" = ")
        + n);
    Q_EMIT form->lblAuswahl(7)->Click();
    ASSERT_TRUE(form->frmBearbeitungsStatus->isVisible());
    EXPECT_FALSE(form->frmAuswahl()->isVisible());
    // The controls are found by object name; the pointers are checked before use, since findChild
    // gives null for an unknown name.
    auto* notiz = form->findChild<platform::ui::TextBox*>(QStringLiteral("txtBearbeitungsStatus"));
    auto* status = form->findChild<platform::ui::ComboBox*>(QStringLiteral("cmbBearbeitungsStatus"));
    ASSERT_TRUE(notiz && status);
    EXPECT_EQ(status->currentIndex(), 0);
    notiz->setText(QStringLiteral("Rückfrage bei der Kasse"));
    status->setCurrentIndex(1);
    form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdBearbeitungsStatus_0"))->click();
    EXPECT_FALSE(form->frmBearbeitungsStatus->isVisible());
    EXPECT_EQ(wert(QStringLiteral("SELECT \"BearbeitungsStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + n), "1");
    // HinweisText is compared only with its empty state 0; the wording itself is read back through
    // the frame further down.
    EXPECT_NE(wert(QStringLiteral("SELECT \"HinweisText\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + n), "0");

    // Opened again it shows the note and the status; "X" closes it.
    g->setRow(1);
    Q_EMIT form->lblAuswahl(7)->Click();
    // Only the beginning is compared, so text after the note does not matter.
    EXPECT_TRUE(notiz->Text().startsWith(QStringLiteral("Rückfrage bei der Kasse")));
    EXPECT_EQ(status->currentIndex(), 1);
    form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdBearbeitungsStatus_2"))->click();
    EXPECT_FALSE(form->frmBearbeitungsStatus->isVisible());
}

} // namespace

namespace
{

using versand::test::Versandprotokoll;

TEST_F(Versandprotokoll, AuswahlMarkiertZeileBereichUndAlle)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    // The rows up to 5 are used below as selection and marks.
    ASSERT_GT(g->Rows(), 6);
    ASSERT_TRUE(form->optPrüfen[1]->Value()); // "Markiert" is the default
    EXPECT_TRUE(form->grdPrüfen->isVisible());
    // Kept now, because the question before deleting names this figure as its total, while the
    // caption of the option counts the grid's rows.
    const QString von = QString::number(form->AnzeigeBis());

    // Without marks the grid's selection: one row, then a range.
    g->setRow(3);
    g->setRowSel(3);
    // On No the function returns an empty list, which is how its callers learn that nothing may be
    // done.
    antworten = {framework::dialog::Antwort::Nein};
    meldungen.clear();
    EXPECT_TRUE(form->NachrichtenAuswahlBestätigen(QStringLiteral("gelöscht")).isEmpty());
    EXPECT_EQ(meldungen.value(0), "Soll die Nachricht in Zeile 3 gelöscht werden?");
    // Row stays 3 and RowSel becomes 5, so the selection covers 3 to 5. The result lists the three
    // message numbers in grid order.
    g->setRowSel(5);
    antworten = {framework::dialog::Antwort::Ja};
    meldungen.clear();
    const QList<qint32> bereich
        = form->NachrichtenAuswahlBestätigen(QStringLiteral("geprüft"), QStringLiteral("Hinweis"));
    EXPECT_EQ(meldungen.value(0), "Sollen die Nachrichten in Zeile 3 bis 5 geprüft werden?\r\n\r\nHinweis");
    EXPECT_EQ(bereich,
        (QList<qint32> {
            zelle(3, g->Cols() - 1).toInt(), zelle(4, g->Cols() - 1).toInt(), zelle(5, g->Cols() - 1).toInt()}));

    // Two marks: only the marked rows are deleted, after the question naming them.
    form->grdPrüfen->setRow(2);
    Q_EMIT form->grdPrüfen->Click();
    form->grdPrüfen->setRow(4);
    Q_EMIT form->grdPrüfen->Click();
    EXPECT_EQ(form->MarkierteAnzahl(), 2);
    EXPECT_EQ(
        form->optPrüfen[1]->Caption(), QStringLiteral("Markiert: Auswahl 2 von ") + QString::number(g->Rows() - 1));
    // The numbers are taken before deleting, because the grid is filled anew afterwards and a row
    // may then show another message.
    const QString zwei = zelle(2, g->Cols() - 1), vier = zelle(4, g->Cols() - 1), drei = zelle(3, g->Cols() - 1);
    // Row 3 gets the same status as the marked ones. It lies inside the selection 3 to 5 still
    // set, so its unchanged C later shows that marks take precedence over the selection.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'C' WHERE \"Nummer\" IN (") + zwei + ", "
        + drei + ", " + vier + ")");
    // First the reply to the question, then the one to the summary box; the order must match the
    // order of the boxes.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    meldungen.clear();
    EXPECT_EQ(form->NachrichtenLöschen(), "Gelöschte Nachrichten Anzahl: 2");
    EXPECT_EQ(meldungen.value(1), "Gelöschte Nachrichten Anzahl: 2");
    EXPECT_EQ(
        meldungen.value(0), QStringLiteral("Sollen die ausgewählten Nachrichten 2 von ") + von + " gelöscht werden?");
    // Deleting only sets the status to L here; the messages remain as rows in the table.
    for (const QString& n : {zwei, vier})
        EXPECT_EQ(wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + n), "L");
    EXPECT_EQ(wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + drei), "C");
    // The refill clears the marks; "Alle" hides the marker column and asks for the page.
    EXPECT_EQ(form->MarkierteAnzahl(), 0);
    form->optPrüfen[0]->setValue(true);
    EXPECT_FALSE(form->grdPrüfen->isVisible());
    antworten = {framework::dialog::Antwort::Nein};
    meldungen.clear();
    form->NachrichtenLöschen();
    EXPECT_EQ(meldungen.value(0), "Sollen alle Nachrichten gelöscht werden?");
}

} // namespace

namespace
{

using versand::test::Versandprotokoll;

// Reads the table rather than the grid, whose cells may be older than the last change. A message
// that no longer exists gives an empty text.
QString status(const QString& n)
{
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + n);
    return q.next() ? q.value(0).toString() : QString();
}

TEST_F(Versandprotokoll, PruefenNimmtVerdichteteUndAbgegrenzteAus)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 4);
    // Three messages with set roles: v and s are to be left out of the check, m is to be checked.
    const QString v = zelle(1, g->Cols() - 1), s = zelle(2, g->Cols() - 1), m = zelle(3, g->Cols() - 1);
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'V' WHERE \"Nummer\" = ") + v);
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'S' WHERE \"Nummer\" = ") + s);
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'M' WHERE \"Nummer\" = ") + m);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    // With a list handed over no question is asked, so the single reply belongs to the summary.
    const QString ergebnis = form->NachrichtenPrüfen({v.toInt(), s.toInt(), m.toInt()});
    // The count of 3 includes the two left out; the closing hint names these 2 separately.
    EXPECT_TRUE(ergebnis.startsWith(QStringLiteral("Geprüfte Nachrichten Anzahl: 3\r\n\r\nDavon waren ")))
        << ergebnis.toStdString() << meldungen.join('|').toStdString();
    EXPECT_TRUE(ergebnis.endsWith(QStringLiteral("\r\n\r\nHinweis: 2 Nachrichten wurden von der Prüfung ausgenommen!")))
        << ergebnis.toStdString();
    EXPECT_EQ(status(v), "V");
    EXPECT_EQ(status(s), "S");
    // Whether the held message ends as C or E depends on its content; what matters is that it
    // leaves M.
    EXPECT_TRUE(status(m) == QLatin1String("C") || status(m) == QLatin1String("E")) << status(m).toStdString();
    EXPECT_EQ(meldungen, QStringList {ergebnis});

    // The confirmation of "Alle" names the held messages.
    form->optPrüfen[0]->setValue(true);
    antworten = {framework::dialog::Antwort::Nein};
    meldungen.clear();
    EXPECT_TRUE(form->NachrichtenPrüfen().isEmpty());
    EXPECT_EQ(meldungen.value(0),
        "Sollen alle Nachrichten geprüft werden?\r\n\r\nHinweis: Angehaltene Nachrichten werden zurückgesetzt und "
        "bekommen einen neuen Status.");
}

TEST_F(Versandprotokoll, FreigebenLaesstGeloeschteUndVerdichteteStehen)
{
    // Releasing needs the right to change messages; the next case shows the refusal for a user
    // without it.
    öffnen(QStringLiteral("WARTUNG"));
    ASSERT_TRUE(form) << "the demo's maintenance user logs in";
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 3);
    // One message for each outcome: L and V must stay, E must become M.
    const QString l = zelle(1, g->Cols() - 1), v = zelle(2, g->Cols() - 1), e = zelle(3, g->Cols() - 1);
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'L' WHERE \"Nummer\" = ") + l);
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'V' WHERE \"Nummer\" = ") + v);
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'E' WHERE \"Nummer\" = ") + e);
    // No declines the check offered after the release, which would replace the M just set; OK
    // closes the final hint.
    antworten = {framework::dialog::Antwort::Nein, framework::dialog::Antwort::OK};
    meldungen.clear();
    EXPECT_GT(form->NachrichtenFreigeben(), 0);
    EXPECT_EQ(status(l), "L");
    EXPECT_EQ(status(v), "V");
    EXPECT_EQ(status(e), "M");
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('|').toStdString();
    EXPECT_EQ(meldungen[0], "Nachrichten haben den Status 'M' erhalten.\r\n\r\nSollen die Nachrichten geprüft werden?");
    EXPECT_TRUE(meldungen[1].startsWith(QStringLiteral("Bitte die Anzeige aktualisieren!")));
    // The 2 are the messages set to L and V above.
    EXPECT_TRUE(meldungen[1].contains(QStringLiteral("2 gelöschte oder verdichtete Nachrichten blieben unverändert.")));
}

} // namespace

namespace
{

using versand::test::Versandprotokoll;

TEST_F(Versandprotokoll, FreigebenOhneAenderungsrechtAbgewiesen)
{
    // This user can open and search the log but not release messages.
    öffnen(QStringLiteral("AUSKUNFT"));
    ASSERT_TRUE(form);
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 1);
    const QString e = zelle(1, g->Cols() - 1);
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'E' WHERE \"Nummer\" = ") + e);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    // The refusal returns 0, and the status E read afterwards shows that the right is checked
    // before anything is written.
    EXPECT_EQ(form->NachrichtenFreigeben(), 0);
    EXPECT_EQ(meldungen, QStringList {"Sie haben keine Berechtigung, Nachrichten freizugeben!"});
    EXPECT_EQ(status(e), "E");
}

TEST_F(Versandprotokoll, MultikopieSeitenCodesUndKopie)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    // The higher limit takes effect only with a new search, hence the second click. If the hits
    // frame appears, it is answered before the grid is read.
    form->NachrichtengrenzeSetzen(100);
    ui->cmdSuchen->click();
    if (!ui->frmTreffer->isHidden())
        ui->cmdTreffer_0->click();
    // A page of the copy frame holds 13 entries, so at least 14 messages are needed for a second
    // page.
    ASSERT_GT(ui->grdNachrichten->Rows() - 1, 13);
    form->MultikopieÖffnen();
    ASSERT_TRUE(form->frmMultikopie->isVisible());
    // The list covers the messages of all pages, while the text boxes show only the current one.
    const int n = form->KopierListe().size();
    EXPECT_EQ(n, ui->grdNachrichten->Rows() - 1);
    auto* vkz = form->findChild<platform::ui::TextBox*>(QStringLiteral("txtVKZMultikopie_0"));
    auto* lfd = form->findChild<platform::ui::TextBox*>(QStringLiteral("txtlfndNummerMultikopie_0"));
    auto* ik = form->findChild<platform::ui::TextBox*>(QStringLiteral("txtIKKKMultikopie_0"));
    // Changes in the text boxes go straight into the list entry of the row shown, so the list can
    // be checked without a save step.
    vkz->setText(QStringLiteral("1"));
    lfd->setText(QStringLiteral("7"));
    ik->setText(QStringLiteral("12345678X"));
    // A processing code counts in tens: "1" is "10".
    EXPECT_EQ(form->KopierListe()[0].vkz, "10");
    // The running number is filled on the left, 7 to 07, whereas the processing code above is
    // filled on the right.
    EXPECT_EQ(form->KopierListe()[0].lfdNr, "07");
    // A receiver number with a letter is stored as empty; the valid one set next is needed for the
    // copy below.
    EXPECT_EQ(form->KopierListe()[0].empfängerIK, "");
    ik->setText(QStringLiteral("101000015"));

    // Paging: ">>" shows position 14 in row 0; "<<" returns, and on the first page does nothing.
    form->cmdMultikopieWeiter->click();
    EXPECT_EQ(form->KopierSeitenAnfang(), 14);
    EXPECT_TRUE(form->findChild<platform::ui::Label*>(QStringLiteral("lblNameMultiKopie_0"))
                    ->Caption()
                    .startsWith(QStringLiteral("14) ")));
    form->cmdMultikopieZurück->click();
    // The second click arrives on page one already and must leave the start at 1, not at a
    // position below it.
    form->cmdMultikopieZurück->click();
    EXPECT_EQ(form->KopierSeitenAnfang(), 1);
    // "alle (gesamt)" ticks the entries of other pages too; then only the first stays.
    form->chkMultikopieAlle->setValue(1);
    // The click is emitted by hand, because the ticking of the entries hangs on it and not on the
    // value alone.
    Q_EMIT form->chkMultikopieAlle->Click();
    EXPECT_TRUE(form->KopierListe().back().markiert);
    // The marks are cleared directly in the list, which reaches the entries of pages not shown as
    // well.
    for (auto& e : form->KopierListe())
        e.markiert = false;
    form->KopierListe()[0].markiert = true;

    const QString vorher = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""));
    // No answers whether to search again, so the grid stays as it is.
    antworten = {framework::dialog::Antwort::Nein};
    meldungen.clear();
    EXPECT_EQ(form->MultikopieKopieren(), 1);
    EXPECT_EQ(meldungen.value(0), "Es wurden 1 Nachrichten kopiert. Soll erneut gesucht werden?");
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).toInt(), vorher.toInt() + 1);
    // The copy is stored in status "C" with the codes of the entry.
    EXPECT_EQ(wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" ORDER BY \"Nummer\" DESC")), "C");
    EXPECT_FALSE(form->frmMultikopie->isVisible());

    // A message gone meanwhile stops the run with a box naming it.
    form->MultikopieÖffnen();
    // Two entries are marked and the first one's message is deleted after the list was built. The
    // result 0 shows that the run ends there and does not go on to the second.
    form->KopierListe()[0].markiert = true;
    form->KopierListe()[1].markiert = true;
    abfrage(QStringLiteral("DELETE FROM \"Nachricht\" WHERE \"Nummer\" = ")
        + QString::number(form->KopierListe()[0].nummer));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    EXPECT_EQ(form->MultikopieKopieren(), 0);
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    // The list survives the failed run, so the number in the box can be compared with its entry.
    EXPECT_TRUE(
        meldungen[0].startsWith(QStringLiteral("Die Nachricht ") + QString::number(form->KopierListe()[0].nummer)))
        << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral("Bisher kopierte Nachrichten: 0")));
}

} // namespace

namespace
{

using versand::test::Versandprotokoll;

TEST_F(Versandprotokoll, FaelleNeuAufbauenJeFallUndNachFrage)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    // Takes an admission message that already has a case, since the rebuild starts from the cases
    // of the messages found.
    const QString n = wert(QStringLiteral(
        "SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"FallNr\" > 0 AND \"NachrichtenKennung\" = 'AUFN'"));
    ASSERT_FALSE(n.isEmpty());
    const QString fall = wert(QStringLiteral("SELECT \"FallNr\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + n);
    // Narrows the search result to this one message; the count of rebuilt cases can then only be
    // 1.
    form->SuchergebnisSetzen({n.toInt()});
    // Cancel changes nothing.
    antworten = {framework::dialog::Antwort::Abbrechen};
    meldungen.clear();
    EXPECT_TRUE(form->FälleNeuAufbauen().isEmpty());
    EXPECT_EQ(meldungen.value(0),
        "Diese Option löscht alle Informationen der Fälle und baut sie aus den Nachrichten neu auf.");
    EXPECT_EQ(wert(QStringLiteral("SELECT \"FallNr\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + n), fall);
    antworten = {framework::dialog::Antwort::OK, framework::dialog::Antwort::OK};
    meldungen.clear();
    EXPECT_EQ(form->FälleNeuAufbauen(), "Anzahl neu aufgebauter Fälle: 1") << meldungen.join('|').toStdString();
    EXPECT_EQ(meldungen.value(1), "Anzahl neu aufgebauter Fälle: 1");
    // The case number is read again, because the rebuilt case may have a different one from
    // before.
    const QString neu = wert(QStringLiteral("SELECT \"FallNr\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + n);
    EXPECT_GT(neu.toInt(), 0);
    // Exactly one row under that number: the case was stored and the message points to it.
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKH\" WHERE \"Nummer\" = ") + neu), "1");
    EXPECT_TRUE(form->isEnabled());
}

} // namespace

namespace
{

using versand::test::Versandprotokoll;

TEST_F(Versandprotokoll, AbgleichZweierZeilenNurFuerWartung)
{
    öffnen(QStringLiteral("WARTUNG"));
    ASSERT_TRUE(form);
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 3);
    // One row clicked only: refused.
    g->setRow(2);
    Q_EMIT g->Click();
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    EXPECT_TRUE(form->NachrichtenpaarAbgleichen().isEmpty());
    EXPECT_EQ(meldungen, QStringList {"Unzulässig!"});
    // Two rows of the same type: both headings, no question.
    int zweite = 3;
    while (zweite < g->Rows() && zelle(zweite, 1) != zelle(2, 1))
        ++zweite;
    ASSERT_LT(zweite, g->Rows());
    g->setRow(zweite);
    Q_EMIT g->Click();
    meldungen.clear();
    const QString text = form->NachrichtenpaarAbgleichen();
    // An empty list of boxes means that the types matched and no question was asked.
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("======  Abweichung  ======\r\n\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\n\r\n======  Nachricht  ======\r\n\r\n")));
    // Rows of different types ask first; No ends.
    int andere = 1;
    while (andere < g->Rows() && zelle(andere, 1) == zelle(zweite, 1))
        ++andere;
    if (andere < g->Rows() && andere > zweite) {
        g->setRow(andere);
        Q_EMIT g->Click();
        antworten = {framework::dialog::Antwort::Nein};
        meldungen.clear();
        EXPECT_TRUE(form->NachrichtenpaarAbgleichen().isEmpty());
        EXPECT_TRUE(meldungen.value(0).startsWith(QStringLiteral("Abweichender Nachrichtentyp!")));
        EXPECT_TRUE(meldungen.value(0).endsWith(QStringLiteral("Fortfahren?")));
    }
}

} // namespace

namespace
{

using versand::test::Versandprotokoll;

/// Enter and the space bar open the current row's message as a double click does; after the
/// dispatch times went in before it, the number is read from the column "Nummer TS" still, and
/// the comparison of two rows finds both messages.
TEST_F(Versandprotokoll, OeffnenUndAbgleichNachDenVersendezeitpunkten)
{
    öffnen(QStringLiteral("WARTUNG"));
    ASSERT_TRUE(form);
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 3);
    ASSERT_TRUE(form->VersendezeitpunktEintragen());
    // Counted after the dispatch times were entered, since these add columns; a count from before
    // would point at the wrong one.
    const int n = g->Cols();
    ASSERT_EQ(g->TextMatrix(0, n - 1), QStringLiteral("Nummer TS"));
    ASSERT_EQ(form->NummerSpalte(), n - 1);
    // A reference, so that the lambda sees entries added by later key presses.
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    // Returns the parameters of the session started by the key, and an empty text if none or more
    // than one was started. A double start would therefore fail as well.
    const auto geöffnet = [&](int zeile, Qt::Key taste) {
        g->setRow(zeile);
        g->setFocus();
        const size_t vorher = gestartet.size();
        QTest::keyClick(g, taste);
        return gestartet.size() == vorher + 1 ? gestartet.back().second : QString();
    };
    meldungen.clear();
    EXPECT_EQ(geöffnet(1, Qt::Key_Return), QStringLiteral("-P:-N") + zelle(1, n - 1))
        << meldungen.join('|').toStdString();
    EXPECT_EQ(geöffnet(2, Qt::Key_Space), QStringLiteral("-P:-N") + zelle(2, n - 1))
        << meldungen.join('|').toStdString();
    // Another key must not open anything; the empty result is the proof.
    EXPECT_EQ(geöffnet(2, Qt::Key_A), QString());
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();

    int zweite = 3;
    while (zweite < g->Rows() && zelle(zweite, 1) != zelle(2, 1))
        ++zweite;
    ASSERT_LT(zweite, g->Rows());
    // Both rows are clicked anew, as the key presses above moved the current row without clicking.
    g->setRow(2);
    Q_EMIT g->Click();
    g->setRow(zweite);
    Q_EMIT g->Click();
    meldungen.clear();
    const QString text = form->NachrichtenpaarAbgleichen();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("======  Abweichung  ======\r\n\r\n"))) << text.toStdString();
}

TEST_F(Versandprotokoll, StandInLoeschtKeineAnDieKasseGesendete)
{
    öffnen();
    // The server object is called directly here, so no search is needed.
    const QString n = wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\""));
    abfrage(
        QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'S', \"Empfänger\" = 'KK' WHERE \"Nummer\" = ")
        + n);
    const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // The refusal comes as an exception, and the count after it shows that the row is still there.
    // Status S is the same in both halves of the case, so the side alone decides.
    EXPECT_THROW(platform::automation::callMethod(objekt, QStringLiteral("Delete"), {Variant(n.toInt())}),
        platform::automation::AutomationError);
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ") + n), "1");
    // Sent to the hospital side it may go.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"Empfänger\" = 'KH' WHERE \"Nummer\" = ") + n);
    platform::automation::callMethod(objekt, QStringLiteral("Delete"), {Variant(n.toInt())});
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ") + n), "0");
}

} // namespace

namespace
{

using versand::test::Versandprotokoll;

TEST_F(Versandprotokoll, GedrucktZuruecksetzenNurGestempelte)
{
    öffnen();
    suchen(QStringLiteral("§302 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 2);
    const QString a = zelle(1, g->Cols() - 1), b = zelle(2, g->Cols() - 1);
    // Clears the stamps everywhere, so that the count of 2 comes only from the two messages
    // stamped next.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"Gedruckt\" = NULL"));
    const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // Stamps through the server object; as in other field lists slot 0 is left missing, followed
    // by the name and the value.
    for (const QString& n : {a, b})
        platform::automation::callMethod(objekt,
            QStringLiteral("FelderUpdaten"),
            {Variant(n.toInt()),
                Variant(
                    SafeArray::of({Variant::missing(), Variant(QStringLiteral("Gedruckt")), Variant::date(46000.5)}))});
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    EXPECT_EQ(form->GedrucktZurücksetzen(), 2);
    EXPECT_EQ(meldungen.value(0), "Status Gedruckt zurückgesetzt: 2");
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    // The second run finds no stamp left and reports 0, so messages without one are not counted.
    EXPECT_EQ(form->GedrucktZurücksetzen(), 0);
    EXPECT_EQ(meldungen.value(0), "Status Gedruckt zurückgesetzt: 0");
}

} // namespace

namespace
{

using versand::test::Versandprotokoll;

TEST_F(Versandprotokoll, UebersichtDruckFetteZehnerZeilenUndZweiteSeite)
{
    // A recording source stands in place of the system's printers and must be set before the form
    // is opened; the last step takes it away again for the cases that follow.
    auto drucker = std::make_shared<platform::print::RecordingPrinterSource>(
        QStringList {QStringLiteral("Buero")}, QStringLiteral("Buero"));
    platform::print::setPrinterSource(drucker);
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    // A long list is needed to force a second page.
    ASSERT_GT(g->Rows(), 60);
    ASSERT_TRUE(form->ÜbersichtDrucken(QStringLiteral("Buero")));
    const platform::print::RecordingSurface* s = drucker->surface(QStringLiteral("Buero"));
    ASSERT_TRUE(s);
    using K = platform::print::DrawingCall::Kind;
    // The flags start opposite to the expected values where a line must be found: if row 10 or row
    // 11 were never printed, its check would fail.
    bool zehnFett = false, elfFett = true, seiteZwei = false, ende = false;
    int linien = 0, neueSeiten = 0;
    // The texts are compared trimmed, so the blanks around the number do not matter.
    const QString zehn = QStringLiteral("  ") + g->TextMatrix(10, g->Cols() - 1) + QString(19, QLatin1Char(' '));
    const QString elf = QStringLiteral("  ") + g->TextMatrix(11, g->Cols() - 1) + QString(19, QLatin1Char(' '));
    for (const auto& c : s->calls()) {
        if (c.kind == K::Text && c.text.trimmed() == zehn.trimmed())
            zehnFett = c.font.bold;
        if (c.kind == K::Text && c.text.trimmed() == elf.trimmed())
            elfFett = c.font.bold;
        seiteZwei = seiteZwei || (c.kind == K::Text && c.text == QLatin1String("Seite 2"));
        linien += c.kind == K::Line ? 1 : 0;
        neueSeiten += c.kind == K::NewPage ? 1 : 0;
        ende = ende || c.kind == K::EndDoc;
    }
    EXPECT_TRUE(zehnFett);
    EXPECT_FALSE(elfFett);
    EXPECT_TRUE(seiteZwei);
    EXPECT_GE(neueSeiten, 1);
    // Four lines make one frame, and the first page comes without a NewPage call: with one page
    // change there are 4 × 2 = 8 lines.
    EXPECT_EQ(linien, 4 * (neueSeiten + 1)); // a frame per page
    EXPECT_TRUE(ende);
    platform::print::setPrinterSource(nullptr);
}

} // namespace

namespace
{

TEST_F(Abgrenzen, FallverfahrenGruppeDesKassenfallsUndAlleKrankenhaeuser)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    neueAufträge();
    platform::ui::Grid* g = ui->grdNachrichten;
    // Finds the first row whose message belongs to an insurer case; an empty or zero FallNrKK
    // turns into 0 and is passed over.
    int r = 1;
    while (r < g->Rows()
        && wert(QStringLiteral("SELECT \"FallNrKK\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + nummer(r)).toInt() < 1)
        ++r;
    ASSERT_LT(r, g->Rows());
    const QString fall = wert(QStringLiteral("SELECT \"FallNrKK\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + nummer(r));
    // In this procedure the group comes from the insurer case, not from a supplement table, so it
    // is set there.
    abfrage(QStringLiteral("UPDATE \"FallKK\" SET \"IKKrankenkassenGruppe\" = '107299005' WHERE \"Nummer\" = ") + fall);
    g->setRow(r);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    Q_EMIT form->lblAuswahl(2)->Click();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral(
            "Der Auftrag zum Abgrenzen ausgewählter Nachrichten für die Krankenkasse 107299005 wurde eingeplant.")});
    const auto a = neueAufträge();
    ASSERT_EQ(a.size(), 1u) << meldungen.join('|').toStdString();
    // The service name has no ending here, unlike _302, _FFX and _KTS in the cases above.
    EXPECT_EQ(a[0].dienst, "KP_NACHRICHTEN_ABGRENZEN");
    EXPECT_EQ(a[0].partner, "107299005");
    EXPECT_EQ(a[0].nachrichten, QStringLiteral("Nachricht.Nummer IN (") + nummer(r) + QLatin1Char(')'));
}

} // namespace
