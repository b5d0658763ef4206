// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/frm_datei_suchen.h"

#include "ui_frm_datei_suchen.h"

#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_pdf_viewer.h"
#include "framework/dialog/haupt_form.h"
#include "platform/automation/automation_error.h"
#include "platform/os/paths.h"
#include "platform/ui/form_registry.h"

#include <QSignalBlocker>

namespace framework::dialog
{

namespace
{

// Does nothing when no frmDialog is found. The state is set, not counted: one call with true
// undoes any number of calls with false.
void dialogFreigeben(bool ja)
{
    if (platform::ui::Form* dialog = platform::ui::findForm(QStringLiteral("frmDialog")))
        dialog->setEnabled(ja);
}

} // namespace

frmDateiSuchen::frmDateiSuchen(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmDateiSuchen>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Taken after setupUi, which gives the form the size that is fixed here.
    setFixedSize(size());
    verbinden();
}

// Defined here because the header only declares Ui::frmDateiSuchen, and the unique_ptr needs the
// complete type to delete it.
frmDateiSuchen::~frmDateiSuchen() = default;

// Needs the controls from setupUi. The choices feed one another: a new drive moves the folder
// list, a clicked folder is written to txtSuchergebnis, and the change of that text reloads the
// file list. A handler that sets a control can thus start the next one.
void frmDateiSuchen::verbinden()
{
    // Drive and folders
    connect(ui->drvList, &platform::ui::DriveListBox::Change, this, [this] { drvList_Change(); });
    connect(ui->dirList, &platform::ui::DirListBox::Click, this, [this] { dirList_Click(); });
    connect(ui->dirList, &platform::ui::DirListBox::LostFocus, this, [this] { dirList_LostFocus(); });
    // Files
    connect(ui->txtSuchergebnis, &platform::ui::TextBox::Change, this, [this] { txtSuchergebnis_Change(); });
    connect(ui->flbDaten, &platform::ui::FileListBox::Click, this, [this] { flbDaten_Click(); });
    connect(ui->cmdHinzufügen, &platform::ui::CommandButton::Click, this, [this] { cmdHinzufügen_Click(); });
}

void frmDateiSuchen::Form_Activate()
{
    dialogFreigeben(false);
    // Writing the selected folder here also refills the file list, by way of
    // txtSuchergebnis_Change.
    ui->txtSuchergebnis->setText(ui->dirList->List(ui->dirList->ListIndex()));
}

void frmDateiSuchen::drvList_Change()
{
    try {
        ui->dirList->setPath(ui->drvList->Drive());
    } catch (const platform::automation::AutomationError& fehler) {
        // Errors 76 and 68 are expected when a drive is not ready and stay out of the log; other
        // errors are logged. The drive list is set back in both cases.
        if (!framework::dialog::FehlerIstEiner(
                fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Laufwerk wählen"));
        // A drive that is not ready: the drive list goes back to the folder list's drive.
        const QSignalBlocker still(ui->drvList);
        // The blocker holds until the end of the handler, so this assignment does not raise Change
        // and enter drvList_Change again.
        ui->drvList->setDrive(ui->dirList->Path());
    }
}

void frmDateiSuchen::dirList_Click()
{
    // The click only remembers the folder and shows its files; the folder list itself moves there
    // in dirList_LostFocus.
    m_geklickt = ui->dirList->List(ui->dirList->ListIndex());
    ui->txtSuchergebnis->setText(m_geklickt);
}

void frmDateiSuchen::dirList_LostFocus()
{
    // Nothing to do before the first click, or when the list already stands in the clicked folder.
    if (m_geklickt.isEmpty() || m_geklickt == ui->dirList->Path())
        return;
    try {
        ui->dirList->setPath(m_geklickt);
    } catch (const platform::automation::AutomationError& fehler) {
        if (!framework::dialog::FehlerIstEiner(
                fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Verzeichnis wählen"));
        // The folder went away since the click; the list stays where it is.
    }
}

void frmDateiSuchen::txtSuchergebnis_Change()
{
    try {
        ui->flbDaten->setPath(ui->txtSuchergebnis->Text());
    } catch (const platform::automation::AutomationError& fehler) {
        if (!framework::dialog::FehlerIstEiner(
                fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Dateiliste des Suchergebnisses"));
        // Emptied for expected and unexpected errors alike, so that the list does not go on
        // offering files of the previous folder under the new path.
        ui->flbDaten->Clear();
    }
}

void frmDateiSuchen::flbDaten_Click()
{
    ui->txtVerzeichnisName->setText(ui->flbDaten->FileName());
    // Stays enabled until cmdHinzufügen_Click has taken the file.
    ui->cmdHinzufügen->setEnabled(true);
}

void frmDateiSuchen::cmdHinzufügen_Click()
{
    QString pfad = ui->txtSuchergebnis->Text();
    // "/daten/akten" with "brief.pdf" becomes "/daten/akten/brief.pdf"; the root "/" already ends
    // in a slash and gets no second one.
    if (!pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    pfad += ui->txtVerzeichnisName->Text();
    // The path is complete by now, so the fields can be reset before the hand-over. Another click
    // on the button needs a newly chosen file first.
    ui->txtVerzeichnisName->setText(QString());
    ui->cmdHinzufügen->setEnabled(false);
    if (AnhangHauptForm* form = anhangHauptForm())
        form->AnhangAnhängenAufrufen(platform::os::toWindowsPath(pfad));
}

void frmDateiSuchen::Entladen()
{
    // Enabled before this form disappears, since a disabled window cannot take over the focus.
    dialogFreigeben(true);
    Hide();
}

void frmDateiSuchen::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Runs for every kind of unload, so frmDialog is enabled again even when the form really goes
    // away; only the unload from the window's control menu is cancelled.
    Entladen();
    // Closing the window only hides the form, so that it keeps its folder for the next search.
    if (unloadMode == platform::ui::UnloadMode::FormControlMenu)
        cancel = 1;
}

} // namespace framework::dialog
