// SPDX-License-Identifier: GPL-3.0-or-later
// The error-message page's grid as a CSV list in a folder the user chooses.
#include "dialogs/overviews/file_statistics/frm_dialog.h"
#include "dialogs/overviews/file_statistics/frm_dialog_p.h"
#include "framework/base/csv_text.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/base/windows_pfade.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/meldung.h"
#include "platform/os/paths.h"
#include "platform/ui/command_button.h"
#include "platform/ui/dir_list_box.h"
#include "platform/ui/drive_list_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

#include <QDir>
#include <QFileInfo>

namespace dateistatistik
{

using namespace platform::ui;
using namespace intern;

namespace
{

// Builds the export panel and writes the message grid into a semicolon-separated file.
// exportAufbauen creates the widgets and wires their clicks, so it has to run before the other two
// methods. The chosen folder lives in the caption of lblPfad: the click handlers write it, and
// FehlExportDatei joins it with the name in txtExportCSV. FehlnachrichtenExportieren checks that
// name, asks the user, collects the cells, writes the file and hides the panel on success.
constexpr int KurzHöhe = 110;
constexpr int LangHöhe = 330;

} // namespace

void frmDialog::exportAufbauen(QWidget* eltern)
{
    cmdFEHLNachrichtenInEXCEL
        = neu<CommandButton>(eltern, QStringLiteral("cmdFEHLNachrichtenInEXCEL"), 1040, 44, 104, 28);
    cmdFEHLNachrichtenInEXCEL->setCaption(QStringLiteral("EXCEL"));
    frmFehlInEXCEL = neu<Frame>(eltern, QStringLiteral("frmFehlInEXCEL"), 680, 80, 464, KurzHöhe);
    frmFehlInEXCEL->setCaption(QStringLiteral("Export"));
    frmFehlInEXCEL->setAutoFillBackground(true);
    lblPfad = neu<Label>(frmFehlInEXCEL, QStringLiteral("lblPfad"), 10, 20, 400, 36);
    lblPfad->setWordWrap(true);
    auto* suchen = neu<CommandButton>(frmFehlInEXCEL, QStringLiteral("cmdPfadSuchen"), 416, 20, 30, 24);
    suchen->setCaption(QStringLiteral("..."));
    txtExportCSV = neu<TextBox>(frmFehlInEXCEL, QStringLiteral("txtExportCSV"), 10, 62, 260, 22);
    auto* starten = neu<CommandButton>(frmFehlInEXCEL, QStringLiteral("cmdExportStarten"), 280, 60, 110, 26);
    starten->setCaption(QStringLiteral("&Exportieren"));
    auto* schließen = neu<CommandButton>(frmFehlInEXCEL, QStringLiteral("cmdExportAuswahlSchliessen"), 416, 60, 30, 24);
    schließen->setCaption(QStringLiteral("X"));
    // The folder frame starts at y = KurzHöhe, just below the short panel, and is 210 high. It
    // therefore ends at 320 and fits into LangHöhe of 330; a change to one of these numbers needs
    // the others checked.
    frmExport = neu<Frame>(frmFehlInEXCEL, QStringLiteral("frmExport"), 10, KurzHöhe, 444, 210);
    frmExport->setCaption(QStringLiteral("Export"));
    auto* laufwerk = neu<DriveListBox>(frmExport, QStringLiteral("drvExport"), 10, 22, 424, 22);
    dirExport = neu<DirListBox>(frmExport, QStringLiteral("dirExport"), 10, 48, 424, 120);
    connect(laufwerk, &DriveListBox::Change, this, [this, laufwerk] { dirExport->setPath(laufwerk->Drive()); });
    auto* übernehmen = neu<CommandButton>(frmExport, QStringLiteral("cmdSucheÜbernehmen"), 10, 176, 110, 24);
    übernehmen->setCaption(QStringLiteral("&Übernehmen"));
    auto* abbrechen = neu<CommandButton>(frmExport, QStringLiteral("cmdSucheAbbrechen"), 130, 176, 110, 24);
    abbrechen->setCaption(QStringLiteral("&Abbrechen"));
    frmExport->hide();
    frmFehlInEXCEL->hide();

    connect(cmdFEHLNachrichtenInEXCEL, &CommandButton::Click, this, [this] {
        // The same button opens and closes the panel. isHidden() asks for the panel's own hide
        // state, which does not depend on whether the page around it is currently on screen.
        if (!frmFehlInEXCEL->isHidden()) {
            frmFehlInEXCEL->hide();
            return;
        }
        QString ordner = framework::base::WindowsPfade::ArbeitsVerzeichnis(
            D::KonfigWert(QStringLiteral("InstallationsVerzeichnis")));
        // The list holds partner and message data: never offered in the shared temporary folder.
        if (ordner.isEmpty() || QDir(platform::os::nativePath(ordner)) == QDir(QDir::tempPath()))
            ordner = QDir::homePath();
        // The label keeps the folder as it was delivered, while the directory list gets the native
        // form. Code that reads the caption later has to pass it through nativePath again, as
        // FehlExportDatei does.
        lblPfad->setCaption(ordner);
        dirExport->setPath(platform::os::nativePath(ordner));
        txtExportCSV->setText(QStringLiteral("Liste FEHL.csv"));
        frmFehlInEXCEL->resize(frmFehlInEXCEL->width(), KurzHöhe);
        frmExport->hide();
        frmFehlInEXCEL->show();
        frmFehlInEXCEL->raise();
    });
    connect(suchen, &CommandButton::Click, this, [this] {
        // The height itself is the open or closed state: at 110 the click enlarges the panel to
        // 330 and shows the folder frame, at 330 it goes back to 110. No separate flag has to be
        // kept in step.
        const bool lang = frmFehlInEXCEL->height() < LangHöhe;
        frmFehlInEXCEL->resize(frmFehlInEXCEL->width(), lang ? LangHöhe : KurzHöhe);
        frmExport->setVisible(lang);
        if (lang) {
            const QString p = platform::os::nativePath(lblPfad->Caption());
            // If the folder in the label does not exist, browsing starts in the home directory.
            // The label keeps its old text until the user accepts a folder.
            dirExport->setPath(QDir(p).exists() ? p : QDir::homePath());
        }
    });
    connect(übernehmen, &CommandButton::Click, this, [this] {
        QString p = dirExport->Path();
        // Either kind of separator at the end is accepted, so "/daten" becomes "/daten/" while the
        // root "/" stays as it is.
        if (!p.endsWith(QLatin1Char('/')) && !p.endsWith(QLatin1Char('\\')))
            p += QLatin1Char('/');
        lblPfad->setCaption(p);
        frmFehlInEXCEL->resize(frmFehlInEXCEL->width(), KurzHöhe);
        frmExport->hide();
    });
    connect(schließen, &CommandButton::Click, this, [this] { frmFehlInEXCEL->hide(); });
    connect(starten, &CommandButton::Click, this, [this] { FehlnachrichtenExportieren(); });
}

// Trims the name just as the check in FehlnachrichtenExportieren does, so the checked name is also
// the one that forms the path.
QString frmDialog::FehlExportDatei() const
{
    // The extension is added only when the name has none, so that the proposed "Liste FEHL.csv" is
    // not written as "Liste FEHL.csv.csv".
    return framework::base::DateiAusgabe::ExportPfad(
        platform::os::nativePath(lblPfad->Caption()), txtExportCSV->Text().trimmed(), QStringLiteral(".csv"));
}

// Returns true only once the file has been written; a rejected name, a declined question and a
// failed write give false.
bool frmDialog::FehlnachrichtenExportieren()
{
    const QString name = txtExportCSV->Text().trimmed();
    // A file name in the chosen folder, never a path of its own.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || framework::base::CsvText::Dateiname(name) != name) {
        Meldung(QStringLiteral("Bitte geben Sie einen gültigen Dateinamen ein!"), Knöpfe::Ausrufezeichen);
        return false;
    }
    if (Meldung(QStringLiteral("Möchten Sie die angezeigten Nachrichten in eine EXCEL-Tabelle exportieren?"),
            Knöpfe::JaNein | Knöpfe::Frage)
        != Antwort::Ja)
        return false;
    const D::Beschäftigt beschäftigt;
    Grid* g = grdNachrichten;
    const int r0 = g->Row();
    const int c0 = g->Col();
    const QString pfad = FehlExportDatei();
    // Each cell without its ";", the cells joined by ";".
    QString text;
    // Row 0 is included, so the column headings become the first line. A grid with a heading and
    // two messages gives three lines, each ending in CRLF, the last one too.
    for (int r = 0; r < g->Rows(); ++r) {
        QStringList zellen;
        for (int c = 0; c < g->Cols(); ++c)
            zellen << framework::base::CsvText::ZelleOhne(g->TextMatrix(r, c), QStringLiteral(";"));
        text += zellen.join(QLatin1Char(';')) + CRLF;
    }
    // A failure names its cause: the folder that cannot be made, or the system's cause of the write.
    const QString ordner = QFileInfo(pfad).absolutePath();
    QString fehler;
    // mkpath also succeeds when the folder already exists, so a repeated export into the same
    // folder reaches the write.
    bool ok = QDir().mkpath(ordner);
    if (!ok) {
        fehler = framework::base::DateiAusgabe::OrdnerFehler(ordner);
        if (fehler.isEmpty())
            fehler = QStringLiteral("Das Verzeichnis ") + ordner + QStringLiteral(" kann nicht angelegt werden.");
    } else {
        ok = framework::base::DateiAusgabe::TabelleErsetzen(pfad, text, &fehler);
    }
    // The current cell is put back before the result is looked at, so success and failure leave
    // the grid with the same selection.
    g->setRow(r0);
    g->setCol(c0);
    // On failure the panel stays open, so the user can choose another folder or name and start
    // again.
    if (!ok) {
        Meldung(fehler, Knöpfe::Ausrufezeichen);
        return false;
    }
    Meldung(QStringLiteral("Export abgeschlossen"));
    frmFehlInEXCEL->hide();
    return true;
}

} // namespace dateistatistik
