// SPDX-License-Identifier: GPL-3.0-or-later
// The case printout: the page head, then per overview row the message's key data, insurer,
// status, info text, bound transfer files and errors, line by line through the form printer.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/druck_tabelle.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/meldung.h"
#include "framework/messagelist/drucken.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "platform/ui/aktion_verbinden.h"

#include <array>
#include <vector>

namespace fallkh
{

namespace
{

// FallDrucken passes its values in exactly this order, ten for ten, so a new column needs a value
// at the same place there.
const Spalte kNachrichtSpalten[] = {{"Nr", 5, 7, false},
    {"IK Kostenträger", 8, 17, true},
    {"Datum der Nachricht", 18, 36, false},
    {"Typ", 36, 44, true},
    {"lfndNr", 45, 51, false},
    {"VKZ", 52, 55, false},
    {"Status", 56, 66, true},
    {"Test", 67, 70, false},
    {"Von", 71, 73, false},
    {"Nach", 74, 77, false}};

// The eight columns take the elements 1 to 8 of a file entry in order; only the status passes
// through dateiStatusText on the way.
const Spalte kDateiSpalten[] = {{"Nr", 5, 9, false},
    {"Dateiname", 10, 25, true},
    {"Richtung", 26, 35, false},
    {"Status", 36, 42, true},
    {"Übertragung", 43, 57, false},
    {"ReferenzNr", 58, 66, false},
    {"Absender", 67, 79, false},
    {"Empfänger", 80, 95, true}};

/// The print text of a file's status letter.
QString dateiStatusText(const QString& status)
{
    const QString s = status.toUpper();
    if (s == QLatin1String("S"))
        return QStringLiteral("versendet");
    if (s == QLatin1String("O"))
        return QStringLiteral("ok");
    if (s == QLatin1String("P"))
        return QStringLiteral("geprüft");
    // Unlike the letters above, where "s" and "S" both give "versendet", this text must match
    // exactly. A status that matches nothing is printed unchanged.
    if (status == QStringLiteral("fachlich geprüft"))
        return QStringLiteral("fach gepr.");
    return status;
}

} // namespace

void frmDialog::druckVerbinden()
{
    platform::ui::AktionVerbinden(ui->mnuObjektDrucken, this, [this] { FallDrucken(); });
    Seitenkopf = [this] { FallinfoKopfDrucken(); };
}

// Prints one block per overview row. The texts come from the grid, the message number, files and
// errors from the copied state, and both are addressed with the same row number r.
// P::ZeilenPosition is the shared current height on the page, so the order of the calls is the
// order on paper.
void frmDialog::FallDrucken()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    const int alteZeile = g->Row(), alteSpalte = g->Col();
    // Only a heading row, or an empty first cell, means there is no message to print.
    if (g->Rows() < 2 || g->Cols() < 2 || g->TextMatrix(1, 1).isEmpty())
        return;
    // The printout works on a copy: the overview keeps its own file states.
    const ÜbersichtsZustand z = *m_übersicht;
    try {
        platform::print::Printer& p = platform::print::currentPrinter();
        fallkh::seitenränderSetzen(p);
        D::Beschäftigt beschäftigt;
        // Used for the first page and for the page breaks between messages, so that these pages
        // begin with the same head.
        const auto seite = [&p, this] {
            P::SeiteBeginnen();
            P::TrennlinieDrucken();
            if (Seitenkopf)
                Seitenkopf();
            P::ZeilenPosition += 10;
            p.Line(P::RandLinks, P::ZeilenPosition, P::RandRechts, P::ZeilenPosition);
            P::ZeilenPosition += 10;
        };
        seite();
        const QString nameEnde
            = QStringLiteral("; ") + ui->txtName->Text() + QStringLiteral(", ") + ui->txtVorname->Text();
        for (int r = 1; r < g->Rows(); ++r) {
            // The break is decided before a block starts, with 15 text lines in reserve. With a
            // lower margin at 10000 and a line height of 200, a block that would begin below 7000
            // goes to a new page.
            if (P::ZeilenPosition > P::RandUnten - 15 * p.TextHeight(QStringLiteral("XXXX")))
                seite();
            kopfzeile(kNachrichtSpalten);
            // In a grid with fewer columns the absent values print as empty text instead of being
            // read outside the grid.
            const auto wert = [g, r](int c) { return c < g->Cols() ? g->TextMatrix(r, c) : QString(); };
            QString ik = wert(1), kasse;
            // Column 1 can hold the number and the insurer's name together. "123456789; Kasse A"
            // is split at the first "; " into "123456789" and "Kasse A"; without the separator the
            // name stays empty and its line below is left out.
            if (const int t = ik.indexOf(QStringLiteral("; ")); t >= 0) {
                kasse = ik.mid(t + 2);
                ik = ik.left(t);
            }
            // The name is cut only from the very end: "Aufnahme; Muster, Eva" becomes "Aufnahme"
            // when the form shows that name.
            QString info = wert(7);
            if (info.endsWith(nameEnde))
                info.chop(nameEnde.size());
            // The date under "Datum der Nachricht" is the message's date, and the status is
            // printed for every message, not only beside an insurer's name.
            tabellenzeile(kNachrichtSpalten,
                {wert(0),
                    ik,
                    wert(8),
                    wert(4).section(QStringLiteral("; "), 0, 0),
                    wert(5),
                    wert(6),
                    wert(9),
                    wert(10),
                    wert(11),
                    wert(12)});
            if (!kasse.isEmpty())
                druckZeile({zelle(QStringLiteral("Krankenkasse : ") + kasse, 5, 55, 9)});
            druckZeile({zelle(QStringLiteral(" "), 5, 100, 10)});
            druckZeile({zelle(QStringLiteral("Info : ") + info, 5, 98, 10)});
            P::ZeilenPosition += 10;
            // The files' heading names the message they belong to.
            druckZeile({zelle(QStringLiteral("Bindung an Dateien der Nachricht ") + QString::number(z.Nummer(r))
                    + QStringLiteral(":"),
                5,
                100,
                8,
                true)});
            kopfzeile(kDateiSpalten);
            // A single error text is printed as well as a list of them.
            QStringList fehler = z.FehlerListe(r);
            if (const Variant f = z.Fehler(r); f.isString())
                fehler = QStringList {f.asString()};
            // Empty texts are removed first, so the error heading appears only when something
            // follows it.
            fehler.removeAll(QString());
            if (!fehler.isEmpty()) {
                druckZeile({zelle(QStringLiteral("Fehlermeldung(en) :"), 5, 100, 8, true)});
                for (const QString& f : fehler)
                    druckZeile({zelle(f, 15, 100)});
                druckZeile({zelle(QString(), 15, 100)});
            }
            for (int i = 1; i <= z.DateiAnzahl(r); ++i)
                tabellenzeile(kDateiSpalten,
                    {z.DateiElement(r, i, 1),
                        z.DateiElement(r, i, 2),
                        z.DateiElement(r, i, 3),
                        dateiStatusText(z.DateiElement(r, i, 4)),
                        z.DateiElement(r, i, 5),
                        z.DateiElement(r, i, 6),
                        z.DateiElement(r, i, 7),
                        z.DateiElement(r, i, 8)});
            P::ZeilenPosition += 10;
            p.Line(P::RandLinks, P::ZeilenPosition, P::RandRechts, P::ZeilenPosition);
            P::ZeilenPosition += 20;
        }
        // EndDoc closes the print job, so it stands after the loop; inside it each message would
        // become a job of its own.
        p.EndDoc();
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::Meldung(
            QStringLiteral("Fall drucken - Fehler: ") + fehler.description(), framework::dialog::Knöpfe::Kritisch);
    }
    // Also reached after a reported error, so the user's cell is made current again either way.
    g->setRow(alteZeile);
    g->setCol(alteSpalte);
}

} // namespace fallkh
