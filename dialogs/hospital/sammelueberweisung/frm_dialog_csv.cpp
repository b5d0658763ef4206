// SPDX-License-Identifier: GPL-3.0-or-later
// "Ausgabe in csv": the invoice rows of the transfer shown, one line per invoice, for booking
// the collective receipt outside the system.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/sammelueberweisung/frm_dialog.h"
#include "framework/base/csv_text.h"
#include "framework/dialog/meldung.h"
#include "platform/automation/byte_text.h"
#include "platform/os/file_write.h"
#include "platform/os/system_fehler.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace samu
{

namespace K = framework::dialog::Knöpfe;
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
        // Every value followed by "; ", the last one too; a value with the separator, a quote or
        // a line break is quoted so that CSV readers keep it in its cell, and a leading formula
        // sign made plain text.
        text += Csv::ZeileMitBlank(werte, QStringLiteral("; ")) + crlf;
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
    // The file of this receipt number is replaced: one list per collective receipt.
    const QString pfad = CsvDateiName(CsvOrdner());
    // 8-bit text in the Windows code page, written whole through a temporary file; a link at the
    // name is not followed.
    bool darstellbar = true;
    const QByteArray bytes = platform::automation::textToBytes(CsvText(), &darstellbar);
    QString ursache;
    if (!darstellbar)
        ursache = QStringLiteral("Der Text enthält Zeichen, die die Datei nicht aufnehmen kann");
    else {
        QString text;
        int nummer = 0;
        if (!platform::os::writeFileAtomically(pfad, bytes, &text, &nummer, -1, platform::os::Verknüpfung::ablehnen)) {
            if (QFileInfo(pfad).isSymLink())
                ursache = QStringLiteral("Die Datei ist eine Verknüpfung; ein Export folgt keiner Verknüpfung");
            else
                ursache = nummer != 0 ? platform::os::systemFehlerText(nummer) : text;
            if (ursache.isEmpty())
                ursache = QStringLiteral("Die Datei kann nicht geschrieben werden");
        }
    }
    if (!ursache.isEmpty()) {
        framework::dialog::Meldung(
            QStringLiteral("DateiSchreiben: ") + ursache + QStringLiteral(" --") + QDir::toNativeSeparators(pfad),
            K::Kritisch,
            QStringLiteral("Ausgabe in csv"));
        return;
    }
    // The file lies in the user's documents, not beside the program: the user is told where.
    framework::dialog::Meldung(
        QStringLiteral("Die Datei wurde geschrieben:") + QStringLiteral("\r\n") + QDir::toNativeSeparators(pfad),
        K::Information,
        QStringLiteral("Ausgabe in csv"));
}

} // namespace samu
