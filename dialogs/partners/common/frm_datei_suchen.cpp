// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/common/frm_datei_suchen.h"

#include "ui_frm_datei_suchen.h"

#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/os/paths.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/msg_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalBlocker>

namespace kommunikation
{

namespace
{

// Lets the user pick a file, or a folder with a pattern, by browsing or by searching a folder
// tree, and leaves the answer in a hidden text box. The drive list steers the folder list and the
// folder list steers the file list through their Change signals, so code that sets the drive to
// match the folder blocks the drive list's signals first. A tree search runs inside the click
// handler and pumps events between folders; `m_sucheLäuft` is the flag that stops it. Closing by
// button or close box must enable "frmDialog" again, which `Form_Activate` disables.
void dialogFreigeben(bool ja)
{
    // With no form of that name nothing happens, so the chooser also works without it.
    if (platform::ui::Form* dialog = platform::ui::findForm(QStringLiteral("frmDialog")))
        dialog->setEnabled(ja);
}

QString mitStrich(QString pfad)
{
    // A drive's root already ends in a backslash: "C:\" stays as it is, while "C:\Daten" becomes
    // "C:\Daten\".
    if (!pfad.endsWith(QLatin1Char('\\')))
        pfad += QLatin1Char('\\');
    return pfad;
}

} // namespace

frmDateiSuchen::frmDateiSuchen(QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmDateiSuchenKanal>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // Called directly because the signals are connected only in the next step; no Change has
    // reached the form for the folder shown at the start.
    DateienAnzeigen(ui->dirList->Path());
    verbinden();
}

frmDateiSuchen::~frmDateiSuchen() = default;

// Goes through the registered forms and takes the first of this type. A chooser hidden by
// `Schließen` is still loaded, so it can be found here and shown again.
frmDateiSuchen* frmDateiSuchen::geladen()
{
    for (platform::ui::Form* f : platform::ui::Forms())
        if (auto* suche = qobject_cast<frmDateiSuchen*>(f))
            return suche;
    return nullptr;
}

void frmDateiSuchen::verbinden()
{
    // Drive and folders
    connect(ui->drvList, &platform::ui::DriveListBox::Change, this, [this] { drvList_Change(); });
    connect(ui->dirList, &platform::ui::DirListBox::Change, this, [this] { dirList_Change(); });
    connect(ui->dirList, &platform::ui::DirListBox::LostFocus, this, [this] { dirList_LostFocus(); });
    // Files and pattern
    connect(ui->lstFile, &platform::ui::FileListBox::DblClick, this, [this] { lstFile_DblClick(); });
    // Entering the pattern box selects its whole text, so that typing replaces the old pattern.
    connect(ui->txtSearchSpec, &platform::ui::TextBox::GotFocus, this, [this] {
        ui->txtSearchSpec->setSelStart(0);
        ui->txtSearchSpec->setSelLength(int(ui->txtSearchSpec->Text().size()));
    });
    // The file list follows the pattern with each change of the text, not only when the box is
    // left.
    connect(ui->txtSearchSpec, &platform::ui::TextBox::Change, this, [this] { DateienAnzeigen(ui->dirList->Path()); });
    // Buttons ("&Hilfe" has no action)
    connect(ui->cmdDir, &platform::ui::CommandButton::Click, this, [this] { cmdDir_Click(); });
    connect(ui->cmdExit, &platform::ui::CommandButton::Click, this, [this] { cmdExit_Click(); });
    connect(ui->cmdSearch, &platform::ui::CommandButton::Click, this, [this] { cmdSearch_Click(); });
    connect(ui->lstFoundFiles, &platform::ui::ListBox::Click, this, [this] { lstFoundFiles_Click(); });
}

void frmDateiSuchen::Form_Load()
{
    // Hiding does not unload the form, so a result survives being hidden and shown again; a fresh
    // load starts with none.
    ui->txtSuchergebnis->setText(QString());
}

void frmDateiSuchen::Form_Activate()
{
    // An activation that arrives after the chooser was unloaded (its deletion is deferred)
    // must not take the main form away.
    if (!isLoaded())
        return;
    dialogFreigeben(false);
    // Both stay empty until a Change of the drive or folder list has been handled, so there is
    // nothing to restore before that.
    if (m_laufwerk.isEmpty() || m_ordner.isEmpty())
        return;
    try {
        // Without the block a Change from `setDrive` would run `drvList_Change`, which moves the
        // folder list to the drive and overwrites `m_ordner` before it is restored.
        const QSignalBlocker still(ui->drvList);
        ui->drvList->setDrive(m_laufwerk);
        ui->dirList->setPath(m_ordner);
    } catch (const platform::automation::AutomationError& fehler) {
        // The folder went away since: the lists stay where they are.
        if (!framework::dialog::FehlerIstEiner(
                fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Verzeichnis öffnen"));
    }
}

QString frmDateiSuchen::Suchergebnis() const
{
    return ui->txtSuchergebnis->Text();
}

void frmDateiSuchen::setSuchergebnis(const QString& pfad)
{
    ui->txtSuchergebnis->setText(pfad);
}

// The folder is opened before the drive is selected: if `setPath` throws, the drive list has not
// been touched, and the drive is taken from the path the list really shows.
void frmDateiSuchen::VerzeichnisSetzen(const QString& ordner)
{
    const QString pfad = platform::os::nativePath(ordner);
    ui->dirList->setPath(pfad);
    const QSignalBlocker still(ui->drvList);
    ui->drvList->setDrive(ui->dirList->Path());
}

QString frmDateiSuchen::Verzeichnis() const
{
    return platform::os::toWindowsPath(ui->dirList->Path());
}

QString frmDateiSuchen::Laufwerk() const
{
    return ui->drvList->Drive();
}

// Signals are not blocked here, so a Change runs `drvList_Change` and the folder list follows the
// new drive.
void frmDateiSuchen::LaufwerkSetzen(const QString& laufwerk)
{
    ui->drvList->setDrive(laufwerk);
}

void frmDateiSuchen::drvList_Change()
{
    try {
        ui->dirList->setPath(ui->drvList->Drive());
        // Reached only when the folder list accepted the drive; after an error both members keep
        // the last place that could be opened.
        m_laufwerk = ui->drvList->Drive();
        m_ordner = ui->dirList->Path();
    } catch (const platform::automation::AutomationError& fehler) {
        // A drive that cannot be opened: the drive list goes back to the folder list's drive.
        if (!framework::dialog::FehlerIstEiner(
                fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Laufwerk öffnen"));
        const QSignalBlocker still(ui->drvList);
        ui->drvList->setDrive(ui->dirList->Path());
    }
}

void frmDateiSuchen::dirList_Change()
{
    DateienAnzeigen(ui->dirList->Path());
    // Opening a folder already writes its path as the result, without a closing backslash; a
    // double-click or "Verzeichnis übernehmen" replaces it later.
    ui->txtSuchergebnis->setText(platform::os::toWindowsPath(ui->dirList->List(ui->dirList->ListIndex())));
    m_ordner = ui->dirList->Path();
    m_laufwerk = ui->drvList->Drive();
}

// Opens a folder that was only highlighted, so that the file list shows its files by the time the
// user gets there. Nothing happens when no entry is selected or the entry is the open folder
// itself.
void frmDateiSuchen::dirList_LostFocus()
{
    const QString markiert = ui->dirList->List(ui->dirList->ListIndex());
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

void frmDateiSuchen::DateienAnzeigen(const QString& ordner)
{
    // The open folder is shown beside "suchen in :" in the programs' path form.
    ui->lblVerzeichnis->setCaption(platform::os::toWindowsPath(ordner));
    ui->lblVerzeichnis->setToolTip(ui->lblVerzeichnis->Caption());
    // The pattern is set before the folder, so the new folder is listed with the current pattern.
    ui->lstFile->setPattern(ui->txtSearchSpec->Text().trimmed());
    try {
        ui->lstFile->setPath(ordner);
    } catch (const platform::automation::AutomationError& fehler) {
        if (!framework::dialog::FehlerIstEiner(
                fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Dateien des Verzeichnisses zeigen"));
        // An unreadable folder must not leave the previous folder's files under the new caption.
        ui->lstFile->Clear();
    }
}

QString frmDateiSuchen::gewählterOrdner() const
{
    return mitStrich(platform::os::toWindowsPath(ui->dirList->List(ui->dirList->ListIndex())));
}

void frmDateiSuchen::lstFile_DblClick()
{
    if (ui->lstFile->ListIndex() < 0)
        return;
    // The list entry is a bare file name; its folder comes from the selected entry of the folder
    // list, which `dirList_LostFocus` opens when the focus moves on.
    ui->txtSuchergebnis->setText(gewählterOrdner() + ui->lstFile->List(ui->lstFile->ListIndex()));
    Schließen();
}

void frmDateiSuchen::cmdDir_Click()
{
    // Folder "C:\Daten" with pattern "*.txt" gives "C:\Daten\*.txt"; an empty pattern gives just
    // "C:\Daten\".
    ui->txtSuchergebnis->setText(gewählterOrdner() + ui->txtSearchSpec->Text().trimmed());
    Schließen();
}

void frmDateiSuchen::cmdExit_Click()
{
    // While a search runs the button stops it; the entries found so far stay listed.
    if (ui->cmdExit->Caption() != QStringLiteral("&Beenden") && m_sucheLäuft) {
        // This click arrives through `processEvents` inside the running search. Clearing the flag
        // makes each level of the recursion return, after which `cmdSearch_Click` restores the
        // buttons.
        m_sucheLäuft = false;
        return;
    }
    Schließen();
}

// Puts buttons, pictures and counter back before it touches the folder, so that a folder that
// cannot be opened does not keep the form in its search state. The pattern is kept, and browsing
// restarts in the process's working directory.
void frmDateiSuchen::SucheZurücksetzen()
{
    ui->lstFoundFiles->Clear();
    ui->lblCount->setCaption(QStringLiteral("0"));
    m_sucheLäuft = false;
    ui->Picture2->setVisible(false);
    ui->cmdSearch->setCaption(QStringLiteral("&Suchen"));
    ui->cmdExit->setCaption(QStringLiteral("&Beenden"));
    ui->Picture1->setVisible(true);
    try {
        ui->dirList->setPath(QDir::currentPath());
        const QSignalBlocker still(ui->drvList);
        ui->drvList->setDrive(ui->dirList->Path());
    } catch (const platform::automation::AutomationError& fehler) {
        // The process's folder cannot be shown: the lists stay where they are.
        if (!framework::dialog::FehlerIstEiner(
                fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Arbeitsverzeichnis öffnen"));
    }
}

void frmDateiSuchen::cmdSearch_Click()
{
    // The caption is the state: after a search it reads "&neue Suche", and that click only resets
    // the form.
    if (ui->cmdSearch->Caption() == QStringLiteral("&neue Suche")) {
        SucheZurücksetzen();
        ui->txtSearchSpec->setFocus();
        return;
    }
    // A folder only highlighted is opened first; the next click searches there.
    const int markiert = ui->dirList->ListIndex();
    // An index below 0 means no entry is highlighted, and the open folder is searched at once.
    if (markiert >= 0 && !ui->dirList->List(markiert).isEmpty() && ui->dirList->List(markiert) != ui->dirList->Path()) {
        try {
            ui->dirList->setPath(ui->dirList->List(markiert));
        } catch (const platform::automation::AutomationError& fehler) {
            if (!framework::dialog::FehlerIstEiner(
                    fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Verzeichnis öffnen"));
        }
        return;
    }
    // Events are processed during the search; a second click on an enabled button would start
    // another search inside the first.
    ui->cmdSearch->setEnabled(false);
    ui->Picture2->setVisible(true);
    ui->Picture2->raise();
    ui->Picture1->setVisible(false);
    ui->cmdExit->setCaption(QStringLiteral("&Abbrechen"));
    // Must be set before the call, as `VerzeichnisDurchsuchen` returns at once while the flag is
    // false.
    m_sucheLäuft = true;
    try {
        // The return value is not needed: a finished, a stopped and a full search all end with the
        // same steps below.
        VerzeichnisDurchsuchen(ui->dirList->Path());
    } catch (const platform::automation::AutomationError& fehler) {
        // A failing search is reported; what was found stays listed and the program goes on.
        platform::ui::MsgBox(fehler.description(), platform::ui::MsgBoxStyle::Critical);
    } catch (const std::exception& fehler) {
        platform::ui::MsgBox(QString::fromLocal8Bit(fehler.what()), platform::ui::MsgBoxStyle::Critical);
    }
    m_sucheLäuft = false;
    DateienAnzeigen(ui->dirList->Path());
    ui->cmdSearch->setCaption(QStringLiteral("&neue Suche"));
    ui->cmdExit->setCaption(QStringLiteral("&Beenden"));
    // Enabled before `setFocus`, since a disabled button cannot take the focus.
    ui->cmdSearch->setEnabled(true);
    ui->cmdSearch->setFocus();
}

bool frmDateiSuchen::VerzeichnisDurchsuchen(const QString& ordner)
{
    // Lets the window repaint and delivers a click on "&Abbrechen"; the flag is therefore tested
    // right after it.
    QCoreApplication::processEvents();
    if (!m_sucheLäuft)
        return true;
    const QDir dir(ordner);
    QStringList unter = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // A true from any level is passed straight up, so one stop ends the whole tree and not just
    // one branch.
    for (qsizetype k = unter.size(); k > 0 && m_sucheLäuft; --k)
        if (VerzeichnisDurchsuchen(dir.filePath(unter[k - 1])))
            return true;
    if (!m_sucheLäuft)
        return true;
    // Qt's "*.*" matches only names with a dot, so it is searched as "*", like an empty pattern; a
    // file named "LIESMICH" is then found too.
    const QString muster = ui->txtSearchSpec->Text().trimmed();
    const QStringList dateien
        = dir.entryList({muster == QLatin1String("*.*") || muster.isEmpty() ? QStringLiteral("*") : muster},
            QDir::Files,
            QDir::Name | QDir::IgnoreCase);
    const QString windows = platform::os::toWindowsPath(ordner);
    // Three characters are a drive's root such as "C:\", which has its backslash already.
    const QString präfix = windows.size() > 3 ? mitStrich(windows) : windows;
    for (const QString& d : dateien) {
        // Tested before adding: the list holds at most 32767 entries, and the message comes only
        // when one more file is found.
        if (ui->lstFoundFiles->ListCount() >= HöchstensGefunden) {
            platform::ui::MsgBox(QStringLiteral("Das Listenfeld ist voll. Die Suche wird abgebrochen..."));
            return true;
        }
        ui->lstFoundFiles->AddItem(präfix + d);
        // The caption itself is the counter, which is why `SucheZurücksetzen` has to set it to
        // "0".
        ui->lblCount->setCaption(QString::number(ui->lblCount->Caption().toInt() + 1));
    }
    return false;
}

// A single click is enough here: the entry is already a full path in Windows form, so it becomes
// the result unchanged.
void frmDateiSuchen::lstFoundFiles_Click()
{
    const int i = ui->lstFoundFiles->ListIndex();
    if (i < 0)
        return;
    ui->txtSuchergebnis->setText(ui->lstFoundFiles->List(i));
    Schließen();
}

void frmDateiSuchen::Schließen()
{
    // Enabled before hiding, because a disabled window cannot become active when the chooser goes
    // away.
    dialogFreigeben(true);
    Hide();
}

void frmDateiSuchen::Form_QueryUnload(int&, int)
{
    // The close box unloads the chooser, and its result with it.
    dialogFreigeben(true);
}

} // namespace kommunikation
