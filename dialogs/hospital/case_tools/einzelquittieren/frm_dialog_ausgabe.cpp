// SPDX-License-Identifier: GPL-3.0-or-later
// Einzelquittieren: saving the released and held messages, the print of the list and its export.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/case_tools/einzelquittieren/frm_dialog.h"
#include "dialogs/hospital/case_tools/gemeinsam/fallwerkzeuge.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/os/paths.h"
#include "platform/print/printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>

namespace einzelquittieren
{

using namespace fallwerkzeuge;
using platform::automation::AutomationError;
namespace D = framework::dialog::kalVORITesDialog;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace Antwort = framework::dialog::Antwort;
using framework::dialog::Meldung;

// Writes back only the rows listed in gvUmgeschaltet, and for each one compares the status shown
// in the cell with the status stored on the server right now. A row leaves the set once its status
// is settled, so after an error the next save takes up only the rows still open.
void frmDialog::cmdSpeichern_Click()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    // Column 15 holds the message number. An empty one in row 1 means the list has not been
    // filled, although the grid already has that row.
    if (g->Rows() < 2 || g->TextMatrix(1, 15).isEmpty())
        return;
    if (gvUmgeschaltet.isEmpty())
        return;
    // Writing a status and its system note needs the change right.
    if (!programmbasis::SitzungsRecht("BerechtigungNachrichtÄndern")) {
        Meldung(QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!"), Knöpfe::Ausrufezeichen);
        return;
    }
    D::BeschäftigtAnzeigen(true);
    const int r0 = g->Row();
    const int c0 = g->Col();
    try {
        const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        // The loop runs over a copy, because it removes entries from the set while it goes. A QSet
        // has no order, so sorting makes the messages be written from the top of the list down.
        QList<int> zeilen = gvUmgeschaltet.values();
        std::sort(zeilen.begin(), zeilen.end());
        for (int r : zeilen) {
            if (r < 1 || r >= g->Rows())
                continue;
            const qint32 nummer = zahl(Variant(g->TextMatrix(r, 15)));
            if (nummer <= 0)
                continue;
            // GewünschterStatus knows only two results, so a cell reading "fehlerhaft" also asks
            // for "H". The check of the stored status below keeps such a request from reaching the
            // server.
            const QString gewünscht = GewünschterStatus(g->TextMatrix(r, 4));
            const QString jetzt = text(feldLesen(nachricht,
                                           QStringLiteral("NachrichtStatus"),
                                           QStringLiteral("WHERE Nummer = ") + QString::number(nummer)))
                                      .trimmed()
                                      .toUpper();
            // Only a held or released message changes; one sent, checked, faulty or changed
            // meanwhile keeps its status whatever its cell shows.
            if (jetzt != QLatin1String("H") && jetzt != QLatin1String("C"))
                continue;
            // A row whose stored status already matches is not written and gets no new system
            // note, yet it still counts as settled and leaves the set.
            if (gewünscht != jetzt)
                D::NachrichtStatusSetzen(nummer, gewünscht);
            gvUmgeschaltet.remove(r);
        }
    } catch (const AutomationError& fehler) {
        D::BeschäftigtAnzeigen(false);
        FehlerMelden(QStringLiteral("Einzelquittieren:cmdSpeichern_Click"), fehler);
        return;
    }
    g->setRow(r0);
    g->setCol(c0);
    D::BeschäftigtAnzeigen(false);
}

// Counts the page up, draws its frame and number and hands back in y the height where the heading
// starts. The caller sets mSeite to 0 before a job: page 1 then uses the page the job begins with,
// and NewPage is called from page 2 on.
void frmDialog::druckSeiteBeginnen(double& y)
{
    platform::print::Printer& p = platform::print::currentPrinter();
    ++mSeite;
    if (mSeite > 1)
        p.NewPage();
    seitenRahmen();
    const QString seite = QStringLiteral("Seite ") + QString::number(mSeite);
    // The number is set from the right edge: its own width plus 150 units are taken off, so "Seite
    // 10" starts further left than "Seite 9" and ends at the same place.
    p.setCurrentX(mRechts - p.TextWidth(seite) - 150);
    p.setCurrentY(mOben + 150);
    p.Print(seite);
    y = mOben + 150;
}

void frmDialog::seitenRahmen()
{
    platform::print::Printer& p = platform::print::currentPrinter();
    p.Line(mLinks, mOben, mRechts, mOben);
    p.Line(mLinks, mOben, mLinks, mUnten);
    p.Line(mLinks, mUnten, mRechts, mUnten);
    p.Line(mRechts, mUnten, mRechts, mOben);
}

void frmDialog::überlangenAnfangDrucken(const QString& text)
{
    // A text that alone reaches the right margin is not lost: its longest beginning that stays
    // left of the margin is printed on a line of its own, and the frame is drawn again over it.
    platform::print::Printer& p = platform::print::currentPrinter();
    // A text that would fit on a line of its own was stopped only by the columns before it. It is
    // left out here and the row simply ends.
    if (p.TextWidth(text) + 50 < mRechts)
        return;
    qsizetype n = text.size();
    // Shortens by one character until the rest fits. With a right margin of 16738 and 60 units per
    // character, 278 characters stay, as 278 * 60 + 50 = 16730, while 279 would reach 16790.
    while (n > 0 && p.TextWidth(text.left(n)) + 50 >= mRechts)
        --n;
    p.setFontBold(false);
    p.Print(QStringLiteral("    ") + text.left(n));
    // The height below the text is kept over the drawing of the frame, since the caller reads
    // CurrentY afterwards to place the next row.
    const double y = p.CurrentY();
    seitenRahmen();
    p.setCurrentX(0);
    p.setCurrentY(y);
}

// Prints the two heading lines at y and returns in y where the first row goes. It runs after
// druckSeiteBeginnen on each page, which supplies the starting height.
void frmDialog::tessaroServer(double& y)
{
    platform::print::Printer& p = platform::print::currentPrinter();
    p.setFontSize(14);
    p.setFontUnderline(true);
    p.setFontBold(false);
    p.setCurrentY(y);
    p.setCurrentX(mLinks + 25);
    p.Print(QStringLiteral("TessaroServer - Datei Krankenkasse Versendeprotokoll drucken"));
    p.setCurrentX(mLinks + 25);
    p.Print(QStringLiteral("Bereitstellungszeitraum vom ") + ui->txtTag_0->Text() + QLatin1Char('.')
        + ui->cmbMonat_0->Text() + QLatin1Char(' ') + ui->txtUhrzeit_0->Text() + QStringLiteral(" bis ")
        + ui->txtTag_1->Text() + QLatin1Char('.') + ui->cmbMonat_1->Text() + QLatin1Char(' ')
        + ui->txtUhrzeit_1->Text());
    p.setCurrentY(p.CurrentY() - 100);
    p.setCurrentY(p.CurrentY() - 100);
    // The two steps back and this one add up to 150 units above the position after the second
    // line: from 1000 to 800, then y = 850.
    y = p.CurrentY() + 50;
    p.setFontUnderline(false);
    p.setFontSize(8);
}

void frmDialog::cmdÜbersichtDrucken_Click()
{
    if (glNachrichten.empty())
        return;
    platform::ui::Grid* g = ui->grdNachrichten;
    try {
        // The first entry of the list, like no selection, leaves the current printer as it is. The
        // choice must be made before currentPrinter is fetched below.
        if (ui->cmbDrucker->ListIndex() > 0)
            for (const platform::print::PrinterInfo& i : platform::print::Printers())
                if (i.DeviceName == ui->cmbDrucker->Text())
                    platform::print::setCurrentPrinter(i.DeviceName);
        platform::print::Printer& p = platform::print::currentPrinter();
        // The column widths of the print: each column as wide as its widest text.
        const QFontMetrics fm(g->font());
        std::vector<double> breite(size_t(g->Cols()), 0);
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c) {
                const double w = fm.horizontalAdvance(g->TextMatrix(r, c)) * 15.0;
                // The 50 units of spacing are part of the stored width. After a text of 1000 the
                // column holds 1050, and a following text of 1030 no longer widens it.
                if (w > breite[size_t(c)])
                    breite[size_t(c)] = w + 50;
            }
        p.setOrientation(2);
        mSeite = 0;
        double y = 0;
        druckSeiteBeginnen(y);
        tessaroServer(y);
        // Two points smaller than the grid's font but at least 4: a grid font of 9 prints at 7,
        // one of 5 at 4.
        const double schrift = std::max(4.0, g->font().pointSizeF() - 2);
        for (int r = 0; r < g->Rows(); ++r) {
            double x = mLinks + 25;
            // Print moves the current height on, so the row's own height is kept and set again for
            // each cell.
            const double höhe = y;
            const bool fett = r == 0 || r % 10 == 0;
            for (int c = 0; c < g->Cols(); ++c) {
                const QString t = g->TextMatrix(r, c);
                p.setFontSize(schrift);
                p.setFontBold(fett);
                p.setFontUnderline(false);
                // The first cell that would cross the right margin ends the row; the cells after
                // it are not printed.
                if (x + p.TextWidth(QStringLiteral("  ") + t) + 25 > mRechts) {
                    überlangenAnfangDrucken(t);
                    y = std::max(y, p.CurrentY());
                    break;
                }
                if (!t.isEmpty()) {
                    p.setCurrentX(x);
                    p.setCurrentY(höhe);
                    p.Print(QStringLiteral("  ") + t + QString(19, QLatin1Char(' ')));
                }
                y = p.CurrentY();
                x += breite[size_t(c)];
            }
            // Checked after each row: with fewer than 250 units left above the lower frame line,
            // the next row starts on a new page under a repeated heading. The grid's own header
            // row is printed once, as row 0.
            if (mUnten < y + 250) {
                druckSeiteBeginnen(y);
                tessaroServer(y);
            }
        }
        p.EndDoc();
    } catch (const AutomationError& fehler) {
        FehlerMelden(QStringLiteral("Einzelquittieren:cmdÜbersichtDrucken_Click"), fehler);
    }
}

QString frmDialog::Exportdatei() const
{
    return framework::base::DateiAusgabe::ExportPfad(
        platform::os::nativePath(ui->lblPfad->Caption()), ui->txtExportCSV->Text().trimmed(), QStringLiteral(".csv"));
}

// Exports what the grid shows, header row included. A status that was toggled but not saved
// therefore appears in the file as toggled.
void frmDialog::cmdExportStarten_Click()
{
    if (glNachrichten.empty())
        return;
    // The name is a file name in the chosen folder, never a path of its own.
    const QString name = ui->txtExportCSV->Text();
    const QString pfad = Exportdatei();
    if (pfad.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        Meldung(QStringLiteral("Bitte geben Sie einen gültigen Dateinamen ein!"), Knöpfe::Ausrufezeichen);
        return;
    }
    if (Meldung(QStringLiteral("Möchten Sie die angezeigten Nachrichten in eine EXCEL-Tabelle exportieren?"),
            Knöpfe::JaNein | Knöpfe::Frage)
        != Antwort::Ja)
        return;
    D::BeschäftigtAnzeigen(true);
    platform::ui::Grid* g = ui->grdNachrichten;
    const int r0 = g->Row();
    const int c0 = g->Col();
    QString text;
    for (int r = 0; r < g->Rows(); ++r) {
        QStringList felder;
        for (int c = 0; c < g->Cols(); ++c)
            felder << CsvFeld(g->TextMatrix(r, c));
        text += felder.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    QString fehler;
    // When the folder cannot be created, TabelleErsetzen is not called and fehler stays empty; the
    // message below then falls back to its own text with the path.
    const bool ok = QDir().mkpath(QFileInfo(pfad).absolutePath())
        && framework::base::DateiAusgabe::TabelleErsetzen(pfad, text, &fehler);
    g->setRow(r0);
    g->setCol(c0);
    D::BeschäftigtAnzeigen(false);
    if (!ok) {
        Meldung(fehler.isEmpty() ? QStringLiteral("Kann Datei ") + pfad + QStringLiteral(" nicht öffnen") : fehler,
            Knöpfe::Kritisch);
        return;
    }
    Meldung(QStringLiteral("Export abgeschlossen"));
}

} // namespace einzelquittieren
