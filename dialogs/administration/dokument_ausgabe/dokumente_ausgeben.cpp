// SPDX-License-Identifier: GPL-3.0-or-later
// What the job window does with the documents in its working folder: print them through the
// printing system, show them with the desktop's viewer, save copies into a folder; and the
// controls of these actions (printer list, the user's default printer, folder row, direct
// output boxes), the reports and the maintenance menu.
#include "ui_frm_dialog.h"

#include "dialogs/administration/dokument_ausgabe/benutzer_werte.h"
#include "dialogs/administration/dokument_ausgabe/frm_dialog.h"
#include "dialogs/administration/dokument_ausgabe/wartung.h"
#include "dialogs/administration/feldwert/feldwert.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/os/process.h"
#include "platform/os/shell_open.h"
#include "platform/os/text_viewer.h"
#include "platform/print/pdf_hinweis.h"
#include "platform/print/printers.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/colors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace dokumentausgabe
{

using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::dialog::Knöpfe;
namespace W = BenutzerWerte;

namespace
{

const QString CRLF = QStringLiteral("\r\n");
const QString kTitel = QStringLiteral("Dokumentausgabe");
// Both colours carry state: the light yellow marks a direct output box that is switched on and the
// label beside the boxes, the light red marks a target folder that does not exist.
constexpr platform::ui::OleColor kHellgelb = 12648447;
constexpr platform::ui::OleColor kHellrot = 12632319;

using feldwert::text;

// Brings a folder into the form the rest of the window relies on, where a file name can be
// appended directly: " /home/x " becomes "/home/x/", and "/home/x/" stays as it is. An empty text
// stays empty on purpose, since a lone "/" would turn "no folder given" into the root folder.
QString mitStrich(QString ordner)
{
    ordner = ordner.trimmed();
    if (!ordner.isEmpty() && !ordner.endsWith(QLatin1Char('/')))
        ordner += QLatin1Char('/');
    return ordner;
}

void meldungFehlt(const QString& pfad)
{
    framework::dialog::Meldung(QStringLiteral("Datei nicht vorhanden!") + CRLF + CRLF + pfad, K::Kritisch, kTitel);
}

} // namespace

// Called at the end of the constructor, when setupUi has created the widgets. The slots capture
// this window and read its members at the time of the click, so they see the state of the job as
// it is then, not as it was when they were connected.
void frmDialog::verbinden()
{
    connect(ui->tmrAuftrag, &platform::ui::Timer::Tick, this, &frmDialog::AuftragPrüfen);
    connect(ui->tmrCountdown, &platform::ui::Timer::Tick, this, &frmDialog::CountdownSchritt);
    connect(ui->cmdSchließen, &platform::ui::CommandButton::Click, this, &frmDialog::Beenden);
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, &frmDialog::Beenden);
    connect(ui->cmdDrucken, &platform::ui::CommandButton::Click, this, &frmDialog::DokumenteDrucken);
    connect(ui->cmdAnzeigen, &platform::ui::CommandButton::Click, this, [this] {
        DokumenteAnzeigen(false);
        ui->cmdSchließen->setFocus();
    });
    connect(ui->lstDokumente, &platform::ui::ListBox::DblClick, this, [this] { DokumenteAnzeigen(false); });
    connect(ui->txtText, &platform::ui::TextBox::DblClick, this, [this] { DokumenteAnzeigen(false); });
    connect(ui->cmdSpeichern, &platform::ui::CommandButton::Click, this, [this] {
        DokumenteSpeichern(true);
        ui->cmdSchließen->setFocus();
    });
    // Leaves the short form that Starten chooses for more than 100 printers. The flag has to fall
    // as well as the label: as long as m_vieleDrucker is true, DokumenteDrucken takes the default
    // printer and ignores the list.
    connect(ui->cmdDruckerLaden, &platform::ui::CommandButton::Click, this, [this] {
        m_vieleDrucker = false;
        ui->cmbDrucker->setVisible(true);
        ui->lblStandardDrucker->setVisible(false);
        DruckerListeFüllen();
    });
    platform::ui::AktionVerbinden(ui->mnuStandardDrucker, this, &frmDialog::StandardDruckerSpeichern);
    connect(ui->txtVerzeichnis, &platform::ui::TextBox::Change, this, &frmDialog::verzeichnisGeändert);
    // Opens the folder chooser over the document frame, centred horizontally: with a frame 600
    // wide and a chooser 400 wide it starts 100 to the right of the frame's left edge. The choice
    // stays in lblVerzeichnis until it is accepted, so cancelling leaves txtVerzeichnis untouched.
    connect(ui->cmdVerzeichnis, &platform::ui::CommandButton::Click, this, [this] {
        const int breite = ui->frmDokumente->width();
        ui->frmSpeichernIn->move(
            ui->frmDokumente->x() + (breite - ui->frmSpeichernIn->width()) / 2, ui->frmDokumente->y());
        const QString ordner = mitStrich(ui->txtVerzeichnis->Text());
        // A typed folder that does not exist cannot be a starting point for browsing; the home
        // folder takes its place.
        ui->dirVerzeichnis->setPath(QFileInfo(ordner).isDir() ? ordner : QDir::homePath());
        ui->lblVerzeichnis->setCaption(mitStrich(ui->dirVerzeichnis->Path()));
        ui->frmSpeichernIn->setVisible(true);
        ui->frmSpeichernIn->raise();
    });
    connect(ui->dirVerzeichnis, &platform::ui::DirListBox::Change, this, [this] {
        ui->lblVerzeichnis->setCaption(mitStrich(ui->dirVerzeichnis->Path()));
    });
    // The caption already went through mitStrich, so the field receives a path with its closing
    // slash.
    connect(ui->cmdÜbernehmen, &platform::ui::CommandButton::Click, this, [this] {
        ui->txtVerzeichnis->setText(ui->lblVerzeichnis->Caption());
        ui->frmSpeichernIn->setVisible(false);
    });
    connect(ui->cmdSpeichernAbbrechen, &platform::ui::CommandButton::Click, this, [this] {
        ui->frmSpeichernIn->setVisible(false);
    });
    // The button is locked while the file manager is started, so that repeated clicks do not open
    // several windows. The folder is tested first because it may have been removed since the
    // start, or may never have been created.
    connect(ui->cmdExplorer, &platform::ui::CommandButton::Click, this, [this] {
        ui->cmdExplorer->setEnabled(false);
        if (!m_arbeitsverzeichnis.isEmpty() && QFileInfo(m_arbeitsverzeichnis).isDir())
            platform::os::openWithShell(m_arbeitsverzeichnis);
        else
            framework::dialog::Meldung(
                QStringLiteral("Verzeichnis nicht vorhanden!") + CRLF + CRLF + m_arbeitsverzeichnis,
                K::Kritisch,
                kTitel);
        ui->cmdExplorer->setEnabled(true);
    });
    const std::pair<platform::ui::CheckBox*, int> schalter[] = {{ui->chkDrucken, W::DirektDrucken},
        {ui->chkAnzeigen, W::DirektAnzeigen},
        {ui->chkSpeichern, W::DirektSpeichern}};
    for (const auto& [box, slot] : schalter) {
        // Box and slot are copied into plain locals because a lambda cannot capture structured
        // bindings in C++17. Capturing them by value also matters for lifetime: the array is gone
        // when this method returns, the connections stay.
        platform::ui::CheckBox* b = box;
        const int s = slot;
        connect(b, &platform::ui::CheckBox::Click, this, [this, b, s] { direktSchalterGeklickt(s, b->Value() == 1); });
    }
    // Stops the automatic end after a direct output. The value -1 means "no countdown":
    // CountdownSchritt ends the window at 0 but merely stops the timer below 0. The window then
    // stays open for further actions, and the button gets its caption without the number back.
    connect(ui->cmdDirektAbbrechen, &platform::ui::CommandButton::Click, this, [this] {
        ui->tmrCountdown->setEnabled(false);
        m_countdown = -1;
        ui->frmDirekt->setVisible(false);
        ui->cmdSchließen->setCaption(QStringLiteral("Beenden"));
    });
    // Cancelling takes two confirmations, and the job goes on while the boxes are open. The status
    // is therefore asked for again after each of them; an empty status means the job is no longer
    // running, and its result is then fetched like that of a normal end.
    connect(ui->cmdAbbrechen, &platform::ui::CommandButton::Click, this, [this] {
        namespace A = framework::dialog::Antwort;
        if (framework::dialog::Meldung(
                QStringLiteral("Dokumentausgabe abbrechen?"), K::JaNein | K::Frage | K::ZweiterStandard, kTitel)
            != A::Ja)
            return;
        const Variant id(m_start.auftragsId);
        if (sitzungText(QStringLiteral("DokumentAusgabeStatus"), id).isEmpty()) {
            auftragAbschließen(false);
            return;
        }
        if (framework::dialog::Meldung(
                QStringLiteral("Abbrechen bestätigen?"), K::JaNein | K::Ausrufezeichen | K::ZweiterStandard, kTitel)
            == A::Ja)
            auftragAbschließen(!sitzungText(QStringLiteral("DokumentAusgabeStatus"), id).isEmpty());
    });
    // These actions differ in the flag alone, which is handed on to the server with the job
    // number. The entry without the archive stays hidden until dokumenteLaden meets a document
    // that carries a date.
    connect(ui->cmdWiederholen, &platform::ui::CommandButton::Click, this, [this] { DokumenteAktualisieren(true); });
    platform::ui::AktionVerbinden(ui->mnuAktualisieren, this, [this] { DokumenteAktualisieren(true); });
    platform::ui::AktionVerbinden(ui->mnuWartungAktualisierenJetzt, this, [this] { DokumenteAktualisieren(true); });
    platform::ui::AktionVerbinden(ui->mnuAktualisierenOhneArchiv, this, [this] { DokumenteAktualisieren(false); });
    // The status frame and the document frame take turns in the window. After a job with an error
    // text the status frame is in front, and this button leads to the documents that were
    // delivered all the same.
    connect(ui->cmdStatusAuftrag, &platform::ui::CommandButton::Click, this, [this] {
        ui->frmStatusAuftrag->setVisible(false);
        ui->frmDokumente->setVisible(true);
    });
    platform::ui::AktionVerbinden(ui->mnuHilfeInfo, this, [] { framework::dialog::kalVORITesVorgabe::InfoAnzeigen(); });
    WartungVerbinden(*this);
}

// Fills the list in the order of Printers(), one entry for each printer, without sorting or
// leaving any out. DokumenteDrucken and StandardDruckerSpeichern use the selected position as an
// index into Printers(), so a skipped or moved entry would make them address another device.
void frmDialog::DruckerListeFüllen()
{
    m_benutzerDrucker = text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerDrucker")));
    const QList<platform::print::PrinterInfo> drucker = platform::print::Printers();
    const QString standard = platform::print::defaultPrinterName();
    ui->cmbDrucker->Clear();
    int gemerkt = -1;
    for (int i = 0; i < drucker.size(); ++i) {
        const QString name = drucker[i].DeviceName;
        // The user's own printer is tested first, so a printer that is both defaults is labelled
        // as the user's. This branch also overrides an earlier find: with the system default at 0
        // and the user's printer at 3, gemerkt goes from 0 to 3.
        if (!m_benutzerDrucker.isEmpty() && name == m_benutzerDrucker) {
            ui->cmbDrucker->AddItem(name + QStringLiteral("  --  (Benutzer-Standard)"));
            gemerkt = i;
        } else if (!standard.isEmpty() && name == standard) {
            // The system's default printer: no platform name in the entry.
            ui->cmbDrucker->AddItem(name + QStringLiteral("  --  (System-Standard)"));
            // The system default is a stopgap and must not displace the user's printer: if that
            // was found at 1 and the system default follows at 4, the selection stays at 1.
            if (gemerkt < 0)
                gemerkt = i;
        } else {
            ui->cmbDrucker->AddItem(name);
        }
    }
    // Reached when neither default is among the listed printers although the system names one. The
    // extra entry goes to the end so that the positions before it still match Printers(): with
    // three printers it gets position 3, which is one past the last valid index and is how the
    // other methods recognise it.
    if (gemerkt < 0 && !standard.isEmpty()) {
        ui->cmbDrucker->AddItem(standard + QStringLiteral("  --  (System-Standard-Verborgen)"));
        gemerkt = ui->cmbDrucker->ListCount() - 1;
    }
    if (gemerkt >= 0)
        ui->cmbDrucker->setListIndex(gemerkt);
}

// Prints the selected documents on one device, which is settled before the first file. Also called
// by direktAusgeben, which sets m_direktLäuft around the call and afterwards reads
// m_pdfVerzeichnis for its summary.
void frmDialog::DokumenteDrucken()
{
    const QList<platform::print::PrinterInfo> drucker = platform::print::Printers();
    const int position = ui->cmbDrucker->ListIndex();
    QString gerät;
    // The device follows from the state of the list: in the short form the system default, at a
    // valid position that printer, at a position past the end (the hidden default) again the
    // system default. With no selection the name stays empty and the run ends at the message
    // below.
    if (m_vieleDrucker)
        gerät = platform::print::defaultPrinterName();
    else if (position >= 0 && position < drucker.size())
        gerät = drucker[position].DeviceName;
    else if (position >= 0)
        gerät = platform::print::defaultPrinterName();
    if (gerät.isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Kein Drucker vorhanden!"), K::NurOK, kTitel);
        return;
    }
    ui->cmdDrucken->setEnabled(false);
    const QStringList namen = ausgewählt();
    ui->lblDrucken->setCaption(QStringLiteral("Dokument 0 von ") + QString::number(namen.size()));
    ui->frmDrucken->setVisible(true);
    ui->frmDrucken->raise();
    int k = 0;
    // The PDF printer's files are named once for the whole run, in the notice after it.
    const platform::print::PdfHinweisAusgesetzt einHinweis;
    for (const QString& name : namen) {
        // Counted before the file is tested, so missing files use up their number: with three
        // documents and the second one missing, the display goes from "1 von 3" to "3 von 3".
        ++k;
        const QString pfad = m_arbeitsverzeichnis + name;
        // One missing file does not end the run; it is reported and the remaining documents are
        // still printed.
        if (!QFileInfo(pfad).isFile()) {
            D::FensterNachVorne(this);
            meldungFehlt(pfad);
            continue;
        }
        ui->lblDrucken->setCaption(QStringLiteral("Dokument ") + QString::number(k) + QStringLiteral(" von ")
            + QString::number(namen.size()) + QStringLiteral(":  ") + name);
        // The printing system takes PDF and text files as they are and queues them; there is
        // no reader process to watch.
        QString fehler;
        // A failure here concerns the device rather than the single document, so the run stops
        // instead of repeating the message for each remaining file. Documents handed over before
        // it stay with the printing system. The frame and the button have to be restored here too,
        // as this path leaves before the normal end.
        if (!platform::print::printFile(gerät, pfad, &fehler)) {
            ui->frmDrucken->setVisible(false);
            ui->cmdDrucken->setEnabled(true);
            D::FensterNachVorne(this);
            framework::dialog::Meldung(
                QStringLiteral("Fehler beim Drucken: ") + fehler + CRLF + CRLF + gerät, K::Kritisch, kTitel);
            return;
        }
    }
    ui->frmDrucken->setVisible(false);
    ui->cmdDrucken->setEnabled(true);
    ui->cmdSchließen->setFocus();
    // The PDF printer writes files, not paper: the user is told where they are (the direct
    // output names the folder in its summary instead).
    m_pdfVerzeichnis = gerät == platform::print::pdfPrinterName() ? platform::print::pdfFolder() : QString();
    if (!m_pdfVerzeichnis.isEmpty() && !m_direktLäuft)
        framework::dialog::Meldung(QStringLiteral("Die Dokumente wurden als PDF-Dateien abgelegt im Verzeichnis:")
                + CRLF + CRLF + m_pdfVerzeichnis,
            K::Information,
            kTitel);
}

void frmDialog::DokumenteAnzeigen(bool direkt)
{
    Q_UNUSED(direkt)
    ui->cmdAnzeigen->setEnabled(false);
    for (const QString& name : ausgewählt())
        dokumentAnzeigen(name);
    ui->cmdAnzeigen->setEnabled(true);
}

// Shows one document, by a way that depends on its content and the output type. A PDF file goes to
// the configured reader, failing that to the desktop's viewer, failing that to the file manager;
// files of the type "DateiausgabeSet" go to the desktop, the others to the built-in text viewer.
void frmDialog::dokumentAnzeigen(const QString& name)
{
    const QString pfad = m_arbeitsverzeichnis + name;
    if (!QFileInfo(pfad).isFile()) {
        meldungFehlt(pfad);
        return;
    }
    // m_pdf was filled by dokumenteLaden from the first bytes of the content, so a PDF document is
    // recognised whatever its extension.
    if (m_pdf.contains(name)) {
        const QString leser = W::PDFReaderAnzeigen();
        if (!leser.isEmpty()) {
            // Argument list, never a command line through a shell.
            QString fehler;
            // A process number above 0 counts as started. If the reader does not start, control
            // falls through to the desktop's viewer, so a wrong setting alone does not keep the
            // document from being shown.
            if (platform::os::startProgram(leser, {pfad}, {}, &fehler) > 0)
                return;
        }
        // Results above 32 count as opened, the convention of the Windows shell call that
        // openWithShell follows here.
        if (platform::os::openWithShell(pfad) > 32)
            return;
        // The file manager is promised only when it opened; else the user learns where the file is.
        const bool ordnerOffen = platform::os::openWithShell(m_arbeitsverzeichnis) > 32;
        framework::dialog::Meldung(QStringLiteral("Anzeigen mit einem PDF-Reader nicht möglich!") + CRLF + CRLF
                + QStringLiteral("Unzulässige Einstellung 'PDF_Anzeigen' in der Konfigurationspflege.") + CRLF + CRLF
                + (ordnerOffen ? QStringLiteral("Dokument wird im Dateimanager geöffnet!")
                               : QStringLiteral("Das Dokument liegt im Verzeichnis:") + CRLF + m_arbeitsverzeichnis),
            K::Information,
            kTitel);
        return;
    }
    if (m_typ && m_typ->typ == QLatin1String("DateiausgabeSet")) {
        platform::os::openWithShell(pfad);
        return;
    }
    QFile datei(pfad);
    if (datei.open(QIODevice::ReadOnly))
        platform::os::TextAnzeigen(name, platform::automation::bytesToText(datei.readAll()));
}

// Copies the selected documents into the chosen folder. With mitMeldung false the closing count is
// left out, because direktAusgeben puts it into its own summary; error messages appear in both
// cases.
void frmDialog::DokumenteSpeichern(bool mitMeldung)
{
    ui->cmdSpeichern->setEnabled(false);
    const QString ordner = mitStrich(ui->txtVerzeichnis->Text());
    // The folder is stored under the number of the output type, so each type remembers its own.
    // Starten reads it back and offers it again if it still exists.
    if (m_typ)
        W::Schreiben(m_typ->nummer, ordner);
    int anzahl = 0;
    for (const QString& name : ausgewählt()) {
        const QString quelle = m_arbeitsverzeichnis + name;
        if (!QFileInfo(quelle).isFile()) {
            meldungFehlt(quelle);
            continue;
        }
        const QString ziel = ordner + name;
        // The copy replaces the file there only once it is written whole; the old file was
        // removed first and lost when the copy then failed.
        QString fehler;
        QFile q(quelle);
        const QByteArray inhalt = q.open(QIODevice::ReadOnly) ? q.readAll() : QByteArray();
        // An empty array alone says nothing, since an empty document is valid and is saved as an
        // empty file. A failed open shows in isOpen(), a read that broke off in error(); in both
        // cases the target is not touched.
        if (!q.isOpen() || q.error() != QFileDevice::NoError)
            fehler = QStringLiteral("Die Datei kann nicht gelesen werden.");
        else
            framework::base::DateiAusgabe::DateiErsetzen(ziel, inhalt, &fehler);
        // The first failure ends the run, as the next file would go into the same folder. Copies
        // made before it remain there.
        if (!fehler.isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Fehler beim Speichern: ") + fehler + CRLF + CRLF
                    + QStringLiteral("Quelle: ") + quelle + CRLF + QStringLiteral("Ziel: ") + ziel,
                K::Kritisch,
                kTitel);
            ui->cmdSpeichern->setEnabled(true);
            return;
        }
        ++anzahl;
    }
    if (mitMeldung)
        framework::dialog::Meldung(
            QStringLiteral("Anzahl gespeicherter Dokumente: ") + QString::number(anzahl), K::NurOK, kTitel);
    ui->cmdSpeichern->setEnabled(true);
}

// Runs on each change of the folder field, and is also called by Starten and wartenAnzeigen to
// bring colour and button into line. An empty field is not painted red, as nothing wrong has been
// entered, but it does not allow saving either.
void frmDialog::verzeichnisGeändert()
{
    const QString t = ui->txtVerzeichnis->Text().trimmed();
    const bool vorhanden = !t.isEmpty() && framework::base::HelferVerzeichnisDatei::IstVerzeichnis(mitStrich(t));
    ui->txtVerzeichnis->setBackColor(
        t.isEmpty() || vorhanden ? platform::ui::SystemColor::WindowBackground : platform::ui::OleColor(kHellrot));
    // Without the test of m_wartet, typing a valid folder during the job wait would release the
    // button before there are documents to save.
    ui->cmdSpeichern->setEnabled(vorhanden && !m_wartet);
}

void frmDialog::direktSchalterGeklickt(int slot, bool an)
{
    direktSchalterFärben();
    // Starten sets the boxes from the stored values while m_startLäuft is true. A click signal
    // raised by that must not write the values back as if the user had chosen them.
    if (!m_startLäuft)
        W::Schreiben(slot, an ? QStringLiteral("Wahr") : QStringLiteral("Falsch"));
}

// The label turns yellow as soon as one of the boxes is on, so it takes all three values to colour
// it. For that reason the whole group is painted anew even if a single box was clicked.
void frmDialog::direktSchalterFärben()
{
    bool eines = false;
    for (platform::ui::CheckBox* b : {ui->chkDrucken, ui->chkAnzeigen, ui->chkSpeichern}) {
        b->setBackColor(b->Value() == 1 ? platform::ui::OleColor(kHellgelb) : platform::ui::SystemColor::ButtonFace);
        eines = eines || b->Value() == 1;
    }
    ui->lblDirektAusgabe->setBackColor(
        eines ? platform::ui::OleColor(kHellgelb) : platform::ui::SystemColor::ButtonFace);
}

// Stores the selected printer in the user's record on the server. The checks before it end the
// method without a change: empty list, missing permission, no usable selection, or a printer that
// is already the user's default.
void frmDialog::StandardDruckerSpeichern()
{
    if (ui->cmbDrucker->ListCount() == 0)
        return;
    if (!platform::automation::toBoolean(
            platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungBenutzerÄndern")))) {
        framework::dialog::Meldung(
            QStringLiteral("Sie haben keine Berechtigung den Defaultdrucker für Ihren Benutzer zu ändern!") + CRLF
                + CRLF + QStringLiteral("Bitte wenden Sie sich an Ihre Adminstartion für den KTS!"),
            K::NurOK,
            kTitel);
        return;
    }
    // The device name is taken from the collection, not from the list entry, because the entry's
    // text may carry the addition for a default printer.
    const QList<platform::print::PrinterInfo> drucker = platform::print::Printers();
    const int position = ui->cmbDrucker->ListIndex();
    // The hidden default printer at the end of the list is no printer of the collection.
    if (position < 0 || position >= drucker.size())
        return;
    const QString gerät = drucker[position].DeviceName;
    if (gerät == m_benutzerDrucker)
        return;
    const platform::automation::ObjectRef benutzer = D::ServerObjektErzeugen(QStringLiteral("Benutzer"));
    platform::automation::callMethod(benutzer,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Nummer = ")
            + text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerNummer"))))});
    // EOF directly after opening means that no record matches the user number, and then there is
    // nothing to edit. Otherwise the order is fixed: Edit opens the record for changes, Feld with
    // the argument "Drucker" sets the column, Update writes it.
    if (!platform::automation::toBoolean(platform::automation::getProperty(benutzer, QStringLiteral("EOF")))) {
        platform::automation::callMethod(benutzer, QStringLiteral("Edit"));
        platform::automation::letProperty(
            benutzer, QStringLiteral("Feld"), Variant(gerät), {Variant(QStringLiteral("Drucker"))});
        platform::automation::callMethod(benutzer, QStringLiteral("Update"));
    }
    // Remembered so that saving the same printer again returns early, without another access to
    // the server.
    m_benutzerDrucker = gerät;
    framework::dialog::Meldung(QStringLiteral("Defaultdrucker für den Benutzer gespeichert.") + CRLF + CRLF
            + QStringLiteral("Hinweis: Neue Anmeldung an den Dialogarbeitsplatz erforderlich."),
        K::NurOK,
        kTitel);
}

} // namespace dokumentausgabe
