// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's outputs of the shown page: the CSV file of the grid for a spreadsheet.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/base/csv_text.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/base/windows_pfade.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/ui/aktion_verbinden.h"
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

namespace versand
{

void frmDialog::ausgabeBauen()
{
    mnuExportCSV = new QAction(QStringLiteral("Angezeigte Nachrichten exportieren"), this);
    mnuExportCSV->setObjectName(QStringLiteral("mnuExportCSV"));
    if (QMenu* datei = menuBar()->actions().value(0) ? menuBar()->actions().value(0)->menu() : nullptr)
        datei->insertAction(mnuLetztesSuchergebnis, mnuExportCSV);
    platform::ui::AktionVerbinden(mnuExportCSV, this, [this] { AngezeigteNachrichtenExportieren(); });
}

void frmDialog::exportOrdnerBauen(QWidget* seite)
{
    m_cmdPfadSuchen = new platform::ui::CommandButton(seite);
    m_cmdPfadSuchen->setObjectName(QStringLiteral("cmdPfadSuchen"));
    m_cmdPfadSuchen->setCaption(QStringLiteral("..."));
    m_cmdPfadSuchen->setGeometry(276, 56, 30, 22);
    m_txtExportCSV = new platform::ui::TextBox(seite);
    m_txtExportCSV->setObjectName(QStringLiteral("txtExportCSV"));
    m_txtExportCSV->setGeometry(4, 102, 240, 22);
    m_txtExportCSV->setText(m_csvStamm);
    auto* endung = new platform::ui::Label(seite);
    endung->setCaption(QStringLiteral(".csv"));
    endung->setGeometry(248, 104, 40, 18);
    connect(m_txtExportCSV, &platform::ui::TextBox::Change, this, [this] { m_csvStamm = m_txtExportCSV->Text(); });

    // The chooser lies over the form, its right edge just left of "Übersicht drucken".
    m_frmExport = new platform::ui::Frame(ui->centralwidget);
    m_frmExport->setObjectName(QStringLiteral("frmExport"));
    m_frmExport->setCaption(QStringLiteral("Export"));
    m_frmExport->setAutoFillBackground(true);
    m_frmExport->resize(310, 196);
    m_frmExport->hide();
    m_drvExport = new platform::ui::DriveListBox(m_frmExport);
    m_drvExport->setObjectName(QStringLiteral("drvExport"));
    m_drvExport->setGeometry(10, 20, 290, 24);
    m_dirExport = new platform::ui::DirListBox(m_frmExport);
    m_dirExport->setObjectName(QStringLiteral("dirExport"));
    m_dirExport->setGeometry(10, 48, 290, 110);
    m_cmdSucheÜbernehmen = new platform::ui::CommandButton(m_frmExport);
    m_cmdSucheÜbernehmen->setObjectName(QStringLiteral("cmdSucheÜbernehmen"));
    m_cmdSucheÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
    m_cmdSucheÜbernehmen->setGeometry(10, 164, 140, 24);
    m_cmdSucheAbbrechen = new platform::ui::CommandButton(m_frmExport);
    m_cmdSucheAbbrechen->setObjectName(QStringLiteral("cmdSucheAbbrechen"));
    m_cmdSucheAbbrechen->setCaption(QStringLiteral("&Abbrechen"));
    m_cmdSucheAbbrechen->setGeometry(160, 164, 140, 24);

    connect(m_cmdPfadSuchen, &platform::ui::CommandButton::Click, this, [this] { PfadSuchen(); });
    connect(m_drvExport, &platform::ui::DriveListBox::Change, this, [this] {
        try {
            m_dirExport->setPath(m_drvExport->Drive());
        } catch (const platform::automation::AutomationError& fehler) {
            // The folder list keeps its folder when the drive cannot be shown.
            if (!framework::dialog::FehlerIstEiner(
                    fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Exportlaufwerk zeigen"));
        }
    });
    connect(m_cmdSucheÜbernehmen, &platform::ui::CommandButton::Click, this, [this] { PfadÜbernehmen(); });
    connect(m_cmdSucheAbbrechen, &platform::ui::CommandButton::Click, this, [this] { m_frmExport->hide(); });
}

void frmDialog::PfadSuchen()
{
    ausgabeSeiteBauen();
    if (m_frmExport->isHidden()) {
        const auto* drucken = findChild<QWidget*>(QStringLiteral("cmdÜbersichtDrucken"));
        const QPoint oben = drucken->parentWidget()->mapTo(ui->centralwidget, drucken->pos());
        m_frmExport->move(std::max(0, oben.x() - 6 - m_frmExport->width()),
            std::min(oben.y(), ui->centralwidget->height() - m_frmExport->height()));
        const QString ordner = QDir::fromNativeSeparators(m_lblPfad->Caption().trimmed());
        try {
            if (!ordner.isEmpty() && QDir(ordner).exists()) {
                m_drvExport->setDrive(ordner);
                m_dirExport->setPath(ordner);
            }
        } catch (const platform::automation::AutomationError& fehler) {
            // A folder that cannot be shown leaves the choice to the user.
            if (!framework::dialog::FehlerIstEiner(
                    fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Exportordner zeigen"));
        }
        m_frmExport->show();
        m_frmExport->raise();
    } else {
        m_frmExport->hide();
    }
}

void frmDialog::PfadÜbernehmen()
{
    ausgabeSeiteBauen();
    QString pfad = m_dirExport->Path();
    if (pfad.isEmpty())
        return;
    if (!pfad.endsWith(QLatin1Char('/')) && !pfad.endsWith(QLatin1Char('\\')))
        pfad += QLatin1Char('/');
    m_lblPfad->setCaption(pfad);
    m_frmExport->hide();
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
    // The stem is made a file name before it goes into the path, and a file that exists is
    // overwritten only when the user says so.
    const QString pfad = framework::base::DateiAusgabe::ExportPfad(ziel, m_csvStamm, QStringLiteral(".csv"));
    if (pfad.isEmpty()) {
        Meldung(framework::base::DateiAusgabe::NameUnzulässigText(m_csvStamm), Knöpfe::Ausrufezeichen);
        return {};
    }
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
            // Each cell without its double quotes and ";", the cells joined by ";".
            zellen << framework::base::CsvText::ZelleOhne(t, QStringLiteral("\";"));
        }
        text += zellen.join(QLatin1Char(';')) + CRLF;
    }
    QString fehler;
    if (!QDir().mkpath(ziel)) {
        fehler = QStringLiteral("Der Ordner ") + ziel + QStringLiteral(" kann nicht angelegt werden.");
    } else {
        framework::base::DateiAusgabe::TabelleErsetzen(pfad, text, &fehler);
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

platform::ui::TextBox* frmDialog::txtExportCSV()
{
    ausgabeSeiteBauen();
    return m_txtExportCSV;
}

platform::ui::CommandButton* frmDialog::cmdPfadSuchen()
{
    ausgabeSeiteBauen();
    return m_cmdPfadSuchen;
}

platform::ui::Frame* frmDialog::frmExport()
{
    ausgabeSeiteBauen();
    return m_frmExport;
}

platform::ui::DirListBox* frmDialog::dirExport()
{
    ausgabeSeiteBauen();
    return m_dirExport;
}

platform::ui::CommandButton* frmDialog::cmdSucheÜbernehmen()
{
    ausgabeSeiteBauen();
    return m_cmdSucheÜbernehmen;
}

platform::ui::CommandButton* frmDialog::cmdSucheAbbrechen()
{
    ausgabeSeiteBauen();
    return m_cmdSucheAbbrechen;
}

void frmDialog::exportStammSetzen(const QString& stamm)
{
    m_csvStamm = stamm;
    if (m_txtExportCSV)
        m_txtExportCSV->setText(stamm);
}

} // namespace versand
