// SPDX-License-Identifier: GPL-3.0-or-later
// The cost management's printouts: the result grid in landscape with a page frame, page numbers
// and a title, and the check print of the cases with invoice and payment sums.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/cost_management/frm_dialog.h"
#include "dialogs/shared/list_template/listen_druck.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/mapping.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/printer_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printer.h"
#include "platform/print/printers.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/drive_list_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"

#include <QDate>
#include <QDir>
#include <QFontMetrics>
#include <QLocale>

#include <cmath>

namespace kosten
{

namespace D = framework::dialog::kalVORITesDialog;
namespace T = framework::dialog::DialogStrukturTabellen;
using listenvorlage::element;
using listenvorlage::text;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::print::Printer;

namespace
{

// Grid columns from the eighteenth on are left out of the main line of a row. The three invoice
// columns get a line of their own in GridDrucken.
constexpr int MaxDruckspalten = 17;

// Asks for the current printer at each call. A reference kept by a caller must therefore be taken
// after druckerWählen, which can change the current printer.
Printer& drucker()
{
    return platform::print::currentPrinter();
}

/// Twips of a text in the form's own font, as the column widths of the grid print are measured.
double formBreite(const QFontMetrics& m, const QString& t)
{
    // At 96 pixels to the inch one pixel is 1440 / 96 = 15 twips, so a text 100 pixels wide
    // measures 1500.
    return m.horizontalAdvance(t) * 15.0;
}

} // namespace

// Connects the export folder controls, the lazy printer set-up and the two print buttons.
void frmDialog::druckenVerbinden()
{
    connect(ui->cmdPfadSuchen, &QPushButton::clicked, this, [this] { PfadSuchen(); });
    connect(ui->drvExport, &platform::ui::DriveListBox::Change, this, [this] {
        try {
            // Changing the drive moves the folder list to that drive. Errors for a missing path or
            // an unavailable device are ignored; others are logged without disturbing the user.
            ui->dirExport->setPath(ui->drvExport->Drive());
        } catch (const platform::automation::AutomationError& fehler) {
            // The folder list keeps its folder when the drive cannot be shown.
            if (!framework::dialog::FehlerIstEiner(
                    fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Exportlaufwerk zeigen"));
        }
    });
    connect(ui->cmdSucheÜbernehmen, &QPushButton::clicked, this, [this] { PfadÜbernehmen(); });
    connect(ui->cmdSucheAbbrechen, &QPushButton::clicked, this, [this] { ui->frmExport->hide(); });
    // The printers are asked for when the output tab is first shown or a print starts: the first
    // question loads the printing system, which the start of the dialog does not need.
    connect(ui->sstErgebnis, &QTabWidget::currentChanged, this, [this](int tab) {
        // Tab indexes count from 0, so this is the third tab.
        if (tab == 2)
            druckerEinrichten();
    });
    connect(ui->cmdDrucken, &QPushButton::clicked, this, [this] { GridDrucken(); });
    connect(ui->cmdVerprobung, &QPushButton::clicked, this, [this] { VerprobungDrucken(); });
}

void frmDialog::druckerEinrichten()
{
    if (m_druckerBereit)
        return;
    // Set before the printers are asked for, so a failure is reported once and not again at each
    // change of tab or print.
    m_druckerBereit = true;
    bool vorhanden = false;
    try {
        vorhanden = !platform::print::Printers().isEmpty();
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Drucker einrichten"));
    }
    // A failed query counts as having no printer: the list and the print button disappear.
    // Otherwise the list is filled and the margins are taken from the current printer.
    if (vorhanden) {
        framework::messagelist::PrinterDialog::DruckerListeFüllen(ui->cmbDrucker);
        DruckSeiteEinrichten();
    } else {
        ui->cmbDrucker->hide();
        ui->cmdDrucken->hide();
    }
}

// Makes the printer chosen in the list the current one. With enthält the device name only has to
// contain the chosen text, otherwise it must be equal.
bool frmDialog::druckerWählen(bool enthält)
{
    const int i = ui->cmbDrucker->ListIndex();
    // The first entry, or no entry at all, leaves the current printer as it is.
    if (i <= 0)
        return true;
    const QString gewählt = ui->cmbDrucker->Text();
    QString name;
    // The search runs through to the end, so the last of several matching names wins. If none
    // matches, the name stays empty and the current printer is kept.
    for (const platform::print::PrinterInfo& p : platform::print::Printers())
        if (enthält ? p.DeviceName.contains(gewählt) : p.DeviceName == gewählt)
            name = p.DeviceName;
    if (!name.isEmpty())
        platform::print::setCurrentPrinter(name);
    return true;
}

// Derives the frame from the printer's drawing area and restarts the page count. It has to run
// again after a change of orientation, because that swaps width and height. With a ScaleWidth of
// 16000 the frame reaches from 250 to 15900.
void frmDialog::DruckSeiteEinrichten()
{
    // A printer that cannot answer leaves the set-up as it was.
    try {
        m_seitenzähler = 0;
        m_randOben = 100;
        m_randUnten = drucker().ScaleHeight() - 100;
        m_randRechts = drucker().ScaleWidth() - 100;
        m_randLinks = 250;
        ui->cmdDrucken->show();
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Druckseite einrichten"));
    }
}

// Draws the four sides from the stored margins, so DruckSeiteEinrichten must have set them before.
void frmDialog::seitenrahmen()
{
    Printer& p = drucker();
    p.Line(m_randLinks, m_randOben, m_randRechts, m_randOben);
    p.Line(m_randLinks, m_randOben, m_randLinks, m_randUnten);
    p.Line(m_randLinks, m_randUnten, m_randRechts, m_randUnten);
    p.Line(m_randRechts, m_randUnten, m_randRechts, m_randOben);
}

// Starts a page with frame and page number and sets y to where its content begins.
void frmDialog::NeueDruckseite(double& y)
{
    Printer& p = drucker();
    ++m_seitenzähler;
    // The first page is already open when a print starts; a NewPage there would put out a blank
    // sheet.
    if (m_seitenzähler > 1)
        p.NewPage();
    seitenrahmen();
    const QString seite = QStringLiteral("Seite ") + QString::number(m_seitenzähler);
    // Right-aligned: the width of the text and a gap of 150 are taken off the right margin, so
    // longer page numbers grow to the left.
    p.setCurrentX(m_randRechts - p.TextWidth(seite) - 150);
    p.setCurrentY(m_randOben + 150);
    p.Print(seite);
    // The content starts at the height of the page number, which stands at the far right, beside
    // the title.
    y = m_randOben + 150;
}

// Writes the title in 14 points with a rule below it and moves y past both, ready for the first
// row.
void frmDialog::DruckKopfSchreiben(double& y)
{
    Printer& p = drucker();
    p.setCurrentX(m_randLinks + 100);
    DruckZeileSchreiben(QStringLiteral("Verprobung im Tessaro Server"), y, true, false, 14);
    y += 100;
    p.Line(m_randLinks, y, m_randRechts, y);
    y += 150;
}

// Prints at the printer's current x and replaces y with the position below the line. Callers set
// CurrentX first, as it is not passed here.
void frmDialog::DruckZeileSchreiben(const QString& t, double& y, bool fett, bool unterstrichen, double größe)
{
    y = listenvorlage::DruckZeile(drucker(), t, y, größe, fett, unterstrichen);
}

// Prints the grid in landscape. The first pass over the cells measures the column widths, the
// second prints row by row and starts a new page, with frame and title, when space runs out.
bool frmDialog::GridDrucken()
{
    const auto* g = ui->grdStatistik;
    // An empty first data cell counts as a grid without results, so no print job is started.
    if (g->Rows() < 2 || g->Cols() < 2 || g->TextMatrix(1, 1).isEmpty())
        return false;
    druckerEinrichten();
    try {
        // The printer is chosen first, then its orientation set, then the margins read; in another
        // order the margins would belong to the wrong device or page format.
        druckerWählen(false);
        Printer& p = drucker();
        p.setOrientation(2);
        DruckSeiteEinrichten();
        const int spalten = g->Cols();
        // The grid carries the three sum columns when the third from last is the invoice number.
        const bool rechnungen = spalten > 3 && g->TextMatrix(0, spalten - 3) == QLatin1String("Rechnungsnummer");
        const QFontMetrics maß(g->font());
        QList<double> breite(spalten, 0);
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < spalten; ++c)
                if (const double b = formBreite(maß, g->TextMatrix(r, c)); b > breite[c])
                    breite[c] = b + 50;
        p.setOrientation(2);
        m_seitenzähler = 0;
        double y = 0;
        NeueDruckseite(y);
        DruckKopfSchreiben(y);
        // Two points smaller than on screen. The lower bound also covers a font set in pixels, for
        // which Qt reports a point size of -1.
        const double größe = std::max(1.0, g->font().pointSizeF() - 2);
        const QString zweiLeer(2, QLatin1Char(' '));
        const QString nachLeer(19, QLatin1Char(' '));
        int zähler = 0;
        for (int r = 0; r < g->Rows(); ++r) {
            bool fett = r == 0;
            // The header and every tenth data row are bold: the counter reaches 10 at row 10,
            // restarts at 0 and reaches it again at row 20.
            if (r > 0 && ++zähler == 10) {
                fett = true;
                zähler = 0;
            }
            const double oben = y;
            double x = m_randLinks + 25;
            for (int c = 0; c < std::min(spalten, MaxDruckspalten); ++c) {
                const QString t = g->TextMatrix(r, c);
                p.setFontSize(größe);
                p.setFontBold(fett);
                // A cell that would reach the right margin ends its row.
                if (x + p.TextWidth(zweiLeer + t) + 25 > m_randRechts)
                    break;
                if (!t.isEmpty()) {
                    p.setCurrentX(x);
                    // The cell moves only this copy of y, so all cells of the row stay at the same
                    // height.
                    double zeile = oben;
                    DruckZeileSchreiben(zweiLeer + t + nachLeer, zeile, fett, false, größe);
                }
                // Empty cells advance x too; otherwise the following cells would slide out of
                // their columns.
                x += breite[c];
            }
            double unten = oben;
            // Number, amount and date of the invoice go on a second line below the row, indented
            // from the left margin.
            if (rechnungen) {
                p.setFontSize(größe);
                unten = oben + p.TextHeight(QStringLiteral("Test"));
                x = m_randLinks + 250;
                const char* marken[] = {"RechnungsNr", "Betrag", "Datum"};
                for (int k = 0; k < 3; ++k) {
                    const int c = spalten - 3 + k;
                    const QString t = g->TextMatrix(r, c);
                    const QString marke = QString::fromUtf8(marken[k]);
                    if (!t.isEmpty()) {
                        p.setCurrentX(x);
                        double zeile = unten;
                        // The header row already holds the column names, so the labels are added
                        // to data rows only.
                        DruckZeileSchreiben(
                            (r == 0 ? QString() : marke + zweiLeer) + t + nachLeer, zeile, fett, false, größe);
                    }
                    // The step includes the label's width, since the measured column width covers
                    // the cell text alone.
                    x += breite[c] + p.TextWidth(marke);
                }
            }
            // The next row begins one text height below the last line printed, which is the
            // invoice line if there is one.
            p.setCurrentY(unten + p.TextHeight(QStringLiteral("Test")));
            y = p.CurrentY();
            // Checked after each row with a reserve of 400 twips, so that the next row does not
            // start in the lower frame line.
            if (unten + 400 > m_randUnten) {
                NeueDruckseite(y);
                DruckKopfSchreiben(y);
            }
        }
        p.EndDoc();
    } catch (const AutomationError& fehler) {
        // A lost connection is reported by the helper itself; the general message appears only
        // when it returns false.
        if (!framework::dialog::VerbindungsverlustMelden(fehler, QStringLiteral("Liste drucken")))
            framework::dialog::Meldung(QStringLiteral("Fehler beim Drucken:\r\n") + fehler.description(),
                framework::dialog::Knöpfe::Ausrufezeichen);
        return false;
    }
    return true;
}

// Goes through the cases in the grid, gathers the invoice and payment messages of each, and prints
// the patient data followed by one block per invoice number. The bare case list is printed by
// GridDrucken.
bool frmDialog::VerprobungDrucken()
{
    auto* g = ui->grdStatistik;
    if (g->Rows() < 2 || g->TextMatrix(1, 1).isEmpty())
        return false;
    druckerEinrichten();
    D::BeschäftigtAnzeigen(true);
    // The loop moves the grid's selection from row to row; the column is put back at the end.
    const int spalte = g->Col();
    try {
        druckerWählen(true);
        Printer& p = drucker();
        seitenrahmen();
        double y = m_randOben + 100;
        const double xl = m_randLinks + 100;
        // Two x positions derived from the frame width: the values of the patient block at 28
        // percent and the payment side at half. A frame 10000 wide gives 2800 and 5000.
        const double xw = std::round((m_randRechts - m_randLinks) * 0.28);
        const double xz = std::round((m_randRechts - m_randLinks) / 2);
        const auto seitenPrüfung = [&] {
            // The font size is fixed first because TextHeight depends on it. A new page starts as
            // soon as fewer than three such lines fit above the lower margin.
            p.setFontSize(8);
            if (y > m_randUnten - 3 * p.TextHeight(QStringLiteral("XXX")))
                NeueDruckseite(y);
        };
        // Label and value on one line; the value's size and weight of its own.
        const auto paar = [&](const QString& marke, const QString& wert, double mGröße, double wGröße, bool wFett) {
            // Both halves start at the same height, and y continues below the taller one, so
            // different font sizes do not overlap.
            double y1 = y, y2 = y;
            p.setCurrentX(xl);
            DruckZeileSchreiben(marke, y1, false, false, mGröße);
            p.setCurrentX(xw);
            DruckZeileSchreiben(wert, y2, wFett, false, wGröße);
            y = std::max(y1, y2);
            seitenPrüfung();
        };
        const auto zwei = [&](const QString& links, const QString& rechts, double größe) {
            double y1 = y, y2 = y;
            // A null string, passed as QString(), leaves that side blank. A label with an empty
            // value is not null and is still printed.
            if (!links.isNull()) {
                p.setCurrentX(xl);
                DruckZeileSchreiben(links, y1, false, false, größe);
            }
            if (!rechts.isNull()) {
                p.setCurrentX(xz);
                DruckZeileSchreiben(rechts, y2, false, false, größe);
            }
            y = std::max(y1, y2);
            seitenPrüfung();
        };
        // The private procedure uses message codes of its own for invoices and payments; the rest
        // of the method works with these two prefixes alone.
        const bool pkv = m_verfahren == QLatin1String("PKV 301");
        const QString rechnungTyp = pkv ? QStringLiteral("PREC") : QStringLiteral("RECH");
        const QString zahlungTyp = pkv ? QStringLiteral("PZAH") : QStringLiteral("ZAHL");
        const platform::automation::ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        const auto spalte2 = [](const char* t, const char* f) {
            return Variant(SafeArray::of({Variant(QString::fromUtf8(t)), Variant(QString::fromUtf8(f))}));
        };
        // The leading null takes position 0, so the columns count from 1 as in the element calls
        // below. The invoice columns appear twice: invoices are read from positions 2 to 4,
        // payments from 5 and 6. Position 1 gives the key for both.
        const Variant spaltenliste(SafeArray::of({Variant::null(),
            spalte2("SegmentRechnung", "RechnungsNr"),
            spalte2("SegmentRechnung", "RechnungsDatum"),
            spalte2("SegmentRechnung", "Rechnungsbetrag"),
            spalte2("SegmentRechnung", "RechnungsNr"),
            spalte2("SegmentRechnung", "RechnungsDatum"),
            spalte2("SegmentRechnung", "Rechnungsbetrag"),
            spalte2("SegmentFunktion", "VerarbeitungsKennzeichen"),
            spalte2("SegmentZahlungPrüfung", "Prüfungsvermerk")}));
        for (int j = 1; j < g->Rows(); ++j) {
            // The row must be set before the details are shown, because m_vorschauNachrichten is
            // read afterwards as the messages of this case. A case without messages is skipped
            // entirely, patient data included.
            g->setRow(j);
            FalldetailsAnzeigen();
            if (m_vorschauNachrichten.isEmpty())
                continue;
            // Per invoice number: date, amount and number of the invoice; date, amount,
            // processing mark and check note of its payment.
            auto rechnungen = framework::base::Mapping::create();
            // Records are kept under the case-folded invoice number, so "r-17" and "R-17" share
            // one; the mapping beside it keeps the number as written for the printout.
            QHash<QString, QStringList> sätze;
            for (qint32 m : m_vorschauNachrichten) {
                // The message holds only the number of its type variant. The structure table
                // supplies the code, whose beginning decides between invoice, payment and neither.
                const Variant v = platform::automation::callMethod(nachricht,
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("NachrichtenTypVariante")),
                        Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(m))});
                const QString code = text(element(T::NachrichtenTypVarianteHolen(v), 1));
                const bool rechnung = code.startsWith(rechnungTyp);
                if (!rechnung && !code.startsWith(zahlungTyp))
                    continue;
                const Variant zeilen = platform::automation::callMethod(nachricht,
                    QStringLiteral("ÜbersichtsListe"),
                    {Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(m)), spaltenliste});
                const Variant z = element(zeilen, 1);
                const QString schlüssel = text(element(z, 1));
                const QString kennzeichen = text(element(z, 7));
                // Messages with any other processing mark do not enter the printout, whether
                // invoice or payment.
                if (kennzeichen != QLatin1String("10") && kennzeichen != QLatin1String("20"))
                    continue;
                // A new record starts as eight empty strings, with index 0 unused. Invoices fill 1
                // to 3 and payments 4 to 7, so either may come first; a later message of the same
                // kind replaces the earlier values.
                QStringList satz = sätze.value(schlüssel.toCaseFolded(), QStringList(8));
                if (rechnung) {
                    satz[1] = text(element(z, 2));
                    satz[2] = text(element(z, 3));
                    satz[3] = text(element(z, 4));
                } else {
                    satz[4] = text(element(z, 5));
                    satz[5] = text(element(z, 6));
                    satz[6] = kennzeichen;
                    satz[7] = text(element(z, 8));
                }
                sätze.insert(schlüssel.toCaseFolded(), satz);
                if (!rechnungen->HasKey(schlüssel))
                    rechnungen->setItem(schlüssel, Variant(schlüssel.toCaseFolded()));
            }
            const QString geb = g->TextMatrix(j, 15);
            QString geburtsdatum;
            bool ziffern = false;
            geb.toLongLong(&ziffern);
            // The date of birth is expected as eight digits, year first: "19610407" is split into
            // 1961, 04 and 07 and printed as "7. April  1961". Other lengths, letters and
            // impossible dates such as "19610231" leave the field blank.
            if (geb.size() == 8 && ziffern) {
                const QDate d(geb.left(4).toInt(), geb.mid(4, 2).toInt(), geb.right(2).toInt());
                if (d.isValid())
                    geburtsdatum = QLocale(QLocale::German).toString(d, QStringLiteral("d. MMMM  yyyy"));
            }
            paar(QStringLiteral("Patient"),
                g->TextMatrix(j, 4) + QStringLiteral(", ") + g->TextMatrix(j, 5),
                10,
                10,
                true);
            paar(QStringLiteral("PatientenNr"), g->TextMatrix(j, 3), 10, 10, true);
            paar(QStringLiteral("Strasse"), g->TextMatrix(j, 16), 8, 9, false);
            paar(QStringLiteral("PLZ, Ort"),
                g->TextMatrix(j, 17) + QLatin1Char(' ') + g->TextMatrix(j, 18),
                8,
                9,
                false);
            paar(QStringLiteral("Geburtsdatum"), geburtsdatum, 8, 9, true);
            paar(QStringLiteral("Aufnahmedatum"), g->TextMatrix(j, 20), 8, 9, false);
            paar(QStringLiteral("Entlassdatum"), g->TextMatrix(j, 21), 8, 9, false);
            paar(QStringLiteral("KV Nummer"), g->TextMatrix(j, 7), 8, 9, false);
            paar(QStringLiteral("Status"), g->TextMatrix(j, 9), 8, 9, false);
            y += 100;
            p.Line(m_randLinks, y, m_randRechts, y);
            y += 150;
            const qint32 cursor = rechnungen->OpenCursor();
            // The cursor runs over the invoice numbers as written; the value stored with each is
            // the case-folded key that leads to its record.
            for (rechnungen->MoveFirst(cursor); !rechnungen->atEOF(cursor); rechnungen->MoveNext(cursor)) {
                const QStringList s = sätze.value(text(rechnungen->Value(cursor)));
                zwei(QStringLiteral("Rechnungsnummer : ") + rechnungen->Key(cursor), QString(), 9);
                zwei(QStringLiteral("Rechnung"), QStringLiteral("Zahlsatz"), 8);
                zwei(QStringLiteral("RechnungsNr : ") + s[3], QStringLiteral("RechnungsNr :") + s[3], 8);
                zwei(QStringLiteral("Rechnungsdatum : ") + s[1], QStringLiteral("Rechnungsdatum : ") + s[4], 8);
                zwei(QStringLiteral("Rechnungsbetrag : ") + s[2], QStringLiteral("Rechnungsbetrag : ") + s[5], 8);
                // The check note exists only for payments, so the left side stays blank.
                zwei(QString(), QStringLiteral("Prüfergebnis : ") + s[7], 8);
                y += 100;
                p.Line(m_randLinks, y, m_randRechts, y);
                y += 100;
            }
            // Each case opens a cursor on its own mapping and gives it back here.
            rechnungen->CloseCursor(cursor);
        }
        g->setCol(spalte);
        p.EndDoc();
    } catch (const AutomationError& fehler) {
        // The busy display has to end on this path as well, and before the message box opens.
        D::BeschäftigtAnzeigen(false);
        if (!framework::dialog::VerbindungsverlustMelden(fehler, QStringLiteral("Verprobung drucken")))
            framework::dialog::Meldung(QStringLiteral("Fehler beim Drucken der Verprobung:\r\n") + fehler.description(),
                framework::dialog::Knöpfe::Ausrufezeichen);
        return false;
    }
    D::BeschäftigtAnzeigen(false);
    return true;
}

// The button works as a switch: it opens the folder frame or closes it again. Only on opening is
// the folder now shown in lblPfad preset, provided it still exists.
void frmDialog::PfadSuchen()
{
    auto* f = ui->frmExport;
    if (!f->isVisible()) {
        const QString ordner = QDir::fromNativeSeparators(ui->lblPfad->Caption().trimmed());
        try {
            if (!ordner.isEmpty() && QDir(ordner).exists()) {
                // The drive comes before the folder, because the drive's Change handler puts the
                // drive's own path into the folder list and could otherwise replace the preset
                // folder.
                ui->drvExport->setDrive(ordner);
                ui->dirExport->setPath(ordner);
            }
        } catch (const platform::automation::AutomationError& fehler) {
            // A folder that cannot be shown leaves the choice to the user.
            if (!framework::dialog::FehlerIstEiner(
                    fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Exportordner zeigen"));
        }
    }
    f->setVisible(!f->isVisible());
    f->raise();
}

// Takes over the chosen folder and closes the frame. Without a path the frame stays open and the
// old folder remains.
void frmDialog::PfadÜbernehmen()
{
    QString pfad = ui->dirExport->Path();
    if (pfad.isEmpty())
        return;
    // The stored path ends in a slash, so a file name can be appended directly: "C:/Export"
    // becomes "C:/Export/", while "C:/" stays unchanged.
    if (!pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    ui->lblPfad->setCaption(pfad);
    ui->frmExport->hide();
}

} // namespace kosten
