// SPDX-License-Identifier: GPL-3.0-or-later
// The action frame "Auswahl" and the multi-copy frame "Kopieren" of the case dialog, headless
// through the form's controls against the stand-in's demo cases.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/server_objekt.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_box.h"
#include "platform/ui/uebersetzung.h"

#include <QTest>

#include <ostream>

namespace
{

namespace D = framework::dialog::kalVORITesDialog;
namespace A = framework::dialog::Antwort;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Drives the case dialog through its own controls and checks the effect in the demo database, in
// the message overview and in the recorded program starts. A test picks a message number with
// nachricht() or a query, lets fallMitNachricht() open the case, and works on the grid row this
// returns. rechtsKlick() has to come before aktion(), because the frame's actions work on the row
// that was clicked. Answers to expected message boxes go into `antworten` before the action that
// asks; the texts shown collect in `meldungen` until a test clears it.
class Aktionen : public programmbasis::test::DialogTest<fallkh::frmDialog, Ui::frmDialog>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    }
    // Answers the first column of the first row as text. No row or a NULL gives an empty string,
    // which toInt() turns into 0, and the tests take that 0 as "nothing found".
    static QString wert(const QString& sql) { return abfrage(sql).value(0).toString(); }
    /// Opens the case of the message and its overview; answers the grid row of the message.
    int fallMitNachricht(qint32 nummer, const QString& benutzer = QStringLiteral("ADMIN"))
    {
        // Command line and interface language are set ahead of starten(), so that both are in
        // place when the form is built.
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
        platform::ui::deutscheOberflaecheLaden();
        starten(benutzer);
        // A failed start is reported as row 0 and not by an ASSERT, since GoogleTest's fatal
        // assertions need a function returning void. The caller checks for a row greater than 0
        // and so stops the test.
        if (!form)
            return 0;
        // The message refers to its case by the internal key, while the search field takes the
        // hospital's own case number, hence the join.
        const QString fall = wert(QStringLiteral("SELECT k.\"FallNrKH\" FROM \"FallKH\" k JOIN \"Nachricht\" n ON "
                                                 "n.\"FallNr\" = k.\"Nummer\" WHERE n.\"Nummer\" = ")
            + QString::number(nummer));
        // The date criterion is emptied and the comparison set to "Gleich", so that the case
        // number alone decides which case is found.
        ui->txtVorgabeAufnahmeDatum->setText(QString());
        ui->txtVorgabeFallNummer->setText(fall);
        ui->lblAufnahmeNummerEnthält->setCaption(QStringLiteral("Gleich"));
        ui->cmdSuchen->click();
        if (ui->comKennung->ListCount() < 1)
            return 0;
        ui->comKennung->setListIndex(0);
        // The handler is called directly after the index is set, so that loading the case does not
        // depend on setListIndex() raising the click event.
        form->comKennung_Click();
        // Many messages: the hit limit must not hide them.
        form->Übersicht().abfrage = Variant();
        ui->sstObjekt->setCurrentIndex(2);
        form->NachrichtenUebersicht();
        // When the hit frame comes up instead of the finished list, its first button is pressed,
        // so that the rows can be searched below.
        if (ui->frmTreffer->isVisible())
            ui->cmdTreffer_0->click();
        // Rows count from 1, which leaves 0 free to mean that the message is not in the overview.
        // The same number is the row in the grid and the index into Übersicht().
        for (int r = 1; r <= form->Übersicht().Zeilen(); ++r)
            if (form->Übersicht().Nummer(r) == nummer)
                return r;
        return 0;
    }
    /// A demo message of a hospital case in the status, from the hospital to the insurer.
    static qint32 nachricht(const char* status, const char* typ = "AUFN")
    {
        // Cases of the first hospital, which every demo user may see.
        return wert(QStringLiteral("SELECT n.\"Nummer\" FROM \"Nachricht\" n JOIN \"FallKH\" k ON k.\"Nummer\" = "
                                   "n.\"FallNr\" WHERE (k.\"Status\" IS NULL OR k.\"Status\" <> 'L') AND "
                                   "k.\"KHNr\" = 1 AND n.\"NachrichtStatus\" = '")
            + QString::fromUtf8(status) + QStringLiteral("' AND n.\"NachrichtenKennung\" = '") + QString::fromUtf8(typ)
            + QStringLiteral("' ORDER BY n.\"Nummer\""))
            .toInt();
    }
    platform::ui::Frame* rahmen() const { return form->findChild<platform::ui::Frame*>(QStringLiteral("frmAuswahl")); }
    // The frame's labels are found by name, "lblAuswahl_5" for 5. findChild() answers null for a
    // number without a label, so a caller that cannot be sure of the number must check the result.
    platform::ui::Label* label(int i) const
    {
        return form->findChild<platform::ui::Label*>(QStringLiteral("lblAuswahl_") + QString::number(i));
    }
    /// A right click on the grid row, as the user makes it.
    void rechtsKlick(int zeile)
    {
        platform::ui::Grid* g = ui->grdNachrichten;
        // Scrolling back to the first data row gives RowPos() a known starting point. A row that
        // still lies below the visible area would not be hit by the click.
        g->setTopRow(1);
        // Converts the row's position to pixels, shifts it from grid to viewport coordinates and
        // adds half the row height to hit the middle. At 15 twips to a pixel, a row at 600 twips
        // with a height of 240 and a viewport starting at 1 gives 40 - 1 + 8 = 47.
        const int y = platform::ui::twipsToPixelsY(g->RowPos(zeile)) - g->viewport()->y()
            + platform::ui::twipsToPixelsY(g->RowHeight(zeile)) / 2;
        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, QPoint(40, y));
    }
    // Sends a real mouse click and does not call the handler, so a disabled label ignores it just
    // as it would for the user. The label must exist.
    void aktion(int i) { QTest::mouseClick(label(i), Qt::LeftButton); }
    // Reads the status from the database and not from the overview, so that a test sees what an
    // action has really written.
    QString status(qint32 nummer)
    {
        return wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ")
            + QString::number(nummer));
    }
    // The inner join yields no row while the message has no system note, so the result is then an
    // empty string and a contains() check on it fails.
    QString systemHinweis(qint32 nummer)
    {
        return wert(QStringLiteral("SELECT t.\"Text\" FROM \"Texte\" t JOIN \"Nachricht\" n ON t.\"Nummer\" = "
                                   "n.\"SystemHinweis\" WHERE n.\"Nummer\" = ")
            + QString::number(nummer));
    }
    // Counts the orders of the whole database. The demo data may hold some already, so tests
    // compare with a count taken before the action.
    int aufträge() { return wert(QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\"")).toInt(); }
};

TEST_F(Aktionen, RechteMaustasteOeffnetDenRahmenAnDerZeileUndLinksKlickFuehrtAus)
{
    // nachricht() sorts by number, so the same call answers the same message until its status,
    // type or case changes. It answers 0 when no message fits.
    const qint32 nr = nachricht("C");
    const int zeile = fallMitNachricht(nr);
    ASSERT_GT(zeile, 0) << meldungen.join('|').toStdString();
    rechtsKlick(zeile);
    ASSERT_TRUE(rahmen()->isVisibleTo(form));
    EXPECT_EQ(ui->grdNachrichten->Row(), zeile);
    // Opening the frame fills the date field from element 8 of the clicked row. A test that wants
    // another date must therefore enter it after the right click.
    EXPECT_EQ(form->findChild<platform::ui::TextBox*>(QStringLiteral("txtAbgrenzdatumFestlegen"))->Text(),
        form->Übersicht().Element(zeile, 8));
    EXPECT_FALSE(label(20)->isVisibleTo(form)); // not condensed
    // Spot checks of caption and geometry, with positions and widths in twips.
    const struct
    {
        int index;
        const char* caption;
        int links, oben, breite;
    } fälle[] = {{1, "Nachricht öffnen", 90, 240, 1965},
        {17, "Nachricht Status Gedruckt zurücksetzen", 90, 3570, 3435},
        {5, "-->", 2850, 4530, 675}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.index);
        EXPECT_EQ(label(f.index)->Caption(), QString::fromUtf8(f.caption));
        // The tolerance of 15 twips is one pixel at 96 dpi and absorbs the rounding between twips
        // and pixels.
        EXPECT_NEAR(label(f.index)->Left(), f.links, 15);
        EXPECT_NEAR(label(f.index)->Top(), f.oben, 15);
        EXPECT_NEAR(label(f.index)->Width(), f.breite, 15);
    }
    EXPECT_EQ(label(14)->BackColor(), 0xC0FFFFu);
    bild(QStringLiteral("fall_krankenhaus_auswahl"));

    // A right click on a label is no choice; a left click on "-->" moves on and closes the frame.
    QTest::mouseClick(label(15), Qt::RightButton);
    EXPECT_TRUE(rahmen()->isVisibleTo(form));
    EXPECT_EQ(status(nr), QStringLiteral("C"));
    aktion(5);
    EXPECT_FALSE(rahmen()->isVisibleTo(form));
    // Rows() includes the header row 0. With 6 rows, "-->" leads from row 4 to 5, while from row 5
    // the test 6 < 6 fails and the selection wraps to row 1.
    EXPECT_EQ(ui->grdNachrichten->Row(), zeile + 1 < ui->grdNachrichten->Rows() ? zeile + 1 : 1);
}

TEST_F(Aktionen, OeffnenStartetDenDialogDerVariante)
{
    const qint32 nr = nachricht("C");
    const int zeile = fallMitNachricht(nr);
    ASSERT_GT(zeile, 0);
    // The double-click signal carries no row, so the current row has to be set before it is
    // emitted.
    ui->grdNachrichten->setRow(zeile);
    Q_EMIT ui->grdNachrichten->DblClick();
    rechtsKlick(zeile);
    aktion(1);
    // Both open the message's dialog with its number (the first one no longer runs).
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    // The size is asserted before the loop, since a loop over an empty list would pass without
    // checking anything.
    ASSERT_EQ(gestartet.size(), 2u) << meldungen.join('|').toStdString();
    for (const auto& [programm, parameter] : gestartet) {
        EXPECT_EQ(programm, 70); // admission
        EXPECT_EQ(parameter, QStringLiteral("-P:-N") + QString::number(nr));
    }
}

/// A message of a case that a double click on its row opens in the dialog of its kind: the
/// query finding the message and the program that dialog runs as.
struct Doppelklick
{
    // Becomes part of the GoogleTest test name, so it has to be unique and made of ASCII letters,
    // digits or underscores; umlauts are spelled out for that reason.
    const char* name;
    // A query whose first column is the message number.
    const char* nachricht;
    // The program number that the workstation session must have recorded.
    int programm;
};

/// The case by its name in the test's messages.
void PrintTo(const Doppelklick& d, std::ostream* os)
{
    *os << d.name;
}

// Adds nothing but the parameter: the opening of the case and the clicks come from Aktionen, the
// row of the table from WithParamInterface.
class AktionenDoppelklick : public Aktionen, public ::testing::WithParamInterface<Doppelklick>
{
};

// Runs once for each entry of `doppelklicks`.
TEST_P(AktionenDoppelklick, OeffnetDasProgrammDerNachricht)
{
    const qint32 nr = wert(QString::fromUtf8(GetParam().nachricht)).toInt();
    // MIN or MAX over no rows gives NULL and so 0 here. This stops the test with a clear failure
    // when the demo data lack the message, before a case is searched for it.
    ASSERT_GT(nr, 0);
    const int zeile = fallMitNachricht(nr);
    ASSERT_GT(zeile, 0);
    ui->grdNachrichten->setRow(zeile);
    Q_EMIT ui->grdNachrichten->DblClick();
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    // A fresh dialog has started nothing yet, so the double click must account for exactly one
    // program start, and index 0 below is valid.
    ASSERT_EQ(gestartet.size(), 1u) << meldungen.join('|').toStdString();
    EXPECT_EQ(gestartet[0].first, GetParam().programm);
    EXPECT_EQ(gestartet[0].second, QStringLiteral("-P:-N") + QString::number(nr));
}

// A further kind of message needs just one more entry here. MIN and MAX reduce several matching
// messages to a single number, so the choice does not depend on the order in which the database
// returns them.
const Doppelklick doppelklicks[] = {
    // The case the README names holds nursing-care invoices: their dialog is built.
    {"DerFallDerAnleitungOeffnetSeineAbrechnungImPflegedialog",
        "SELECT MIN(n.\"Nummer\") FROM \"Nachricht\" n JOIN \"FallKH\" k ON k.\"Nummer\" = n.\"FallNr\" WHERE "
        "k.\"FallNrKH\" = 'A2029990' AND n.\"NachrichtenKennung\" = 'ELNABR'",
        280}, // ELN_ABR
    // The outpatient-surgery invoices of the case open in "ambulante Operation", every version.
    {"DerFallDerAnleitungOeffnetSeineAmbulanteOperation",
        "SELECT MAX(n.\"Nummer\") FROM \"Nachricht\" n JOIN \"FallKH\" k ON k.\"Nummer\" = n.\"FallNr\" WHERE "
        "k.\"FallNrKH\" = 'A2029990' AND n.\"NachrichtenKennung\" LIKE 'AMBO%'",
        73}, // ambulante Operation
    // The section-301 payments of the case open in "Zahlungssatz".
    {"DieZahlungDesFallsOeffnetSichImZahlungssatz",
        "SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'ZAHL16'",
        78}, // Zahlungssatz
    // The section-301 error records of the case open in "Fehlersatz".
    {"DerFehlersatzDesFallsOeffnetSichImFehlersatz",
        "SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'FEHL16'",
        80}, // Fehlersatz
};

// The generator replaces GoogleTest's running numbers by the entry's name, so that a failure names
// the case and a filter can pick it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AktionenDoppelklick, ::testing::ValuesIn(doppelklicks), [](const ::testing::TestParamInfo<Doppelklick>& i) {
        return std::string(i.param.name);
    });

TEST_F(Aktionen, DieZahlungZeigtBetragUndPrüfergebnisIhrerZahlungsprüfung)
{
    // The payment carries a co-payment ZLG beside its payment check ZPR: the row shows the paid
    // amount and the check remark of ZPR.
    const qint32 nr
        = wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = 'ZAHL16'"))
              .toInt();
    ASSERT_GT(nr, 0);
    const int zeile = fallMitNachricht(nr);
    ASSERT_GT(zeile, 0);
    QString info;
    // The text is searched in all columns, so the test does not depend on where the grid places
    // it. If no cell contains it, `info` stays empty and the check below fails.
    for (int c = 0; c < ui->grdNachrichten->Cols(); ++c)
        if (ui->grdNachrichten->TextMatrix(zeile, c).contains(QLatin1String("Zahlungsbetrag: ")))
            info = ui->grdNachrichten->TextMatrix(zeile, c);
    EXPECT_TRUE(info.endsWith(QStringLiteral("Zahlungsbetrag: 4312,50; Prüfergebnis: 01"))) << info.toStdString();
}

TEST_F(Aktionen, VerdichtungOeffnetDieVerdichtendeNachricht)
{
    const qint32 nr = nachricht("C");
    const int zeile = fallMitNachricht(nr);
    ASSERT_GT(zeile, 0);
    // Any other message of the case will do as the condensing one: row 2 if the tested message is
    // in row 1, otherwise row 1. The case therefore needs at least two messages.
    const int andere = zeile == 1 ? 2 : 1;
    ASSERT_LE(andere, form->Übersicht().Zeilen());
    const qint32 ziel = form->Übersicht().Nummer(andere);
    // The row of a condensed message: its row data begin at -1 with the condensing message.
    const SafeArray alt = form->Übersicht().Zeile(zeile).asArray();
    // The lower bound -1 adds one slot in front and leaves the old elements at their indexes. A
    // row with elements 0 to 17 becomes -1 to 17, and code reading element 4 or 8 still finds the
    // same value.
    SafeArray neu(-1, alt.upperBound());
    neu(-1) = Variant(ziel);
    for (qint32 i = 0; i <= alt.upperBound(); ++i)
        neu(i) = alt.at(i);
    // Changes the overview in memory only. It has to happen before the right click, because the
    // frame decides on opening whether label 20 is shown, and reading the overview again would
    // replace the row.
    form->Übersicht().zeilen.array()(zeile) = Variant(neu);
    rechtsKlick(zeile);
    ASSERT_TRUE(label(20)->isVisibleTo(form));
    aktion(20);
    const auto& gestartet = dialogtest::LocalSession::zuletzt->gestartet;
    ASSERT_EQ(gestartet.size(), 1u) << meldungen.join('|').toStdString();
    // The program start must name the condensing message, not the one that was clicked.
    EXPECT_EQ(gestartet[0].second, QStringLiteral("-P:-N") + QString::number(ziel));
}

TEST_F(Aktionen, KopierenFragtSchreibtDieKopieUndOeffnetSie)
{
    const qint32 nr = nachricht("C");
    const int zeile = fallMitNachricht(nr);
    ASSERT_GT(zeile, 0);
    const int vorher = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).toInt();
    rechtsKlick(zeile);
    // Answering no must leave the number of messages unchanged.
    antworten = {A::Nein};
    aktion(0);
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).toInt(), vorher);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Soll vom Datensatz : AUFN; ")));
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral(" eine Kopie anlegen werden?")));
    // The frame is opened again for the second attempt, as the first may have closed it.
    rechtsKlick(zeile);
    antworten = {A::Ja};
    aktion(0);
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).toInt(), vorher + 1);
    // The copy is taken to be the message with the highest number, which holds because the count
    // has just grown by exactly one.
    const qint32 kopie = wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\"")).toInt();
    // A single copy starts in status "M", although its source has "C".
    EXPECT_EQ(status(kopie), QStringLiteral("M"));
    ASSERT_EQ(dialogtest::LocalSession::zuletzt->gestartet.size(), 1u);
    EXPECT_TRUE(dialogtest::LocalSession::zuletzt->gestartet[0].second.endsWith(QString::number(kopie)));
}

TEST_F(Aktionen, AnhaltenUndBearbeitetSchreibenStatusUndFragen)
{
    const qint32 nr = nachricht("C");
    int zeile = fallMitNachricht(nr);
    ASSERT_GT(zeile, 0);
    rechtsKlick(zeile);
    // One box is answered with yes. Besides the status "G" that holding writes, the processing
    // status is then expected to be "2".
    antworten = {A::Ja};
    aktion(14);
    EXPECT_EQ(status(nr), QStringLiteral("G"));
    EXPECT_EQ(wert(QStringLiteral("SELECT \"BearbeitungsStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ")
                  + QString::number(nr)),
        QStringLiteral("2"));
    // value(0) gives an empty string if no message came, so the check fails properly instead of
    // reading past the end of the list.
    EXPECT_TRUE(meldungen.value(0).startsWith(QStringLiteral("Nachricht wurde angehalten.")));
    // Held already: refused.
    meldungen.clear();
    // The same row is used again: the refusal depends on the status "G" written by the first pass.
    rechtsKlick(zeile);
    antworten = {A::OK};
    aktion(14);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Nachricht bereits angehalten, Anhalten daher nicht möglich.")});
}

TEST_F(Aktionen, LoeschenZweistufigGesendeteNicht)
{
    const qint32 gesendet = nachricht("S");
    int zeile = fallMitNachricht(gesendet);
    ASSERT_GT(zeile, 0);
    rechtsKlick(zeile);
    // The refusal is a message box too and needs its own answer.
    antworten = {A::OK};
    aktion(15);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Nachricht bereits versendet, Löschen daher nicht möglich.")});
    EXPECT_TRUE(rahmen()->isVisibleTo(form)); // the refusal leaves the frame open
    EXPECT_EQ(status(gesendet), QStringLiteral("S"));

    const qint32 nr = nachricht("C");
    zeile = fallMitNachricht(nr);
    ASSERT_GT(zeile, 0);
    // Deleted messages are switched on and the overview is read again, so that the message stays
    // in the list after the first deletion and can be clicked a second time.
    ui->mnuGelöschteNachrichten->setChecked(true);
    form->NachrichtenUebersicht();
    rechtsKlick(zeile);
    // The first deletion only marks the message with "L"; its row in the table and its system note
    // remain.
    antworten = {A::Ja};
    aktion(15);
    EXPECT_EQ(status(nr), QStringLiteral("L"));
    EXPECT_TRUE(systemHinweis(nr).contains(QStringLiteral("Nachrichtenstatus geändert von 'C")));
    rechtsKlick(zeile);
    // The second deletion, of a message already marked "L", asks twice and then removes the row
    // from the table.
    antworten = {A::Ja, A::Ja};
    aktion(15);
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = ") + QString::number(nr)),
        QStringLiteral("0"));
}

TEST_F(Aktionen, AbgrenzenNachZeitpunktPrueftDatumUndStatus)
{
    // A null `meldung` marks the case that must succeed. It may use status "C" again, because the
    // first case is refused and leaves the message as it was.
    const struct
    {
        const char* status;
        const char* datum;
        const char* meldung;
    } fälle[] = {{"C", "kein Datum", "Kein gültiges Datum angegeben."},
        {"S",
            "01.02.2026",
            "Nachricht bereits abgegrenzt oder verdichtet, Abgrenzen nach Zeitpunkt daher nicht möglich."},
        {"C", "01.02.2026", nullptr}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.status);
        const qint32 nr = nachricht(f.status);
        const int zeile = fallMitNachricht(nr);
        ASSERT_GT(zeile, 0);
        rechtsKlick(zeile);
        // Entered after the right click, since opening the frame puts the row's own date into the
        // field.
        form->findChild<platform::ui::TextBox*>(QStringLiteral("txtAbgrenzdatumFestlegen"))
            ->setText(QString::fromUtf8(f.datum));
        meldungen.clear();
        // An answer is provided just for the refused cases. In the successful one no box may
        // appear.
        if (f.meldung)
            antworten = {A::OK};
        aktion(16);
        if (f.meldung) {
            EXPECT_EQ(meldungen, QStringList {QString::fromUtf8(f.meldung)});
        } else {
            EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
            // The entered day.month.year is stored as a date and read back in ISO order:
            // "01.02.2026" must give "2026-02-01", the first of February and not the second of
            // January.
            EXPECT_TRUE(wert(QStringLiteral("SELECT \"NachrichtDatum\" FROM \"Nachricht\" WHERE \"Nummer\" = ")
                + QString::number(nr))
                            .startsWith(QStringLiteral("2026-02-01")));
        }
        // Dialog and session are closed at the end of the round, because fallMitNachricht() starts
        // a new dialog for the next case.
        this->schließen();
        dialogtest::LocalSession::abmelden();
    }
}

TEST_F(Aktionen, GedrucktZuruecksetzenUndFallAbgeschlossenMitSystemhinweis)
{
    const qint32 nr = nachricht("S");
    const int zeile = fallMitNachricht(nr);
    ASSERT_GT(zeile, 0);
    // The print time is set directly in the database, so that there is something to reset whatever
    // state the demo message is in.
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"Gedruckt\" = CURRENT_TIMESTAMP WHERE \"Nummer\" = ")
        + QString::number(nr));
    rechtsKlick(zeile);
    aktion(17);
    const QString gedruckt
        = wert(QStringLiteral("SELECT \"Gedruckt\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + QString::number(nr));
    // Both an empty value and a date in 1899 count as not printed, since the zero of automation
    // dates is 30 December 1899.
    EXPECT_TRUE(gedruckt.isEmpty() || gedruckt.startsWith(QStringLiteral("1899")))
        << gedruckt.toStdString() << meldungen.join('|').toStdString();
    EXPECT_TRUE(systemHinweis(nr).contains(QStringLiteral("Status Gedruckt zurückgesetzt.")));
    rechtsKlick(zeile);
    aktion(9);
    // The closing is recorded at the insurer's case, so its key is fetched from the message first.
    const QString fallKK
        = wert(QStringLiteral("SELECT \"FallNrKK\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + QString::number(nr));
    // "ADMIN" is the default user of fallMitNachricht(), so the case must carry the name of the
    // user who is logged on.
    EXPECT_EQ(wert(QStringLiteral("SELECT \"Benutzer\" FROM \"FallKK\" WHERE \"Nummer\" = ") + fallKK),
        QStringLiteral("ADMIN"));
    EXPECT_TRUE(systemHinweis(nr).contains(QStringLiteral("als abgeschlossen gekennzeichnet.")));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(Aktionen, AbgrenzauftraegeFuerNachrichtUndFall)
{
    const qint32 nr = nachricht("C");
    const int zeile = fallMitNachricht(nr);
    ASSERT_GT(zeile, 0);
    // Both parts of the test count from this value, so the order written by the first part appears
    // as + 1 in the second sum.
    const int vorher = aufträge();
    rechtsKlick(zeile);
    antworten = {A::OK};
    aktion(2);
    EXPECT_EQ(aufträge(), vorher + 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(systemHinweis(nr).contains(QStringLiteral("Anfrage 'Nachricht abgrenzen'")));
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Der Auftrag zum Abgrenzen ausgewählter Nachrichten für die "
                                                       "Krankenkasse 109")))
        << meldungen[0].toStdString();
    // The case: one order per type group with checked messages to the insurer, then the insurer's.
    meldungen.clear();
    // The expected number is worked out from the form's own groups before the action runs, so the
    // test does not depend on which messages the demo case holds.
    int gruppen = 0;
    for (const char* g : {"AUFN", "VERL", "ENTL", "RECH"})
        gruppen += form->GeprüfteNachrichtenJeTyp(QString::fromUtf8(g)).empty() ? 0 : 1;
    rechtsKlick(zeile);
    antworten = {A::OK};
    aktion(8);
    EXPECT_GE(gruppen, 1);
    // With 20 orders at first and three groups in use, the sum is 20 + 1 for the single message +
    // 3 + 1 for the insurer's side = 25.
    EXPECT_EQ(aufträge(), vorher + 1 + gruppen + 1);
    ASSERT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Der Auftrag zum Abgrenzen für die Krankenkasse 109")))
        << meldungen[0].toStdString();
}

TEST_F(Aktionen, PfeileLaufenUmDieLetzteUndErsteZeileHerum)
{
    const qint32 nr = nachricht("C");
    ASSERT_GT(fallMitNachricht(nr), 0) << meldungen.join('|').toStdString();
    platform::ui::Grid* g = ui->grdNachrichten;
    const int letzte = g->Rows() - 1;
    // At least two data rows are needed; with one, first and last row coincide and wrapping would
    // prove nothing.
    ASSERT_GT(letzte, 1);
    rechtsKlick(1);
    aktion(4);
    EXPECT_EQ(g->Row(), letzte);
    EXPECT_FALSE(rahmen()->isVisibleTo(form));
    g->setTopRow(1);
    rechtsKlick(letzte);
    // Makes sure that the click really landed on the last row. From another row "-->" would just
    // move on by one.
    ASSERT_EQ(g->Row(), letzte);
    aktion(5);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_FALSE(rahmen()->isVisibleTo(form));
}

TEST_F(Aktionen, DateienFuerDavVersendenPlantDenSendeauftragDerStelleDesPartners)
{
    const qint32 nr = nachricht("C");
    const int zeile = fallMitNachricht(nr);
    ASSERT_GT(zeile, 0) << meldungen.join('|').toStdString();
    // The insurer group of the message's insurer case names its office in the column "DAV".
    const QString gruppe
        = wert(QStringLiteral("SELECT k.\"IKKrankenkassenGruppe\" FROM \"FallKK\" k JOIN \"Nachricht\" "
                              "n ON n.\"FallNrKK\" = k.\"Nummer\" WHERE n.\"Nummer\" = ")
            + QString::number(nr));
    // The value goes into the text of the UPDATE below; an empty one would match no partner, and
    // the action would fail for a reason hard to see.
    ASSERT_FALSE(gruppe.isEmpty());
    const QString stelle = wert(QStringLiteral("SELECT \"Nummer\" FROM \"DAV\" ORDER BY \"Nummer\" DESC"));
    ASSERT_FALSE(stelle.isEmpty());
    const QString kennung = wert(QStringLiteral("SELECT \"Kennung\" FROM \"DAV\" WHERE \"Nummer\" = ") + stelle);
    ASSERT_FALSE(kennung.isEmpty());
    // Assigns the office to the insurer group before the action runs, since the demo data need not
    // contain this link.
    abfrage(QStringLiteral("UPDATE \"KommunikationsPartner\" SET \"DAV\" = ") + stelle
        + QStringLiteral(" WHERE \"IK\" = '") + gruppe + QStringLiteral("'"));
    const int vorher = aufträge();
    rechtsKlick(zeile);
    antworten = {A::OK};
    aktion(11);
    EXPECT_EQ(meldungen,
        QStringList {
            QStringLiteral("Der Auftrag zum Senden an die DAV ") + kennung + QStringLiteral(" wurde eingeplant.")});
    ASSERT_EQ(aufträge(), vorher + 1);
    // The send order: the sending service with priority 2.
    const QSqlQuery neu = abfrage(QStringLiteral("SELECT s.\"Kennung\", a.\"Priorität\" FROM \"Auftrag\" a JOIN "
                                                 "\"Service\" s ON s.\"Nummer\" = a.\"Service\" ORDER BY a.\"Nummer\" "
                                                 "DESC"));
    EXPECT_EQ(neu.value(0).toString(), QStringLiteral("KP_NACHRICHTENDATEI_SENDEN"));
    EXPECT_EQ(neu.value(1).toInt(), 2);
    EXPECT_FALSE(rahmen()->isVisibleTo(form));
}

TEST_F(Aktionen, OhneRechtSchreibtKeineAktion)
{
    const qint32 nr = nachricht("C");
    const int zeile = fallMitNachricht(nr, QStringLiteral("AUSKUNFT"));
    ASSERT_GT(zeile, 0) << meldungen.join('|').toStdString();
    // Covers holding, deleting, resetting the print status and both kinds of delimiting, among
    // others. The right is checked separately for each, as the refusal has to come whichever label
    // is clicked.
    for (int i : {14, 24, 15, 17, 2, 16}) {
        SCOPED_TRACE(i);
        meldungen.clear();
        rechtsKlick(zeile);
        // More answers are ready than needed. If an action went on to ask its usual question, that
        // text would appear in `meldungen` and break the comparison below.
        antworten = {A::Ja, A::Ja};
        aktion(i);
        EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!")});
    }
    EXPECT_EQ(status(nr), QStringLiteral("C"));
}

TEST_F(Aktionen, SortierenUndFiltern)
{
    const qint32 nr = nachricht("C");
    const int zeile = fallMitNachricht(nr);
    ASSERT_GT(zeile, 0);
    const int anzahl = form->Übersicht().Zeilen();
    ASSERT_GE(anzahl, 2);
    platform::ui::Grid* g = ui->grdNachrichten;
    // Sorting and filtering work on the grid's current column. It is set again after the right
    // click, because the click itself may move the selection to another cell.
    g->setCol(8);
    rechtsKlick(zeile);
    g->setCol(8);
    aktion(13);
    EXPECT_EQ(form->Übersicht().Zeilen(), anzahl);
    for (int r = 2; r <= anzahl; ++r) {
        const QString a = form->Übersicht().Element(r - 1, 8);
        const QString b = form->Übersicht().Element(r, 8);
        // The newest message comes first. The texts are parsed for this, as comparing them as
        // strings would put "02.01.2026" after "01.12.2026".
        EXPECT_GE(QDateTime::fromString(a, QStringLiteral("dd.MM.yyyy HH:mm:ss")),
            QDateTime::fromString(b, QStringLiteral("dd.MM.yyyy HH:mm:ss")))
            << a.toStdString() << " " << b.toStdString();
        // Element 17 holds the message number. Comparing it with Nummer() shows that number and
        // row data moved together; otherwise an action would hit the wrong message.
        EXPECT_EQ(form->Übersicht().Nummer(r), form->Übersicht().Element(r, 17).toInt());
    }
    // Filter by the "Von" cell of a hospital row, then back to all rows.
    int kh = 0;
    // Stops at the first row whose "Von" cell is "KH"; 0 means that there is none.
    for (int r = 1; r <= anzahl && !kh; ++r)
        if (form->Übersicht().Element(r, 11) == QLatin1String("KH"))
            kh = r;
    ASSERT_GT(kh, 0);
    rechtsKlick(kh);
    g->setCol(11);
    aktion(19);
    EXPECT_EQ(label(19)->Caption(), QStringLiteral("Nachrichten komplett"));
    // Rows with an empty cell stay in the filtered list along with those that match.
    for (int r = 1; r <= form->Übersicht().Zeilen(); ++r)
        EXPECT_TRUE(QStringList({"KH", ""}).contains(form->Übersicht().Element(r, 11)));
    EXPECT_LT(form->Übersicht().Zeilen(), anzahl);
    // Row 1 is clicked and not `kh`, because the filtered list is shorter and may no longer have
    // that row. The same label now removes the filter.
    rechtsKlick(1);
    aktion(19);
    EXPECT_EQ(label(19)->Caption(), QStringLiteral("Nachrichten filtern"));
    EXPECT_EQ(form->Übersicht().Zeilen(), anzahl);
}

TEST_F(Aktionen, MehrfachkopieZeigtAuswahlNachDemBlaetternUndKopiert)
{
    const qint32 nr = nachricht("C", "RECH");
    ASSERT_GT(nr, 0);
    const int zeile = fallMitNachricht(nr);
    ASSERT_GT(zeile, 0);
    // Ten more messages of the hospital for the case, so that the list has two pages.
    SafeArray viele(0, 10);
    viele(0) = Variant::null();
    for (qint32 i = 1; i <= 10; ++i)
        viele(i) = Variant(nr);
    framework::messagelist::kalVORITesDialogNachrichten::NachrichtenKopieren(
        Variant(viele), Variant::missing(), QString(), Variant::missing(), QStringLiteral("C"), false);
    // The copies were made past the form, so the overview has to be read again before it can list
    // them.
    form->NachrichtenUebersicht();
    if (ui->frmTreffer->isVisible())
        ui->cmdTreffer_0->click();
    rechtsKlick(1);
    aktion(10);
    auto* frame = form->findChild<platform::ui::Frame*>(QStringLiteral("frmMultikopie"));
    ASSERT_TRUE(frame->isVisibleTo(form));
    const auto& liste = form->MultikopieListe();
    ASSERT_GE(liste.Einträge().size(), 11u);
    // The controls of a page are numbered from 0, as in "chkMultikopie_3". On the first page this
    // number is also the index of the entry in the list.
    const auto box = [this](const char* name, int j) {
        return form->findChild<platform::ui::CheckBox*>(
            QString::fromUtf8(name) + QLatin1Char('_') + QString::number(j));
    };
    const auto feld = [this](const char* name, int j) {
        return form->findChild<platform::ui::TextBox*>(QString::fromUtf8(name) + QLatin1Char('_') + QString::number(j));
    };
    // Looks for the first invoice among the controls 0 to 8 of the first page; -1 means that none
    // was found.
    int rechnung = -1;
    for (int j = 0; j < 9 && rechnung < 0; ++j)
        if (liste.Eintrag(j)->typ.startsWith(QLatin1String("RECH")))
            rechnung = j;
    ASSERT_GE(rechnung, 0);
    box("chkMultikopie", rechnung)->setValue(1);
    box("chkMultikopieStorno", rechnung)->setValue(1);
    feld("txtVKZMultikopie", rechnung)->setText(QStringLiteral("5"));
    feld("txtlfndNummerMultikopie", rechnung)->setText(QStringLiteral("A"));
    bild(QStringLiteral("fall_krankenhaus_mehrfachkopie"));
    form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdMultiKopieVorWärts"))->click();
    EXPECT_EQ(liste.SeitenAnfang(), 10);
    // The same box now stands for entry 10, which nobody ticked. The state belongs to the entry
    // and not to the box.
    EXPECT_EQ(box("chkMultikopie", 0)->Value(), 0);
    form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdMultiKopieRückwärts"))->click();
    // Each box shows its entry's state after paging.
    EXPECT_EQ(box("chkMultikopie", rechnung)->Value(), 1);
    EXPECT_EQ(box("chkMultikopieStorno", rechnung)->Value(), 1);
    // The single digit entered has been completed to two places: "5" became "50".
    EXPECT_EQ(feld("txtVKZMultikopie", rechnung)->Text(), QStringLiteral("50"));
    // The source's number is noted before copying, for the comparison with the system note.
    const qint32 quelle = liste.Eintrag(rechnung)->nummer;
    const int vorher = wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).toInt();
    form->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdMultikopieKopieren"))->click();
    EXPECT_FALSE(frame->isVisibleTo(form));
    // One entry is ticked, so exactly one message may be added, although the list holds at least
    // eleven.
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\"")).toInt(), vorher + 1)
        << meldungen.join('|').toStdString();
    const QString kopie = wert(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\""));
    // Unlike the single copy, which gets "M", this one is expected in status "C".
    EXPECT_EQ(status(kopie.toInt()), QStringLiteral("C"));
    EXPECT_TRUE(systemHinweis(kopie.toInt())
                    .contains(QStringLiteral("Dies ist eine Kopie der Nachricht ") + QString::number(quelle)));
    // The copy's segments carry the entry's values; an invalid running number became "01".
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    platform::automation::Args a;
    a.name(QStringLiteral("Nummer"), Variant(kopie.toInt()));
    // Passed by reference: NachrichtLesen puts the segments into this argument. It is the last one
    // named, which is why named.back() finds it below.
    a.name(QStringLiteral("Segmente"), Variant(), true);
    platform::automation::invoke(o, QStringLiteral("NachrichtLesen"), platform::automation::InvokeKind::Method, a);
    QStringList werte;
    const SafeArray& seg = a.named.back().value.asArray();
    for (qint32 i = seg.lowerBound(); i <= seg.upperBound(); ++i) {
        // Slots that hold no segment are skipped, since asArray() needs an array.
        if (!seg.at(i).isArray())
            continue;
        const SafeArray& s = seg.at(i).asArray();
        // Index 1 of a segment is its tag and the data follow from 2. An FKT segment with "50" at
        // 2 and "01" at 3 gives "50/01".
        const QString tag = platform::automation::toText(s.at(1));
        if (tag == QLatin1String("FKT"))
            werte << platform::automation::toText(s.at(2)) + QLatin1Char('/') + platform::automation::toText(s.at(3));
        if (tag == QLatin1String("REC"))
            werte << platform::automation::toText(s.at(4));
    }
    // The values are joined in the order of the segments, so FKT has to come before REC, and an
    // additional segment of either kind would also be noticed.
    EXPECT_EQ(werte.join(QLatin1Char(' ')).toStdString(), std::string("50/01 04"));
}

} // namespace

TEST_F(Aktionen, QSNachrichtenNurImQSClient)
{
    const qint32 nr = nachricht("C");
    // The message becomes one of the quality assurance (variant "qDEK08" of "§137 SGB V").
    abfrage(QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtenTypVariante\" = 53, \"NachrichtenKennung\" = "
                           "'qDEK08' WHERE \"Nummer\" = ")
        + QString::number(nr));
    const int zeile = fallMitNachricht(nr);
    ASSERT_GT(zeile, 0) << meldungen.join('|').toStdString();
    ASSERT_TRUE(form->Übersicht().Element(zeile, 4).startsWith(QStringLiteral("qDEK08")))
        << form->Übersicht().Element(zeile, 4).toStdString();
    // Counted before the first attempt, so that the final comparison covers all actions of this
    // test.
    const int vorher = aufträge();
    const QString qsClient = QStringLiteral(
        "Benutzen Sie zum Bearbeiten / Anzeigen von QS-Nachrichten bitte ausschliesslich den QS-Client");

    // Opening is refused.
    ui->grdNachrichten->setRow(zeile);
    antworten = {A::OK};
    Q_EMIT ui->grdNachrichten->DblClick();
    EXPECT_EQ(meldungen, QStringList {qsClient});
    EXPECT_TRUE(dialogtest::LocalSession::zuletzt->gestartet.empty());

    // The action frame at the row offers the moves and the insurer's side only.
    meldungen.clear();
    rechtsKlick(zeile);
    ASSERT_TRUE(rahmen()->isVisibleTo(form));
    for (int i = 0; i <= 15; ++i)
        if (platform::ui::Label* l = label(i)) {
            SCOPED_TRACE(i);
            // Of the labels 0 to 15, just 4, 5 and 6 may be enabled.
            EXPECT_EQ(l->isEnabled(), i >= 4 && i <= 6);
        }
    bild(QStringLiteral("fall_krankenhaus_auswahl_qs"));
    // Label 8 is disabled, so the click must have no effect and raise no message.
    aktion(8);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    // "KH abgrenzen" is refused with its own message; no order is written.
    ASSERT_TRUE(label(18));
    antworten = {A::OK};
    aktion(18);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Bearbeitung von QS-Nachrichten nur über den separaten Client")});
    EXPECT_EQ(aufträge(), vorher);
    EXPECT_EQ(status(nr), QStringLiteral("C"));
}
