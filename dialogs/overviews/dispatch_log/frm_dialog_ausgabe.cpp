// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's outputs of the shown page: the CSV file of the grid for a spreadsheet.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/base/csv_text.h"
#include "framework/base/windows_pfade.h"
#include "framework/dialog/beschaeftigt.h"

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
