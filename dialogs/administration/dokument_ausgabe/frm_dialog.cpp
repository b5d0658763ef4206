// SPDX-License-Identifier: GPL-3.0-or-later
// The job window: start, job wait, loading of the documents, direct output, refresh and end.
#include "dialogs/administration/dokument_ausgabe/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/dokument_ausgabe/arbeitsverzeichnis.h"
#include "dialogs/administration/dokument_ausgabe/benutzer_werte.h"
#include "dialogs/administration/dokument_ausgabe/wartung.h"
#include "dialogs/administration/feldwert/feldwert.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/os/shell_folders.h"
#include "platform/print/printers.h"
#include "platform/ui/colors.h"
#include "platform/ui/msg_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSet>

namespace dokumentausgabe
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::dialog::Knöpfe;
namespace A = framework::dialog::Antwort;
namespace W = BenutzerWerte;

namespace
{

const QString CRLF = QStringLiteral("\r\n");
const QString kTitel = QStringLiteral("Dokumentausgabe");
// Also sets the time scale of AuftragPrüfen: its limit of 40 unchanged passes comes to about two
// minutes at this interval. Whoever changes one of the two numbers shifts that time.
constexpr int kAbfrageMs = 3000;
constexpr platform::ui::OleColor kGelb = platform::ui::RGB(255, 255, 0);
constexpr platform::ui::OleColor kGrün = platform::ui::RGB(0, 192, 0);
constexpr platform::ui::OleColor kRot = platform::ui::RGB(255, 0, 0);

using feldwert::text;

// Reads one element of a server result without assuming its shape. Anything other than a
// one-dimensional array, and an index outside its bounds, gives an empty Variant, so the callers
// can reach into nested results (list, document, field) without testing each level.
Variant element(const Variant& liste, qint32 i)
{
    if (!liste.isArray() || liste.asArray().dimensions() != 1)
        return {};
    const SafeArray& a = liste.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : Variant();
}

QString datumText(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing())
        return {};
    if (v.type() == platform::automation::VarType::Date)
        return platform::automation::fromOADate(v.asDouble()).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    return text(v);
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : platform::ui::Form(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // Has to come first, as it creates the widgets used below. Both timers stay off until there is
    // something to wait for: wartenAnzeigen starts the job timer, direktAusgeben the countdown.
    ui->setupUi(this);
    ui->tmrAuftrag->setInterval(kAbfrageMs);
    ui->tmrAuftrag->setEnabled(false);
    ui->tmrCountdown->setInterval(1000);
    ui->tmrCountdown->setEnabled(false);
    // These parts belong to particular states of the window (printing, direct output, folder
    // chooser, repeat, many printers, text output) and are shown by the code that enters that
    // state.
    for (QWidget* w : {static_cast<QWidget*>(ui->txtText),
             static_cast<QWidget*>(ui->frmDrucken),
             static_cast<QWidget*>(ui->frmDirekt),
             static_cast<QWidget*>(ui->frmSpeichernIn),
             static_cast<QWidget*>(ui->cmdWiederholen),
             static_cast<QWidget*>(ui->lblStandardDrucker)})
        w->setVisible(false);
    verbinden();
}

// Defined here because the unique_ptr needs the complete type Ui::frmDialog to delete it, and
// ui_frm_dialog.h supplies that in this file.
frmDialog::~frmDialog() = default;

// Gets the file name back from a list entry by cutting off the date that dokumenteLaden appended:
// "a.pdf      [ ... ]" gives "a.pdf", an entry without a date is returned whole. The separator
// must be the same in both places, down to the number of blanks, or the actions would look for
// files that do not exist.
QString frmDialog::DateiNameAusEintrag(const QString& eintrag)
{
    const qsizetype i = eintrag.indexOf(QStringLiteral("      [ "));
    return i >= 0 ? eintrag.left(i) : eintrag;
}

QString frmDialog::sitzungText(const QString& member, const Variant& argument) const
{
    return text(platform::automation::callMethod(D::Sitzung, member, {argument}));
}

// Time since wartenAnzeigen began the wait, with at least two digits for each part: 3725 seconds
// give "01:02:05". Before a first wait there is no valid start time, and the duration counts as 0.
QString frmDialog::dauerText() const
{
    const qint64 s = m_startZeit.isValid() ? m_startZeit.secsTo(QDateTime::currentDateTime()) : 0;
    return QStringLiteral("Dauer: ")
        + QStringLiteral("%1:%2:%3")
              .arg(s / 3600, 2, 10, QLatin1Char('0'))
              .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
              .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// Names of the selected entries in list order; printing, showing and saving all get their
// documents here. Since dokumenteLaden selects each entry, an action covers the whole job until
// the user narrows the selection.
QStringList frmDialog::ausgewählt() const
{
    QStringList namen;
    for (int i = 0; i < ui->lstDokumente->ListCount(); ++i)
        if (ui->lstDokumente->Selected(i))
            namen << DateiNameAusEintrag(ui->lstDokumente->List(i));
    return namen;
}

// Takes the window from the opened session to the first look at the job. The order matters: start
// values before the output type, the type before printers and stored settings, and the working
// folder before the first AuftragPrüfen, which may load documents at once. An automation error on
// the way is shown and ends the window through Beenden.
bool frmDialog::Starten()
{
    // Stays true until the controls have their initial values, so that setting them is not
    // mistaken for a choice of the user and stored.
    m_startLäuft = true;
    if (!D::DialogEröffnen(kTitel, QStringLiteral("Die Sitzung konnte nicht geöffnet werden!"), *this))
        return false;
    try {
        m_start = StartWerteLesen(D::StartParameter);
        setCaption(FensterTitel(m_start));
        m_dialogTitel = DialogTitel(Caption());
        if (!D::Sitzung)
            throw AutomationError(-90000, QStringLiteral("Die lokale Sitzung ist nicht verfügbar."));
        m_wartungsbenutzer
            = text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung"))).toUpper()
            == QLatin1String("WARTUNG");
        ui->mnuWartung->menuAction()->setVisible(m_wartungsbenutzer);
        ui->mnuWartungAktualisieren->menuAction()->setVisible(m_wartungsbenutzer);
        ui->frmDokumente->setCaption(m_start.typ);
        // Shown by dokumenteLaden as soon as a document carries a date; without one the entry
        // would have no purpose.
        ui->mnuAktualisierenOhneArchiv->setVisible(false);
        ui->lblStatus->setCaption(QStringLiteral("Dokumentausgabe: ") + m_start.typ);
        ui->lblDauer->setCaption(QString());
        ui->txtVerzeichnis->setText(QString());
        D::LogoLeisteAnordnen();
        D::StartAbschließen();

        m_typ = AusgabeTypSuchen(m_start.typ);
        // From here on m_typ is set for the life of the window. auftragAbschließen relies on that
        // and uses it without a test of its own.
        if (!m_typ)
            throw AutomationError(-90000, QStringLiteral("Typ für die Dokumentausgabe unbekannt: ") + m_start.typ);
        ui->frmDokumente->setCaption(m_typ->titel);
        if (m_typ->titelAlsInfo)
            ui->lblInfo->setCaption(m_typ->titel);

        m_druckenErlaubt = m_typ->druckenErlaubt;
        if (m_druckenErlaubt) {
            // An inner handler, because trouble with the printers should cost the user printing
            // and no more. In the outer one the same error would end the window, although the
            // documents could still be shown and saved.
            try {
                // Exactly 100 printers are still listed; the short form begins with the 101st.
                if (platform::print::Printers().size() > 100) {
                    // Filling a list of that many printers takes long; the default printer
                    // serves until "+" fills the list.
                    m_vieleDrucker = true;
                    ui->cmbDrucker->setVisible(false);
                    ui->lblStandardDrucker->setCaption(
                        platform::print::defaultPrinterName() + QStringLiteral("  --  (System-Standard)"));
                    ui->lblStandardDrucker->setVisible(true);
                } else {
                    DruckerListeFüllen();
                }
                // No printer at all, not even the PDF printer: "Drucken" beside an empty list
                // could only fail.
                m_druckenErlaubt = m_vieleDrucker || ui->cmbDrucker->ListCount() > 0;
            } catch (const AutomationError& fehler) {
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Druckerliste füllen"));
                ui->cmdDrucken->setCaption(QStringLiteral("Drucken (Fehler)"));
                m_druckenErlaubt = false;
            }
        }
        // The box for direct saving is locked together with the one for printing because
        // auftragAbschließen starts the direct output, saving included, only when printing is
        // allowed.
        if (!m_druckenErlaubt) {
            ui->cmbDrucker->setEnabled(false);
            ui->cmdDrucken->setEnabled(false);
            ui->chkDrucken->setEnabled(false);
            ui->chkSpeichern->setEnabled(false);
        }
        for (QWidget* w : {static_cast<QWidget*>(ui->chkDrucken),
                 static_cast<QWidget*>(ui->chkAnzeigen),
                 static_cast<QWidget*>(ui->chkSpeichern),
                 static_cast<QWidget*>(ui->lblDirektAusgabe),
                 static_cast<QWidget*>(ui->lblBenutzerEinstellung)})
            w->setVisible(m_typ->direktAusgabe);

        W::VersionPrüfen();
        const std::pair<platform::ui::CheckBox*, int> schalter[] = {{ui->chkDrucken, W::DirektDrucken},
            {ui->chkAnzeigen, W::DirektAnzeigen},
            {ui->chkSpeichern, W::DirektSpeichern}};
        // A slot that was never written is empty and leaves the box as the form defines it; a
        // stored value, even a "false", overrides it.
        for (const auto& [box, slot] : schalter)
            if (!W::Lesen(slot).isEmpty())
                box->setValue(W::SchalterWahr(W::Lesen(slot)) ? 1 : 0);
        direktSchalterFärben();
        // The home folder is the fallback and is set first. The stored folder replaces it if it
        // still exists, so a removed folder or a drive that is not connected does not end up in
        // the field.
        ui->txtVerzeichnis->setText(QDir::homePath() + QLatin1Char('/'));
        const QString gespeichert = W::Lesen(m_typ->nummer);
        if (!gespeichert.isEmpty() && QFileInfo(gespeichert).isDir())
            ui->txtVerzeichnis->setText(gespeichert);
        verzeichnisGeändert();

        QString fehler;
        // The job number as the last part of the path keeps the documents of different jobs apart.
        // The other methods append file names to this path without adding a separator. If the
        // folder cannot be created the path is empty; the window still opens, but dokumenteLaden
        // then loads nothing.
        m_arbeitsverzeichnis = PrivatesArbeitsverzeichnis(
            platform::os::tempFolder(), {QStringLiteral("KTS"), kTitel, QString::number(m_start.auftragsId)}, &fehler);
        if (m_arbeitsverzeichnis.isEmpty())
            framework::dialog::Meldung(
                QStringLiteral("Verzeichnis konnte nicht angelegt werden!") + CRLF + CRLF + fehler,
                K::Kritisch,
                kTitel);
        // The office suite that produces the PDF files runs on the server machine only; the
        // maintenance user alone may start it.
        ui->mnuPdfErstellen->setEnabled(m_wartungsbenutzer && AufServerRechner());
        m_startLäuft = false;
        // The text field lies exactly over the document list, and the repeat button over the
        // cancel button. Of the two buttons just one is visible at a time, depending on whether a
        // job is running or has ended with an error text.
        ui->txtText->setGeometry(ui->lstDokumente->geometry());
        ui->cmdWiederholen->setGeometry(ui->cmdAbbrechen->geometry());
        // Waiting has to be switched on first, as AuftragPrüfen returns at once while m_wartet is
        // false. The direct call spares the first timer interval: a job that is already finished
        // is loaded without a delay of three seconds.
        wartenAnzeigen(true);
        AuftragPrüfen();
        return true;
    } catch (const AutomationError& e) {
        framework::dialog::Meldung(QStringLiteral("Fehler: ") + e.description(), K::Ausrufezeichen, kTitel);
        Beenden();
        return false;
    }
}

// Switches the whole window between waiting for the job and working with its documents. Setting
// m_wartet comes first because verzeichnisGeändert reads it further down. Called with true it also
// clears the list and begins a new measurement of time and status, so a refresh starts like a
// first run.
void frmDialog::wartenAnzeigen(bool an)
{
    m_wartet = an;
    ui->lstDokumente->setEnabled(!an);
    ui->cmdExplorer->setEnabled(!an);
    ui->cmdExplorer->setVisible(!an);
    // Printing was possibly ruled out at the start; the end of a wait must not release the button
    // again in that case.
    ui->cmdDrucken->setEnabled(!an && m_druckenErlaubt);
    ui->cmdAnzeigen->setEnabled(!an);
    ui->cmdSpeichern->setEnabled(!an);
    ui->frmStatusAuftrag->setVisible(an);
    ui->frmDokumente->setVisible(!an);
    ui->cmdStatusAuftrag->setVisible(!an);
    ui->cmdAbbrechen->setEnabled(an);
    if (an) {
        ui->shpStatus->setFillColor(platform::ui::SystemColor::ButtonFace);
        ui->StatusBar->Panels(1)->setText(QString());
        ui->lstDokumente->Clear();
        ui->cmdWiederholen->setVisible(false);
        ui->cmdAbbrechen->setVisible(true);
        for (QWidget* w : {static_cast<QWidget*>(ui->lblOfficeStatus),
                 static_cast<QWidget*>(ui->cmdLibreOffice),
                 static_cast<QWidget*>(ui->cmdInstallation),
                 static_cast<QWidget*>(ui->shpStatusInfo),
                 static_cast<QWidget*>(ui->cmdBenutzer),
                 static_cast<QWidget*>(ui->shpStatusUser)})
            w->setVisible(false);
        m_startZeit = QDateTime::currentDateTime();
        m_letzterStatus.clear();
        m_unverändert = 0;
        // Lets the first pass count as unchanged although there is no earlier status to compare
        // with.
        m_ersterDurchgang = true;
        ui->tmrAuftrag->setEnabled(true);
    } else {
        ui->tmrAuftrag->setEnabled(false);
        // Has the last word on the save button, which was released above without regard to the
        // folder.
        verzeichnisGeändert();
    }
}

// One look at the job, made by the timer, after the start and after a refresh. An empty status
// means the job is finished. Otherwise the status is displayed and judged: a changed one is
// progress, an unchanged one is either a message that needs the user or a wait that may have come
// to a standstill.
void frmDialog::AuftragPrüfen()
{
    // Guards against a tick that arrives when the documents are already loaded; it would fetch the
    // result a second time.
    if (!m_wartet)
        return;
    const Variant id(m_start.auftragsId);
    const QString status = sitzungText(QStringLiteral("DokumentAusgabeStatus"), id);
    if (status.isEmpty()) {
        auftragAbschließen(false);
        return;
    }
    ui->lblStatus->setCaption(status);
    ui->lblDauer->setCaption(dauerText());
    // Alternates between yellow and the button colour on each pass, as a sign of life while the
    // status text stays the same.
    ui->shpWarten->setFillColor(
        ui->shpWarten->FillColor() == kGelb ? platform::ui::SystemColor::ButtonFace : platform::ui::OleColor(kGelb));
    // The first pass counts as unchanged, so a status that needs an answer is put to the user
    // right away instead of one interval later.
    const bool unverändert = m_ersterDurchgang || status == m_letzterStatus;
    m_ersterDurchgang = false;
    if (!unverändert) {
        m_letzterStatus = status;
        m_unverändert = 0;
        return;
    }
    m_letzterStatus = status;
    // A status with "Warten auf " in it, in whatever case, describes normal waiting and may stand
    // for long. Any other text that has not moved since the last pass is treated as a message from
    // the output, and the user decides whether to give up. After a "no" the polling goes on.
    if (!status.toUpper().contains(QStringLiteral("WARTEN AUF "))) {
        if (framework::dialog::Meldung(QStringLiteral("Ausgabe meldet Status!") + CRLF + CRLF + status + CRLF + CRLF
                    + QStringLiteral("Ausgabe abbrechen?"),
                K::JaNein | K::Information,
                kTitel)
                == A::Ja
            && framework::dialog::Meldung(
                   QStringLiteral("Abbrechen bestätigen?"), K::JaNein | K::Ausrufezeichen, kTitel)
                == A::Ja)
            auftragAbschließen(true);
        return;
    }
    // The counter has to pass 40, so the 41st unchanged pass in a row gets through: at three
    // seconds each that is about 123 seconds after the last change. The reset below spaces the
    // questions, so that a "no" buys the same time again.
    if (++m_unverändert <= 40)
        return;
    m_unverändert = 0;
    // Which job the server is working on decides who is blamed for the standstill: this window's
    // own job, or another one that it is queued behind. Below 1 there is no active job and nothing
    // to cancel.
    const qint32 aktiv = qint32(platform::automation::toLong(
        platform::automation::callMethod(D::Sitzung, QStringLiteral("DokumentAusgabeAktiveAuftragsID"))));
    if (aktiv < 1)
        return;
    D::FensterNachVorne(this);
    // "No" is the preselected answer, since the box comes up unasked and a stray Enter must not
    // cancel a job.
    const qint32 nein = K::JaNein | K::ZweiterStandard;
    // The conditions run strictly from left to right. The status is asked for again after each
    // answer because the job may have finished while the box was open; it then ends normally on a
    // later pass and is not cancelled.
    if (aktiv == m_start.auftragsId) {
        if (framework::dialog::Meldung(
                QStringLiteral("Der Status der Ausgabe hat sich seit einer längeren Zeit nicht verändert!") + CRLF
                    + CRLF + status + CRLF + CRLF + dauerText() + CRLF + CRLF + QStringLiteral("Ausgabe abbrechen?"),
                nein | K::Frage,
                kTitel)
                == A::Ja
            && !sitzungText(QStringLiteral("DokumentAusgabeStatus"), id).isEmpty()
            && framework::dialog::Meldung(QStringLiteral("Abbrechen bestätigen?"), nein | K::Ausrufezeichen, kTitel)
                == A::Ja
            && !sitzungText(QStringLiteral("DokumentAusgabeStatus"), id).isEmpty())
            auftragAbschließen(true);
        return;
    }
    // Cancels the other job and not this one, which goes on waiting and is looked at again with
    // the next tick. The same double check as above keeps a job that has finished in the meantime
    // from being cancelled.
    const Variant fremd(aktiv);
    if (framework::dialog::Meldung(
            QStringLiteral("Der Status eines fremden Auftrags hat sich seit einer längeren Zeit nicht verändert!")
                + CRLF + CRLF + sitzungText(QStringLiteral("DokumentAusgabeInfo"), fremd) + CRLF + CRLF
                + QStringLiteral("Fremden Auftrag abbrechen?"),
            nein | K::Ausrufezeichen,
            kTitel)
            == A::Ja
        && !sitzungText(QStringLiteral("DokumentAusgabeStatus"), fremd).isEmpty()
        && framework::dialog::Meldung(
               QStringLiteral("Fremden Auftrag abbrechen bestätigen?"), nein | K::Kritisch, kTitel)
            == A::Ja
        && !sitzungText(QStringLiteral("DokumentAusgabeStatus"), fremd).isEmpty())
        platform::automation::callMethod(D::Sitzung, QStringLiteral("DokumentAusgabeAbbrechen"), {fremd});
}

// Ends the wait, whatever the reason: fetches the result, loads the documents and sets the window
// to success or error. A cancelled job is read out as well, since it may have produced documents
// before it stopped.
void frmDialog::auftragAbschließen(bool abbrechen)
{
    // Stopped before anything else, because message boxes can appear while the documents are
    // loaded and a tick during them would enter this method again.
    ui->tmrAuftrag->setEnabled(false);
    const Variant id(m_start.auftragsId);
    ui->lblDauer->setCaption(dauerText());
    // The cancel has to precede the reading, so that the result fetched is that of the stopped
    // job.
    if (abbrechen)
        platform::automation::callMethod(D::Sitzung, QStringLiteral("DokumentAusgabeAbbrechen"), {id});
    const Variant dokumente
        = platform::automation::callMethod(D::Sitzung, QStringLiteral("DokumentAusgabeAuslesen"), {id});
    dokumenteLaden(dokumente);
    // Element 0 of the result is the error text, and the documents begin at 1. An empty text means
    // success.
    const QString status = text(element(dokumente, 0));
    ui->lblStatus->setCaption(status);
    // Has to stand before the error branch, which takes back part of what this call sets: it
    // brings the status frame forward again, and puts the repeat button in the place of the cancel
    // button.
    wartenAnzeigen(false);
    if (!status.isEmpty()) {
        ui->shpStatus->setFillColor(kRot);
        ui->shpWarten->setFillColor(kRot);
        ui->frmStatusAuftrag->setVisible(true);
        ui->frmDokumente->setVisible(false);
        ui->cmdAbbrechen->setVisible(false);
        ui->cmdWiederholen->setVisible(true);
        ui->cmdExplorer->setVisible(false);
        if (m_typ->officePrüfung && AufServerRechner())
            OfficeStatusPrüfen(*this);
    } else {
        ui->shpStatus->setFillColor(kGrün);
        ui->shpWarten->setFillColor(kGrün);
    }
    const int anzahl = ui->lstDokumente->ListCount();
    ui->StatusBar->Panels(1)->setText(dauerText());
    ui->frmDokumente->setCaption(m_typ->titel + QStringLiteral("  --  Anzahl Dokumente: ") + QString::number(anzahl));
    if (status.isEmpty() && anzahl > 0) {
        // A small result is shown without any further handling, and the window ends. With a limit
        // of 3, two or three documents take this path while four leave the window open; a limit of
        // 0 switches it off. Direct output is not reached in this case.
        if (m_start.anzeigeGrenze > 0 && m_start.anzeigeGrenze >= anzahl) {
            DokumenteAnzeigen(true);
            Beenden();
            return;
        }
        // After a cancel the result may be incomplete, so it is left to the user and not printed
        // or saved automatically.
        if (m_druckenErlaubt && m_typ->direktAusgabe && !abbrechen)
            direktAusgeben();
    }
    (anzahl > 0 ? static_cast<QWidget*>(ui->cmdAnzeigen) : static_cast<QWidget*>(ui->cmdSchließen))->setFocus();
}

// Writes the documents of the result into the working folder and lists them. The file name on
// disk, the list entry up to the date and the entry in m_pdf must agree, because the later actions
// find a document by that name alone. Returns false if there is no folder or a file cannot be
// replaced or written; entries loaded before that stay in the list.
bool frmDialog::dokumenteLaden(const Variant& dokumente)
{
    m_pdf.clear();
    ui->lstDokumente->Clear();
    if (m_arbeitsverzeichnis.isEmpty())
        return false;
    // Files of an earlier pass are cleared away first, so that after a refresh the folder does not
    // hold documents that are no longer in the list.
    ArbeitsverzeichnisLeeren(m_arbeitsverzeichnis);
    QSet<QString> vergeben;
    // The upper bound equals the number of documents because element 0 is the status. Without a
    // proper array n is 0 and the loop is skipped.
    const qint32 n
        = dokumente.isArray() && dokumente.asArray().dimensions() == 1 ? dokumente.asArray().upperBound() : 0;
    for (qint32 i = 1; i <= n; ++i) {
        // Each document is an array of its own, with the name at 1, the date at 2 and the content
        // at 3.
        const Variant dok = element(dokumente, i);
        // The name comes from the server: only its last component is used, so that no name
        // writes outside the working folder.
        QString name = QFileInfo(text(element(dok, 1)).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
        // A name that is empty or stands for a folder cannot be written as a file; the third
        // document, for example, then becomes "Dokument3".
        if (name.isEmpty() || name == QLatin1String("..") || name == QLatin1String("."))
            name = QStringLiteral("Dokument") + QString::number(i);
        // The general name gets the window title as an addition, cleaned of characters that do not
        // belong in a file name, so that saved texts of different outputs do not replace each
        // other in the target folder.
        if (name == QLatin1String("Text.txt"))
            name = QStringLiteral("Text.") + framework::base::HelferVerzeichnisDatei::DateiNameBereinigen(m_dialogTitel)
                + QStringLiteral(".txt");
        // A second document of the same name was written over the first, which the list still
        // showed: it gets a number of its own.
        if (vergeben.contains(name)) {
            const QFileInfo info(name);
            const QString endung = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
            QString frei;
            // Counts up from 2 until a name is free: with "a.pdf" and "a (2).pdf" taken, the next
            // "a.pdf" becomes "a (3).pdf". The number goes before the last extension, so
            // "x.tar.gz" turns into "x.tar (2).gz".
            for (int nr = 2; frei.isEmpty() || vergeben.contains(frei); ++nr)
                frei = info.completeBaseName() + QStringLiteral(" (") + QString::number(nr) + QLatin1Char(')') + endung;
            name = frei;
        }
        vergeben.insert(name);
        QString datum = datumText(element(dok, 2));
        if (!datum.isEmpty()) {
            // DateiNameAusEintrag searches for this very beginning to separate the name again;
            // both have to be changed together.
            datum = QStringLiteral("      [ ") + datum + QStringLiteral(" ]");
            ui->mnuAktualisierenOhneArchiv->setVisible(true);
        }
        const QString inhalt = text(element(dok, 3));
        const QString pfad = m_arbeitsverzeichnis + name;
        // A file still here after the clearing could not be removed, for instance because a viewer
        // holds it open. The message gives the user time to close it, and after that comes one
        // second attempt before loading is given up.
        if (QFileInfo::exists(pfad) && !QFile::remove(pfad)) {
            framework::dialog::Meldung(QStringLiteral("Datei ist schreibgeschützt: ") + CRLF + CRLF + name + CRLF + CRLF
                    + QStringLiteral("Bitte alle offenen Dokumente schließen?"),
                K::Kritisch,
                kTitel);
            if (!QFile::remove(pfad)) {
                framework::dialog::Meldung(
                    QStringLiteral("Laden der Dokumente wird abgebrochen!"), K::Kritisch, kTitel);
                return false;
            }
        }
        QString fehler;
        if (!PrivateDateiSchreiben(pfad, platform::automation::textToBytes(inhalt), &fehler)) {
            framework::dialog::Meldung(
                QStringLiteral("Fehler beim Laden: ") + fehler + CRLF + CRLF + pfad, K::Kritisch, kTitel);
            return false;
        }
        ui->lstDokumente->AddItem(name + datum);
        // Decided by the content and stored under the final name, after renaming, since
        // dokumentAnzeigen asks with the name from the list.
        if (inhalt.left(4).toUpper() == QLatin1String("%PDF"))
            m_pdf.insert(name);
        // The text output is read in the window itself, so its content covers the list. With
        // several documents the last one stands in the field.
        if (m_typ && m_typ->typ == QLatin1String("Text")) {
            ui->txtText->setText(inhalt);
            ui->txtText->setVisible(true);
        }
    }
    // The selection is also what the direct output works on; without it, ausgewählt would return
    // nothing there.
    for (int i = 0; i < ui->lstDokumente->ListCount(); ++i)
        ui->lstDokumente->setSelected(i, true);
    if (ui->lstDokumente->ListCount() > 0)
        ui->lstDokumente->setListIndex(0);
    return true;
}

// Carries out the switched-on actions one after the other and puts together the summary for the
// countdown frame. With no box switched on, nothing is shown and the window stays open.
void frmDialog::direktAusgeben()
{
    const int n = ui->lstDokumente->ListCount();
    QString t;
    int aktionen = 0;
    if (ui->chkDrucken->Value() == 1) {
        t = QStringLiteral("Anzahl gedrucker Dokumente: ") + QString::number(n) + CRLF + QStringLiteral("Drucker: ")
            + ui->cmbDrucker->Text();
        // Holds back the notice about the PDF folder, which would stop the run with a box. The
        // folder is added to the summary after the call, as DokumenteDrucken determines it.
        m_direktLäuft = true;
        DokumenteDrucken();
        m_direktLäuft = false;
        if (!m_pdfVerzeichnis.isEmpty())
            t += CRLF + QStringLiteral("PDF-Verzeichnis: ") + m_pdfVerzeichnis;
        ++aktionen;
    }
    if (ui->chkAnzeigen->Value() == 1) {
        t += (t.isEmpty() ? QString() : CRLF) + QStringLiteral("Anzahl angezeigter Dokumente: ") + QString::number(n);
        DokumenteAnzeigen(true);
        ++aktionen;
    }
    if (ui->chkSpeichern->Value() == 1) {
        t += (t.isEmpty() ? QString() : CRLF) + QStringLiteral("Anzahl gespeicherter Dokumente: ") + QString::number(n)
            + CRLF + QStringLiteral("Verzeichnis: ") + ui->txtVerzeichnis->Text();
        DokumenteSpeichern(false);
        ++aktionen;
    }
    if (aktionen == 0)
        return;
    // With fewer than three actions the text is short; a blank line here and one in
    // CountdownSchritt keep it in the middle of the frame.
    if (aktionen < 3)
        t = CRLF + t;
    m_direktText = t;
    m_direktAktionen = aktionen;
    ui->frmDirekt->move(18, 22);
    ui->frmDirekt->setVisible(true);
    ui->frmDirekt->raise();
    // The direct call counts down at once, so the frame first shows 4, then 3, 2, 1 and 0 at
    // intervals of a second. The tick after the 0 ends the window, five seconds after the start.
    m_countdown = 5;
    CountdownSchritt();
    ui->tmrCountdown->setEnabled(true);
}

// One step of the countdown. Above 0 it lowers the number and renews both captions, at 0 it ends
// the window, and at -1, after a cancel, it just switches the timer off.
void frmDialog::CountdownSchritt()
{
    if (m_countdown <= 0) {
        ui->tmrCountdown->setEnabled(false);
        if (m_countdown == 0) {
            // Set before the call, so that a further step cannot start the ending again.
            m_countdown = -1;
            Beenden();
        }
        return;
    }
    --m_countdown;
    ui->lblDirekt->setCaption(m_direktText + (m_direktAktionen < 3 ? CRLF : QString()) + CRLF + CRLF
        + QStringLiteral("Dokumentausgabe wird beendet (") + QString::number(m_countdown) + QLatin1Char(')'));
    ui->cmdSchließen->setCaption(QStringLiteral("Beenden (") + QString::number(m_countdown) + QLatin1Char(')'));
}

// Has the server produce the documents of the same job once more and returns to waiting. The
// server expects a list of jobs, each a pair of number and archive flag, hence the array with a
// single pair in it.
void frmDialog::DokumenteAktualisieren(bool mitArchiv)
{
    const SafeArray paar = SafeArray::of({Variant(m_start.auftragsId), Variant(mitArchiv)});
    platform::automation::callMethod(D::Sitzung,
        QStringLiteral("DokumentAusgabe"),
        {Variant(QStringLiteral("Aktualisieren")), Variant(SafeArray::of({Variant(paar)}))});
    // Comes after the request: if the status were asked for earlier, it could still be empty, and
    // the old result would be taken for the new one.
    wartenAnzeigen(true);
    AuftragPrüfen();
}

// The common way out for the button, the menu, the closing of the window, the countdown and a
// failed start. Several of these can come together, for instance when closing the window follows
// the button, so m_beendet lets the first call through and makes the others harmless.
void frmDialog::Beenden()
{
    if (m_beendet)
        return;
    m_beendet = true;
    ui->tmrAuftrag->setEnabled(false);
    ui->tmrCountdown->setEnabled(false);
    // Each step has its own handler, and errors go to the log instead of a box. A server that no
    // longer answers must not prevent the dialog from being closed or the signal ende from being
    // sent. The session can also be absent here, after a start that failed for that reason.
    try {
        if (D::Sitzung)
            platform::automation::callMethod(
                D::Sitzung, QStringLiteral("DokumentAusgabeAbbrechen"), {Variant(m_start.auftragsId)});
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Dokumentausgabe abbrechen"));
    }
    try {
        D::DialogAbschließen();
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Dialog abschließen"));
    }
    Q_EMIT ende();
}

// Closing by the window frame takes the same path as the button, so the job is cancelled and the
// session closed here too. The cancel argument is left as it is, so this handler does not hold the
// window open.
void frmDialog::Form_QueryUnload(int& cancel, int unloadMode)
{
    Q_UNUSED(cancel)
    Q_UNUSED(unloadMode)
    Beenden();
}

} // namespace dokumentausgabe
