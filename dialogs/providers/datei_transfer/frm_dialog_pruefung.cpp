// SPDX-License-Identifier: GPL-3.0-or-later
// The check run: the selected files one by one through the server's reader, message by
// message, checked only or checked and stored, the archive, the import offer and the summary.
#include "ui_frm_dialog.h"

#include "framework/base/datei_teile.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "frm_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/file_read.h"
#include "platform/os/paths.h"
#include "platform/os/system_fehler.h"
#include "platform/ui/text_viewer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTime>

#include <limits>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace H = framework::base::HelferVerzeichnisDatei;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace A = framework::dialog::Antwort;
namespace L = DateiTransferLogik;
using framework::dialog::Meldung;

namespace
{

// Line of 87 dashes that sets off the blocks in both protocol lists and in the progress text.
const QString Trenner(87, QLatin1Char('-'));
constexpr quint32 Knopffläche = 0x8000000Fu;

/// A data file read whole, one character per byte; a file that cannot be read raises the
/// cause.
QString lesen(const QString& pfad)
{
    // The bytes are widened one to one by fromLatin1, so size() of the result is the byte count
    // and any byte value survives. A two-byte UTF-8 letter arrives as two characters.
    QByteArray bytes;
    int fehler = 0;
    // A read that fails part way is reported, never taken for the whole file (an empty one would be
    // offered for deletion), and an unreadable order file too.
    if (!platform::os::readWholeFile(platform::os::nativePath(pfad), bytes, &fehler))
        throw AutomationError(-90000,
            QStringLiteral("Die Datei ") + pfad + QStringLiteral(" konnte nicht gelesen werden: ")
                + platform::os::systemFehlerText(fehler));
    return QString::fromLatin1(bytes);
}

} // namespace

/// The state of one run.
struct frmDialog::Lauf
{
    bool speichern = false; ///< the store flag
    // Taken from chkFehlerEinlesen_0 at the start: a storing run leaves a file at its first faulty
    // message, without asking.
    bool nurFehlerfrei = false;
    // Taken from chkFehlerEinlesen_1 at the start: faulty messages neither stop the file nor raise
    // the question, and the flag wins over nurFehlerfrei.
    bool auchFehlerhaft = false;
    // True while the checked files are held for a later import, which needs a check-only run of at
    // most 100 files. The first faulty message or a file without messages clears it for the rest
    // of the run, and with it the import offer.
    bool eigeneSitzungen = false;
    // Set for the second pass over files already checked, so that their error-free messages are
    // not added to fehlerfrei twice.
    bool importLäuft = false;
    bool beendet = false; ///< a negative message count ended the run
    int anzahl = 0; ///< entries of the file set
    int getroffen = 0; ///< existing data files met
    // Files with at least one faulty message; a file counts once, however many of its messages are
    // faulty.
    int fehlerhafteDateien = 0;
    // Files that are blank, too short, or hold no messages according to the server.
    int defekteDateien = 0;
    // Files for which the server handed back a file number above zero.
    int geschrieben = 0;
    // Messages without errors over the whole run, while dateiFehlerfrei starts again at zero with
    // each file.
    int fehlerfrei = 0;
    int fehlerhaft = 0;
    // The file in hand.
    int dateiAnzahl = 0;
    // The per-file counters are set to zero in dateiVerarbeiten before a file goes to the reader.
    int dateiFehlerfrei = 0;
    int dateiFehlerhaft = 0;
    struct Geprüft
    {
        // The number shown during the check, reused in the import so that both passes name the
        // file alike.
        int nummer;
        QString name;
        QString pfad;
        QString auftrag;
        // Message total from the first answer; the import needs it for its progress line because
        // it skips that first call.
        int anzahl;
        int fehlerfrei;
    };
    // Files that passed the check. The position is tied to the session: entry i was checked in
    // session i + 1, so entries must not be reordered or removed before the import.
    std::vector<Geprüft> prüfliste;
    // Sum of the message totals in prüfliste, shown in the import offer.
    int prüfSumme = 0;
};

// Connects the buttons and lists of the run. The cancel handler can fire in the middle of a run,
// because the run itself handles pending events between messages.
void frmDialog::verbindenPrüfung()
{
    using platform::ui::CommandButton;
    connect(ui->cmdTesten, &CommandButton::Click, this, [this] { PrüfungMitHinweis(); });
    connect(ui->cmdImportieren, &CommandButton::Click, this, [this] { DateienVerarbeiten(true); });
    // Cancelling sets a flag that the loops look at; nothing is interrupted at once. The time the
    // question stood open goes to startVerschieben, as the reported duration is m_uhr less
    // m_startVerschiebung.
    connect(ui->cmbAbbrechen, &CommandButton::Click, this, [this] {
        QElapsedTimer frage;
        frage.start();
        // Once storing has begun, the current file is finished before the run stops, since
        // prüfenUndSpeichern ignores the flag then. The question therefore speaks of the next
        // file.
        const qint32 a = Meldung(m_speicherSchalter
                ? QStringLiteral("Soll die Dateiübertragung abgebrochen werden bei der nächsten Datei?")
                : QStringLiteral("Soll die Dateiprüfung abgebrochen werden?"),
            Knöpfe::JaNein | Knöpfe::Frage);
        startVerschieben(frage.elapsed());
        if (a == A::Ja)
            m_abbrechen = true;
    });
    connect(ui->lstFehler, &platform::ui::ListBox::DblClick, this, [this] { VerarbeitungsprotokollAnzeigen(false); });
    connect(ui->lstFehlerNur, &platform::ui::ListBox::DblClick, this, [this] { VerarbeitungsprotokollAnzeigen(true); });
}

// Starts a check run, and for more than 100 selected files may first suggest checking and storing
// in one go. Whichever way it goes, exactly one call of DateienVerarbeiten follows.
void frmDialog::PrüfungMitHinweis()
{
    int gewählt = 0;
    for (int i = 0; i < ui->fileTransfer->ListCount(); ++i)
        gewählt += ui->fileTransfer->Selected(i) ? 1 : 0;
    // With 100 files or fewer the hint is skipped without marking it as seen, so a later larger
    // selection can still bring it up.
    if (m_hinweisBetrachtet || gewählt <= 100) {
        DateienVerarbeiten(false);
        return;
    }
    m_hinweisBetrachtet = true;
    // Beyond 100 the counter is no longer raised and the hint stays away.
    if (m_hinweisZähler > 100) {
        DateienVerarbeiten(false);
        return;
    }
    // The hint appears when the counter ends in 0, that is at 0, 10, 20 up to 100. At 7 the
    // counter moves to 8 and the plain check starts at once.
    if (!QString::number(m_hinweisZähler).endsWith(QLatin1Char('0'))) {
        ++m_hinweisZähler;
        DateienVerarbeiten(false);
        return;
    }
    const QString q = QStringLiteral("\"");
    Meldung(QStringLiteral("Bei der Verarbeitung von mehr als 100 Dateien\r\nkann mit dem Schalter ") + q
            + QStringLiteral("Prüfen mit Versand") + q
            + QStringLiteral(" bis zu 30%\r\nan der Verarbeitungsdauer eingespart werden!\r\n\r\nHinweis:\r\nZum "
                             "Empfehlen ist die Option ")
            + q + QStringLiteral("Nur fehlerfreie Dateien einlesen") + q + QStringLiteral("!"),
        Knöpfe::Information);
    // The option is named in the question only if it is not ticked yet, because a yes will tick
    // it.
    const QString ende = ui->chkFehlerEinlesen_0->Value() == 1 ? QStringLiteral("?")
                                                               : QStringLiteral("\r\nmit der Option ") + q
            + QStringLiteral("Nur fehlerfreie Dateien einlesen") + q + QStringLiteral("?");
    const qint32 a = Meldung(QStringLiteral("Soll ") + q + QStringLiteral("Prüfen mit Versand") + q
            + QStringLiteral(" ausgeführt werden") + ende,
        Knöpfe::JaNein | Knöpfe::Frage);
    ++m_hinweisZähler;
    if (a == A::Ja) {
        // Both boxes are set before the run starts, because DateienVerarbeiten copies them into
        // its state at the beginning.
        ui->chkFehlerEinlesen_0->setValue(1);
        ui->chkFehlerEinlesen_1->setValue(0);
        DateienVerarbeiten(true);
    } else {
        DateienVerarbeiten(false);
    }
}

// Switches the dialog between idle and running. It also sets m_läuft, which keeps a second run
// from starting while the first one handles events, so a run that ends normally has to come
// through here with false.
void frmDialog::VerarbeitungAnzeigen(bool läuft)
{
    for (QWidget* w : std::initializer_list<QWidget*> {ui->cmdTesten,
             ui->chkExistenz,
             ui->chkTest,
             ui->chkFehlerEinlesen_0,
             ui->chkFehlerEinlesen_1,
             ui->cmdÜbertragungSchließen})
        w->setVisible(!läuft);
    // The right to import is read anew at each switch. Without a session, or when reading fails,
    // the value stays empty and the import button stays hidden; the failure is reported but does
    // not stop the switch.
    const Variant recht = D::Sitzung ? [] {
        try {
            return platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungNachrichtÄndern"));
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Recht BerechtigungNachrichtÄndern lesen"));
            return Variant();
        }
    }()
                                     : Variant();
    // The type is tested before the value, so an answer that is not a boolean counts as no
    // permission.
    ui->cmdImportieren->setVisible(!läuft && recht.isBoolean() && recht.asBoolean());
    ui->frmTransferfortschritt->setVisible(läuft);
    if (läuft)
        ui->frmTransferfortschritt->raise();
    // Qt keeps override cursors on a stack. Going idle empties that stack, so no wait cursor is
    // left over even if several were set.
    if (läuft)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    m_läuft = läuft;
}

void frmDialog::FortschrittZeile(const QString& text)
{
    // Appended at the end, not written anew: the progress of a long run stays cheap to extend.
    ui->txtTransferFortschritt->setSelStart(std::numeric_limits<int>::max());
    // With the cursor at the end and nothing selected, setting the selected text inserts there.
    // The line break comes first, so the text must already hold its opening line.
    ui->txtTransferFortschritt->setSelText(QStringLiteral("\r\n") + text);
    EreignisseVerarbeiten();
}

void frmDialog::EreignisseVerarbeiten()
{
    // Pending events (the window's repaint, "Abbrechen") are handled at most fifty times a
    // second: a run of many small files would otherwise repaint the whole window for each line.
    if (m_ereignisUhr.isValid() && m_ereignisUhr.elapsed() < 20)
        return;
    QCoreApplication::processEvents();
    m_ereignisUhr.start();
}

// Writes to the full protocol and to the errors-only protocol. Lines about error-free results go
// to lstFehler directly, which keeps them out of the second list.
void frmDialog::FehlerZeile(const QString& text)
{
    ui->lstFehler->AddItem(text);
    ui->lstFehlerNur->AddItem(text);
}

// Shows the counts and renews the marks in the file list. It works on the entries present now, so
// a refresh of the list has to come before it.
void frmDialog::VerarbeitungsStatusAnzeigen(int geprüft, int fehlerhaft, int defekt)
{
    QString text = QStringLiteral("Geprüfte Dateien: ") + QString::number(geprüft);
    if (fehlerhaft > 0)
        text += QStringLiteral("  --  Fehlerhaft: ") + QString::number(fehlerhaft) + QStringLiteral(" *");
    if (defekt > 0)
        text += QStringLiteral("  --  Leer/Defekt: ") + QString::number(defekt) + QStringLiteral(" **");
    ui->lblVerarbeitungStatus->setCaption(text);
    // Defective files outrank faulty ones: with one of each, the colour for defective files is
    // shown.
    ui->chkFehlerNur->setBackColor(defekt > 0 ? 0x00C0C0FFu : fehlerhaft > 0 ? 0x00C0FFFFu : Knopffläche);
    for (int i = 0; i < ui->fileTransfer->ListCount(); ++i) {
        // The old mark is taken off first, so repeated calls do not pile marks up. Lookup is by
        // case-folded name, the same key under which the marks are inserted.
        const QString name = L::DateiMarkeEntfernen(ui->fileTransfer->List(i));
        ui->fileTransfer->setList(i, name + m_marken.value(name.toCaseFolded()));
    }
}

// Joins the chosen list into one text, one entry per line; double-clicking either list leads here.
void frmDialog::VerarbeitungsprotokollAnzeigen(bool nurFehler)
{
    // The protocol names patients: it is shown in the program's own viewer, never written to a
    // shared temporary folder.
    const platform::ui::ListBox* liste = nurFehler ? ui->lstFehlerNur : ui->lstFehler;
    QString text;
    for (int i = 0; i < liste->ListCount(); ++i)
        text += liste->List(i) + QStringLiteral("\r\n");
    platform::ui::showText(nurFehler ? QStringLiteral("VerarbeitungFehler") : QStringLiteral("Verarbeitung"), text);
}

// Gives the session for file number n, opening it on first use. Numbers up to 1 and numbers beyond
// the reserved slots get the main session, so a caller need not know whether extra sessions were
// planned.
ObjectRef frmDialog::PrüfSitzung(int n)
{
    if (n <= 1 || n >= int(m_sitzungen.size()))
        return D::Sitzung;
    ObjectRef& slot = m_sitzungen[size_t(n)];
    if (!slot) {
        ObjectRef neu = platform::automation::objectOf(platform::automation::callMethod(
            D::Sitzung, QStringLiteral("CreateObject"), {Variant(QStringLiteral("Session"))}));
        const Variant id = platform::automation::getProperty(D::Sitzung, QStringLiteral("SessionId"));
        // The extra session logs on as the user's delegate: the server binds it to the rights of
        // the session whose identification it names.
        platform::automation::callMethod(neu,
            QStringLiteral("SessionAnmelden"),
            {Variant(QStringLiteral("Session")), id, Variant(QStringLiteral("DateiTransfer"))});
        // The slot is filled after the logon succeeded. If the logon raises, the slot stays empty
        // and a later call starts over instead of using a session that is not logged on.
        slot = std::move(neu);
    }
    return slot;
}

// Logs off one extra session. The main session, number 1, is refused here, and an empty slot is
// simply passed over, so calling twice does no harm.
void frmDialog::PrüfSitzungAbmelden(int n)
{
    if (n <= 1 || n >= int(m_sitzungen.size()))
        return;
    ObjectRef& slot = m_sitzungen[size_t(n)];
    if (slot) {
        // A failed logoff is logged and not passed on, so that the remaining sessions still get
        // their turn.
        try {
            platform::automation::callMethod(slot, QStringLiteral("SessionAbmelden"));
        } catch (const AutomationError& fehler) {
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Prüfsitzung abmelden"));
        }
    }
    // The reference is dropped even when the logoff failed; the slot then counts as closed.
    slot.reset();
}

void frmDialog::PrüfSitzungenAbmelden()
{
    // Starts at 2 because number 1 stands for the main session, which outlives the run.
    for (int n = 2; n < int(m_sitzungen.size()); ++n)
        PrüfSitzungAbmelden(n);
}

void frmDialog::PrüfSitzungenAnlegen(int n)
{
    // Sessions of an earlier run still open are logged off rather than left to the server.
    PrüfSitzungenAbmelden();
    // Slots 0 and 1 stay empty so that the file number can serve as index: 3 files give 4 slots,
    // with 2 and 3 for extra sessions. Nothing is logged on yet; PrüfSitzung does that when
    // needed.
    m_sitzungen.assign(size_t(std::max(n, 1) + 1), ObjectRef());
}

// Counts the extra sessions in use; the main session is not included.
int frmDialog::OffenePrüfSitzungen() const
{
    int n = 0;
    for (size_t i = 2; i < m_sitzungen.size(); ++i)
        n += m_sitzungen[i] ? 1 : 0;
    return n;
}

// One call to the server's reader. The first call for a file carries its content; the following
// ones pass an empty text and fetch the next message, so they must go to the same session. Errors
// of the call are raised to the caller.
Variant frmDialog::einlesen(const ObjectRef& sitzung,
    bool speichern,
    const QString& inhalt,
    qint32& dateiNr,
    const QString& pfad,
    const QString& auftrag)
{
    // A file too large for one request goes over in parts first; Einlesen then reads them.
    const QString text = framework::base::DateiInTeilenÜbergeben(inhalt, [&](const QString& teil) {
        platform::automation::Args t {Variant(teil)};
        platform::automation::invoke(
            sitzung, QStringLiteral("DateiTeilAnhängen"), platform::automation::InvokeKind::Method, t);
    });
    // The arguments are positional and their order is part of the call. The boxes read here are
    // hidden while a run is on, so their values stay the same from one message to the next.
    platform::automation::Args args {Variant(ui->chkTest->Value() == 1),
        Variant(speichern),
        Variant(text),
        Variant(dateiNr),
        Variant(pfad),
        Variant(BereichsKennung()),
        Variant(SafeArray::of({Variant(QStringLiteral("T3")), Variant(true)})),
        Variant(auftrag),
        Variant(qint32(ui->chkExistenz->Value()))};
    // Position 3 is dateiNr, counted from zero. The server may change it, and the new value is
    // read back from the same position after the call; inserting an argument before it means
    // changing both places.
    args.markByRef(3);
    const Variant antwort = platform::automation::invoke(
        sitzung, QStringLiteral("Einlesen"), platform::automation::InvokeKind::Method, args);
    dateiNr = platform::automation::toLong(args.positional[3]);
    return antwort;
}

// Carries out one run: collect the files, process them, offer the import, show the summary. All
// state of the run lives in a local Lauf, while m_abbrechen and m_speicherSchalter are members
// because the cancel handler needs them.
void frmDialog::DateienVerarbeiten(bool speichern)
{
    // Needed because events are handled during the run and could lead back here.
    if (m_läuft)
        return;
    Lauf lauf;
    lauf.speichern = speichern;
    m_abbrechen = false;
    m_speicherSchalter = false;
    VerarbeitungAnzeigen(true);
    m_uhr.start();
    m_startVerschiebung = 0;
    ui->lblNachrichtFortschritt->setCaption(QString());
    ui->txtTransferFortschritt->setText(QStringLiteral("Beginne Prüfung."));
    ui->frmTransferfortschritt->setCaption(QStringLiteral("Datei 0 von 0"));
    // The options are fixed for the whole run at this point.
    lauf.nurFehlerfrei = ui->chkFehlerEinlesen_0->Value() == 1;
    lauf.auchFehlerhaft = ui->chkFehlerEinlesen_1->Value() == 1;
    ui->lblVerarbeitungStatus->setCaption(QString());
    ui->chkFehlerNur->setBackColor(Knopffläche);
    QStringList pfade;
    for (int i = 0; i < ui->fileTransfer->ListCount(); ++i)
        if (ui->fileTransfer->Selected(i))
            pfade << m_transferordner + L::DateiMarkeEntfernen(ui->fileTransfer->List(i));
    const std::vector<L::DateiPaar> menge
        = L::DateiMenge(pfade, [this](const QString& datei) { return auftragsdateiSuchen(datei); });
    lauf.anzahl = int(menge.size());
    ui->lstFehler->Clear();
    ui->lstFehlerNur->Clear();
    try {
        if (!speichern) {
            // Up to 100 files are checked in sessions of their own, so that the server still holds
            // each one for the import. With 101 files the main session does all the checking and
            // no import is offered.
            lauf.eigeneSitzungen = lauf.anzahl <= 100;
            PrüfSitzungenAnlegen(lauf.anzahl);
        }
        for (const L::DateiPaar& paar : menge) {
            // Tested before each file. The window may also have been closed while events were
            // being handled.
            if (m_abbrechen || lauf.beendet || !isLoaded())
                break;
            dateiVerarbeiten(lauf, paar, -1);
        }
        // When the server refused, ersteAntwortPrüfen has already told the user and set the dialog
        // idle, so no summary follows.
        if (lauf.beendet || !isLoaded())
            return;
        // In a storing run prüfliste is empty and this does no more than close leftover sessions.
        importAngebot(lauf);
        if (lauf.beendet)
            return;
        zusammenfassung(lauf);
    } catch (const AutomationError& f) {
        // A run whose dialog was ended stops without further questions.
        if (!isLoaded()) {
            // Just the flag is released here; the controls of an ended dialog are left alone.
            m_läuft = false;
            return;
        }
        const QString fehler
            = QStringLiteral("Fehler: ") + QString::number(f.number()) + QStringLiteral(" - ") + f.description();
        FehlerZeile(fehler);
        ui->lstFehler->AddItem(QStringLiteral("Ende der Übertragung um ")
            + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("  --  Dauer: ")
            + L::Dauer(m_uhr.elapsed() - m_startVerschiebung));
        // The sessions are closed before the message boxes, so they do not stay open while the
        // user reads.
        PrüfSitzungenAbmelden();
        Meldung(QStringLiteral("Die Übertragung konnte auf Grund eines Fehlers nicht durchgeführt werden!\r\n\r\n")
                + fehler,
            Knöpfe::Kritisch,
            windowTitle());
        if (Meldung(QStringLiteral("Soll die Dateiübersicht aktualisiert werden?"), Knöpfe::JaNein) == A::Ja)
            DateilisteAktualisieren();
        VerarbeitungAnzeigen(false);
        VerarbeitungsStatusAnzeigen(lauf.anzahl, lauf.fehlerhafteDateien, lauf.defekteDateien);
    }
}

// Counts and marks a file without usable content. Deletion is offered just when a single file is
// being checked, so a larger run is not held up by questions.
void frmDialog::defekt(Lauf& lauf, const QString& pfad)
{
    ++lauf.defekteDateien;
    // The key is the path without the transfer folder, case-folded, to match the lookup in
    // VerarbeitungsStatusAnzeigen.
    m_marken.insert(pfad.mid(m_transferordner.size()).toCaseFolded(), QStringLiteral(" **"));
    if (!lauf.speichern && lauf.anzahl == 1) {
        QElapsedTimer frage;
        frage.start();
        const qint32 a = Meldung(QStringLiteral("Soll die leere/defekte Datei gelöscht werden?\r\n\r\n") + pfad,
            Knöpfe::JaNein | Knöpfe::Frage);
        startVerschieben(frage.elapsed());
        if (a == A::Ja) {
            H::DateiEntfernen(pfad);
            // The file is gone and was the only one of the run, so the status must not report it
            // as defective.
            lauf.defekteDateien = 0;
            DateilisteAktualisieren();
        }
    }
}

// Handles one file. A listenIndex of -1 means a first pass that reads the file from disk; 0 or
// more is the entry in prüfliste for the import, where the session already holds the content. A
// file that no longer exists gets just its opening and closing progress lines.
void frmDialog::dateiVerarbeiten(Lauf& lauf, const L::DateiPaar& paar, int listenIndex)
{
    EreignisseVerarbeiten();
    const QString name = L::DateiMarkeEntfernen(paar.datei.mid(m_transferordner.size()));
    FortschrittZeile(QStringLiteral("Prüfe Datei: ") + name);
    qint32 dateiNr = 0;
    Variant letzte;
    bool gelesen = false; // the reader saw the file and its last answer is in `letzte`
    bool gespeichert = false;
    if (H::DateiVorhanden(paar.datei)) {
        // In the import the number from the check is kept and getroffen does not rise again.
        const int nummer = listenIndex >= 0 ? lauf.prüfliste[size_t(listenIndex)].nummer : ++lauf.getroffen;
        // The import has no need of the content and does not read the file a second time.
        const std::optional<QString> inhalt = listenIndex >= 0 ? QString() : lesen(paar.datei);
        QString auftrag;
        if (listenIndex < 0 && !paar.auftrag.isEmpty() && H::DateiVorhanden(paar.auftrag))
            auftrag = lesen(paar.auftrag);
        const auto leerOderKurz = [&](const QString& text, const QString& hinweis) {
            FehlerZeile(Trenner);
            FehlerZeile(QStringLiteral("(") + QString::number(nummer) + QStringLiteral(") Datei: ") + name);
            FehlerZeile(text);
            HinweisEinblenden(QStringLiteral("Datei: ") + name + QStringLiteral("\r\n\r\n") + hinweis, 3);
            startVerschieben(qint64(3000 * Wartefaktor));
            defekt(lauf, paar.datei);
        };
        // Blank content is tested before the length: 20 spaces are reported as empty, 5 letters as
        // holding no data to send. Neither is sent to the server.
        if (listenIndex < 0 && inhalt->trimmed().isEmpty()) {
            leerOderKurz(QStringLiteral("Datei ist leer ! "), QStringLiteral("Datei ist leer!"));
        } else if (listenIndex < 0 && inhalt->size() <= 9) {
            leerOderKurz(
                QStringLiteral("Datei enthält keine Sendedaten!"), QStringLiteral("Datei enthält keine Sendedaten!"));
        } else {
            ui->lstFehler->AddItem(Trenner);
            ui->lstFehler->AddItem(QStringLiteral("(") + QString::number(nummer) + QStringLiteral(") Datei: ") + name);
            ui->frmTransferfortschritt->setCaption(QStringLiteral("Datei ") + QString::number(nummer)
                + QStringLiteral(" von ") + QString::number(lauf.anzahl) + QStringLiteral("  --  ") + name);
            // Has to happen before the reader runs, as it and its helpers add to these counters.
            lauf.dateiAnzahl = lauf.dateiFehlerfrei = lauf.dateiFehlerhaft = 0;
            bool leerGemeldet = false;
            if (listenIndex >= 0) {
                const auto& eintrag = lauf.prüfliste[size_t(listenIndex)];
                lauf.dateiAnzahl = eintrag.anzahl;
                // Session listenIndex + 1 is the one in which nurPrüfen checked this entry.
                // Content and order stay empty because that session has them from the check.
                gespeichert = prüfenUndSpeichern(lauf,
                    name,
                    eintrag.pfad,
                    QString(),
                    QString(),
                    dateiNr,
                    letzte,
                    PrüfSitzung(listenIndex + 1),
                    true);
                // Messages reported as stored are not counted in the store pass, so the result of
                // the check is put back for the protocol line.
                lauf.dateiFehlerfrei = eintrag.fehlerfrei;
                lauf.dateiFehlerhaft = 0;
                ui->lstFehler->AddItem(QStringLiteral("Datei enthält ") + QString::number(lauf.dateiFehlerfrei)
                    + QStringLiteral(" positive und 0 fehlerhafte Meldungen."));
            } else if (!lauf.speichern) {
                // nurPrüfen answers false for a file without messages, which is then treated as
                // defective below.
                leerGemeldet = !nurPrüfen(lauf, name, *inhalt, auftrag, paar.datei, dateiNr, letzte);
            } else {
                // Each file starts unstored: only its own check decides whether it is stored.
                m_speicherSchalter = false;
                gespeichert
                    = prüfenUndSpeichern(lauf, name, paar.datei, *inhalt, auftrag, dateiNr, letzte, D::Sitzung, false);
                leerGemeldet = lauf.dateiAnzahl == 0 && !lauf.beendet;
            }
            gelesen = true;
            // A refused run leaves at once: no mark, no archive and no closing line for this file.
            if (lauf.beendet)
                return;
            if (leerGemeldet) {
                defekt(lauf, paar.datei);
            } else if (dateiNr > 0) {
                const QString zeile = QStringLiteral("Daten wurden unter Datei ") + QString::number(dateiNr)
                    + QStringLiteral(" geschrieben.");
                ui->lstFehler->AddItem(zeile);
                if (lauf.dateiFehlerhaft > 0)
                    ui->lstFehlerNur->AddItem(zeile);
                ++lauf.geschrieben;
            }
        }
    }
    // Only files the server stored go to the archive; empty, defective and left files stay.
    if (lauf.speichern && gelesen && gespeichert && dateiNr > 0 && !L::HatFehlerzeilen(letzte))
        archivieren(paar.datei, paar.auftrag);
    FortschrittZeile(
        QStringLiteral("Verarbeitung für Datei ") + name + QStringLiteral(" abgeschlossen.\r\n") + Trenner);
}

// Writes the errors of one message to the protocols and the progress text, and keeps the counters.
// The first faulty message of a file also writes the file's header, marks it and counts it as
// faulty; the caller holds ersterFehler for that, one per file.
void frmDialog::fehlerZeilenAusgeben(
    Lauf& lauf, const QString& name, qint32 n, const Variant& antwort, bool beimSpeichern, bool& ersterFehler)
{
    if (ersterFehler) {
        ersterFehler = false;
        ui->lstFehlerNur->AddItem(Trenner);
        ui->lstFehlerNur->AddItem(
            QStringLiteral("(") + QString::number(lauf.getroffen) + QStringLiteral(") Datei: ") + name);
        ++lauf.fehlerhafteDateien;
        m_marken.insert(name.toCaseFolded(), beimSpeichern ? QStringLiteral("*") : QStringLiteral(" *"));
        // A single faulty file cancels the import offer for the whole check run, and the files
        // after it are checked in the main session.
        if (!beimSpeichern)
            lauf.eigeneSitzungen = false;
    }
    ++lauf.dateiFehlerhaft;
    ++lauf.fehlerhaft;
    FehlerZeile(QString::number(n) + QStringLiteral(". Fehler:"));
    FortschrittZeile(
        QStringLiteral("Inhaltlichen Fehler vorhanden! (Nachricht Nr.") + QString::number(n) + QLatin1Char(')'));
    for (const QString& zeile : L::FehlerlisteAufbereiten(antwort)) {
        FehlerZeile(zeile);
        // While storing, a patient line without a name is left out of the progress text; the
        // protocols still get it.
        if (!beimSpeichern || zeile.trimmed() != QLatin1String("Patient :"))
            FortschrittZeile(zeile);
    }
    EreignisseVerarbeiten();
}

void frmDialog::NachrichtenFortschritt(qint32 n, qint32 m)
{
    // The window stays responsive (pending events are handled at least fifty times a second);
    // the line itself is redrawn at most ten times a second and for a file's last message.
    if (m_fortschrittUhr.isValid() && m_fortschrittUhr.elapsed() < 100 && std::abs(n) != m && n != 0) {
        EreignisseVerarbeiten();
        return;
    }
    m_fortschrittUhr.start();
    // The sign of n tells the phase: with m = 20, -5 gives "gespeichert: 5 von 20" and 5 gives
    // "geprüft: 5 von 20".
    ui->lblNachrichtFortschritt->setCaption(QStringLiteral("Nachrichten ")
        + (n < 0 ? QStringLiteral("gespeichert: ") : QStringLiteral("geprüft: ")) + QString::number(std::abs(n))
        + QStringLiteral(" von ") + QString::number(m) + QStringLiteral("  --  Dauer: ")
        + L::Dauer(m_uhr.elapsed() - m_startVerschiebung));
    EreignisseVerarbeiten();
}

// Judges the message total from the first answer for a file. A negative total ends the run, zero
// ends this file, and true comes back just for a total above zero. After false the caller tells
// the two cases apart by lauf.beendet.
bool frmDialog::ersteAntwortPrüfen(Lauf& lauf, const QString& name, qint32 m)
{
    if (m < 0) {
        VerarbeitungAnzeigen(false);
        Meldung((m_speicherSchalter ? QStringLiteral("Übertragung") : QStringLiteral("Prüfung"))
                + QStringLiteral(" nicht möglich!\r\n\r\nEs fehlt die Berechtigung bzw. die Dateigruppe!"),
            Knöpfe::Ausrufezeichen);
        PrüfSitzungenAbmelden();
        lauf.beendet = true;
        return false;
    }
    if (m == 0) {
        // The full protocol already has this header from dateiVerarbeiten, so it is added to the
        // errors-only list alone.
        ui->lstFehlerNur->AddItem(Trenner);
        ui->lstFehlerNur->AddItem(
            QStringLiteral("(") + QString::number(lauf.getroffen) + QStringLiteral(") Datei: ") + name);
        FehlerZeile(QStringLiteral("Datei enthält keine Nachrichten!"));
        HinweisEinblenden(
            QStringLiteral("Datei: ") + name + QStringLiteral("\r\n\r\nDatei enthält keine Nachrichten!"), 3);
        startVerschieben(qint64(3000 * Wartefaktor));
        lauf.eigeneSitzungen = false;
        return false;
    }
    return true;
}

// Checks a file without storing it, fetching one message per call. Returns false just for a file
// without messages.
bool frmDialog::nurPrüfen(Lauf& lauf,
    const QString& name,
    const QString& inhalt,
    const QString& auftrag,
    const QString& pfad,
    qint32& dateiNr,
    Variant& letzte)
{
    // The number follows from the entries so far: with 2 files in prüfliste this one gets session
    // 3 and becomes entry 2, which is how the import finds it again. Skipped defective files use
    // up no number.
    const ObjectRef sitzung = lauf.eigeneSitzungen ? PrüfSitzung(int(lauf.prüfliste.size()) + 1) : D::Sitzung;
    FortschrittZeile(QStringLiteral("Daten werden nur geprüft, nicht an Server übertragen."));
    letzte = einlesen(sitzung, false, inhalt, dateiNr, pfad, auftrag);
    const qint32 m = L::AntwortNummer(letzte);
    lauf.dateiAnzahl = m;
    // A refused run gives true here so that the file is not taken for an empty one.
    if (!ersteAntwortPrüfen(lauf, name, m))
        return lauf.beendet;
    qint32 k = 1;
    bool ersterFehler = true;
    while (L::WeitereNachrichten(letzte) && !m_abbrechen) {
        letzte = einlesen(sitzung, false, QString(), dateiNr, pfad, QString());
        qint32 n = L::AntwortNummer(letzte);
        NachrichtenFortschritt(n, m);
        n = std::abs(n);
        // k is the message expected next. An answer with another number updates the progress but
        // is not counted or logged, so a message cannot count twice.
        if (n != k)
            continue;
        ++k;
        if (L::HatFehlerzeilen(letzte)) {
            fehlerZeilenAusgeben(lauf, name, n, letzte, false, ersterFehler);
        } else {
            ui->lstFehler->AddItem(QString::number(n) + QStringLiteral(". Keine Fehler"));
            FortschrittZeile(QStringLiteral("Keine inhaltlichen Fehler vorhanden. (Nachricht Nr.") + QString::number(n)
                + QLatin1Char(')'));
            ++lauf.dateiFehlerfrei;
            ++lauf.fehlerfrei;
        }
    }
    // The flag is still set just if neither this file nor an earlier one had errors, so the total
    // and the error-free count of an entry agree unless the user cancelled.
    if (lauf.eigeneSitzungen) {
        lauf.prüfliste.push_back({lauf.getroffen, name, pfad, QString(), m, lauf.dateiFehlerfrei});
        lauf.prüfSumme += m;
    }
    return true;
}

// Reads a file in up to two phases within one loop. First the messages are checked; when none are
// left, m_speicherSchalter goes on and the same session is called further to store them. With
// schonGeprüft the first phase is skipped, which requires the switch to be on already. Returns
// whether the store phase was reached.
bool frmDialog::prüfenUndSpeichern(Lauf& lauf,
    const QString& name,
    const QString& pfad,
    const QString& inhalt,
    const QString& auftrag,
    qint32& dateiNr,
    Variant& letzte,
    const ObjectRef& sitzung,
    bool schonGeprüft)
{
    // Controls the question to the user, while ersteFehlerzeile controls the header in the
    // protocol. They are separate because the question can be switched off by an option and the
    // header cannot.
    bool ersterFehler = true; // first error pending
    bool ersteFehlerzeile = true;
    qint32 m = lauf.dateiAnzahl;
    if (!schonGeprüft) {
        letzte = einlesen(sitzung, m_speicherSchalter, inhalt, dateiNr, pfad, auftrag);
        m = L::AntwortNummer(letzte);
        lauf.dateiAnzahl = m;
        if (!ersteAntwortPrüfen(lauf, name, m))
            return false;
        NachrichtenFortschritt(0, m);
    }
    bool gespeichert = schonGeprüft;
    bool mehr = true;
    qint32 k = 1;
    // Cancelling counts during the check phase only. Once storing has begun the loop runs to the
    // last message, so that a file is not left half stored.
    while (mehr && !(m_abbrechen && !m_speicherSchalter) && isLoaded()) {
        letzte = einlesen(sitzung, m_speicherSchalter, QString(), dateiNr, pfad, QString());
        mehr = L::WeitereNachrichten(letzte);
        qint32 n = L::AntwortNummer(letzte);
        NachrichtenFortschritt(n, m);
        // Stored messages come back with a negative number. They move the progress line but are
        // not checked or counted again.
        const bool gespeicherteNachricht = n < 0;
        n = std::abs(n);
        if (n == k && !gespeicherteNachricht) {
            const bool fehler = L::HatFehlerzeilen(letzte);
            if (fehler) {
                fehlerZeilenAusgeben(lauf, name, n, letzte, true, ersteFehlerzeile);
            } else {
                ++lauf.dateiFehlerfrei;
                if (!lauf.importLäuft)
                    ++lauf.fehlerfrei;
            }
            ++k;
            // At the first faulty message the option or the user decides about the whole file.
            // After a yes ersterFehler is off and later errors raise no further question.
            if (!lauf.auchFehlerhaft && ersterFehler && fehler) {
                ersterFehler = false;
                // Leaving here happens before the switch is turned on, so nothing of this file is
                // stored and gespeichert stays false.
                if (lauf.nurFehlerfrei)
                    break;
                QElapsedTimer frage;
                frage.start();
                const qint32 a = Meldung(QStringLiteral("Die Datei ") + name
                        + QStringLiteral(" enthält Fehler!\r\n\r\nSollen die Daten dennoch weiter auf den Server "
                                         "übertragen werden?"),
                    Knöpfe::JaNein | Knöpfe::Information);
                startVerschieben(frage.elapsed());
                if (a != A::Ja) {
                    const QString zeile
                        = QStringLiteral("Datei ") + name + QStringLiteral(" wurde nicht in Datenbank übernommen.");
                    FehlerZeile(zeile);
                    FortschrittZeile(zeile);
                    break;
                }
            }
        }
        // The check is through without a break, so storing may start. Setting mehr keeps the loop
        // alive for the second phase; the next time mehr turns false the switch is on and the loop
        // ends.
        if (!m_speicherSchalter && !mehr) {
            if (lauf.dateiFehlerhaft > 0)
                FehlerZeile(QStringLiteral("Datei wird trotz Fehler(n) in Datenbank übernommen! Die fehlerhaften "
                                           "Meldungen werden ohne Korrektur nicht versendet."));
            else
                ui->lstFehler->AddItem(QStringLiteral("Datei ist fehlerfrei und wird in Datenbank übernommen!"));
            mehr = true;
            ersterFehler = false;
            m_speicherSchalter = true;
            gespeichert = true;
        }
    }
    // In an import the caller writes this line itself, from the counts kept in prüfliste.
    if (!schonGeprüft) {
        const QString zeile = QStringLiteral("Datei enthält ") + QString::number(lauf.dateiFehlerfrei)
            + QStringLiteral(" positive und ") + QString::number(lauf.dateiFehlerhaft)
            + QStringLiteral(" fehlerhafte Meldungen.");
        ui->lstFehler->AddItem(zeile);
        if (lauf.dateiFehlerhaft > 0)
            ui->lstFehlerNur->AddItem(zeile);
    }
    return gespeichert;
}

// Moves a stored file and its order file to the archive folder, if archiving is ticked and a
// folder is given.
void frmDialog::archivieren(const QString& datei, const QString& auftrag)
{
    QString archiv = platform::os::programPath(ui->txtArchiv->Text().trimmed());
    if (ui->chkArchiv->Value() != 1 || archiv.isEmpty())
        return;
    const QString programm = L::MitBackslash(D::KonfigWert(QStringLiteral("ProgrammVerzeichnisClient")));
    // An archive path that is the program folder itself is replaced by its subfolder Archiv, which
    // keeps data files from mixing with the program. Case does not matter in the comparison.
    if (L::MitBackslash(archiv).compare(programm, Qt::CaseInsensitive) == 0)
        archiv = programm + QStringLiteral("Archiv\\");
    archiv = L::MitBackslash(archiv);
    H::VerzeichnisAnlegen(archiv);
    // An archived file of the same name stays: the new one gets a name of its own.
    const QString name = H::DateiNameAusPfad(datei);
    QString ziel = name;
    // Both the data name and the name with .AUF must be free, so that the pair keeps one common
    // name. If a.dat is taken, a.dat.002 is tried, then a.dat.003.
    for (int n = 2; H::DateiVorhanden(archiv + ziel) || H::DateiVorhanden(archiv + ziel + QStringLiteral(".AUF")); ++n)
        ziel = name + QLatin1Char('.') + QString::number(n).rightJustified(3, QLatin1Char('0'));
    H::DateiUmbenennen(datei, archiv + ziel);
    if (!auftrag.isEmpty() && H::DateiVorhanden(auftrag))
        H::DateiUmbenennen(auftrag, archiv + ziel + QStringLiteral(".AUF"));
}

// Asks whether the files just checked should be stored, and if so runs them through
// dateiVerarbeiten again. Each way out closes the extra sessions, and the offer is made just if no
// message was faulty and nothing was cancelled.
void frmDialog::importAngebot(Lauf& lauf)
{
    if (lauf.prüfliste.empty() || !lauf.eigeneSitzungen || m_abbrechen) {
        // Without an import the extra sessions have nothing left to do: they end with the run.
        PrüfSitzungenAbmelden();
        return;
    }
    const bool eine = lauf.prüfliste.size() == 1;
    QElapsedTimer frage;
    frage.start();
    const qint32 a = Meldung(
        (eine ? QStringLiteral("Soll die fehlerfreie Datei") : QStringLiteral("Sollen die fehlerfreien Dateien"))
            + QStringLiteral(" eingelesen werden für den Versand?\r\n\r\nGeprüfte Dateien: ")
            + QString::number(lauf.prüfliste.size()) + QStringLiteral("  --  Fehlerfreie Nachrichten: ")
            + QString::number(lauf.prüfSumme),
        Knöpfe::JaNein | Knöpfe::Frage);
    startVerschieben(frage.elapsed());
    if (a != A::Ja) {
        PrüfSitzungenAbmelden();
        return;
    }
    // From here the run counts as a storing one: files may be archived and the summary reports
    // transfers. m_speicherSchalter must be on before the loop, as prüfenUndSpeichern would
    // otherwise begin with a check.
    lauf.speichern = true;
    m_speicherSchalter = true;
    lauf.importLäuft = true;
    ui->lstFehler->AddItem(Trenner);
    ui->lstFehler->AddItem(QStringLiteral("# Einlesen für den Versand #"));
    for (size_t i = 0; i < lauf.prüfliste.size() && !m_abbrechen; ++i) {
        const auto& eintrag = lauf.prüfliste[i];
        // The order file is looked up again, because it has to go to the archive along with the
        // data file.
        L::DateiPaar paar {eintrag.pfad, auftragsdateiSuchen(eintrag.pfad)};
        dateiVerarbeiten(lauf, paar, int(i));
        // Each session is closed as soon as its file is done. For i = 0 the call has no effect, as
        // the first file used the main session.
        PrüfSitzungAbmelden(int(i) + 1);
    }
    // Closes what a cancelled loop left open.
    PrüfSitzungenAbmelden();
}

// Ends the run with its totals. After a cancel a check reports the files actually met instead of
// the number selected.
void frmDialog::zusammenfassung(Lauf& lauf)
{
    QString text = lauf.speichern
        ? QStringLiteral("An den Server übertragene Dateien: ") + QString::number(lauf.geschrieben)
            + QStringLiteral(" von ") + QString::number(lauf.anzahl)
        : QStringLiteral("Geprüfte Dateien: ") + QString::number(m_abbrechen ? lauf.getroffen : lauf.anzahl);
    text += QStringLiteral("\r\n\r\nFehlerfreie Nachrichten: ") + QString::number(lauf.fehlerfrei)
        + QStringLiteral("\r\n\r\n") + (lauf.fehlerhaft > 0 ? QStringLiteral("!! ") : QString())
        + QStringLiteral("Fehlerhafte Nachrichten: ") + QString::number(lauf.fehlerhaft)
        + (lauf.fehlerhaft > 0 ? QStringLiteral(" !!") : QString()) + QStringLiteral("\r\n\r\n")
        + (m_speicherSchalter ? QStringLiteral("Die Übertragung ist abgeschlossen!")
                              : QStringLiteral("Die Prüfung ist abgeschlossen!"));
    ui->frmTransferfortschritt->setVisible(false);
    if (m_abbrechen) {
        ui->lstFehler->AddItem(Trenner);
        ui->lstFehler->AddItem(QStringLiteral("# Abbruch eingefordert #"));
    }
    FehlerZeile(Trenner);
    FehlerZeile(QStringLiteral("Ende der Übertragung um ") + QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))
        + QStringLiteral("  --  Dauer: ") + L::Dauer(m_uhr.elapsed() - m_startVerschiebung));
    // The dialog is set idle after this box is closed, so m_läuft still blocks a new run while the
    // result is on screen.
    Meldung(text, lauf.fehlerhaft > 0 ? Knöpfe::Ausrufezeichen : Knöpfe::Information);
    VerarbeitungAnzeigen(false);
    // Storing may have moved files to the archive. The list is refreshed before the status is
    // shown, because the marks are written onto the entries it then holds.
    if (lauf.speichern)
        DateilisteAktualisieren();
    VerarbeitungsStatusAnzeigen(
        m_abbrechen ? lauf.getroffen : lauf.anzahl, lauf.fehlerhafteDateien, lauf.defekteDateien);
}
