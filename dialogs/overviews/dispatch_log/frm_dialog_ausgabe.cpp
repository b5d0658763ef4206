// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's outputs of the shown page: the CSV file of the grid for a spreadsheet.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/base/csv_text.h"
#include "framework/base/windows_pfade.h"
#include "framework/dialog/beschaeftigt.h"
#include "platform/ui/command_button.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/drive_list_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>

namespace versand
{

void frmDialog::ausgabeBauen()
{
    mnuExportCSV = new QAction(QStringLiteral("Angezeigte Nachrichten exportieren"), this);
    mnuExportCSV->setObjectName(QStringLiteral("mnuExportCSV"));
    if (QMenu* datei = menuBar()->actions().value(0) ? menuBar()->actions().value(0)->menu() : nullptr)
        datei->insertAction(mnuLetztesSuchergebnis, mnuExportCSV);
    connect(mnuExportCSV, &QAction::triggered, this, [this] { AngezeigteNachrichtenExportieren(); });
}

void frmDialog::exportOrdnerBauen(QWidget* seite)
{
    cmdPfadSuchen = new platform::ui::CommandButton(seite);
    cmdPfadSuchen->setObjectName(QStringLiteral("cmdPfadSuchen"));
    cmdPfadSuchen->setCaption(QStringLiteral("..."));
    cmdPfadSuchen->setGeometry(276, 56, 30, 22);
    txtExportCSV = new platform::ui::TextBox(seite);
    txtExportCSV->setObjectName(QStringLiteral("txtExportCSV"));
    txtExportCSV->setGeometry(4, 102, 240, 22);
    txtExportCSV->setText(m_csvStamm);
    auto* endung = new platform::ui::Label(seite);
    endung->setCaption(QStringLiteral(".csv"));
    endung->setGeometry(248, 104, 40, 18);
    connect(txtExportCSV, &platform::ui::TextBox::Change, this, [this] { m_csvStamm = txtExportCSV->Text(); });

    // The chooser lies over the form, its right edge just left of "Übersicht drucken".
    frmExport = new platform::ui::Frame(ui->centralwidget);
    frmExport->setObjectName(QStringLiteral("frmExport"));
    frmExport->setCaption(QStringLiteral("Export"));
    frmExport->setAutoFillBackground(true);
    frmExport->resize(310, 196);
    frmExport->hide();
    drvExport = new platform::ui::DriveListBox(frmExport);
    drvExport->setObjectName(QStringLiteral("drvExport"));
    drvExport->setGeometry(10, 20, 290, 24);
    dirExport = new platform::ui::DirListBox(frmExport);
    dirExport->setObjectName(QStringLiteral("dirExport"));
    dirExport->setGeometry(10, 48, 290, 110);
    cmdSucheÜbernehmen = new platform::ui::CommandButton(frmExport);
    cmdSucheÜbernehmen->setObjectName(QStringLiteral("cmdSucheÜbernehmen"));
    cmdSucheÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
    cmdSucheÜbernehmen->setGeometry(10, 164, 140, 24);
    cmdSucheAbbrechen = new platform::ui::CommandButton(frmExport);
    cmdSucheAbbrechen->setObjectName(QStringLiteral("cmdSucheAbbrechen"));
    cmdSucheAbbrechen->setCaption(QStringLiteral("&Abbrechen"));
    cmdSucheAbbrechen->setGeometry(160, 164, 140, 24);

    connect(cmdPfadSuchen, &platform::ui::CommandButton::Click, this, [this] { PfadSuchen(); });
    connect(drvExport, &platform::ui::DriveListBox::Change, this, [this] {
        try {
            dirExport->setPath(drvExport->Drive());
        } catch (const std::exception&) {
            // The folder list keeps its folder when the drive cannot be shown.
        }
    });
    connect(cmdSucheÜbernehmen, &platform::ui::CommandButton::Click, this, [this] { PfadÜbernehmen(); });
    connect(cmdSucheAbbrechen, &platform::ui::CommandButton::Click, this, [this] { frmExport->hide(); });
}

void frmDialog::PfadSuchen()
{
    if (frmExport->isHidden()) {
        const auto* drucken = findChild<QWidget*>(QStringLiteral("cmdÜbersichtDrucken"));
        const QPoint oben = drucken->parentWidget()->mapTo(ui->centralwidget, drucken->pos());
        frmExport->move(std::max(0, oben.x() - 6 - frmExport->width()),
            std::min(oben.y(), ui->centralwidget->height() - frmExport->height()));
        const QString ordner = QDir::fromNativeSeparators(lblPfad->Caption().trimmed());
        try {
            if (!ordner.isEmpty() && QDir(ordner).exists()) {
                drvExport->setDrive(ordner);
                dirExport->setPath(ordner);
            }
        } catch (const std::exception&) {
            // A folder that cannot be shown leaves the choice to the user.
        }
        frmExport->show();
        frmExport->raise();
    } else {
        frmExport->hide();
    }
}

void frmDialog::PfadÜbernehmen()
{
    QString pfad = dirExport->Path();
    if (pfad.isEmpty())
        return;
    if (!pfad.endsWith(QLatin1Char('/')) && !pfad.endsWith(QLatin1Char('\\')))
        pfad += QLatin1Char('/');
    lblPfad->setCaption(pfad);
    frmExport->hide();
}

QString frmDialog::AngezeigteNachrichtenExportieren(const QString& ordner)
{
    if (m_suchergebnis.isEmpty() || ui->grdNachrichten->Rows() < 2)
        return {};
    if (Meldung(QStringLiteral("Möchten Sie die angezeigten Nachrichten in eine EXCEL-Tabelle exportieren?"),
            Knöpfe::Frage | Knöpfe::JaNein)
        != Antwort::Ja)
        return {};
    QString ziel = ordner;
    if (ziel.isEmpty())
        ziel = framework::base::WindowsPfade::ArbeitsVerzeichnis(QString());
    if (ziel.isEmpty())
        ziel = QDir::homePath();
    // Mended: the stem went into the path as typed; it is made a file name first, and a file
    // that exists is overwritten only when the user says so.
    const QString stamm = framework::base::CsvText::Dateiname(m_csvStamm);
    if (stamm.isEmpty()) {
        Meldung(QStringLiteral("Der Dateiname '") + m_csvStamm + QStringLiteral("' ist nicht zulässig."),
            Knöpfe::Ausrufezeichen);
        return {};
    }
    const QString pfad = QDir(ziel).filePath(stamm + QStringLiteral(".csv"));
    if (QFileInfo::exists(pfad)
        && Meldung(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" ist schon vorhanden.") + CRLF
                   + QStringLiteral("Soll sie überschrieben werden?"),
               Knöpfe::Frage | Knöpfe::JaNein | Knöpfe::ZweiterStandard)
            != Antwort::Ja)
        return {};

    const framework::dialog::kalVORITesDialog::Beschäftigt busy;
    platform::ui::Grid* g = ui->grdNachrichten;
    const int zeile = g->Row(), spalte = g->Col();
    const bool vorher = EreignisseAktiv;
    EreignisseAktiv = false;
    // The header row and the rows of the shown page; the number column without its marks.
    QString text;
    for (int r = 0; r < g->Rows(); ++r) {
        QStringList zellen;
        for (int c = 0; c < g->Cols(); ++c) {
            QString t = g->TextMatrix(r, c);
            if (c == 0 && r > 0)
                t = QString::number(m_anzeigeVon + r - 1);
            zellen << t;
        }
        text += framework::base::CsvText::Zeile(zellen) + CRLF;
    }
    QString fehler;
    if (!QDir().mkpath(ziel)) {
        fehler = QStringLiteral("Der Ordner ") + ziel + QStringLiteral(" kann nicht angelegt werden.");
    } else {
        QSaveFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly) || datei.write("\xEF\xBB\xBF" + text.toUtf8()) < 0 || !datei.commit())
            fehler = QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht geschrieben werden: ")
                + datei.errorString();
    }
    EreignisseAktiv = vorher;
    g->setRow(zeile);
    g->setCol(spalte);
    if (!fehler.isEmpty()) {
        Meldung(fehler, Knöpfe::Kritisch);
        return {};
    }
    Meldung(QStringLiteral("Export abgeschlossen"), Knöpfe::Information);
    return pfad;
}

} // namespace versand
