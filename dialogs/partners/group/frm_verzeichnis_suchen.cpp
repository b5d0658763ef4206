// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/group/frm_verzeichnis_suchen.h"

#include "ui_frm_verzeichnis_suchen.h"

#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/os/paths.h"
#include "platform/ui/form_registry.h"

#include <QSignalBlocker>

namespace
{

// Runs the folder chooser as a modal-like window by disabling the form named "frmDialog" instead
// of blocking in a loop. Activation disables that form; taking a folder, cancelling or unloading
// enables it again, so every way out has to pass through dialogFreigeben(true) or the main form
// stays locked. The drive list drives the folder list, and the folder highlighted there is copied
// on acceptance to the chooser's own text box and to the main form's exchange field.
void dialogFreigeben(bool ja)
{
    if (platform::ui::Form* dialog = platform::ui::findForm(QStringLiteral("frmDialog")))
        dialog->setEnabled(ja);
}

} // namespace

frmVerzeichnisSuchen::frmVerzeichnisSuchen(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmVerzeichnisSuchen>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    connect(ui->drvList, &platform::ui::DriveListBox::Change, this, [this] { drvList_Change(); });
    connect(ui->dirList, &platform::ui::DirListBox::LostFocus, this, [this] { dirList_LostFocus(); });
    connect(ui->cmdÜbernehmen, &platform::ui::CommandButton::Click, this, [this] { cmdÜbernehmen_Click(); });
    connect(ui->cmdExit, &platform::ui::CommandButton::Click, this, [this] { cmdExit_Click(); });
    // "&Hilfe" has no action.
}

frmVerzeichnisSuchen::~frmVerzeichnisSuchen() = default;

frmVerzeichnisSuchen* frmVerzeichnisSuchen::geladen()
{
    for (platform::ui::Form* f : platform::ui::Forms())
        if (auto* wahl = qobject_cast<frmVerzeichnisSuchen*>(f))
            return wahl;
    return nullptr;
}

void frmVerzeichnisSuchen::Form_Load()
{
    ui->Picture1->move(0, 0);
    ui->Picture1->resize(width(), ui->Picture1->height());
}

void frmVerzeichnisSuchen::Form_Activate()
{
    // An activation that arrives while the form is not loaded must not lock the main form.
    if (isLoaded())
        dialogFreigeben(false);
}

void frmVerzeichnisSuchen::Form_QueryUnload(int&, int)
{
    // Unloading does not go through schließen, so the main form is released here as well.
    dialogFreigeben(true);
}

QString frmVerzeichnisSuchen::Suchergebnis() const
{
    return ui->txtSuchergebnis->Text();
}

void frmVerzeichnisSuchen::drvList_Change()
{
    try {
        ui->dirList->setPath(ui->drvList->Drive());
    } catch (const platform::automation::AutomationError& fehler) {
        // A drive that cannot be opened: the drive list goes back to the folder list's drive.
        if (!framework::dialog::FehlerIstEiner(
                fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Laufwerk öffnen"));
        // Without the blocker, setting the drive back would emit Change and run this handler again
        // from inside its own error path.
        const QSignalBlocker still(ui->drvList);
        ui->drvList->setDrive(ui->dirList->Path());
    }
}

void frmVerzeichnisSuchen::dirList_LostFocus()
{
    const QString markiert = ui->dirList->List(ui->dirList->ListIndex());
    // Nothing highlighted, an empty entry or the folder already open leaves the list as it is.
    if (ui->dirList->ListIndex() < 0 || markiert.isEmpty() || markiert == ui->dirList->Path())
        return;
    try {
        ui->dirList->setPath(markiert);
    } catch (const platform::automation::AutomationError& fehler) {
        // The folder went away since it was highlighted; the list stays where it is.
        if (!framework::dialog::FehlerIstEiner(
                fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Verzeichnis öffnen"));
    }
}

void frmVerzeichnisSuchen::cmdÜbernehmen_Click()
{
    const QString ordner = platform::os::toWindowsPath(ui->dirList->List(ui->dirList->ListIndex()));
    // The result is kept here even when no "frmDialog" is found, so Suchergebnis can still deliver
    // it. Cancelling does not touch this text, so an earlier choice remains readable.
    ui->txtSuchergebnis->setText(ordner);
    if (platform::ui::Form* dialog = platform::ui::findForm(QStringLiteral("frmDialog")))
        if (auto* feld = dialog->findChild<platform::ui::TextBox*>(QStringLiteral("txtVerzeichnisName")))
            feld->setText(ordner);
    schließen();
}

void frmVerzeichnisSuchen::cmdExit_Click()
{
    schließen();
}

void frmVerzeichnisSuchen::schließen()
{
    // The main form is enabled before the chooser disappears, so that it can take the focus again.
    dialogFreigeben(true);
    hide();
}
