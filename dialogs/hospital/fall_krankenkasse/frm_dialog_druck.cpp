// SPDX-License-Identifier: GPL-3.0-or-later
// The overview print of the insurer case: the case header with the insured person, then per
// listed message its line, info text, files and error lines, through the shared print module.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/druck_tabelle.h"
#include "dialogs/hospital/fall_krankenkasse/frm_dialog.h"
#include "dialogs/hospital/fall_krankenkasse/frm_dialog_p.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/werte.h"
#include "framework/messagelist/drucken.h"
#include "platform/automation/automation_error.h"
#include "platform/print/printers.h"

#include <QDateTime>

namespace fallkk
{

namespace
{

using fallkh::kopfzeile;
using fallkh::Spalte;
using fallkh::tabellenzeile;
using fallkh::zelle;

// The ten entries pair by position with the ten values cmdÜbersichtDrucken_Click hands to
// tabellenzeile, so adding, dropping or moving a column here needs the same change in that list.
const Spalte kNachrichtSpalten[] = {{"Nr", 5, 7, false},
    {"Kostenträger", 8, 17, true},
    {"Datum der Nachricht", 18, 36, false},
    {"Typ", 36, 44, true},
    {"lfndNr", 45, 51, false},
    {"VKZ", 52, 55, false},
    {"Status", 56, 66, true},
    {"Test", 67, 70, false},
    {"Von", 71, 73, false},
    {"Nach", 74, 77, false}};

// The eight entries take the elements 1 to 8 of a file row in this order; the call below names
// each of them.
const Spalte kDateiSpalten[] = {{"Nr", 5, 8, false},
    {"Dateiname", 9, 25, true},
    {"Richtung", 26, 35, false},
    {"Status", 36, 42, true},
    {"Übertragung", 43, 57, false},
    {"ReferenzNr", 58, 66, false},
    {"Absender", 67, 79, false},
    {"Empfänger", 80, 95, true}};

} // namespace

// Prints from the boxes of the form, not from the server, so the header shows what the dialog
// holds at that moment. It starts no page itself: output goes to the current P::ZeilenPosition,
// and the caller begins the page first.
void frmDialog::FallinformationenDrucken()
{
    platform::print::Printer& p = platform::print::currentPrinter();
    fallkh::druckZeile({zelle(QStringLiteral("kalVORI Fallinformationen drucken"), 1, 100, 12)});
    fallkh::druckZeile(
        {zelle(QStringLiteral("Druckdatum : ") + QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat),
            1,
            100)});
    // Moves down 10, draws the rule there and then leaves the given gap. From position 500,
    // linie(50) draws at 510 and leaves the position at 560.
    const auto linie = [&p](int danach) {
        P::ZeilenPosition += 10;
        p.Line(P::RandLinks, P::ZeilenPosition, P::RandRechts, P::ZeilenPosition);
        P::ZeilenPosition += danach;
    };
    linie(50);
    fallkh::druckZeile({zelle(QStringLiteral(" "), 5, 100, 10)});
    const auto zeile = [](const char* titel, const QString& wert, bool titelFett, bool wertFett) {
        fallkh::druckZeile({zelle(QString::fromUtf8(titel), 5, 25, 10, titelFett),
            zelle(QStringLiteral(": ") + wert, 25, 100, 10, wertFett)});
    };
    zeile("Name", ui->txtName->Text(), false, true);
    zeile("Vorname", ui->txtVorname->Text(), false, true);
    // These four parts get a line only when filled, so the header varies in height from case to
    // case.
    for (const auto& [titel, feld] : {std::pair {"Titel", ui->txtTitel},
             std::pair {"Namenszusatz", ui->txtNamenszusatz},
             std::pair {"Vorsatzwort", ui->txtVorsatzwort},
             std::pair {"Anschriftenzusatz", ui->txtAnschriftenzusatz}})
        if (!feld->Text().isEmpty())
            zeile(titel, feld->Text(), false, false);
    zeile("Strasse", ui->txtStrasse->Text(), false, false);
    zeile("PLZ, Ort", ui->txtPostleitzahl->Text() + QLatin1Char(' ') + ui->txtWohnort->Text(), false, false);
    zeile("Länderkennzeichen",
        ui->txtLänderkennzeichen->Text() + QStringLiteral("; ")
            + P::KatalogText(QStringLiteral("KTS_ALLE_Länderkennzeichen"), ui->txtLänderkennzeichen->Text()),
        false,
        false);
    zeile("Aufnahmedatum",
        D::DatumAnzeigeFormatieren(ui->txtAufnahmedatum->Text(), QStringLiteral("JJJJMMTT")),
        false,
        false);
    zeile("Entlassdatum",
        D::DatumAnzeigeFormatieren(ui->txtEntlassdatum->Text(), QStringLiteral("JJJJMMTT")),
        false,
        false);
    // The combo entry holds more than the number; only the part before the first "; " is printed,
    // so "4711; Muster" gives "4711".
    zeile("Fallnummer", ui->comKennung->Text().section(QStringLiteral("; "), 0, 0), true, true);
    linie(50);
}

void frmDialog::cmdÜbersichtDrucken_Click()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    const int alteZeile = g->Row(), alteSpalte = g->Col();
    // Without a first message row there is nothing to print. The return comes before any page is
    // begun and before the grid is touched.
    if (g->Rows() < 2 || g->Cols() < 2 || g->TextMatrix(1, 1).isEmpty() || glNachrichtJeZeile.empty())
        return;
    // A printer that cannot be reached or a PDF file that cannot be written is told, and the
    // begun document dropped; the error ended the program.
    try {
        platform::print::Printer& p = platform::print::currentPrinter();
        fallkh::seitenränderSetzen(p);
        // Used for the first page and again at each page change, so every page started here
        // repeats the whole case header.
        const auto kopf = [this] {
            P::SeiteBeginnen();
            P::TrennlinieDrucken();
            FallinformationenDrucken();
        };
        kopf();
        // Lives to the end of the try block, so on an error it is already destroyed when the catch
        // block shows its message.
        D::Beschäftigt beschäftigt;
        const auto linie = [&p](int danach) {
            P::ZeilenPosition += 10;
            p.Line(P::RandLinks, P::ZeilenPosition, P::RandRechts, P::ZeilenPosition);
            P::ZeilenPosition += danach;
        };
        linie(10);
        // The header already names the insured person, so this ending is cut from each info text:
        // "Aufnahme; Muster, Eva" prints as "Aufnahme".
        const QString nameEnde
            = QStringLiteral("; ") + ui->txtName->Text() + QStringLiteral(", ") + ui->txtVorname->Text();
        // Row 0 is the grid's heading. The second bound stops at the rows that have an entry in
        // glNachrichtJeZeile: with two entries, row 3 and later are not printed.
        for (int r = 1; r < g->Rows() && r <= int(glNachrichtJeZeile.size()); ++r) {
            // A message starts on a new page once less than a tenth of the printable height is
            // left. With margins at 100 and 1100 the limit is 1000, so 1001 turns the page and
            // 1000 does not. The test runs once per message, ahead of its heading.
            if (P::ZeilenPosition > P::RandUnten - (P::RandUnten - P::RandOben) / 10)
                kopf();
            kopfzeile(kNachrichtSpalten);
            // A column the grid does not have prints as empty text instead of being asked for.
            const auto wert = [g, r](int c) { return c < g->Cols() ? g->TextMatrix(r, c) : QString(); };
            QString info = wert(7);
            if (info.endsWith(nameEnde))
                info.chop(nameEnde.size());
            // Grid columns 2, 7 and 8 are left out; column 7 follows below as the info line.
            tabellenzeile(kNachrichtSpalten,
                {wert(0), wert(1), wert(3), wert(4), wert(5), wert(6), wert(9), wert(10), wert(11), wert(12)});
            fallkh::druckZeile({zelle(QStringLiteral(" "), 5, 100, 10)});
            fallkh::druckZeile({zelle(QStringLiteral("Info : ") + info, 5, 98, 10)});
            fallkh::druckZeile({zelle(QStringLiteral("Bindung an Dateien:"), 5, 100, 8, true)});
            kopfzeile(kDateiSpalten);
            // The files follow their header; the error block comes after them.
            const Variant dateien = element(gvDateienJeZeile, r);
            // The file rows count from 1, so an upper bound of 0 leaves just the heading.
            for (qint32 i = 1; i <= obergrenze(dateien); ++i) {
                const Variant d = element(dateien, i);
                const auto t = [&d](qint32 k) { return feldText(element(d, k)); };
                tabellenzeile(kDateiSpalten, {t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8)});
            }
            const Variant fehler = element(gvFehlerJeZeile, r);
            // Rows without errors get neither the heading nor the closing blank line.
            if (obergrenze(fehler) >= 1) {
                fallkh::druckZeile({zelle(QStringLiteral("Fehlermeldung(en) :"), 5, 100, 8, true)});
                for (qint32 i = 1; i <= obergrenze(fehler); ++i)
                    fallkh::druckZeile({zelle(feldText(element(fehler, i)), 15, 100)});
                fallkh::druckZeile({zelle(QString(), 15, 100)});
            }
            linie(20);
        }
        // Stays inside the try block, so a failure while finishing the document is reported and
        // dropped like one during printing.
        p.EndDoc();
    } catch (const platform::automation::AutomationError& fehler) {
        platform::print::discardCurrentDocument();
        framework::dialog::Meldung(
            QStringLiteral("Übersicht drucken - Fehler: ") + fehler.description(), framework::dialog::Knöpfe::Kritisch);
    }
    // Reached after success and after a caught error alike, so the user's selected cell is put
    // back in both cases.
    g->setRow(alteZeile);
    g->setCol(alteSpalte);
}

} // namespace fallkk
