// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/objekt_import/frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/objekt_transfer/import_lauf.h"
#include "dialogs/administration/objekt_transfer/transfer_datei.h"
#include "dialogs/partners/common/frm_datei_suchen.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/base/debug.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/hilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStringDecoder>
#include <QVBoxLayout>

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace H = framework::base::HelferVerzeichnisDatei;
using framework::dialog::Meldung;
namespace Knöpfe = framework::dialog::Knöpfe;

namespace
{

// Key under which the session keeps this dialog's settings. Form_Load reads with it,
// cmdAbbrechen_Click writes with it, and AppIni also puts it first in the array, so a changed text
// loses the saved settings.
const QString Schlüssel = QStringLiteral("Objekte Importieren");
const QString CRLF = QStringLiteral("\r\n");
const QString Hellrot = QStringLiteral("background-color: #ffc0c0;"); // colour value 12632319

using feldwert::text;

QString zeit()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss"));
}

/// The files the directory listing finds for a name (a wildcard in its last part).
QStringList dateienZu(const QString& name)
{
    // The names come back without their folder, and an empty list means that nothing was found.
    // Callers that open a file must put the folder in front again.
    const QFileInfo info(platform::os::nativePath(name.trimmed()));
    // Just a "*" in the last part makes the name a pattern. Any other name counts as one file, and
    // a folder gives an empty list because isFile() is false for it.
    if (!info.fileName().contains(QLatin1Char('*')))
        return info.isFile() ? QStringList {info.fileName()} : QStringList {};
    return QDir(info.path()).entryList({info.fileName()}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace

// The bookkeeping gets a function to create server objects instead of the session itself, so it
// asks for each object when it needs one and can be built before Form_Load opens the session.
frmDialog::frmDialog(QWidget* parent)
    : WerkzeugForm(parent)
    , ui(std::make_unique<ImportSteuerelemente>())
    , m_buchhaltung(std::make_unique<objektimport::ImportBuchhaltung>(
          [](const QString& klasse) { return D::ServerObjektErzeugen(klasse); }))
{
    aufbauen();
}

frmDialog::~frmDialog() = default;

// Builds the controls in code, in the order the later steps need: first the widgets and menu
// actions, then the reset of the list menus, and the signals last, so that no handler runs on a
// half-built window.
void frmDialog::aufbauen()
{
    setObjectName(QStringLiteral("frmDialog"));
    setWindowTitle(QStringLiteral("Import im Tessaro Server"));
    auto* mitte = new QWidget(this);
    auto* raster = new QGridLayout(mitte);
    raster->addWidget(new QLabel(QStringLiteral("Datei"), mitte), 0, 0);
    ui->txtDateiName = new QLineEdit(mitte);
    raster->addWidget(ui->txtDateiName, 0, 1);
    ui->cmdDateiSuchen = new QPushButton(QStringLiteral("..."), mitte);
    QFont fett = ui->cmdDateiSuchen->font();
    fett.setBold(true);
    ui->cmdDateiSuchen->setFont(fett);
    ui->cmdDateiSuchen->setFixedWidth(32);
    raster->addWidget(ui->cmdDateiSuchen, 0, 2);
    raster->addWidget(new QLabel(QStringLiteral("Option"), mitte), 1, 0);
    ui->txtOption = new QLineEdit(mitte);
    raster->addWidget(ui->txtOption, 1, 1);
    ui->chbImportNurBeiAufsteigenderRevision = new QCheckBox(QStringLiteral("Import nur bei neuer Revision"), mitte);
    raster->addWidget(ui->chbImportNurBeiAufsteigenderRevision, 2, 1);
    auto* knöpfe = new QHBoxLayout();
    ui->cmdImportieren = new QPushButton(QStringLiteral("&Importieren"), mitte);
    ui->cmdAbbrechen = new QPushButton(QStringLiteral("&Beenden"), mitte);
    ui->cmdWartungseintrag = new QPushButton(QStringLiteral("W"), mitte);
    ui->cmdWartungseintrag->setFixedWidth(24);
    knöpfe->addWidget(ui->cmdWartungseintrag);
    knöpfe->addStretch();
    knöpfe->addWidget(ui->cmdImportieren);
    knöpfe->addWidget(ui->cmdAbbrechen);
    raster->addLayout(knöpfe, 3, 0, 1, 3);
    ui->fraVorschau = new QGroupBox(QStringLiteral("Vorschau"), mitte);
    auto* rahmen = new QVBoxLayout(ui->fraVorschau);
    ui->lstVorschau = new QListWidget(ui->fraVorschau);
    rahmen->addWidget(ui->lstVorschau);
    raster->addWidget(ui->fraVorschau, 4, 0, 1, 3);
    raster->setRowStretch(4, 1);
    setCentralWidget(mitte);
    ui->lblStatus = new QLabel(this);
    statusBar()->addWidget(ui->lblStatus, 1);

    QMenu* objekte = menuBar()->addMenu(QStringLiteral("Objekte importieren"));
    ui->mnuEinstellungSpeichern = objekte->addAction(QStringLiteral("Einstellung speichern"));
    ui->mnuEinstellungSpeichern->setCheckable(true);
    ui->mnuEinstellungSpeichern->setChecked(true);
    QMenu* status = menuBar()->addMenu(QStringLiteral("Status"));
    ui->mnuDetails = status->addAction(QStringLiteral("Status Import"));
    ui->mnuDetailsDB = status->addAction(QStringLiteral("Status in der DB"));
    ui->mnuImportFehler = menuBar()->addAction(QStringLiteral("ImportFehler"));
    ui->mnuImportHinweis = menuBar()->addAction(QStringLiteral("ImportHinweis"));
    ui->mnuHilfe = menuBar()->addAction(QStringLiteral("Hilfe"));
    // Needs both list actions to exist, since it sets their text and switches them off.
    listenMenüsZurücksetzen();
    resize(620, 440);
    setMinimumSize(620, 440);

    // Reacts to textChanged and not to editing, so a name set by the program, from the saved
    // settings or the file search, also refreshes the preview.
    connect(ui->txtDateiName, &QLineEdit::textChanged, this, [this] { txtDateiName_Change(); });
    connect(ui->cmdImportieren, &QPushButton::clicked, this, [this] { cmdImportieren_Click(); });
    connect(ui->cmdAbbrechen, &QPushButton::clicked, this, [this] { cmdAbbrechen_Click(); });
    connect(ui->cmdDateiSuchen, &QPushButton::clicked, this, [this] { cmdDateiSuchen_Click(); });
    platform::ui::AktionVerbinden(ui->mnuDetails, this, [this] { mnuDetails_Click(); });
    platform::ui::AktionVerbinden(ui->mnuDetailsDB, this, [this] { mnuDetailsDB_Click(); });
    // The list is read at the moment of the click, so the window shows the errors of the latest
    // run. The hint menu works the same way.
    platform::ui::AktionVerbinden(ui->mnuImportFehler, this, [this] {
        framework::base::kalVORITesDebug::WertAnzeigen(
            Variant(m_buchhaltung->FehlerListe().join(CRLF) + CRLF), Variant(QStringLiteral("ImportFehler")));
    });
    platform::ui::AktionVerbinden(ui->mnuImportHinweis, this, [this] {
        framework::base::kalVORITesDebug::WertAnzeigen(
            Variant(m_buchhaltung->HinweisListe().join(CRLF) + CRLF), Variant(QStringLiteral("ImportHinweis")));
    });
    // Whichever row is double-clicked, the whole preview is shown as one text.
    connect(ui->lstVorschau, &QListWidget::itemDoubleClicked, this, [this] {
        framework::base::kalVORITesDebug::WertAnzeigen(Variant(vorschau().join(CRLF) + CRLF));
    });
    platform::ui::AktionVerbinden(ui->mnuHilfe, this, [this] { platform::ui::Hilfe::HilfeAnzeigen(this); });
    connect(ui->cmdWartungseintrag, &QPushButton::clicked, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("Import"));
    });
}

// Opens the session, then loads the known revisions, then the user's settings. The settings come
// last because restoring a file name starts its preview, which may already ask the bookkeeping
// about revisions.
void frmDialog::Form_Load()
{
    framework::dialog::kalVORITesVorgabe::HauptFormSetzen(this);
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Objekte importieren.htm"));
    try {
        // Without a session nothing below can work, so the rest of the loading is skipped.
        if (!programmbasis::DialogMitSitzungEröffnen(msDialogName(), QStringLiteral("Objekte importieren"), *this))
            return;
        D::LogoLeisteAnordnen();
        D::StartAbschließen();
        m_buchhaltung->RevisionenLaden(D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KK"));
        // Settings are a convenience: if they fail to load, the status line says so and the dialog
        // stays usable with its defaults. An error outside this inner block ends the program with
        // exit code 1.
        try {
            setAppIni(platform::automation::getProperty(
                D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(Schlüssel)}));
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
            ui->lblStatus->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
        }
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("DialogLaden - Fehler: ") + f.description(), Knöpfe::Kritisch);
        D::DialogAbschließen();
        QCoreApplication::exit(1);
    }
}

void frmDialog::Form_QueryUnload(int&, int)
{
    D::DialogAbschließen();
    // geladen() just returns a search window that already exists, so none is created merely to be
    // closed. One that is open goes together with this dialog.
    if (auto* suche = kommunikation::frmDateiSuchen::geladen())
        platform::ui::Unload(suche);
}

void frmDialog::Form_Activate()
{
    // The file chosen in the file search comes back with the activation; it is taken once, so
    // that a later activation does not overwrite what the user typed since.
    if (auto* suche = kommunikation::frmDateiSuchen::geladen(); suche && !suche->Suchergebnis().isEmpty()) {
        // Setting the text runs txtDateiName_Change, so the chosen file is checked and previewed
        // at once.
        ui->txtDateiName->setText(suche->Suchergebnis());
        suche->setSuchergebnis(QString());
    }
}

void frmDialog::cmdDateiSuchen_Click()
{
    auto* suche = platform::ui::formInstance<kommunikation::frmDateiSuchen>();
    // The search is moved to the import folders just while it still shows the program's folder or
    // the current one. A folder chosen earlier, by the user or from the settings, stays. The
    // comparison is in upper case because Windows paths ignore case.
    const QString offen = suche->Verzeichnis().toUpper();
    if (offen == platform::os::toWindowsPath(QCoreApplication::applicationDirPath()).toUpper()
        || offen == platform::os::toWindowsPath(QDir::currentPath()).toUpper()) {
        QString installation = D::KonfigWert(QStringLiteral("InstallationsVerzeichnis"));
        // The folders below are appended without a separator, so the path is closed here, with the
        // same variable as input and result.
        D::PfadAbschließen(installation, installation);
        // Both folders are tried in turn and the last one that can be set wins. If both exist the
        // search shows TSDaten\Importdaten\, if just the first does, it stays at Importe\.
        for (const char* unter : {"Importe\\", "TSDaten\\Importdaten\\"}) {
            try {
                suche->VerzeichnisSetzen(installation + QString::fromUtf8(unter));
            } catch (const platform::automation::AutomationError& fehler) {
                // A folder the installation does not have is left out.
                if (!framework::dialog::FehlerIstEiner(
                        fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
                    framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Importordner zeigen"));
            }
        }
    }
    suche->Show();
}

// Stores the settings and then closes, also when storing failed: the error is logged and does not
// keep the user in the dialog. The array is written even with "Einstellung speichern" unticked,
// since the tick is part of it and is evaluated on the next load.
void frmDialog::cmdAbbrechen_Click()
{
    try {
        platform::automation::letProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), AppIni(), {Variant(Schlüssel)});
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Benutzer-Einstellungen speichern"));
        ui->lblStatus->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht gespeichert werden!"));
    }
    close();
}

// Packs the settings into 12 texts or values in a fixed order: 0 the key, 1 the save tick, 2 the
// drive, 3 to 5 the folder, 6 the option field, 7 to 10 the file name, 11 the revision tick.
// setAppIni reads by the same positions, so the two must be changed together.
Variant frmDialog::AppIni() const
{
    std::vector<Variant> w(12, Variant(QString()));
    w[0] = Variant(Schlüssel);
    w[1] = Variant(ui->mnuEinstellungSpeichern->isChecked());
    // Drive and folder of the file search; without one, those of the file name.
    const auto* suche = kommunikation::frmDateiSuchen::geladen();
    const QString o = suche
        ? suche->Verzeichnis()
        : platform::os::toWindowsPath(QFileInfo(platform::os::nativePath(ui->txtDateiName->text().trimmed())).path());
    // Without a search window the drive is the first two characters of the path, for example "D:"
    // from "D:\Import".
    w[2] = Variant(suche ? suche->Laufwerk() : o.left(2));
    // A long folder is spread over elements of 50 characters: one of 70 characters fills element
    // 3, puts 20 into element 4 and leaves element 5 empty. The three elements hold 150
    // characters, the four of the file name below 200.
    for (int i = 0; i < 3; ++i)
        w[size_t(3 + i)] = Variant(o.mid(i * 50, 50));
    w[6] = Variant(ui->txtOption->text());
    const QString name = ui->txtDateiName->text();
    for (int i = 0; i < 4; ++i)
        w[size_t(7 + i)] = Variant(name.mid(i * 50, 50));
    // Written as 1 or 0, while setAppIni also accepts "Wahr" for a ticked box.
    w[11] = Variant(ui->chbImportNurBeiAufsteigenderRevision->isChecked() ? 1 : 0);
    return Variant(SafeArray::of(w));
}

// Counterpart of AppIni. An empty element leaves its control as it is, so defaults survive
// incomplete settings.
void frmDialog::setAppIni(const Variant& wert)
{
    // Anything but an array with the upper bound 11 is not a stored setting of this dialog. The
    // menu item is switched off and the defaults remain.
    if (!wert.isArray() || wert.asArray().upperBound() != 11) {
        ui->mnuEinstellungSpeichern->setEnabled(false);
        return;
    }
    const SafeArray& a = wert.asArray();
    // Counts from the array's own lower bound, so the positions match AppIni's.
    auto element = [&a](int i) { return text(a.at(a.lowerBound() + i)); };
    if (!element(1).isEmpty())
        ui->mnuEinstellungSpeichern->setChecked(platform::automation::toBoolean(a.at(a.lowerBound() + 1)));
    // With the stored tick off, the user wanted no settings restored, so the remaining elements
    // are not applied.
    if (!ui->mnuEinstellungSpeichern->isChecked())
        return;
    const QString ordner = element(3) + element(4) + element(5);
    if (!element(2).isEmpty() || !ordner.isEmpty()) {
        // The search window is fetched just when there is a drive or folder to set. The drive
        // comes first, and if it fails the folder is not tried either, as both stand in the same
        // try block.
        auto* suche = platform::ui::formInstance<kommunikation::frmDateiSuchen>();
        try {
            if (!element(2).isEmpty())
                suche->LaufwerkSetzen(element(2));
            if (!ordner.isEmpty())
                suche->VerzeichnisSetzen(ordner);
        } catch (const platform::automation::AutomationError& fehler) {
            // A drive or folder that is gone is not applied.
            if (!framework::dialog::FehlerIstEiner(
                    fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Importordner zeigen"));
        }
    }
    if (!element(6).isEmpty())
        ui->txtOption->setText(element(6));
    if (!element(11).isEmpty())
        ui->chbImportNurBeiAufsteigenderRevision->setChecked(
            element(11) == QLatin1String("1") || element(11).compare(QLatin1String("Wahr"), Qt::CaseInsensitive) == 0);
    // The name is put together from its four pieces and taken over just if it still finds a file.
    // It is set after the revision tick because the preview it starts reads that tick for a
    // pattern.
    const QString name = element(7) + element(8) + element(9) + element(10);
    if (!name.isEmpty() && !dateienZu(name).isEmpty())
        ui->txtDateiName->setText(name);
}

QStringList frmDialog::vorschau() const
{
    QStringList l;
    for (int i = 0; i < ui->lstVorschau->count(); ++i)
        l << ui->lstVorschau->item(i)->text();
    return l;
}

void frmDialog::vorschauSetzen(const QStringList& zeilen)
{
    ui->lstVorschau->clear();
    ui->lstVorschau->addItems(zeilen);
}

// Sets both list menus back to their state without entries. listenMenüsSetzen just switches on and
// never off, so this has to run before each new check or import, or old counts would remain.
void frmDialog::listenMenüsZurücksetzen()
{
    ui->mnuImportHinweis->setText(QStringLiteral("ImportHinweise"));
    ui->mnuImportFehler->setText(QStringLiteral("ImportFehler"));
    ui->mnuImportHinweis->setEnabled(false);
    ui->mnuImportFehler->setEnabled(false);
}

void frmDialog::listenMenüsSetzen()
{
    // Shows the count in the menu, for example "ImportFehler(3)". With an empty list the menu
    // stays as the reset left it.
    if (const auto n = m_buchhaltung->fehler().size()) {
        ui->mnuImportFehler->setText(QStringLiteral("ImportFehler(") + QString::number(n) + QStringLiteral(")"));
        ui->mnuImportFehler->setEnabled(true);
    }
    if (const auto n = m_buchhaltung->hinweise().size()) {
        ui->mnuImportHinweis->setText(QStringLiteral("ImportHinweis(") + QString::number(n) + QStringLiteral(")"));
        ui->mnuImportHinweis->setEnabled(true);
    }
}

void frmDialog::BeschäftigtSetzen(bool an)
{
    // Qt keeps override cursors on a stack, so each call with true needs exactly one with false.
    // Code between the two must therefore not leave by an exception; the callers catch
    // AutomationError inside the pair.
    if (an)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->cmdDateiSuchen, ui->cmdImportieren, ui->cmdAbbrechen, ui->chbImportNurBeiAufsteigenderRevision})
        w->setEnabled(!an);
}

void frmDialog::txtDateiName_Change()
{
    // The marking and the counts belong to the previous name, so they are cleared before the new
    // one is looked at.
    ui->txtDateiName->setStyleSheet(QString());
    ui->cmdImportieren->setEnabled(true);
    listenMenüsZurücksetzen();
    const QString name = ui->txtDateiName->text().trimmed();
    if (name.isEmpty())
        return;
    const QStringList dateien = dateienZu(name);
    if (dateien.isEmpty()) {
        ui->txtDateiName->setStyleSheet(Hellrot);
        ui->cmdImportieren->setEnabled(false);
    }
    ui->lstVorschau->clear();
    // A name that ends in a separator is a folder the user may still be typing, so there is
    // nothing to preview yet.
    if (name.endsWith(QLatin1Char('\\')) || name.endsWith(QLatin1Char('/')))
        return;
    // The folder the file search shows is no file to preview.
    if (const auto* suche = kommunikation::frmDateiSuchen::geladen();
        suche && platform::os::toWindowsPath(name).compare(suche->Verzeichnis(), Qt::CaseInsensitive) == 0)
        return;
    // A single file is previewed by its first lines, a pattern by a list of the files found with
    // their revisions.
    if (!name.contains(QLatin1Char('*'))) {
        ImportdateiLesen(name);
        return;
    }
    // Both kinds of separator are accepted, and the later one ends the folder: "D:\Import\*.kon"
    // gives "D:\Import\". A pattern without a folder is not listed.
    const qsizetype strich = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    if (strich < 0)
        return;
    const QString ordner = name.left(strich + 1);
    BeschäftigtSetzen(true);
    QStringList zeilen;
    const bool nurNeuere = ui->chbImportNurBeiAufsteigenderRevision->isChecked();
    for (const QString& d : dateien) {
        QString revision;
        bool fertig = false;
        // The try block stands inside the loop so that one unreadable file does not end the list.
        // Its error text becomes a row of its own before the row of the file.
        try {
            // Despite its name the function gives true when the file need not be imported again,
            // and this is how its callers here treat it. True leaves the first column empty, false
            // writes "neu".
            fertig = m_buchhaltung->ImportNötigPrüfen(ordner + d, nurNeuere, &revision);
        } catch (const AutomationError& e) {
            zeilen << e.description();
        }
        zeilen << (fertig ? QStringLiteral("\t") : QStringLiteral("neu\t")) + d + QStringLiteral("\t   Rev: ")
                + revision;
    }
    vorschauSetzen(zeilen);
    BeschäftigtSetzen(false);
}

// Shows the first 13 lines of a file. The bytes are collected first and decoded afterwards,
// because the encoding can be judged only once the lines have been read.
void frmDialog::ImportdateiLesen(const QString& datei)
{
    QFile f(platform::os::nativePath(datei));
    if (!f.open(QIODevice::ReadOnly)) {
        vorschauSetzen({QStringLiteral("Fehler beim öffnen der Datei ") + datei,
            QStringLiteral("Öffnen der Datei zur Vorschau abgebrochen!"),
            QStringLiteral("Warnung : Die Datei entspricht wahrscheinlich nicht dem TS Import-Format")});
        return;
    }
    // Read as the import reads (UTF-8 when valid, else the code page), a bounded piece a line.
    constexpr qint64 längsteZeile = 4096;
    QList<QByteArray> roh;
    bool mehr = false;
    while (!f.atEnd()) {
        // Tested before the next line is read, and just while there is more to read. A file of
        // exactly 13 lines therefore ends without "...", and one of 14 gets it.
        if (roh.size() == 13) {
            mehr = true;
            break;
        }
        QByteArray z = f.readLine(längsteZeile);
        // If the piece does not end in a line break, the line was longer than the limit. Its rest
        // is read and dropped, or it would appear as further lines and use up the 13.
        if (!z.endsWith('\n'))
            while (!f.atEnd() && !f.readLine(längsteZeile).endsWith('\n')) { }
        // Removes "\r\n" as well as a lone "\n", as the file is read in binary mode and keeps its
        // line ends.
        while (z.endsWith('\n') || z.endsWith('\r'))
            z.chop(1);
        roh << z;
    }
    auto prüfung = QStringDecoder(QStringDecoder::Utf8);
    // The decoder works just when its result is turned into a QString, hence the conversion whose
    // value is thrown away. It remembers an error, so hasError() afterwards speaks for the lines
    // together.
    for (const QByteArray& z : roh)
        (void)QString(prüfung(z));
    // One decision for the whole preview: a single invalid line sends the others through the code
    // page too, so the lines are not shown in mixed encodings.
    const bool utf8 = !prüfung.hasError();
    QStringList zeilen;
    for (qsizetype i = 0; i < roh.size(); ++i) {
        // A UTF-8 byte order mark takes up the first three bytes of the first line and would
        // otherwise show as a stray character.
        const QByteArray z = i == 0 && utf8 && roh[0].startsWith("\xEF\xBB\xBF") ? roh[0].mid(3) : roh[i];
        zeilen << (utf8 ? QString::fromUtf8(z) : platform::automation::bytesToText(z));
    }
    if (mehr)
        zeilen << QStringLiteral("...");
    vorschauSetzen(zeilen);
}

// The import needs all four rights. The first one that is missing ends the check, and the rest are
// not asked for.
bool frmDialog::rechteVorhanden()
{
    for (const char* recht : {"BerechtigungNachrichtÄndern",
             "BerechtigungProtokollÄndern",
             "BerechtigungKrankenkasseÄndern",
             "BerechtigungKrankenhausÄndern"}) {
        try {
            const Variant v = platform::automation::getProperty(D::Sitzung, QString::fromUtf8(recht));
            const QString t = text(v).trimmed();
            // The session may give the right as a Boolean or as text. As text, "Wahr" and "True"
            // in any case, "-1" and "1" mean yes; anything else, an empty text included, means no.
            const bool ja = v.isBoolean() ? platform::automation::toBoolean(v)
                                          : (t.compare(QLatin1String("Wahr"), Qt::CaseInsensitive) == 0
                                              || t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
                                              || t == QLatin1String("-1") || t == QLatin1String("1"));
            if (!ja)
                return false;
        } catch (const AutomationError& fehler) {
            // A right the session cannot tell is not granted.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Recht lesen"));
            return false;
        }
    }
    return true;
}

// Runs the whole import inside the click: check the rights, prepare log name and preview, import,
// then show the result. The button is switched off meanwhile, and the lines after the try block
// restore it and the cursor on the normal way and after an AutomationError.
void frmDialog::cmdImportieren_Click()
{
    if (!rechteVorhanden()) {
        Meldung(QStringLiteral("Sie haben nicht genügend Berechtigungen für den Import"));
        return;
    }
    // The stamp becomes part of a file name, where Windows allows no colon: "08:05:01" turns into
    // "08 05 01".
    const QString stempel = QDateTime::currentDateTime()
                                .toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                                .replace(QLatin1Char(':'), QLatin1Char(' '));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui->cmdImportieren->setEnabled(false);
    // The second row is more than a greeting: FortschrittAnzeigen and ZählerAnzeigen replace the
    // last row, so a progress row must be there or the start time would be overwritten.
    vorschauSetzen({QStringLiteral("Start der Importfunktion um ") + zeit(), QStringLiteral("Fortschritt:   0%")});
    const QString ordner = D::KonfigWert(QStringLiteral("ProgrammVerzeichnisClient")) + QStringLiteral("Import");
    // The folder must exist before the import ends, since the log is written into it. mkpath does
    // nothing if it is already there.
    QDir().mkpath(platform::os::nativePath(ordner));
    const QString protokollDatei = ordner + QStringLiteral("\\")
        + H::DateiNameBereinigen(QStringLiteral("Protokoll Import ") + stempel + QStringLiteral(".txt"));
    listenMenüsZurücksetzen();
    // The import blocks the event loop, so the changed window is painted here at once.
    repaint();
    try {
        // True means that the import ran, even if it reported errors; false means that it was not
        // carried out. In the second case the preview is replaced, including the counter rows
        // ObjekteImportieren has put there.
        if (ObjekteImportieren(ui->txtDateiName->text().trimmed(),
                protokollDatei,
                ui->chbImportNurBeiAufsteigenderRevision->isChecked())) {
            ui->lstVorschau->addItems({QString(), QStringLiteral("Ende der Importfunktion um ") + zeit()});
        } else {
            QStringList zeilen {QStringLiteral("Dieser Import wurde bereits ausgeführt!")};
            const QString summe = m_buchhaltung->ImportZusammenfassung(ui->txtDateiName->text().trimmed());
            // A summary is set off by a line of dashes twice as long as the text, as a dash is
            // narrower than most letters.
            if (!summe.isEmpty())
                zeilen << QString(summe.size() * 2, QLatin1Char('-')) << summe;
            vorschauSetzen(zeilen);
        }
        listenMenüsSetzen();
    } catch (const AutomationError& e) {
        const QString f
            = QStringLiteral("Fehler: ") + QString::number(e.number()) + QStringLiteral(" - ") + e.description();
        Meldung(
            QStringLiteral("Der Import konnte auf Grund eines Fehlers nicht durchgeführt werden!") + CRLF + CRLF + f,
            Knöpfe::Kritisch,
            windowTitle());
        // The error is added below the rows already shown, so the user can still see how far the
        // import came.
        ui->lstVorschau->addItems({f, QStringLiteral("Ende der Importfunktion um ") + zeit()});
        // An exception skips the call in the try block, so the errors and hints collected up to
        // then are brought into the menus here.
        listenMenüsSetzen();
    }
    QApplication::restoreOverrideCursor();
    ui->cmdImportieren->setEnabled(true);
}

// Keeps one progress row by replacing the last row of the preview. Whoever calls it must make sure
// that this last row is the previous progress and nothing worth keeping.
void frmDialog::FortschrittAnzeigen(double prozent, const QString& text)
{
    QString zeile = QStringLiteral("Fortschritt: ")
        + framework::base::kalVORITesKonvertierung::BetragFormatieren(Variant(prozent), QStringLiteral("##0.0"))
        + QStringLiteral("%");
    if (!text.isEmpty())
        zeile += QStringLiteral("  --  ") + text;
    // takeItem() removes the row from the list and hands it over to the caller, so it has to be
    // deleted here.
    if (ui->lstVorschau->count() > 0)
        delete ui->lstVorschau->takeItem(ui->lstVorschau->count() - 1);
    ui->lstVorschau->addItem(zeile);
    // repaint() draws immediately. update() would wait for the event loop, which does not run
    // during the import.
    ui->lstVorschau->repaint();
}

void frmDialog::ZählerAnzeigen(int gelesen, int überschrieben, int angelegt)
{
    auto zahl = [](int n) {
        return framework::base::kalVORITesKonvertierung::BetragFormatieren(Variant(n), QStringLiteral("######"));
    };
    // The counters take the place of the progress row. After this call the last row is "Neu
    // angelegt", so a later progress message would replace that one.
    if (ui->lstVorschau->count() > 0)
        delete ui->lstVorschau->takeItem(ui->lstVorschau->count() - 1);
    ui->lstVorschau->addItems({QString(),
        QStringLiteral("Gelesen :\t\t") + zahl(gelesen),
        QStringLiteral("Überschrieben :\t") + zahl(überschrieben),
        QStringLiteral("Neu angelegt :\t") + zahl(angelegt)});
    ui->lstVorschau->repaint();
}

// Resolves the file name, checks the revision if wanted, runs the import with the dialog's
// callbacks, then records errors, hints and the log. Returns false if nothing was started and true
// once the run is over, with or without errors.
bool frmDialog::ObjekteImportieren(const QString& eingabe, const QString& protokollDatei, bool nurNeuere)
{
    // Must come first: resolving the name may already leave a hint, and the message below takes
    // the first one in the list.
    m_buchhaltung->ListenLeeren();
    const QString datei = m_buchhaltung->NutzerbereichDatei(eingabe);
    // An empty name means that there is no file to import for this input. The reason, if there is
    // one, is the first hint.
    if (datei.isEmpty()) {
        ZählerAnzeigen(-2, -2, -2);
        if (!m_buchhaltung->hinweise().isEmpty())
            Meldung(m_buchhaltung->hinweise().front().text,
                Knöpfe::Ausrufezeichen,
                QStringLiteral("Dateiimportieren im TS"));
        return false;
    }
    // Puts a progress row in place before the check, which may take time. If the check refuses the
    // import, ZählerAnzeigen replaces this row.
    FortschrittAnzeigen(1, objekttransfer::AnzeigeName(datei) + QStringLiteral(" (Prüfung)"));
    // True means that the file is already imported, so the run ends here. Without the tick the
    // check is skipped and the file is imported again.
    if (nurNeuere && m_buchhaltung->ImportNötigPrüfen(datei, true)) {
        ZählerAnzeigen(-1, -1, -1);
        return false;
    }
    // The run lives just in this method, and its callbacks use this and the bookkeeping. They have
    // to be set before Importieren, which calls them while it works.
    objekttransfer::ImportLauf lauf([](const QString& klasse) { return D::ServerObjektErzeugen(klasse); });
    // The words of the option field go to every object's import.
    lauf.aufrufOptionen = ui->txtOption->text().trimmed().toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The two checks on files met during the run are set just with the revision tick; otherwise
    // they stay unset. They apply the same rule to those files as the check above does to the
    // first one.
    if (nurNeuere) {
        lauf.bereitsImportiert
            = [this](const QString& pfad, const QString&) { return m_buchhaltung->ImportNötigPrüfen(pfad, true); };
        lauf.revisionImportiert = [this](const QString& pfad, const QString& revision) {
            return m_buchhaltung->RevisionBereitsImportiert(pfad, revision, true);
        };
    }
    lauf.dateiBeendet = [this](const objekttransfer::ImportLauf::DateiEintrag& e) {
        // A file imported before whose objects only the closing pass wrote keeps its record.
        if (e.bereitsImportiert && !e.fehlgeschlagen && e.geändert == 0 && e.angelegt == 0)
            return;
        // A failure of this run, "E", takes precedence over an earlier one, "X". An empty status
        // stands for a file with neither.
        const QString status = e.fehlgeschlagen ? QStringLiteral("E")
            : e.früherFehler                    ? QStringLiteral("X")
                                                : QString();
        m_buchhaltung->ImportProtokollEintragen(e, status);
    };
    lauf.fortschritt = [this](double prozent, const QString& text) { FortschrittAnzeigen(prozent, text); };
    lauf.zähler = [this](int g, int ü, int n) { ZählerAnzeigen(g, ü, n); };
    lauf.Importieren(datei);
    // The run keeps its own lists. They are copied into the bookkeeping, because the menus, the
    // error count below and the detail text read from there.
    for (const QString& f : std::as_const(lauf.fehler))
        m_buchhaltung->FehlerSetzen(objekttransfer::AnzeigeName(datei), {}, f, -90000);
    for (const QString& h : std::as_const(lauf.hinweise))
        m_buchhaltung->HinweisSetzen(h, h, {}, {});
    QString fehler;
    // The log is written after the run, whatever its outcome. If that fails, a message appears and
    // the result stays as it is, since the objects are already imported.
    if (!framework::base::DateiAusgabe::DateiErsetzen(
            platform::os::nativePath(protokollDatei), lauf.protokoll.toUtf8(), &fehler))
        Meldung(fehler, Knöpfe::Ausrufezeichen);
    if (const auto n = m_buchhaltung->fehler().size()) {
        // The files not imported are counted as files, the problems of files that were imported
        // (skipped lines, a refused include) as errors.
        const int d = lauf.nichtImportiert;
        // Files come before errors: with 2 files not imported and 5 errors the text speaks of 2
        // files. With no such file and 1 error it says "Beim Import ist 1 Fehler aufgetreten!".
        // The number 1 has its own wording in both cases.
        const QString was = d > 0 ? (d == 1 ? QStringLiteral("Es konnte 1 Datei nicht importiert werden!")
                                            : QStringLiteral("Es konnten ") + QString::number(d)
                                        + QStringLiteral(" Dateien nicht importiert werden!"))
                                  : (n == 1 ? QStringLiteral("Beim Import ist 1 Fehler aufgetreten!")
                                            : QStringLiteral("Beim Import sind ") + QString::number(n)
                                              + QStringLiteral(" Fehler aufgetreten!"));
        // The text shows just a number, so the user may ask for the full list, which opens if the
        // answer is yes.
        if (Meldung(was + CRLF + CRLF + QStringLiteral("Möchten Sie weitere Details zu den fehlerhaften Importen?"),
                Knöpfe::Kritisch | Knöpfe::JaNein,
                QStringLiteral("Fehler beim Import"))
            == framework::dialog::Antwort::Ja)
            framework::base::kalVORITesDebug::WertAnzeigen(
                Variant(m_buchhaltung->FehlerAlsText()), Variant(QStringLiteral("Fehler Import")));
    }
    return true;
}

// Shows what the revision check finds for the entered name without importing. It fills the same
// error and hint lists as an import, so lists and menus are cleared first and the menus set again
// from the new result.
void frmDialog::mnuDetails_Click()
{
    BeschäftigtSetzen(true);
    listenMenüsZurücksetzen();
    m_buchhaltung->ListenLeeren();
    const bool nurNeuere = ui->chbImportNurBeiAufsteigenderRevision->isChecked();
    QStringList auflistung;
    try {
        // The list is handed in as a pointer and filled by the call. It is declared outside the
        // try block, so rows gathered before an error are kept and the error text follows them.
        m_buchhaltung->ImportNötigPrüfen(
            ui->txtDateiName->text().trimmed(), nurNeuere, nullptr, &auflistung, !nurNeuere);
    } catch (const AutomationError& e) {
        auflistung << e.description();
    }
    listenMenüsSetzen();
    // An empty list would look as if nothing had happened, so a sentence takes its place, chosen
    // by whether the revision tick was set.
    if (auflistung.isEmpty())
        auflistung << (nurNeuere ? QStringLiteral("Die Prüfung der Revisionsmummer hat keine Abweichung ermittelt.")
                                 : QStringLiteral("Dir Prüfung der Revisionsnummer wurde nicht ausgeführt!"));
    vorschauSetzen(auflistung);
    BeschäftigtSetzen(false);
}

void frmDialog::mnuDetailsDB_Click()
{
    BeschäftigtSetzen(true);
    QStringList zeilen;
    try {
        // Asks the bookkeeping what the database holds for this name. Unlike mnuDetails_Click it
        // leaves the error and hint lists and their menus as they are.
        zeilen = m_buchhaltung->ImportStatusDB(ui->txtDateiName->text().trimmed());
    } catch (const AutomationError& e) {
        zeilen << e.description();
    }
    // An error has already added its text as a row, so this sentence appears just when the query
    // worked and found nothing.
    if (zeilen.isEmpty())
        zeilen << QStringLiteral("Es liegen keine Details für diesen Import vor!");
    vorschauSetzen(zeilen);
    BeschäftigtSetzen(false);
}
