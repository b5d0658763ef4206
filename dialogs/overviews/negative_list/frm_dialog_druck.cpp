// SPDX-License-Identifier: GPL-3.0-or-later
// The overview print of the negative list: the grid's rows as the view shows them, in
// landscape; rows with a patient and an admission number as case blocks of three lines, the
// others as table lines in the grid's columns.
#include "dialogs/overviews/negative_list/frm_dialog.h"
#include "dialogs/shared/list_template/listen_druck.h"
#include "framework/dialog/meldung.h"
#include "platform/automation/automation_error.h"
#include "platform/print/printers.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"

#include <QFontMetrics>

namespace negativliste
{

namespace
{

/// The page of a print: margins and limits in twips, the page count and the position.
struct Druckseite
{
    platform::print::Printer& p;
    // unten and rechts start at 0 and must be set from the printer's scale before the first page;
    // with unten at 0, zeile would begin a page for each line.
    double oben = 100, unten = 0, rechts = 0, links = 250;
    int seite = 0;

    // Begins a page and sets y to its first print position. The first call asks for no NewPage, as
    // the document already opens on a page.
    void beginnen(double& y)
    {
        if (++seite > 1)
            p.NewPage();
        listenvorlage::SeitenRahmen(p, links, oben, rechts, unten);
        const QString text = QStringLiteral("Seite ") + QString::number(seite);
        // Twice the text's width left of the limit, so that a gap as wide as the text stays before
        // the frame's right side.
        p.setCurrentX(rechts - 2 * p.TextWidth(text));
        p.setCurrentY(oben + 150);
        p.Print(text);
        y = oben + 150;
    }

    void textDrucken(const QString& text, double& y, bool fett, bool unterstrichen, double größe)
    {
        y = listenvorlage::DruckZeile(p, text, y, größe, fett, unterstrichen);
    }

    // Moves y past the title: with the printer at 600 after it, y becomes 600 + 200 + 50 = 850.
    // The rows then start with 8 points and no underline.
    void kopf(double& y)
    {
        p.setCurrentX(links + 25);
        textDrucken(QStringLiteral("TessaroServer - Negativliste drucken"), y, false, true, 14);
        p.setCurrentX(links + 25);
        p.setCurrentY(p.CurrentY() + 200);
        y = p.CurrentY() + 50;
        p.setCurrentY(y);
        p.setFontSize(8);
        p.setFontUnderline(false);
    }

    void zeile(
        const QStringList& texte, double& y, bool fett, bool unterstrichen, double größe, const QList<double>& breiten)
    {
        // The font is set first because TextHeight below measures in the current one.
        p.setFontSize(größe);
        p.setFontBold(fett);
        p.setFontUnderline(unterstrichen);
        if (y > unten - p.TextHeight(texte.value(0)) - 200)
            beginnen(y);
        double x = links + 50;
        for (qsizetype j = 0; j < texte.size(); ++j) {
            // Print moves on to the next line, so each text is put back at y; after the last one
            // CurrentY is the place of the next line.
            p.setCurrentY(y);
            p.setCurrentX(x);
            x += breiten.value(j);
            p.Print(QStringLiteral("  ") + texte.at(j));
        }
        y = p.CurrentY();
    }
};

} // namespace

void frmDialog::ÜbersichtDrucken()
{
    if (m_liste.isEmpty() || m_ansicht.zeilen.isEmpty()) {
        frmAusgabe->hide();
        return;
    }
    // A printer that cannot be reached or a PDF file that cannot be written is told, and the
    // begun document dropped; the error ended the program.
    try {
        if (cmbDrucker->ListIndex() > 0)
            platform::print::setCurrentPrinter(cmbDrucker->Text());
        platform::print::Printer& p = platform::print::currentPrinter();
        // Column widths from the texts, in twips.
        const QFontMetrics maß(font());
        QList<double> breiten;
        for (int c = 0; c < grdNachrichten->Cols(); ++c) {
            double b = grdNachrichten->ColWidth(c);
            for (int r = 0; r < grdNachrichten->Rows(); ++r) {
                // A pixel at 96 dpi is 15 twips: a text of 100 pixels takes 1500, so a column of
                // 1200 grows to 1550. Row 0 is measured too, so that the heads count.
                const double w = maß.horizontalAdvance(grdNachrichten->TextMatrix(r, c)) * 15.0;
                if (w > b + 15)
                    b = w + 50;
            }
            breiten << b;
        }
        // Set before ScaleWidth and ScaleHeight are read, since both depend on the orientation.
        p.setOrientation(2);
        Druckseite s {p};
        s.unten = p.ScaleHeight() - 100;
        s.rechts = p.ScaleWidth() - 100;
        // A hundredth of the page width. On a page of 15840 twips u is 158, and the case texts
        // start at 300, 1880, 3460, 5040 and 8200.
        const double u = std::round(p.ScaleWidth() / 100);
        const auto zelle = [this](int r, int rolle) { return grdNachrichten->TextMatrix(r, rolle); };
        const auto fallZeile = [&](int r) {
            return (!zelle(r, m_rollen.name).isEmpty() || !zelle(r, m_rollen.vorname).isEmpty())
                && !zelle(r, m_rollen.aufnahme).isEmpty() && m_rollen.aufnahme > 0;
        };
        // Row 0 is the head; the limit by the view's rows keeps out grid rows that have no list
        // row behind them.
        const int letzte = std::min<int>(grdNachrichten->Rows() - 1, int(m_ansicht.zeilen.size()));
        double y = s.oben;
        // The first row decides the form for the whole list; the rows after it are not tested.
        const bool fälle = letzte >= 1 && fallZeile(1);
        s.beginnen(y);
        s.kopf(y);
        int j = 0;
        for (int r = 1; r <= letzte; ++r) {
            // Counts 1 to 10 and starts again, so that rows 1, 10, 11, 20, 21 and so on are bold
            // in the table form.
            j = j >= 10 ? 1 : j + 1;
            if (fälle) {
                s.zeile({QString::number(r),
                            zelle(r, m_rollen.vorname) + QStringLiteral(", ") + zelle(r, m_rollen.name),
                            zelle(r, m_rollen.aufnahme),
                            zelle(r, m_rollen.typ),
                            QStringLiteral("Aufnahmedatum:") + zelle(r, m_rollen.aufnahmedatum)},
                    y,
                    false,
                    false,
                    9,
                    {10 * u, 10 * u, 10 * u, 20 * u, 30 * u});
                s.zeile({zelle(r, m_rollen.fehler)}, y, false, false, 9, {1});
                // An empty line in a smaller font parts this case from the next.
                s.zeile({QString()}, y, false, false, 7, {1});
                continue;
            }
            double x = s.links + 25;
            // Kept because Print moves CurrentY, while all cells of the row need the same height.
            const double zeilenY = y;
            p.setFontSize(8);
            p.setFontUnderline(false);
            for (int c = 0; c < grdNachrichten->Cols(); ++c) {
                QString t = grdNachrichten->TextMatrix(r, c);
                // The first column that would pass the right limit ends the row: its text is
                // printed one line lower, and the break leaves the loop.
                if (x + breiten.value(c) > s.rechts) {
                    // The rest of the row goes on a line of its own, cut to the page.
                    y += p.TextHeight(QStringLiteral(" "));
                    p.setFontBold(false);
                    // Shortened by one character at a time until it fits with its indent. Bold is
                    // switched off before, as it would change the measured width.
                    while (!t.isEmpty() && s.links + 125 + p.TextWidth(QStringLiteral("    ") + t) + 50 >= s.rechts)
                        t.chop(1);
                    p.setCurrentX(s.links + 125);
                    p.setCurrentY(y);
                    p.Print(QStringLiteral("    ") + t);
                    break;
                }
                if (!t.isEmpty()) {
                    p.setFontBold(j == 1 || j == 10);
                    p.setCurrentX(x);
                    p.setCurrentY(zeilenY);
                    p.Print(QStringLiteral("  ") + t + QString(19, QLatin1Char(' ')));
                }
                x += breiten.value(c);
            }
            y = p.CurrentY();
            // Asks for 250 twips and three text lines, because the next row may need a second line
            // for its cut text.
            if (y + 250 + 3 * p.TextHeight(QStringLiteral("XXX")) > s.unten) {
                s.beginnen(y);
                s.kopf(y);
            }
        }
        p.EndDoc();
    } catch (const platform::automation::AutomationError& fehler) {
        // Dropped before the message is shown; afterwards control runs on to hide frmAusgabe as
        // after a finished print.
        platform::print::discardCurrentDocument();
        framework::dialog::Meldung(
            QStringLiteral("Übersicht drucken - Fehler: ") + fehler.description(), framework::dialog::Knöpfe::Kritisch);
    }
    frmAusgabe->hide();
}

} // namespace negativliste
