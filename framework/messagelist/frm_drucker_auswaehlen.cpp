// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/messagelist/frm_drucker_auswaehlen.h"

#include "ui_frm_drucker_auswaehlen.h"

#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/messagelist/druck_optionen.h"
#include "framework/messagelist/printer_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/print/printers.h"

namespace framework::messagelist
{

namespace
{

// Shows the installed printers and print options, and takes over what the user chose on OK.
// Form_Load fills the controls from the shared Druckoptionen and PrinterDialog, cmdStandard_Click
// changes controls alone, and cmdDrucken_Click writes the controls back and sets the current
// printer. A position in either printer list is used directly as an index into Printers(), so both
// lists must keep that order. The handlers hide the form instead of destroying it, so its controls
// keep their contents between two showings.
void textWennGesetzt(platform::ui::TextBox* box, const QString& text)
{
    if (!text.isEmpty())
        box->setText(text);
}

// Gives an empty name when the printer cannot be determined. The expected case of no printer
// passes silently, other automation errors are logged, and neither reaches the caller.
QString aktuellerDrucker()
{
    try {
        return platform::print::currentPrinter().DeviceName();
    } catch (const platform::automation::AutomationError& fehler) {
        // A system without a printer has no current printer.
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::print::KeinDruckerFehler}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Aktuellen Drucker ermitteln"));
        return {};
    }
}

} // namespace

frmDruckerAuswählen::frmDruckerAuswählen(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmDruckerAuswählen>())
{
    // Creates the widgets, so it must run before the connects below use their pointers.
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    connect(ui->cmdDrucken, &platform::ui::CommandButton::Click, this, [this] { cmdDrucken_Click(); });
    // A double-click in the list does the same as OK, including storing the options.
    connect(ui->lstDrucker, &platform::ui::ListBox::DblClick, this, [this] { cmdDrucken_Click(); });
    connect(ui->cmdStandard_0, &platform::ui::CommandButton::Click, this, [this] { cmdStandard_Click(0); });
    connect(ui->cmdStandard_1, &platform::ui::CommandButton::Click, this, [this] { cmdStandard_Click(1); });
    connect(ui->cmdExit, &platform::ui::CommandButton::Click, this, [this] { cmdExit_Click(); });
    connect(ui->comDeviceName, &platform::ui::ComboBox::Click, this, [this] { comDeviceName_Click(); });
    connect(ui->lblNotepad, &platform::ui::Label::DblClick, this, [this] { lblNotepad_DblClick(); });
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
frmDruckerAuswählen::~frmDruckerAuswählen() = default;

void frmDruckerAuswählen::Form_Load()
{
    // While this is set, comDeviceName_Click does nothing, so a Click raised during filling cannot
    // show details from half-filled lists.
    m_laden = true;
    ui->chkLeerzeilen->setValue(Druckoptionen.leereInhalte ? 1 : 0);
    ui->chkKopfzeile->setValue(Druckoptionen.kopfzeile ? 1 : 0);
    ui->chkFußzeile->setValue(Druckoptionen.fußzeile ? 1 : 0);
    // An empty option leaves the text the box already has from the form.
    textWennGesetzt(ui->txtTitelzeilentext, Druckoptionen.titelText);
    textWennGesetzt(ui->txtUnterstrich, Druckoptionen.unterstrich);
    textWennGesetzt(ui->txtTrennzeichen, Druckoptionen.trennzeichen);
    PrinterDialog::DruckerListeFüllen(ui->comDeviceName);
    PrinterDialog::DruckerListeFüllen(ui->lstDrucker);
    // With nothing selected the index is negative and detailsZeigen returns without touching the
    // boxes.
    detailsZeigen(ui->lstDrucker->ListIndex());
    notepadAnzeigen();
    m_laden = false;
}

void frmDruckerAuswählen::Form_Activate()
{
    // NotepadModus lives outside this form and may have changed while it was hidden, so the label
    // is refreshed on each activation.
    notepadAnzeigen();
}

void frmDruckerAuswählen::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Closing through the window's own menu is turned into hiding, which stores no option. Other
    // unload modes go through, so the form can still be unloaded by the program.
    if (unloadMode == platform::ui::UnloadMode::FormControlMenu) {
        cancel = 1;
        Hide();
    }
}

void frmDruckerAuswählen::detailsZeigen(int index)
{
    // Covers both no selection (-1) and an index past the printers: with 3 printers, 0 to 2 pass.
    // The boxes then keep the previous printer's details.
    if (index < 0 || index >= PrinterDialog::DruckerAnzahl())
        return;
    const platform::print::PrinterInfo info = platform::print::Printers().at(index);
    // Keeps the combo box in step when the index came from lstDrucker; the count is checked
    // separately because the box has its own list.
    if (index < ui->comDeviceName->ListCount())
        ui->comDeviceName->setListIndex(index);
    ui->txtPaperBin->setText(QString::number(info.PaperBin));
    ui->txtPaperSize->setText(QString::number(info.PaperSize));
    // The two buttons exclude each other: the value 1 sets the first, and whatever else the
    // printer reports sets the second.
    ui->optOrientation_0->setValue(info.Orientation == 1);
    ui->optOrientation_1->setValue(info.Orientation != 1);
    ui->txtStatus->setText(QString());
    ui->txtTyp->setText(QString());
    ui->txtOrt->setText(QString());
}

void frmDruckerAuswählen::comDeviceName_Click()
{
    if (!m_laden)
        detailsZeigen(ui->comDeviceName->ListIndex());
}

void frmDruckerAuswählen::cmdDrucken_Click()
{
    // Without a valid selection the current printer stays as it is, but the options below are
    // still stored.
    const int index = ui->lstDrucker->ListIndex();
    if (index >= 0 && index < PrinterDialog::DruckerAnzahl())
        platform::print::setCurrentPrinter(platform::print::Printers().at(index).DeviceName);
    // Runs after the printer change, so the menus are updated with the new current printer already
    // set.
    PrinterDialog::DruckMenüsAktualisieren();
    // Only the value 1 counts as on; another check box state is stored as off.
    Druckoptionen.leereInhalte = ui->chkLeerzeilen->Value() == 1;
    Druckoptionen.kopfzeile = ui->chkKopfzeile->Value() == 1;
    Druckoptionen.fußzeile = ui->chkFußzeile->Value() == 1;
    // An empty box keeps the stored option, the counterpart of textWennGesetzt when loading.
    const auto übernehmen = [](QString& option, const platform::ui::TextBox* box) {
        if (!box->Text().isEmpty())
            option = box->Text();
    };
    übernehmen(Druckoptionen.titelText, ui->txtTitelzeilentext);
    übernehmen(Druckoptionen.unterstrich, ui->txtUnterstrich);
    übernehmen(Druckoptionen.trennzeichen, ui->txtTrennzeichen);
    übernehmen(Druckoptionen.druckzeilen, ui->txtDruckzeilen);
    übernehmen(Druckoptionen.druckspalten, ui->txtDruckspalten);
    Hide();
}

void frmDruckerAuswählen::cmdStandard_Click(int index)
{
    // These values go into the controls only. Druckoptionen stays unchanged until
    // cmdDrucken_Click, so the user can still leave without taking them over.
    ui->chkLeerzeilen->setValue(1);
    ui->chkKopfzeile->setValue(1);
    ui->chkFußzeile->setValue(1);
    ui->txtTitelzeilentext->setText(QString());
    ui->txtUnterstrich->setText(QStringLiteral("_"));
    ui->txtTrennzeichen->setText(QStringLiteral(":"));
    ui->txtDruckzeilen->setText(QStringLiteral("62"));
    ui->txtDruckspalten->setText(QStringLiteral("73"));
    // 0 selects the user's own printer, the other button (1) the default printer. The option
    // values above are set in both cases, even if no printer is found.
    if (index == 0) {
        // A negative index means that no such printer is in the list; the selection then stays
        // where it was.
        if (PrinterDialog::BenutzerDruckerIndex() >= 0)
            ui->lstDrucker->setListIndex(PrinterDialog::BenutzerDruckerIndex());
        else
            framework::dialog::Meldung(QStringLiteral("Keinen Defaultdrucker für diesen Benutzer vergeben!"));
        return;
    }
    if (PrinterDialog::StandardDruckerIndex() >= 0)
        ui->lstDrucker->setListIndex(PrinterDialog::StandardDruckerIndex());
    else
        framework::dialog::Meldung(QStringLiteral("Drucker <") + PrinterDialog::StandardDruckerText()
            + QStringLiteral("> kann nicht ausgewählt werden!\r\nDieser Standarddrucker steht beim Neustart des "
                             "Dialoges wieder zur Verfügung!"));
}

void frmDruckerAuswählen::cmdExit_Click()
{
    // The form is merely hidden, so a selection that was not confirmed would still stand at the
    // next showing. It is set back to the printer really in use.
    const QString aktuell = aktuellerDrucker();
    // The names must match exactly, and the first match wins. If none matches, as with an empty
    // name, the selection stays.
    for (int i = 0; i < ui->lstDrucker->ListCount(); ++i)
        if (ui->lstDrucker->List(i) == aktuell) {
            ui->lstDrucker->setListIndex(i);
            break;
        }
    Hide();
}

void frmDruckerAuswählen::lblNotepad_DblClick()
{
    // The mode is shared state and takes effect at once, without OK; the label then follows it.
    NotepadModus = !NotepadModus;
    notepadAnzeigen();
}

void frmDruckerAuswählen::notepadAnzeigen()
{
    ui->lblNotepad->setCaption(NotepadModus ? QStringLiteral("Notepad") : QString());
}

} // namespace framework::messagelist
