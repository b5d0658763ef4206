// SPDX-License-Identifier: GPL-3.0-or-later
// The outputs of a file's message overview: the CSV export of the grid, the message forms, the
// send protocol and the accompanying documents through the workstation's document output.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/base/csv_text.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/os/paths.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/drive_list_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace dateien
{

using platform::automation::callMethod;

QString frmDialog::DokumentTitel() const
{
    // The chosen file's number stands in brackets before " im Tessaro Server".
    const QString titel = windowTitle();
    const QString ende = QStringLiteral(" im Tessaro Server");
    const qsizetype i = titel.indexOf(ende);
    if (m_datei <= 0 || i < 0)
        return titel;
    return titel.left(i) + QStringLiteral(" (") + QString::number(m_datei) + QLatin1Char(')') + titel.mid(i);
}

QStringList frmDialog::CsvZeilen() const
{
    // Each cell followed by "; ", the line's last blank cut, so that it ends with ";"; a cell
    // holding the separator, a quote or a line break is quoted so that CSV readers keep it in
    // its cell, and a cell that a spreadsheet would take for a formula stays text.
    QStringList zeilen;
    platform::ui::Grid* g = ui->grdNachrichten;
    for (int r = 0; r < g->Rows(); ++r) {
        QStringList zellen;
        for (int c = 0; c < g->Cols(); ++c)
            zellen << g->TextMatrix(r, c);
        zeilen << framework::base::CsvText::ZeileMitBlank(zellen, QStringLiteral(";"));
    }
    return zeilen;
}

void frmDialog::cmdExportStarten_Click()
{
    if (ui->grdNachrichten->Rows() < 2 || ui->grdNachrichten->TextMatrix(1, 0).isEmpty()) {
        ui->frmExport->hide();
        return;
    }
    if (Meldung(QStringLiteral("Möchten Sie die angezeigten Nachrichten in eine EXCEL-Tabelle exportieren?"),
            Knöpfe::JaNein)
        != Antwort::Ja)
        return;
    QString ordner = platform::os::nativePath(ui->lblPfad->Caption().trimmed());
    if (ordner.isEmpty())
        ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString pfad
        = framework::base::DateiAusgabe::ExportPfad(ordner, ui->txtExportCSV->Text(), QStringLiteral(".csv"));
    if (pfad.isEmpty()) {
        Meldung(QStringLiteral("Bitte geben Sie einen Dateinamen an."), Knöpfe::Ausrufezeichen);
        return;
    }
    QDir().mkdir(ordner);
    const bool geladen = bFormLoad;
    bFormLoad = false;
    QString text;
    for (const QString& z : CsvZeilen())
        text += z + QStringLiteral("\r\n");
    bFormLoad = geladen;
    // UTF-8 with a byte-order mark, as every list for a spreadsheet: no character is lost, and a
    // failed write is reported instead of the success.
    QString fehler;
    if (!framework::base::DateiAusgabe::TabelleErsetzen(pfad, text, &fehler)) {
        Meldung(fehler, Knöpfe::Kritisch);
        return;
    }
    Meldung(QStringLiteral("Export abgeschlossen"));
    ui->frmExport->hide();
}

void frmDialog::ExportRahmenUmschalten()
{
    ui->frmExport->setVisible(!ui->frmExport->isVisible());
    ui->frmExport->raise();
    if (!ui->frmExport->isVisible())
        ui->frmExportVerzeichnis->hide();
}

platform::ui::DriveListBox* frmDialog::ExportLaufwerke()
{
    if (!m_exportLaufwerke)
        exportAuswahlBauen();
    return m_exportLaufwerke;
}

platform::ui::DirListBox* frmDialog::ExportOrdner()
{
    if (!m_exportOrdner)
        exportAuswahlBauen();
    return m_exportOrdner;
}

void frmDialog::exportAuswahlBauen()
{
    platform::ui::Frame* rahmen = ui->frmExportVerzeichnis;
    if (!m_exportLaufwerke) {
        auto* laufwerke = new platform::ui::DriveListBox(rahmen);
        laufwerke->setObjectName(QStringLiteral("drvExport"));
        laufwerke->setGeometry(10, 22, 304, 24);
        // The frame's first control in the tab order, before its buttons: after the control
        // that takes focus before them (Qt orders only controls that take focus).
        QWidget* davor = ui->cmdSucheÜbernehmen->previousInFocusChain();
        while (davor->focusPolicy() == Qt::NoFocus && davor != this)
            davor = davor->previousInFocusChain();
        QWidget::setTabOrder(davor, laufwerke);
        if (rahmen->isVisible())
            laufwerke->show();
        connect(laufwerke, &platform::ui::DriveListBox::Change, this, [this] {
            try {
                ExportOrdner()->setPath(m_exportLaufwerke->Drive());
            } catch (const platform::automation::AutomationError& fehler) {
                // The folder list keeps its folder when the drive cannot be shown.
                if (!framework::dialog::FehlerIstEiner(
                        fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
                    framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Exportlaufwerk zeigen"));
            }
        });
        m_exportLaufwerke = laufwerke;
    }
    if (!m_exportOrdner) {
        // The folder list starts in the working folder; it throws when that is gone.
        auto* ordner = new platform::ui::DirListBox(rahmen);
        ordner->setObjectName(QStringLiteral("dirExport"));
        ordner->setGeometry(10, 50, 304, 148);
        QWidget::setTabOrder(m_exportLaufwerke, ordner);
        if (rahmen->isVisible())
            ordner->show();
        m_exportOrdner = ordner;
    }
}

void frmDialog::cmdPfadSuchen_Click()
{
    if (!ui->frmExportVerzeichnis->isVisible()) {
        const QString ordner = platform::os::nativePath(ui->lblPfad->Caption().trimmed());
        try {
            exportAuswahlBauen();
            if (QDir(ordner).exists()) {
                ExportLaufwerke()->setDrive(ordner);
                ExportOrdner()->setPath(ordner);
            }
        } catch (const platform::automation::AutomationError& fehler) {
            // A folder that cannot be shown leaves the choice to the user.
            if (!framework::dialog::FehlerIstEiner(
                    fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Exportordner zeigen"));
        }
    }
    ui->frmExportVerzeichnis->setVisible(!ui->frmExportVerzeichnis->isVisible());
    ui->frmExportVerzeichnis->raise();
}

void frmDialog::cmdSucheÜbernehmen_Click()
{
    QString pfad = ExportOrdner()->Path();
    if (!pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    ui->lblPfad->setCaption(pfad);
    ui->frmExportVerzeichnis->hide();
}

void frmDialog::mnuNachrichtenFormulare_Click()
{
    const QList<qint32> alle = ÜbersichtsNummern();
    if (alle.isEmpty()) {
        Meldung(QStringLiteral("Es sind keine Nachrichten in der Nachrichtenübersicht eingetragen!"));
        return;
    }
    // The marked rows' messages, in row order; without a mark every row's.
    QList<qint32> nummern;
    const SafeArray& zeilen = m_nachrichtenZeilen.asArray();
    for (qint32 r = std::max(1, zeilen.lowerBound()); r <= zeilen.upperBound(); ++r)
        if (zahlVon(element(zeilen.at(r), 13)) != 0)
            nummern << zahlVon(element(zeilen.at(r), 17));
    if (nummern.isEmpty())
        nummern = alle;
    SafeArray liste(0, qint32(nummern.size()));
    liste(0) = Variant(SafeArray::of({Variant(DokumentTitel())}));
    for (qsizetype i = 0; i < nummern.size(); ++i)
        liste(qint32(i + 1)) = Variant(int(nummern[i]));
    callMethod(D::Sitzung,
        QStringLiteral("DokumentAusgabe"),
        {Variant(QStringLiteral("Nachrichtenformulare")), Variant(liste)});
}

void frmDialog::mnuSendeprotokoll_Click()
{
    if (m_datei <= 0) {
        Meldung(QStringLiteral("Es wurde keine Datei ausgewählt!"));
        return;
    }
    callMethod(D::Sitzung,
        QStringLiteral("DokumentAusgabe"),
        {Variant(QStringLiteral("Sendeprotokoll")),
            Variant(SafeArray::of({Variant(SafeArray::of({Variant(DokumentTitel())})),
                Variant((m_inhaus ? QStringLiteral("DIP") : QStringLiteral("DKP")) + QString::number(m_datei)),
                Variant(QString()),
                Variant(QString())}))});
}

void frmDialog::cmdBegleitDokumente_Click()
{
    if (m_datei <= 0)
        return KeinObjektMeldung();
    callMethod(D::Sitzung,
        QStringLiteral("DokumentAusgabe"),
        {Variant(QStringLiteral("Begleitdokumente")),
            Variant(SafeArray::of({Variant(SafeArray::of({Variant(DokumentTitel())})), Variant(int(m_datei))}))});
}

} // namespace dateien
