// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer frame's file list with its preview, the folder choices, the templates, the
// client search in the client combos, the overlay and the waiting.
#include "ui_frm_dialog.h"

#include "framework/base/datei_ausgabe.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "frm_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/file_write.h"
#include "platform/os/paths.h"
#include "platform/os/system_fehler.h"
#include "platform/ui/colors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/text_viewer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace H = framework::base::HelferVerzeichnisDatei;
namespace L = DateiTransferLogik;
using framework::dialog::Meldung;

// Hooks up the widgets for the file list, the preview, the templates and the client combos. The
// form is the context object of each connection, so the handlers end with it. The lambdas made in
// the loops capture the index and widget pointers by value, because the loop variables are gone
// when a signal arrives.
void frmDialog::verbindenDateiliste()
{
    using platform::ui::CheckBox;
    using platform::ui::CommandButton;
    using platform::ui::ListBox;
    using platform::ui::TextBox;
    connect(ui->cmdÜbertragung, &CommandButton::Click, this, [this] {
        try {
            // Only the first name of the listing is previewed. A result that is no array, or one
            // with an upper bound below 1, has no file to show, and the frame then opens without a
            // new preview.
            const Variant dateien = H::DateiListe(L::MitBackslash(ui->txtPfad->Text()));
            if (dateien.isArray() && dateien.asArray().upperBound() >= 1)
                ImportdateiLesen(
                    L::MitBackslash(ui->txtPfad->Text()) + platform::automation::toText(dateien.asArray().at(1)));
        } catch (const AutomationError& fehler) {
            // The frame opens all the same.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Importdatei lesen"));
        }
        ui->frmTransfer->setVisible(true);
        ui->frmTransfer->raise();
        ui->cmdBeenden->raise();
    });
    connect(ui->cmdÜbertragungSchließen, &CommandButton::Click, this, [this] { ui->frmTransfer->setVisible(false); });
    connect(ui->cmdVerzeichnis, &CommandButton::Click, this, [this] {
        ordnerWählen(ui->txtPfad, QStringLiteral("Bitte wählen Sie den Ordner aus."));
        // With `m_bereit` off, `ImportdateiLesen` returns at once, so refilling the list reads no
        // preview. The click handler is then called once by hand for the finished list. This also
        // runs when the folder dialog was cancelled, which simply refreshes the current folder.
        m_bereit = false;
        DateilisteAktualisieren();
        m_bereit = true;
        DateiListeKlick();
    });
    connect(ui->cmdVerzeichnisArchiv, &CommandButton::Click, this, [this] {
        ordnerWählen(ui->txtArchiv, QStringLiteral("Bitte wählen Sie den Archiv-Ordner aus."));
    });
    // Runs on each change of the text, so the background colour shows while typing whether the
    // path names an existing folder. The file list is left alone until a refresh is asked for.
    connect(ui->txtPfad, &TextBox::Change, this, [this] {
        ui->txtPfad->setBackColor(H::IstVerzeichnis(ui->txtPfad->Text()) ? 0x80000005u : 0x00C0C0FFu);
    });
    connect(ui->txtPfad, &TextBox::KeyDown, this, [this](int& taste, int) {
        // Enter (13) and F5 (116) both reload the list from the typed path.
        if (taste == 13 || taste == 116)
            DateilisteAktualisieren();
    });
    connect(ui->cmdVerzeichnisAktualisieren, &CommandButton::Click, this, [this] { DateilisteAktualisieren(); });
    connect(ui->fileTransfer, &ListBox::Click, this, [this] { DateiListeKlick(); });
    connect(ui->fileTransfer, &ListBox::DblClick, this, [this] { DateienVerarbeiten(false); });
    connect(ui->lstVorschau, &ListBox::DblClick, this, [this] {
        // The file is shown in the program's own viewer: nothing is copied elsewhere.
        const int i = ui->fileTransfer->ListIndex();
        if (i < 0)
            return;
        // List entries may carry a mark behind the file name. It has to come off before the entry
        // is used as part of a path.
        const QString pfad = m_transferordner + L::DateiMarkeEntfernen(ui->fileTransfer->List(i));
        QFile datei(platform::os::nativePath(pfad));
        if (datei.open(QIODevice::ReadOnly))
            platform::ui::showText(pfad, QString::fromLatin1(datei.readAll()));
    });
    // The two boxes exclude each other, yet both may be off. Clearing the other box cannot bounce
    // back, since its own handler acts only on the value 1.
    for (int i = 0; i < 2; ++i) {
        CheckBox* box = i == 0 ? ui->chkFehlerEinlesen_0 : ui->chkFehlerEinlesen_1;
        CheckBox* andere = i == 0 ? ui->chkFehlerEinlesen_1 : ui->chkFehlerEinlesen_0;
        connect(box, &CheckBox::Click, this, [box, andere] {
            if (box->Value() == 1)
                andere->setValue(0);
        });
    }
    connect(ui->chkFehlerNur, &CheckBox::Click, this, [this] {
        // The filtered list takes the place of the full one: it gets the same geometry on every
        // click, so it follows the full list if that was moved or resized. Exactly one of the two
        // is shown afterwards.
        ui->lstFehlerNur->setGeometry(ui->lstFehler->geometry());
        const bool nur = ui->chkFehlerNur->Value() == 1;
        ui->lstFehler->setVisible(!nur);
        ui->lstFehlerNur->setVisible(nur);
    });
    connect(ui->cmdVorlage, &CommandButton::Click, this, [this] { VorlagenLesen(); });
    connect(ui->lstDokumente, &ListBox::DblClick, this, [this] { VorlageSpeichern(); });
    for (int i = 0; i < 2; ++i) {
        platform::ui::ComboBox* combo = mandantCombo(i);
        // Enter takes the combo's text as the new search text for this combo and searches. Code 23
        // searches on with the text kept from before, so it moves to the next hit even though the
        // combo now shows a found client.
        connect(combo, &platform::ui::ComboBox::KeyPress, this, [this, i, combo](int& taste) {
            if (taste == 13) {
                m_mandantSuchtext[i] = combo->Text();
                MandantSuchen(i);
            } else if (taste == 23) {
                MandantSuchen(i);
            }
        });
        connect(combo, &platform::ui::ComboBox::Change, this, [this, combo] {
            // `MandantSuchen` turns `m_bereit` off while it steps through the entries. Without
            // this check a change it causes could move the selection under the running search.
            if (!m_bereit)
                return;
            const QString text = combo->Text();
            // Only a complete number of nine digits counts. While fewer digits are typed, or when
            // other text follows them, the selection stays where it is.
            static const QRegularExpression ik(QStringLiteral("^\\d{9}$"));
            if (!ik.match(text).hasMatch())
                return;
            // A typed IK moves the list to that client.
            for (int e = 0; e < combo->ListCount(); ++e)
                if (combo->List(e).startsWith(text)) {
                    combo->setListIndex(e);
                    break;
                }
        });
    }
    // Each picker writes into its own text field in the form 05.03.2024. The link is one-way: text
    // typed into the field does not move the picker.
    for (auto [picker, ziel] : {std::pair {ui->dtpDatumsBox_0, ui->txtVerarbeitungVon_0},
             std::pair {ui->dtpDatumsBox_1, ui->txtVerarbeitungBis_0},
             std::pair {ui->dtpDatumsBox_2, ui->txtVerarbeitungVon_1},
             std::pair {ui->dtpDatumsBox_3, ui->txtVerarbeitungBis_1}})
        connect(picker, &platform::ui::DatePicker::Change, this, [picker, ziel] {
            ziel->setText(picker->date().toString(QStringLiteral("dd.MM.yyyy")));
        });
}

void frmDialog::ordnerWählen(platform::ui::TextBox* feld, const QString& titel)
{
    const QString start = platform::os::nativePath(feld->Text());
    const QString gewählt = QFileDialog::getExistingDirectory(this, titel, start, QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty text and leaves the field as it was. A chosen path is
    // cut to 260 characters.
    if (!gewählt.isEmpty())
        feld->setText(feld == ui->txtArchiv ? gewählt.left(260) : platform::os::toWindowsPath(gewählt).left(260));
}

// The order file is named after the whole data file name, extension included: "X.DAT" belongs to
// "X.DAT.AUF". The second spelling matters on file systems that tell case apart. If both exist,
// the upper-case one wins, and the empty text means there is none.
QString frmDialog::auftragsdateiSuchen(const QString& datei) const
{
    const QString auftrag = datei + QStringLiteral(".AUF");
    if (H::DateiVorhanden(auftrag))
        return auftrag;
    const QString klein = datei + QStringLiteral(".auf");
    return H::DateiVorhanden(klein) ? klein : QString();
}

// Rebuilds the list from the path field. An empty path or a missing folder leaves the list empty
// and returns before `m_transferordner`, the marks and a pending `m_auswählen` are touched.
void frmDialog::DateilisteAktualisieren()
{
    ui->fileTransfer->Clear();
    QString pfad = ui->txtPfad->Text();
    if (!pfad.isEmpty() && !pfad.endsWith(QLatin1Char('\\'))) {
        pfad += QLatin1Char('\\');
        ui->txtPfad->setText(pfad);
    }
    if (pfad.isEmpty() || !H::IstVerzeichnis(pfad))
        return;
    // Marks are stored by file name alone, so they are valid for one folder only and must go when
    // it changes. A different spelling of the same path, such as "C:\Daten\" and "c:\daten\",
    // keeps them.
    if (pfad.compare(m_transferordner, Qt::CaseInsensitive) != 0) {
        m_marken.clear();
        m_transferordner = pfad;
    }
    const Variant namen = H::DateiListe(pfad, Variant(), Variant(ui->chkUnterordner->Value() == 1));
    if (namen.isArray()) {
        const auto& feld = namen.asArray();
        // The array from `DateiListe` is read from index 1.
        for (qint32 i = 1; i <= feld.upperBound(); ++i) {
            const QString name = platform::automation::toText(feld.at(i));
            // Order files are not listed by themselves; `auftragsdateiSuchen` finds them through
            // their data file. The comparison uses the last four characters in upper case, so
            // "x.pdf" is skipped like "X.PDF".
            const QString ende = name.right(4).toUpper();
            if (ende == QLatin1String(".AUF") || ende == QLatin1String(".PDF") || ende == QLatin1String(".EXE")
                || ende == QLatin1String(".DLL"))
                continue;
            // The mark is looked up by the case-folded name, the same form the keys of `m_marken`
            // have. A file without a mark gets an empty text appended.
            ui->fileTransfer->AddItem(name + m_marken.value(name.toCaseFolded()));
        }
    }
    // A one-time request to select the whole list. While the flag is set, `DateiListeKlick`
    // returns at once, so selecting many files does not reread the preview for each one. The flag
    // must be cleared before the final call, or that call would do nothing as well.
    if (m_auswählen) {
        for (int i = 0; i < ui->fileTransfer->ListCount(); ++i)
            ui->fileTransfer->setSelected(i, true);
        if (ui->fileTransfer->ListCount() > 0)
            ui->fileTransfer->setListIndex(0);
        m_auswählen = false;
        DateiListeKlick();
    }
}

void frmDialog::DateiListeKlick()
{
    if (m_auswählen)
        return;
    // A click switches the preview on, which `ImportdateiLesen` needs in order to read anything.
    m_bereit = true;
    const int aktuell = ui->fileTransfer->ListIndex();
    if (ui->fileTransfer->ListCount() > 0 && aktuell >= 0)
        ImportdateiLesen(m_transferordner + L::DateiMarkeEntfernen(ui->fileTransfer->List(aktuell)));
    // The preview follows the current entry, while the information line covers every selected one.
    // With nothing selected, `AuswahlInfo` receives an empty list.
    std::vector<qint64> längen;
    for (int i = 0; i < ui->fileTransfer->ListCount(); ++i)
        if (ui->fileTransfer->Selected(i))
            längen.push_back(H::DateiLänge(m_transferordner + L::DateiMarkeEntfernen(ui->fileTransfer->List(i))));
    ui->lblDateiInfo->setCaption(L::AuswahlInfo(längen));
}

void frmDialog::ImportdateiLesen(const QString& datei)
{
    if (!m_bereit)
        return;
    // Cleared before the checks, so a file that has vanished leaves an empty preview and not the
    // lines of the previous one.
    ui->lstVorschau->Clear();
    if (!H::DateiVorhanden(datei))
        return;
    QFile f(platform::os::nativePath(datei));
    if (!f.open(QIODevice::ReadOnly)) {
        ui->lstVorschau->AddItem(QStringLiteral("Fehler beim öffnen des Verzeichnisses hit dem Hinweis : "));
        ui->lstVorschau->AddItem(platform::os::systemFehlerTextDeutsch(f.errorString()));
        ui->lstVorschau->AddItem(QStringLiteral("Öffnen der Datei zur Vorschau abgebrochen!"));
        return;
    }
    // The limit is on the whole file, although only ten lines are shown: a file without line
    // breaks would come back from `readLine` as one huge line. 1,999,999 bytes are still
    // previewed, 2,000,000 are not.
    if (f.size() >= 2000000) {
        ui->lstVorschau->AddItem(QStringLiteral("Vorschau abgebrochen, da Datei zu goß!"));
        return;
    }
    for (int i = 0; i < 10 && !f.atEnd(); ++i) {
        const QByteArray zeile = f.readLine();
        // An empty result alone is no proof of a failure, so the device's error state is checked
        // too. Lines already added stay above the message.
        if (zeile.isEmpty() && f.error() != QFileDevice::NoError) {
            ui->lstVorschau->AddItem(QStringLiteral("Fehler beim öffnen der Datei ") + H::DateiNameAusPfad(datei));
            ui->lstVorschau->AddItem(QStringLiteral("Öffnen der Datei zur Vorschau abgebrochen!"));
            ui->lstVorschau->AddItem(
                QStringLiteral("Warnung : Die Datei entspricht wahrscheinlich nicht dem TS Import-Format"));
            return;
        }
        QString text = QString::fromLatin1(zeile);
        // `readLine` keeps the line end. The loop removes both parts of a Windows line end, so
        // "ABC\r\n" becomes "ABC".
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        ui->lstVorschau->AddItem(text);
    }
}

// Asks the server session for the template directory and lists the matching files, each one
// selected as it is added. If a call fails, the user gets a message and the list holds only what
// was added until then.
void frmDialog::VorlagenLesen()
{
    try {
        ui->lstDokumente->Clear();
        const ObjectRef verzeichnis = platform::automation::objectOf(platform::automation::callMethod(
            D::Sitzung, QStringLiteral("Verzeichnis"), {Variant(QStringLiteral("VORLAGEN"))}));
        const ObjectRef unter = platform::automation::objectOf(
            platform::automation::callMethod(verzeichnis, QStringLiteral("UnterVerzeichnis"), {Variant(QString())}));
        const Variant namen = platform::automation::callMethod(
            unter, QStringLiteral("Dateien"), {Variant(QStringLiteral("*295*.xlsx"))});
        // No array means no matching template: the list stays empty without a message.
        if (!namen.isArray())
            return;
        const auto& feld = namen.asArray();
        for (qint32 i = feld.lowerBound(); i <= feld.upperBound(); ++i) {
            const QString name = platform::automation::toText(feld.at(i));
            if (name.isEmpty())
                continue;
            ui->lstDokumente->AddItem(name);
            ui->lstDokumente->setSelected(ui->lstDokumente->NewIndex(), true);
        }
    } catch (const AutomationError&) {
        Meldung(QStringLiteral("Fehler beim Öffnen der Datei."));
    }
}

// Fetches the current template from the server and writes it to the client's program directory,
// replacing a file of that name. Only the entry at `ListIndex` is saved, even if several are
// selected.
void frmDialog::VorlageSpeichern()
{
    if (ui->lstDokumente->ListCount() == 0 || ui->lstDokumente->ListIndex() < 0)
        return;
    try {
        const QString name = ui->lstDokumente->List(ui->lstDokumente->ListIndex());
        // The name comes from the server and becomes part of a local path, so it is checked before
        // the content is fetched or written. A complaint is thrown into the handler below, which
        // shows the same general message as for a failed call or write.
        const QString fehler = L::ServerNameFehler(name);
        if (!fehler.isEmpty())
            throw AutomationError(-90000, fehler);
        const ObjectRef verzeichnis = platform::automation::objectOf(platform::automation::callMethod(
            D::Sitzung, QStringLiteral("Verzeichnis"), {Variant(QStringLiteral("VORLAGEN"))}));
        const ObjectRef unter = platform::automation::objectOf(
            platform::automation::callMethod(verzeichnis, QStringLiteral("UnterVerzeichnis"), {Variant(QString())}));
        const QString inhalt = platform::automation::toText(
            platform::automation::callMethod(unter, QStringLiteral("DateiLesen"), {Variant(name)}));
        dateiSchreiben(L::MitBackslash(D::KonfigWert(QStringLiteral("ProgrammVerzeichnisClient"))) + name, inhalt);
    } catch (const AutomationError&) {
        Meldung(QStringLiteral("Fehler beim Öffnen der Datei."));
    }
}

// Each character must lie between 0 and 255, as only its low byte is written: "ä" (U+00E4) becomes
// the byte E4. A failed write is thrown as an `AutomationError`, so callers need a handler.
void frmDialog::dateiSchreiben(const QString& pfad, const QString& inhalt)
{
    // The texts carry bytes, one character per byte.
    QByteArray bytes;
    bytes.reserve(inhalt.size());
    for (QChar c : inhalt)
        bytes.append(char(c.unicode() & 0xFF));
    QString fehler;
    if (!framework::base::DateiAusgabe::DateiErsetzen(platform::os::nativePath(pfad), bytes, &fehler))
        throw AutomationError(-90000, fehler);
}

// Selects the next client whose entry contains the kept search text, ignoring case. The search
// starts behind the current entry, so repeating it walks from hit to hit.
void frmDialog::MandantSuchen(int index)
{
    platform::ui::ComboBox* combo = mandantCombo(index);
    if (combo->ListCount() == 0)
        return;
    // On the last entry nothing is left to search behind it, so the search restarts from the top.
    if (combo->ListIndex() == combo->ListCount() - 1)
        combo->setListIndex(0);
    m_bereit = false;
    const QString such = m_mandantSuchtext[index].toUpper();
    const int start = combo->ListIndex();
    bool gefunden = false;
    for (int e = start + 1; e < combo->ListCount(); ++e) {
        combo->setListIndex(e);
        if (combo->List(e).toUpper().contains(such)) {
            gefunden = true;
            break;
        }
    }
    // Second pass, from entry 1 to the end. With five entries and entry 2 selected, the first pass
    // tests 3 and 4, the second begins at 1. If nothing was selected (`start` is -1), the first
    // pass has already tested every entry and no second one is needed.
    if (!gefunden && start >= 0) {
        combo->setListIndex(0);
        for (int e = 1; e < combo->ListCount(); ++e) {
            combo->setListIndex(e);
            if (combo->List(e).toUpper().contains(such))
                break;
        }
    }
    (index == 0 ? ui->lblMandantWeitersuchen_0 : ui->lblMandantWeitersuchen_1)->setVisible(true);
    m_bereit = true;
}

// Shows the text over the form and returns only when the time is up. Events are handled meanwhile,
// so other handlers of the form can run before this call comes back.
void frmDialog::HinweisEinblenden(const QString& text, double sekunden)
{
    ui->lblLeereDatei->setCaption(text);
    ui->frmLeereDatei->setVisible(true);
    ui->frmLeereDatei->raise();
    // Closing the form during the wait deletes it: nothing of it is touched then.
    const QPointer<frmDialog> selbst(this);
    Wait(sekunden);
    if (selbst)
        ui->frmLeereDatei->setVisible(false);
}

void frmDialog::Wait(double sekunden)
{
    // A factor of 0 returns here, without even handling pending events.
    if (sekunden * Wartefaktor <= 0)
        return;
    const qint64 ms = qint64(sekunden * Wartefaktor * 1000);
    QElapsedTimer uhr;
    uhr.start();
    // A form closed by its user during the wait ends the wait: the program ends at once.
    const QPointer<frmDialog> selbst(this);
    while (uhr.elapsed() < ms && selbst && selbst->isLoaded()) {
        // Sleeps in slices of at most 100 ms so the window keeps reacting. For 0.25 seconds at
        // factor 1 that is about 100, 100 and 50 ms, with events handled after each slice. Since
        // those events may delete the form, the loop condition tests `selbst` before calling
        // `isLoaded`.
        QThread::msleep(std::min<qint64>(100, ms - uhr.elapsed() > 0 ? ms - uhr.elapsed() : 0));
        QCoreApplication::processEvents();
    }
}
