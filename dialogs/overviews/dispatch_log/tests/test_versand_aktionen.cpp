// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's bulk actions with their progress panel, paging while a filter is in force,
// the file note pop-up and the copy guard for faulty messages received from an insurer.
#include "dialogs/overviews/dispatch_log/tests/versand_fixture.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/text_viewer.h"
#include "testsupport/dokumenten_ordner.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{

namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::Variant;
using versand::test::Versandprotokoll;

/// What the progress panel showed when a box appeared.
struct Stand
{
    // The start of this text is the key box() searches by; the other fields are copies of the
    // panel's state taken at the same moment.
    QString text;
    bool sichtbar = false;
    QString gesamt, ok, fehlerhaft;
};

// Puts a recorder of its own over the fixture's message boxes, for tests that must look at the
// form while a box is open. Only a test that calls mitschreiben() gets it; others here work with
// the fixture's `meldungen` and `antworten`.
class Aktionen : public Versandprotokoll
{
protected:
    /// Answers every box with `antwort` and notes the panel's state at each.
    void mitschreiben(qint32 antwort = framework::dialog::Antwort::Ja)
    {
        // The state is copied before the answer is returned, so it is read while the action still
        // waits in its box. Once the action has returned the panel is hidden again, and there
        // would be nothing left to read.
        framework::dialog::MeldungsFunktionSetzen([this, antwort](const QString& text, qint32, const QString&) {
            stände.push_back(Stand {text,
                form->frmPrüfung->isVisible(),
                form->lblGes->Caption(),
                form->lblOK->Caption(),
                form->lblFehler->Caption()});
            // Every box gets the same answer, so a question before an action and its result box
            // are both passed without a list of answers.
            return antwort;
        });
    }
    /// The box whose text begins so; nullptr for none.
    const Stand* box(const QString& anfang) const
    {
        // The first match in order of appearance wins. The pointer leads into `stände` and is void
        // once that vector is cleared or grows.
        for (const Stand& s : stände)
            if (s.text.startsWith(anfang))
                return &s;
        return nullptr;
    }
    /// The numbers of the first n grid rows.
    QList<qint32> ersteNummern(int n) const
    {
        // Row 0 is the heading, so counting starts at 1, and the message number stands in the last
        // column. A grid with fewer than n messages gives a shorter list, so the caller has to
        // check the size.
        QList<qint32> l;
        for (int r = 1; r <= n && r < ui->grdNachrichten->Rows(); ++r)
            l << zelle(r, ui->grdNachrichten->Cols() - 1).toInt();
        return l;
    }
    // In order of appearance. It is not emptied by mitschreiben(), so a test that looks at several
    // actions clears it between them.
    std::vector<Stand> stände;
};

// Runs each bulk action on the same prepared state and compares database, result box and panel.
// The fourth row serves as the control that shows whether an action reached beyond the numbers it
// was given.
TEST_F(Aktionen, SammelaktionenZeigenIhrenFortschritt)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 3);
    // isVisible() is false for any child of a hidden window, so the panel could never be seen as
    // visible without this.
    form->show();
    // Each action over three rows: the panel at its result box and the counts it shows there,
    // and what it stored of each message it touched (status, processing status, printed stamp)
    // beside the fourth row's message, which it leaves as it was.
    struct Fall
    {
        const char* name;
        // Receives the first three numbers. The reset of the printed stamp takes no list and
        // ignores them.
        std::function<void(const QList<qint32>&)> aktion;
        // Only the beginning of the box text, which lets the reset leave out its count.
        const char* ergebnis;
        // nullptr marks an action that runs over all shown rows: the total is then worked out from
        // the grid, and the fourth message is expected to change as well.
        const char* gesamt;
        bool mitZählern;
        // nullptr leaves the status unchecked, as for the checking action.
        const char* status;
        int bearbeitung;
        bool gedruckt;
    };
    // Deletion has to stay last: `stände` is cleared at the start of each case, and the lookup
    // after the loop needs the boxes of the deletion.
    const Fall fälle[] = {
        {"Bearbeitet",
            [this](const QList<qint32>& n) { form->SammelStatusSetzen(false, n); },
            "Nachrichten auf bearbeitet gesetzt Anzahl: 3 von 3",
            "3 (3)",
            true,
            "C",
            2,
            true},
        {"Anhalten",
            [this](const QList<qint32>& n) { form->SammelStatusSetzen(true, n); },
            "Nachrichten angehalten Anzahl: 3 von 3",
            "3 (3)",
            true,
            "G",
            2,
            true},
        {"Prüfen",
            [this](const QList<qint32>& n) { form->NachrichtenPrüfen(n); },
            "Geprüfte Nachrichten Anzahl: 3",
            "3 (3)",
            true,
            nullptr,
            0,
            true},
        {"Gedruckt zurücksetzen",
            [this](const QList<qint32>&) { form->GedrucktZurücksetzen(); },
            "Status Gedruckt zurückgesetzt: ",
            nullptr,
            false,
            "C",
            0,
            false},
        {"Löschen",
            [this](const QList<qint32>& n) { form->NachrichtenLöschen(n); },
            "Gelöschte Nachrichten Anzahl: 3",
            "3 (3)",
            true,
            "L",
            0,
            true},
    };
    // The name goes into the statement as a quoted identifier, since a column name can't be bound
    // as a parameter.
    const auto feld = [](const char* name, qint32 nummer) {
        return wert(QStringLiteral("SELECT \"") + QString::fromUtf8(name)
            + QStringLiteral("\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + QString::number(nummer));
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        // Read anew for every case, so that each works on the rows the grid shows now and not on
        // those from before the previous action.
        const QList<qint32> nummern = ersteNummern(4);
        ASSERT_EQ(nummern.size(), 4);
        // Undoes what the previous case stored, for example status G and processing status 2 after
        // "Anhalten". Without it a case could pass on values left by the one before. For
        // "Bearbeitet" the status is C before and after, so there the step from 0 to 2 is what
        // proves the action.
        abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtStatus\" = 'C', \"BearbeitungsStatus\" = 0 WHERE "
                               "\"Nummer\" IN (")
            + QString::number(nummern[0]) + QLatin1Char(',') + QString::number(nummern[1]) + QLatin1Char(',')
            + QString::number(nummern[2]) + QLatin1Char(',') + QString::number(nummern[3]) + QLatin1Char(')'));
        // Each printed, stamped as the server stamps it.
        const auto nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        // The stamp counts days from 30.12.1899, the half being noon. It lies far from 1899, which
        // is how the check further down tells a set stamp from a reset one.
        for (const qint32 n : nummern)
            platform::automation::callMethod(nachricht,
                QStringLiteral("FelderUpdaten"),
                {Variant(n),
                    Variant(platform::automation::SafeArray::of(
                        {Variant::missing(), Variant(QStringLiteral("Gedruckt")), Variant::date(46000.5)}))});
        // Boxes of the previous case must not answer the search for this one's result.
        stände.clear();
        mitschreiben();
        // The fourth number is held back on purpose.
        f.aktion(nummern.mid(0, 3));
        for (int i = 0; i < 4; ++i) {
            // With a fixed total such as "3 (3)" rows 0 to 2 count as touched and row 3 does not.
            // For the reset, which has no fixed total, all four do.
            const bool berührt = i < 3 || !f.gesamt;
            if (f.status) {
                EXPECT_EQ(feld("NachrichtStatus", nummern[i]), QString::fromUtf8(berührt ? f.status : "C")) << i;
            }
            // An untouched message must still hold the 0 written above.
            EXPECT_EQ(feld("BearbeitungsStatus", nummern[i]).toInt(), berührt ? f.bearbeitung : 0) << i;
            // A reset printed stamp is the empty date (30.12.1899).
            const QString gedruckt = feld("Gedruckt", nummern[i]);
            // The left side says whether the stamp is still set, the right side whether it should
            // be. For the reset the right side is false for all four, so the stamp must be gone;
            // for the deletion it is true throughout, for touched rows because `gedruckt` is true
            // and for the fourth because it is untouched.
            EXPECT_EQ(!gedruckt.isEmpty() && !gedruckt.startsWith(QStringLiteral("1899")), !berührt || f.gedruckt)
                << i << " " << gedruckt.toStdString();
        }
        const Stand* s = box(QString::fromUtf8(f.ergebnis));
        ASSERT_TRUE(s) << (stände.empty() ? std::string("no box") : stände.back().text.toStdString());
        EXPECT_TRUE(s->sichtbar);
        // Rows() counts the heading too, so a grid of 9 rows gives "8 (8)".
        const QString gesamt = f.gesamt ? QString::fromUtf8(f.gesamt)
                                        : QString::number(ui->grdNachrichten->Rows() - 1) + QStringLiteral(" (")
                + QString::number(ui->grdNachrichten->Rows() - 1) + QLatin1Char(')');
        EXPECT_EQ(s->gesamt, gesamt);
        // The counts are blank where the action has none.
        EXPECT_EQ(s->ok.isEmpty(), !f.mitZählern) << s->ok.toStdString();
        // The action has returned by now: it must have put the panel away and left the form
        // usable, whatever the panel showed during the box.
        EXPECT_FALSE(form->frmPrüfung->isVisible());
        EXPECT_TRUE(form->isEnabled());
    }
    // The deleted messages counted as done.
    const Stand* gelöscht = box(QStringLiteral("Gelöschte Nachrichten Anzahl: 3"));
    // Still found here because nothing has cleared the list since the last case.
    ASSERT_TRUE(gelöscht);
    EXPECT_EQ(gelöscht->ok, "3");
    bild(QStringLiteral("dispatch_log_fortschritt"));
}

// Drives the panel directly, without an action, so that the numbers can be chosen freely.
TEST_F(Aktionen, FortschrittsfeldAufDemFormular)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    form->show();
    // The total comes first, as the later values are measured against it. 12 of 40 are done, 10 of
    // them fine and 2 faulty, which the caption gives as "12 (40)".
    form->FortschrittStarten(40);
    form->FortschrittSetzen(12);
    form->AnzahlOkSetzen(10);
    form->AnzahlFehlerhaftSetzen(2);
    // Beyond the total nothing moves.
    form->FortschrittSetzen(41);
    // 41 is more than 40, so the call is dropped and not cut down to the total: the captions below
    // still read 12 and 10.
    form->AnzahlOkSetzen(41);
    EXPECT_EQ(form->lblGes->Caption(), "12 (40)");
    EXPECT_EQ(form->lblOK->Caption(), "10");
    EXPECT_EQ(form->lblFehler->Caption(), "2");
    EXPECT_EQ(form->prgFortschritt->Value(), 12);
    // The panel lies inside the form, over the message frame.
    const QRect feld(form->frmPrüfung->mapTo(form, QPoint(0, 0)), form->frmPrüfung->size());
    EXPECT_TRUE(form->rect().contains(feld)) << feld.x() << "," << feld.y();
    bild(QStringLiteral("dispatch_log_pruefung"));
    form->FortschrittBeenden();
    EXPECT_FALSE(form->frmPrüfung->isVisible());
}

// Paging inside a filter narrows the grid to a range, and that range survives the end of the
// filter while the result list keeps all the filtered numbers.
TEST_F(Aktionen, BlaetternImFilterMachtDenBereichZurAusgangslage)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    form->FilterAnwenden(1, QStringLiteral("enthält"), QStringLiteral("aufn"));
    ASSERT_TRUE(form->FilterAktiv());
    // Taken before paging, as the yardstick for the positions checked below.
    const QList<qint32> gefiltert = form->Suchergebnis();
    // With at least four hits the range 2 to 3 leaves out one before and one after it, so a range
    // that is off by one shows up.
    ASSERT_GE(gefiltert.size(), 4);
    // The limit prompt's range while filtered: positions 2 to 3 of the filtered result.
    ui->txtTrefferVon_0->setText(QStringLiteral("2"));
    ui->txtTrefferVon_1->setText(QStringLiteral("3"));
    ui->cmdTreffer_1->click();
    EXPECT_TRUE(form->FilterAktiv());
    ASSERT_EQ(g->Rows() - 1, 2);
    // Positions in the prompt count from 1 and the list from 0: position 2 is gefiltert[1] and
    // lands in the grid's first row.
    EXPECT_EQ(zelle(1, g->Cols() - 1).toInt(), gefiltert[1]);
    EXPECT_EQ(zelle(2, g->Cols() - 1).toInt(), gefiltert[2]);
    EXPECT_TRUE(form->FilterAnzahlText().startsWith(QStringLiteral("Filter: 2 von 2")))
        << form->FilterAnzahlText().toStdString();
    // Ending the filter now shows that range: it is the state before the filter.
    form->FilterBeenden();
    EXPECT_FALSE(form->FilterAktiv());
    ASSERT_EQ(g->Rows() - 1, 2);
    EXPECT_EQ(zelle(1, g->Cols() - 1).toInt(), gefiltert[1]);
    // The list is still the filtered one, not the wider result of the search made at the start.
    EXPECT_EQ(form->Suchergebnis(), gefiltert);
    // Without a filter the prompt fills the page as before.
    ui->cmdTreffer_0->click();
    EXPECT_EQ(g->Rows() - 1, gefiltert.size());
}

// Separates two things that are easily mixed up: whether a note is stored, which picks the
// picture, and whether it has readable text, which decides if the pop-up opens.
TEST_F(Aktionen, DateinotizNurMitText)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    // 0 doubles as "not found", since row 0 is the heading. The loop stops at the first message
    // that has a file.
    int zeile = 0;
    for (int r = 1; r < g->Rows() && zeile == 0; ++r)
        if (!form->DateienDerNachricht(zelle(r, g->Cols() - 1).toInt()).isEmpty())
            zeile = r;
    ASSERT_GT(zeile, 0) << "no shown message has a file";
    const QStringList datei = form->DateienDerNachricht(zelle(zeile, g->Cols() - 1).toInt()).value(0);
    // A file is kept in one of two tables, and field 9 of its entry tells which. Field 1 is the
    // number its record is found by.
    const QString tabelle = datei.value(9) == "DIP" ? "DateiInhauspartner" : "DateiKommunikationsPartner";
    form->show();
    // A note with text, one of blanks only and none.
    struct Fall
    {
        const char* notiz;
        bool gezeigt;
    };
    // The blanks are the case in between: a note is stored, so the "Vorhanden" picture appears,
    // yet no pop-up opens and its label stays empty.
    for (const Fall& f : {Fall {"Datei bitte erneut senden", true}, Fall {"   ", false}, Fall {nullptr, false}}) {
        SCOPED_TRACE(f.notiz ? f.notiz : "(keine)");
        // Starts at 0 and takes up the number of the long text when that is written. The file's
        // record holds this number and not the text itself; 0 stands for no note.
        Variant text(0);
        if (f.notiz)
            D::LangtextSchreiben(text, QString::fromUtf8(f.notiz));
        abfrage(
            QStringLiteral("UPDATE \"") + tabelle + QStringLiteral("\" SET \"HinweisText\" = ? WHERE \"Nummer\" = ?"),
            {qlonglong(f.notiz ? listenvorlage::zahlVon(text) : 0), datei.value(1).toLongLong()});
        // The record was changed behind the form's back, so the same range is entered again to
        // make the rows take up the new note.
        form->NachrichtenEintragen(form->AnzeigeVon(), form->AnzeigeBis());
        // The signal is sent by hand and carries no position, so the row has to be set first.
        g->setRow(zeile);
        Q_EMIT g->Click();
        form->sstInfo->setCurrentIndex(1);
        // Row 1 is the message's first file, the one whose record was updated above.
        form->grdDateien()->setRow(1);
        // isVisibleTo() asks about the picture relative to the form. Exactly one of the two
        // pictures may be showing.
        EXPECT_EQ(form->imgNotizDateiVorhanden()->isVisibleTo(form), f.notiz != nullptr);
        EXPECT_EQ(form->imgNotizDateiNichtVorhanden()->isVisibleTo(form), f.notiz == nullptr);
        // This local name hides the fixture's bild() within the loop, which is why the call below
        // needs `this->`.
        platform::ui::Image* bild = f.notiz ? form->imgNotizDateiVorhanden() : form->imgNotizDateiNichtVorhanden();
        Q_EMIT bild->MouseMove(0, 0, 0, 0);
        EXPECT_EQ(form->frmNotizDatei()->isVisible(), f.gezeigt);
        if (f.gezeigt) {
            EXPECT_TRUE(form->lblHinweisDatei()->Caption().contains(QString::fromUtf8(f.notiz)));
            this->bild(QStringLiteral("dispatch_log_dateinotiz"));
            // The pointer over the note text hides it.
            Q_EMIT form->lblHinweisDatei()->MouseMove(0, 0, 0, 0);
            EXPECT_FALSE(form->frmNotizDatei()->isVisible());
        } else {
            EXPECT_TRUE(form->lblHinweisDatei()->Caption().isEmpty());
        }
    }
}

// Follows the strip of note pictures from before the first row exists, through creation and
// placing, to hovering and double clicking.
TEST_F(Aktionen, NachrichtennotizAmBildDerZeile)
{
    öffnen();
    // No row is shown yet: the strip's pictures are made with the first one.
    form->show();
    form->NotizBilderAnzeigen();
    // Looked for twice, once through the form's array and once by object name in the widget tree,
    // so a picture made but not entered in the array would be noticed too.
    EXPECT_EQ(form->imgNotizNachrichtVorhanden[0], nullptr);
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("imgNotizNachrichtNichtVorhanden_0")), nullptr);
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    ASSERT_GT(g->Rows(), 3);
    // The first row's message gets a note, the second has none.
    Variant text(0);
    D::LangtextSchreiben(text, QStringLiteral("Rückfrage beim Kostenträger offen"));
    const qint32 erste = zelle(1, g->Cols() - 1).toInt(), zweite = zelle(2, g->Cols() - 1).toInt();
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"HinweisText\" = ? WHERE \"Nummer\" = ?"),
        {qlonglong(listenvorlage::zahlVon(text)), qlonglong(erste)});
    // Written explicitly, so the second row has no note whatever the demo data holds.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"HinweisText\" = 0 WHERE \"Nummer\" = ?"), {qlonglong(zweite)});
    form->show();
    form->NachrichtenEintragen(form->AnzeigeVon(), form->AnzeigeBis());
    // The strip's places count from the topmost visible row. With row 1 on top, place 0 belongs to
    // the message with the note and place 1 to the one without.
    g->setTopRow(1);
    form->NotizBilderAnzeigen();
    // Each place holds a pair of pictures, one for a note and one for none, and shows just one of
    // them.
    EXPECT_TRUE(form->imgNotizNachrichtVorhanden[0]->isVisible());
    EXPECT_FALSE(form->imgNotizNachrichtNichtVorhanden[0]->isVisible());
    EXPECT_FALSE(form->imgNotizNachrichtVorhanden[1]->isVisible());
    EXPECT_TRUE(form->imgNotizNachrichtNichtVorhanden[1]->isVisible());
    EXPECT_FALSE(form->imgNotizNachrichtNichtVorhanden[1]->Picture().isNull());
    EXPECT_FALSE(form->imgNotizNachrichtVorhanden[0]->Picture().isNull());
    // The pictures stand in the order they are made in, just below the note's frame.
    const QObjectList geschwister = form->frmNotizNachricht->parentWidget()->children();
    const qsizetype rahmen = geschwister.indexOf(form->frmNotizNachricht);
    // Two pictures per place have to fit before the frame, or the positions worked out below would
    // be negative.
    ASSERT_GE(rahmen, 2 * versand::frmDialog::NotizPlätze);
    for (int i = 0; i < versand::frmDialog::NotizPlätze; ++i) {
        // With 10 places and the frame at index 50, place 0 has indexes 30 and 31 and place 9 has
        // 48 and 49, directly before the frame.
        const qsizetype platz = rahmen - 2 * (versand::frmDialog::NotizPlätze - i);
        EXPECT_EQ(geschwister.value(platz), form->imgNotizNachrichtVorhanden[i]) << i;
        EXPECT_EQ(geschwister.value(platz + 1), form->imgNotizNachrichtNichtVorhanden[i]) << i;
    }
    // Each picture lies level with its row, right of the grid, inside the frame.
    for (int i = 0; i < 2; ++i) {
        // The two rectangles are joined so that the hidden picture of the pair is held to the same
        // bounds as the visible one.
        const QRect b = form->imgNotizNachrichtNichtVorhanden[i]->geometry().united(
            form->imgNotizNachrichtVorhanden[i]->geometry());
        EXPECT_GE(b.left(), g->geometry().right());
        EXPECT_LE(b.right(), g->parentWidget()->width());
    }
    Q_EMIT form->imgNotizNachrichtVorhanden[0]->MouseMove(0, 0, 0, 0);
    ASSERT_TRUE(form->frmNotizNachricht->isVisible());
    // The caption names the message by its position in the result, which for the top row is
    // AnzeigeVon(), and not by its number in the database.
    EXPECT_EQ(form->frmNotizNachricht->Caption(),
        QStringLiteral("Notiz zu Nachricht ") + QString::number(form->AnzeigeVon()));
    EXPECT_TRUE(form->lblHinweisNachricht->Caption().contains(QStringLiteral("Rückfrage beim Kostenträger offen")))
        << form->lblHinweisNachricht->Caption().toStdString();
    bild(QStringLiteral("dispatch_log_nachrichtennotiz"));
    // The picture of a row without a note hides the frame; a double click shows the note whole.
    Q_EMIT form->imgNotizNachrichtNichtVorhanden[1]->MouseMove(0, 0, 0, 0);
    EXPECT_FALSE(form->frmNotizNachricht->isVisible());
    QStringList titel;
    // Takes the place of the text window and notes just its title, so the double click can be
    // checked without a window opening.
    platform::ui::setTextHandler([&titel](const QString& t, const QString&) { titel << t; });
    Q_EMIT form->imgNotizNachrichtVorhanden[0]->DblClick();
    EXPECT_EQ(titel, QStringList {QStringLiteral("Notiz zu Nachricht ") + QString::number(form->AnzeigeVon())});
    // The double click hands the text to the viewer and does not bring the small frame back.
    EXPECT_FALSE(form->frmNotizNachricht->isVisible());
}

// Covers both ways out of the frame: a double click on one of its texts, and its "X" button.
TEST_F(Aktionen, NotizrahmenZeigtTexteImFensterUndSuchenWirdWiederStandard)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    const qint32 nummer = zelle(1, ui->grdNachrichten->Cols() - 1).toInt();
    form->NachrichtHinweisÖffnen(nummer);
    ASSERT_TRUE(form->frmBearbeitungsStatus->isVisibleTo(form));
    // While the frame is open, Enter must not start a search.
    EXPECT_FALSE(ui->cmdSuchen->isDefault());
    QStringList titel;
    platform::ui::setTextHandler([&titel](const QString& t, const QString&) { titel << t; });
    // findChild() gives nullptr when no child has that name and type, so both boxes are checked
    // before their signals are sent.
    auto* notiz
        = form->frmBearbeitungsStatus->findChild<platform::ui::TextBox*>(QStringLiteral("txtBearbeitungsStatus"));
    auto* system = form->frmBearbeitungsStatus->findChild<platform::ui::TextBox*>(QStringLiteral("txtSystemMeldungen"));
    ASSERT_TRUE(notiz && system);
    Q_EMIT notiz->DblClick();
    EXPECT_FALSE(form->frmBearbeitungsStatus->isVisibleTo(form));
    // Needed again because the double click on the first text has closed the frame.
    form->NachrichtHinweisÖffnen(nummer);
    Q_EMIT system->DblClick();
    // One title per double click, in the order they were made.
    EXPECT_EQ(titel, (QStringList {"HinweisText", "SystemHinweis"}));
    // "X" closes the frame and gives Enter back to the search.
    form->NachrichtHinweisÖffnen(nummer);
    form->cmdBearbeitungsStatus_Click(2);
    EXPECT_TRUE(ui->cmdSuchen->isDefault());
}

// The refusal must come from both lists that offer copying, the message grid and the case list,
// and neither may leave a new message behind.
TEST_F(Aktionen, FehlerhafteEmpfangeneWerdenNichtKopiert)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    platform::ui::Grid* g = ui->grdNachrichten;
    // The demo's insurer error message, cut off, with its errors.
    const QString nummer = wert(
        QStringLiteral("SELECT n.\"Nummer\" FROM \"Nachricht\" n JOIN \"NachrichtenTypVariante\" v ON v.\"Nummer\" = "
                       "n.\"NachrichtenTypVariante\" WHERE v.\"Name\" = 'FEHL16' AND n.\"NachrichtStatus\" = 'S' AND "
                       "n.\"Herkunft\" = 'KK'"));
    ASSERT_FALSE(nummer.isEmpty());
    int zeile = 0;
    for (int r = 1; r < g->Rows() && zeile == 0; ++r)
        if (zelle(r, g->Cols() - 1) == nummer)
            zeile = r;
    ASSERT_GT(zeile, 0);
    // The column is taken from the form's own column table, so the test follows when columns move.
    // 0 would mean none to read from here.
    const int fehlerSpalte = form->Spaltentabelle().FehlertextSpalte;
    ASSERT_GT(fehlerSpalte, 0);
    EXPECT_TRUE(zelle(zeile, fehlerSpalte).contains(QStringLiteral("Aufnahmetag liegt nach dem Entlassungstag")))
        << zelle(zeile, fehlerSpalte).toStdString();
    const QString refusal = QStringLiteral("Fehlerhafte Meldungen vom Kostenträger können nicht kopiert werden. Zur "
                                           "Korrektur kopieren Sie bitte die letzte ausgehende Meldung!");
    // Compared again at the very end. The refusal box alone would not prove that nothing was
    // copied.
    const QString vorher = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\""));
    // Entry 0 on the message grid's row.
    g->setRow(zeile);
    Q_EMIT g->Click();
    // Emptied so that the comparison below covers this click alone. The prepared "Ja" means that a
    // copy would go ahead if the form asked instead of refusing.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja};
    form->lblAuswahl_Click(0);
    // The whole list is compared, so no question may come before the refusal or after it.
    EXPECT_EQ(meldungen, QStringList {refusal});
    // Entry 15 on the same message's row of the case list.
    form->sstInfo->setCurrentIndex(2);
    const Variant& fall = form->FallAnsichtZeilen();
    ASSERT_TRUE(fall.isArray());
    int fallZeile = 0;
    // The rows count from 1, and element 17 of each is the message's number. The search runs to
    // the end, so the last row of that message is taken.
    for (int r = 1; r <= fall.asArray().upperBound(); ++r)
        if (QString::number(listenvorlage::zahlVon(listenvorlage::element(listenvorlage::element(fall, r), 17)))
            == nummer)
            fallZeile = r;
    ASSERT_GT(fallZeile, 0);
    // The index in the array serves as the row in the grid as well.
    form->grdFall()->setRow(fallZeile);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::Ja};
    form->lblAuswahl_Click(15);
    EXPECT_EQ(meldungen, QStringList {refusal});
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")), vorher);
}

// The same row is marked with the space bar and unmarked with "x", so either key acts on the mark
// as it stands.
TEST_F(Aktionen, MarkierspalteMitDerTastatur)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 3);
    form->grdPrüfen->setRow(2);
    // KeyPress passes the key by reference. The handler sets it to 0 to show that the key is used
    // up, which is why it must be a variable and is filled again before the second key.
    int zeichen = ' ';
    Q_EMIT form->grdPrüfen->KeyPress(zeichen);
    EXPECT_EQ(zeichen, 0);
    EXPECT_EQ(form->MarkierteAnzahl(), 1);
    EXPECT_EQ(form->grdPrüfen->TextMatrix(2, 0), " X");
    zeichen = 'x';
    Q_EMIT form->grdPrüfen->KeyPress(zeichen);
    EXPECT_EQ(form->MarkierteAnzahl(), 0);
    EXPECT_TRUE(form->grdPrüfen->TextMatrix(2, 0).isEmpty());
}

// Compares the exported file with the grid as sets of message numbers, so the order of the records
// plays no part.
TEST_F(Versandprotokoll, ExportDerBedingungAlsKonDatei)
{
    // The export goes into the user's documents folder, here the test's own.
    const QString ordner = m_ordner.filePath(QStringLiteral("Dokumente"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    // A named object, so that it lives until the test ends and the export below runs within its
    // lifetime.
    testsupport::DokumentenOrdner dokumente(ordner);
    ASSERT_TRUE(dokumente.bereit());
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 1);
    ASSERT_TRUE(ui->txtWhere->Text().startsWith(QStringLiteral("WHERE ")));
    // The messages the search found, fewer than the installation holds.
    QSet<QString> gefunden;
    for (int r = 1; r < ui->grdNachrichten->Rows(); ++r)
        gefunden.insert(zelle(r, ui->grdNachrichten->Cols() - 1));
    // If the search had found everything, an export that ignored the condition would pass
    // unnoticed.
    ASSERT_LT(gefunden.size(), wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).toInt());
    meldungen.clear();
    form->lblAuswahl_Click(26);
    // "VP_" + year, month, hour and minute without leading zeros (no day).
    const QStringList dateien = QDir(ordner).entryList({QStringLiteral("VP_*.kon")}, QDir::Files);
    // The pattern allows any file of this kind, so a second one would be noticed too.
    ASSERT_EQ(dateien.size(), 1) << meldungen.join('|').toStdString();
    const QDateTime jetzt = QDateTime::currentDateTime();
    // Only year and month are compared, as the minute may have changed since the export. The plain
    // arg() adds no zeros: March gives "_3_" and not "_03_".
    EXPECT_TRUE(dateien[0].startsWith(QStringLiteral("VP_%1_%2_").arg(jetzt.date().year()).arg(jetzt.date().month())))
        << dateien[0].toStdString();
    QFile datei(QDir(ordner).filePath(dateien[0]));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // One record per message of the search, each led by its number.
    QSet<QString> exportiert;
    // "Nummer=" is seven characters long, so mid(7) leaves the number; trimmed() takes off a
    // carriage return left by the split.
    for (const QByteArray& zeile : datei.readAll().split('\n'))
        if (zeile.startsWith("Nummer="))
            exportiert.insert(QString::fromLatin1(zeile.mid(7).trimmed()));
    // A set has no fixed order, so both are sorted as text. That puts 10 before 9, which does no
    // harm as both sides are treated alike. A failure then prints the two lists in full.
    QStringList dateiZeilen(exportiert.begin(), exportiert.end()), suchZeilen(gefunden.begin(), gefunden.end());
    dateiZeilen.sort();
    suchZeilen.sort();
    EXPECT_EQ(dateiZeilen.join(u' ').toStdString(), suchZeilen.join(u' ').toStdString());
}

// The row menu's sort labels are brought up to date when the menu is shown, so it is shown again
// after sorting.
TEST_F(Versandprotokoll, SortieranzeigeUndStatuszeileDerZeile)
{
    öffnen();
    suchen(QStringLiteral("§301 Abs 1 SGB V"));
    ASSERT_GT(ui->grdNachrichten->Rows(), 2);
    // Unsorted: the column 0 on grey.
    form->ZeilenmenüZeigen();
    ASSERT_NE(form->lblAuswahl(32), nullptr);
    EXPECT_EQ(form->lblAuswahl(32)->Caption(), "0");
    EXPECT_EQ(form->lblAuswahl(16)->BackColor(), 0xC0C0C0);
    // Sorted descending by column 2: the column and "Absteigend sortiert" light green.
    form->SpalteSortieren(2, false);
    form->ZeilenmenüZeigen();
    EXPECT_EQ(form->lblAuswahl(32)->Caption(), "2");
    EXPECT_EQ(form->lblAuswahl(32)->BackColor(), 0xC0FFC0);
    EXPECT_EQ(form->lblAuswahl(16)->BackColor(), 0xC0FFC0);
    // Entry 12 stays grey, so the green is limited to the direction in force.
    EXPECT_EQ(form->lblAuswahl(12)->BackColor(), 0xC0C0C0);
    // A row click names the row in the first status-bar panel.
    ui->grdNachrichten->setRow(2);
    Q_EMIT ui->grdNachrichten->Click();
    // The 2 is the row just set, not the message's number in the database.
    EXPECT_EQ(ui->StatusBar->Panels(1)->Text(), "Modus Versendeprotokoll anzeigen : Nachricht Nummer 2");
}

} // namespace
