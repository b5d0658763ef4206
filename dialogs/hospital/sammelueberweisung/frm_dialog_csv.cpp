// SPDX-License-Identifier: GPL-3.0-or-later
// "Ausgabe in csv": the invoice rows of the transfer shown, one line per invoice, for booking
// the collective receipt outside the system.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/sammelueberweisung/frm_dialog.h"
#include "framework/base/csv_text.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/dialog/meldung.h"
#include "platform/automation/automation_error.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace samu
{

namespace K = framework::dialog::Knöpfe;
namespace A = framework::dialog::Antwort;
namespace Csv = framework::base::CsvText;

QString (*frmDialog::CsvOrdner)() = [] {
    // The list went into the program folder; it goes into the user's documents.
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty() || !QDir().mkpath(ordner))
        ordner = QDir::homePath();
    return ordner;
};

QString frmDialog::CsvText() const
{
    const QString crlf = QStringLiteral("\r\n");
    QString text
        = QStringLiteral("IKEmpfänger; eingelesen; Sammelbelegnummer; Rechnungsnummer; Rechnungsdatum; "
                         "Rechnungsbetrag; ReferenznummerKK; KHinternesKennzeichen; Rechnungsbetrag angewiesen")
        + crlf;
    const platform::ui::Grid* g = ui->grdRED;
    auto zelle = [g](int zeile, int spalte) { return spalte < g->Cols() ? g->TextMatrix(zeile, spalte) : QString(); };
    for (int zeile = 1; zeile < g->Rows(); ++zeile) {
        if (zelle(zeile, 1).trimmed().isEmpty())
            continue;
        const QStringList werte {ui->txtEmpfängerIK->Text(),
            ui->txtStatusAnzeige_7->Text(),
            ui->txtÜberweisungsDaten_3->Text(),
            zelle(zeile, 1),
            zelle(zeile, 2),
            zelle(zeile, 4),
            zelle(zeile, 7),
            zelle(zeile, 6),
            zelle(zeile, 5)};
        // A value with the separator, a quote or a line break is quoted and a leading formula
        // sign made plain text; they used to break the line or run in the spreadsheet.
        QStringList zellen;
        for (const QString& w : werte)
            zellen << Csv::Zelle(w);
        // One field per header name: the separator after the last value gave every line a
        // tenth, empty field.
        text += zellen.join(QStringLiteral("; ")) + crlf;
    }
    return text;
}

QString frmDialog::CsvDateiName(const QString& ordner) const
{
    // The receipt number names the file only as a plain name: no folder part, no "..".
    QString nummer = Csv::Dateiname(ui->txtÜberweisungsDaten_3->Text());
    nummer.replace(QStringLiteral(".."), QStringLiteral("_"));
    return QDir(ordner).filePath(QStringLiteral("Sammelbeleg ") + nummer + QStringLiteral(".csv"));
}

void frmDialog::mnuSAMUcsv_Click()
{
    const QString pfad = CsvDateiName(CsvOrdner());
    if (QFileInfo::exists(pfad)
        && framework::dialog::Meldung(QStringLiteral("Die Datei \"") + QDir::toNativeSeparators(pfad)
                   + QStringLiteral("\" ist bereits vorhanden. Soll sie ersetzt werden?"),
               K::JaNein | K::Frage,
               QStringLiteral("Ausgabe in csv"))
            != A::Ja)
        return;
    try {
        framework::base::HelferVerzeichnisDatei::DateiSchreiben(pfad, CsvText());
    } catch (const platform::automation::AutomationError& e) {
        framework::dialog::Meldung(e.description(), K::Kritisch, QStringLiteral("Ausgabe in csv"));
        return;
    }
    // The file lies in the user's documents, not beside the program: the user is told where.
    framework::dialog::Meldung(
        QStringLiteral("Die Datei wurde geschrieben:") + QStringLiteral("\r\n") + QDir::toNativeSeparators(pfad),
        K::Information,
        QStringLiteral("Ausgabe in csv"));
}

} // namespace samu
