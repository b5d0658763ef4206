// SPDX-License-Identifier: GPL-3.0-or-later
// The actions on the shown file: the processing steps run again, 'bearbeitet', the new file
// reference and transfer numbers, the backup copy, deleting and restoring; the tab changes with
// the message and error lists; the names and lights of the record page.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/speichern.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/oa_date.h"
#include "platform/os/paths.h"
#include "platform/ui/progress_bar.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace dateien
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using platform::automation::callMethod;
using platform::automation::getProperty;

// The entry goes to the file in m_datei, so this has to run while m_datei still holds its number.
// ObjektLöschen therefore sets m_datei to 0 only after its entry is written.
void frmDialog::protokollieren(const QString& t)
{
    dateiProtokollieren(m_datei, t);
}

// The login is passed twice: as an argument of its own and appended directly to the text. That is
// why the texts logged in this form end with "Benutzer:" and contain no name themselves.
void frmDialog::dateiProtokollieren(qint32 datei, const QString& t)
{
    const QString login = benutzer();
    callMethod(D::Sitzung,
        QStringLiteral("ProtokollSchreiben"),
        {Variant(QStringLiteral("ND")),
            Variant(0),
            Variant(m_inhaus ? 7 : 8),
            Variant(int(datei)),
            Variant(login),
            Variant(t + login),
            Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()))});
}

void frmDialog::eigenesUpdate(const platform::automation::ObjectRef& objekt)
{
    // A write of the user's own (a status, a name) moves the file's stamp on. When it is the file
    // the form shows and nobody saved it since it was loaded, the stamp it leaves becomes the
    // loaded one, so that the user's next save of the file or of its note is not refused by his
    // own change.
    const qint32 nummer = zahlVon(getProperty(objekt, QStringLiteral("Nummer")));
    // The comparison has to come before the Update. The Update moves the stamp, and afterwards the
    // user's own change could not be told from somebody else's.
    const bool wieGeladen = !V::StandVeraltet(objekt, nummer);
    callMethod(objekt, QStringLiteral("Update"));
    if (wieGeladen)
        V::StandÜbernehmen(objekt, nummer);
}

// The caller must have opened the recordset on the file and closes it afterwards; only the edit,
// the status and the update happen here.
void frmDialog::bearbeitetSchreiben(const platform::automation::ObjectRef& objekt) const
{
    // The status goes by position, 6 in the in-house writer and 9 in the partner writer.
    callMethod(objekt, QStringLiteral("Edit"));
    // The list is exactly as long as the position of the status, so the last element is the
    // status. The arguments before it are passed as missing, not as empty values. A change to the
    // writer's parameter order has to be followed here.
    std::vector<Variant> p(m_inhaus ? 6 : 9, Variant::missing());
    p.back() = Variant(QStringLiteral("B"));
    callMethod(objekt,
        m_inhaus ? QStringLiteral("DateiInhausPartnerSchreiben")
                 : QStringLiteral("DateiKommunikationsPartnerSchreiben"),
        p);
    eigenesUpdate(objekt);
}

// Runs one server method on the shown file, between opening and closing its record. False means
// that no file is chosen or the call failed, and the user has already been told. Callers therefore
// report success on true and stay silent on false.
bool frmDialog::aufDatei(const QString& member, const std::vector<Variant>& argumente, Variant* ergebnis)
{
    if (m_datei <= 0) {
        KeinObjektMeldung();
        return false;
    }
    const auto objekt = D::ServerObjektErzeugen(tabelle());
    try {
        callMethod(
            objekt, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(m_datei))});
        const Variant e = callMethod(objekt, member, argumente);
        // The result is optional: a caller without interest in it passes a null pointer. It is
        // handed over before the recordset is closed, so it can be filled although the method
        // returns false.
        if (ergebnis)
            *ergebnis = e;
        callMethod(objekt, QStringLiteral("CloseRecordSet"));
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
        return false;
    }
    return true;
}

// Gives the login for the statuses that need a releasing user and an empty string for the rest.
// The comparison is case-sensitive, "k" being a lower-case letter. "P" counts only in-house and
// "G" only for partner files: a partner file in "P" yields an empty string, an in-house one the
// login.
QString frmDialog::freigabeBenutzer(const QString& status) const
{
    if (status == QLatin1String("I") || status == QLatin1String("Q") || status == QLatin1String("k")
        || (m_inhaus && status == QLatin1String("P")) || (!m_inhaus && status == QLatin1String("G")))
        return benutzer();
    return {};
}

// Schedules the file for reading again, or for decrypting again when its status is "X". The status
// is taken from the record and not from m_status, so a change made since the form was loaded is
// respected.
void frmDialog::cmdEinlesen_Click()
{
    if (m_datei <= 0)
        return KeinObjektMeldung();
    const auto objekt = D::ServerObjektErzeugen(tabelle());
    try {
        callMethod(
            objekt, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(m_datei))});
        const QString status
            = text(getProperty(objekt, QStringLiteral("Feld"), {Variant(QStringLiteral("StatusVerarbeitung"))}));
        if (status == QLatin1String("X")) {
            callMethod(objekt, QStringLiteral("ErneutesEntschlüsseln"));
        } else {
            QString neu = status;
            // With the box unticked the file is first set to "B", and this must be written before
            // the reading is scheduled. The release user then follows the new status:
            // freigabeBenutzer gives nothing for "B", while a ticked box keeps the old status and
            // may pass the login.
            if (ui->chbMitTechnischerVorprüfung_0->Value() == 0) {
                bearbeitetSchreiben(objekt);
                neu = QStringLiteral("B");
            }
            callMethod(
                objekt, QStringLiteral("ErneutesEinlesen"), {Variant(benutzer()), Variant(freigabeBenutzer(neu))});
        }
        callMethod(objekt, QStringLiteral("CloseRecordSet"));
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
        return;
    }
    Meldung(QStringLiteral("Die Datei wurde erneut für das Einlesen eingeplant"));
}

// Unlike cmdEinlesen_Click, this derives the release user from m_status, the status the form
// holds, and does not read the record first.
void frmDialog::cmdFachverfahren_Click()
{
    if (aufDatei(QStringLiteral("ErneutesFachverfahren"), {Variant(0), Variant(freigabeBenutzer(m_status))}))
        Meldung(QStringLiteral("Die Datei wurde erneut für das Fachverfahren eingeplant"));
}

void frmDialog::cmdVorprüfung_Click()
{
    if (aufDatei(QStringLiteral("ErneutesVorprüfen"), {Variant(false), Variant(freigabeBenutzer(m_status))}))
        Meldung(QStringLiteral("Die Datei wurde erneut für die Vorprüfung eingeplant"));
}

// Sets the file to "B" after a confirmation, logs the change and then brings the form into line
// without loading it again. An error ends the method before the form is touched, so the old status
// stays on screen.
void frmDialog::cmdStatusOK_Click()
{
    if (m_datei <= 0)
        return KeinObjektMeldung();
    if (Meldung(QStringLiteral("Soll der Status bei der Datei auf 'bearbeitet' gesetzt werden?"), Knöpfe::JaNein)
        != Antwort::Ja)
        return;
    // Read before the box is overwritten below, because the log entry names the status the file
    // had.
    const QString vorher = ui->txtStatusVerarbeitung->Text();
    const auto objekt = D::ServerObjektErzeugen(tabelle());
    try {
        callMethod(
            objekt, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(m_datei))});
        bearbeitetSchreiben(objekt);
        callMethod(objekt, QStringLiteral("CloseRecordSet"));
        protokollieren(QStringLiteral("Status '") + vorher + QStringLiteral("' auf bearbeitet geändert von Benutzer:"));
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
        return;
    }
    ui->txtStatusVerarbeitung->setText(QStringLiteral("B: bearbeitet"));
    // m_status has to follow the box: freigabeBenutzer, the delete questions and the send job
    // light all decide by it.
    m_status = QStringLiteral("B");
    FehlnachrichtenBearbeitetSetzen(m_fehler, false);
}

// Takes a file back to "B" and its messages to "S", the reverse of the logical branch in
// ObjektLöschen, which sets "L" on both. The send jobs removed there are not created again, and
// the error messages in m_fehler are left as they are.
void frmDialog::cmdWiederherstellen_Click()
{
    if (m_datei <= 0)
        return KeinObjektMeldung();
    if (Meldung(QStringLiteral("Möchten Sie die Datei ") + ui->comKennung->Text() + QStringLiteral(" wiederherstellen"),
            Knöpfe::JaNein)
        != Antwort::Ja)
        return;
    const auto objekt = D::ServerObjektErzeugen(tabelle());
    try {
        callMethod(
            objekt, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(m_datei))});
        callMethod(objekt, QStringLiteral("Edit"));
        // The status goes by name here, so its position in the two writers does not matter, as it
        // does in bearbeitetSchreiben.
        platform::automation::Args a;
        a.name(QStringLiteral("StatusVerarbeitung"), Variant(QStringLiteral("B")));
        platform::automation::invoke(objekt,
            m_inhaus ? QStringLiteral("DateiInhausPartnerSchreiben")
                     : QStringLiteral("DateiKommunikationsPartnerSchreiben"),
            platform::automation::InvokeKind::Method,
            a);
        // A plain Update instead of eigenesUpdate: the object is loaded again at the end, so there
        // is no need to carry the stamp over here.
        callMethod(objekt, QStringLiteral("Update"));
        callMethod(objekt, QStringLiteral("CloseRecordSet"));
        for (qint32 n : m_bindungen)
            D::NachrichtStatusSetzen(n, QStringLiteral("S"));
        protokollieren(QStringLiteral("Datei wiederhergestellt von Benutzer:"));
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
        return;
    }
    // Reached only when the file, its messages and the log entry were written without an error. It
    // replaces the shown values with those now stored.
    V::ObjektLaden();
}

// Copies the messages bound to the file after one confirmation. Nothing is asked when the file has
// none.
void frmDialog::NachrichtenStornieren()
{
    if (m_bindungen.isEmpty())
        return;
    if (Meldung(QStringLiteral("Sollen die alle Nachrichten Storniert werden?"), Knöpfe::JaNein) != Antwort::Ja)
        return;
    // The first element is a null placeholder and the numbers follow it: messages 11 and 12 give
    // null, 11, 12. The list of changes below is built the same way and holds just the placeholder
    // for other file types.
    SafeArray nummern = SafeArray::of({Variant::null()});
    for (qint32 n : std::as_const(m_bindungen))
        nummern.append(Variant(int(n)));
    // The copies of an ASV file are cancellations: "1" in element 5 of each "asvREA" segment.
    const QString typName
        = text(element(framework::dialog::DialogStrukturTabellen::VersandEinheitsTypHolen(Variant(int(m_typ))), 1));
    SafeArray änderungen = SafeArray::of({Variant::null()});
    if (typName == QLatin1String("DateiKK-ASV-TA2a") || typName == QLatin1String("DateiKH-ASV-TA2a"))
        änderungen.append(Variant(SafeArray::of(
            {Variant::null(), Variant(QStringLiteral("asvREA")), Variant(QStringLiteral("1")), Variant(5)})));
    try {
        N::NachrichtenKopieren(Variant(nummern),
            Variant(int(m_typ)),
            m_kopieEigentümerIK,
            m_kopieVorsystem,
            QStringLiteral("M"),
            true,
            Variant(änderungen));
    } catch (const platform::automation::AutomationError& e) {
        Meldung(e.description(), Knöpfe::Ausrufezeichen);
    }
}

// The setting is looked up for the receiver and owner shown in the form, so the answer can differ
// from file to file.
bool frmDialog::DateifolgePrüfen() const
{
    return wahrVon(D::EinstellungHolen(QStringLiteral("TECH301_DATEIFOLGE_PRUEFEN"),
        Variant(ui->txtEmpfängerIK->Text()),
        Variant(ui->txtEigentümerIK->Text())));
}

// Has two ways. With the sequence check on for this pair of partners, the gap statistics are
// opened with matching filters. With it off, the standing job 'STATUS_PRÜFEN' is started after a
// confirmation, so that the file is read without the check.
void frmDialog::cmdDateiLückenBearbeiten_Click()
{
    if (DateifolgePrüfen()) {
        const QString eigentümer = ui->txtEigentümerIK->Text().trimmed();
        const QString empfänger = ui->txtEmpfängerIK->Text().trimmed();
        if (eigentümer.isEmpty() || empfänger.isEmpty()) {
            Meldung(QStringLiteral("Logische Absender- bzw EmpfängerIK nicht gefüllt!"));
            return;
        }
        const Variant typ = framework::dialog::DialogStrukturTabellen::VersandEinheitsTypHolen(Variant(int(m_typ)));
        // Element 5 of the file type leads to the legal template, and element 1 of that is its
        // name. ObjektLöschen takes the same route to recognise "§300 SGB V".
        const QString verfahren
            = text(element(framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(element(typ, 5)), 1));
        // The statistics look back seven days plus the age of the file, so that the file itself
        // lies within the period. A file provided ten days ago gives 17. An empty box or a text
        // that is no date leaves it at 7.
        qint64 tage = 7;
        const QString bereit = ui->txtBereitstellung->Text().trimmed();
        if (!bereit.isEmpty() && framework::base::kalVORITesKonvertierung::IstDatum(Variant(bereit)))
            tage += zahlVon(framework::base::kalVORITesKonvertierung::DatumDifferenz(QStringLiteral("d"),
                framework::base::kalVORITesKonvertierung::DatumAusWert(Variant(bereit)),
                Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()))));
        D::DialogAufrufen(QStringLiteral("file_statistics"),
            0,
            QStringLiteral(" -P:-LÜCKE:-IP:") + empfänger + QStringLiteral("-KP:") + eigentümer + QStringLiteral("-GV:")
                + verfahren + QStringLiteral("-TAGE:") + QString::number(tage));
        return;
    }
    if (Meldung(QStringLiteral("Soll die Datei ohne Prüfung auf Dateifolge eingelesen werden?") + CRLF + CRLF
                + QStringLiteral("(Dauerauftrag 'STATUS_PRÜFEN' wird ausgeführt.)"),
            Knöpfe::JaNein | Knöpfe::Frage)
        != Antwort::Ja)
        return;
    const auto auftrag = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
    const qint32 nummer = zahlVon(callMethod(auftrag,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = 'STATUS_PRÜFEN'"))}));
    // A missing job shows itself as number 0, so the lookup has to be checked before the number is
    // used to open the record.
    if (nummer == 0) {
        Meldung(QStringLiteral("Dauerauftrag 'STATUS_PRÜFEN' nicht vorhanden!"), Knöpfe::Ausrufezeichen);
        return;
    }
    callMethod(
        auftrag, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nummer))});
    callMethod(auftrag, QStringLiteral("JetztStarten"));
    callMethod(auftrag, QStringLiteral("CloseRecordSet"));
    Meldung(QStringLiteral("Dauerauftrag 'STATUS_PRÜFEN' wurde eingeplant!"));
}

void frmDialog::cmdDRneuErmitteln_Click()
{
    nummerNeuErmitteln(true);
}

void frmDialog::cmdTransfernummerNeuErmitteln_Click()
{
    nummerNeuErmitteln(false);
}

// Serves both buttons: true stands for the file reference number, false for the transfer number.
// The checks run from the chosen file over the partners to the direction, and the question comes
// last, so the user confirms only what can be carried out.
void frmDialog::nummerNeuErmitteln(bool referenz)
{
    const QString titel = QStringLiteral("TS Datei ") + m_bauwort + QStringLiteral(" pflegen");
    const QString was = referenz ? QStringLiteral("Dateireferenznummer") : QStringLiteral("Transfernummer");
    const auto fehler = [&titel](const QString& t) { Meldung(t, Knöpfe::OKAbbrechen | Knöpfe::Kritisch, titel); };
    if (m_datei <= 0)
        return fehler(QStringLiteral("Sie müssen zuerst eine Datei ausgewählen, für die Sie die ") + was
            + QStringLiteral(" neu ermitteln wollen!"));
    if (ui->txtEigentümerIK->Text().isEmpty() || ui->txtEmpfängerIK->Text().isEmpty())
        return fehler(QStringLiteral("Eine neue ") + was + QStringLiteral(" kann nicht ermitteln werden!") + CRLF + CRLF
            + (referenz ? QStringLiteral("'logischer Absender IK' und 'logischer Empfänger IK' müssen gefüllt sein!")
                        : QStringLiteral("'logischer Empfänger IK' muss gefüllt sein!")));
    // Only the first letter of the direction counts, without regard to case or leading blanks. "S"
    // is refused in-house and "E" for partner files; sendeauftragLicht looks for send jobs under
    // the opposite letters. Any other content passes.
    const QString r = ui->txtVerwaltung_0->Text().trimmed().toUpper().left(1);
    if ((m_inhaus && r == QLatin1String("S")) || (!m_inhaus && r == QLatin1String("E")))
        return fehler(referenz
                ? QStringLiteral("Sie können die Dateireferenznummer nur für zu sendende Dateien neu ermitteln!")
                : QStringLiteral("Sie können die Transfernummer nur für empfangene Dateien neu ermitteln!"));
    const QString frage = referenz
        ? QStringLiteral("Soll die Dateireferenznummer für die zu sendende Datei neu ermitteln?") + CRLF + CRLF
            + QStringLiteral("Die eingetragene Referenznummer wird dabei überschrieben!")
        : QStringLiteral("Soll die Transfernummer für die empfangene Datei neu ermittelt werden?") + CRLF + CRLF
            + QStringLiteral("Die eingetragene Transfernummer wird dabei überschrieben!");
    // The second button, No, is the default, since the number already entered is overwritten and a
    // careless Enter must not do that.
    if (Meldung(frage, Knöpfe::JaNein | Knöpfe::Frage | Knöpfe::ZweiterStandard, titel) != Antwort::Ja)
        return;
    const auto objekt = D::ServerObjektErzeugen(tabelle());
    try {
        callMethod(
            objekt, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(m_datei))});
        if (!wahrVon(getProperty(objekt, QStringLiteral("EOF")))) {
            // The server object works out the number; the form only shows what comes back, in the
            // box that belongs to the chosen kind.
            const QString neu = text(callMethod(objekt,
                referenz ? QStringLiteral("DateiReferenznummerNeuErmitteln")
                         : QStringLiteral("DateiTransfernummerNeuErmitteln")));
            (referenz ? ui->txtDateiReferenzNr : ui->txtÜbertragung_5)->setText(neu);
            // APOKO files count their name's sixth character with the reference number.
            const QString name = text(getProperty(objekt, QStringLiteral("Feld"), {Variant(QStringLiteral("NAME"))}));
            // The length is tested before the sixth character is read, as a shorter name has none.
            // A 9 is left alone: adding one would give two digits and shift the rest of the name.
            if (referenz && !m_inhaus && name.startsWith(QLatin1String("APOKO")) && name.size() >= 6
                && name.at(5).isDigit() && name.at(5) != QLatin1Char('9')) {
                // Only the sixth character changes. "APOKO3AB" becomes "APOKO4AB": the first five
                // characters, the digit plus one, then everything from the seventh on.
                const QString umbenannt = name.left(5) + QString::number(name.at(5).digitValue() + 1) + name.mid(6);
                callMethod(objekt, QStringLiteral("Edit"));
                platform::automation::letProperty(
                    objekt, QStringLiteral("Feld"), Variant(umbenannt), {Variant(QStringLiteral("NAME"))});
                // The rename is the user's own write, so the stamp is carried along and a later
                // save from this form is not refused because of it.
                eigenesUpdate(objekt);
                ui->txtVerwaltung_1->setText(umbenannt);
            }
        }
        callMethod(objekt, QStringLiteral("CloseRecordSet"));
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
        return;
    }
    Meldung(QStringLiteral("Die ") + was + QStringLiteral(" wurde neu ermittelt!"), Knöpfe::Information, titel);
}

// Splits the note into lines, writes them to the record and switches the note icons only once the
// write has succeeded. On an error the icons and the typed text stay as they were.
void frmDialog::cmdHinweisSpeichern_Click()
{
    if (m_datei <= 0 || ui->comKennung->ListIndex() < 0)
        return;
    QStringList zeilen;
    const QString t = ui->txtHinweisText->Text();
    // A note of nothing but blanks or line breaks counts as no note, and the list stays empty.
    if (!t.trimmed().isEmpty()) {
        zeilen = t.split(CRLF);
        // A text ending in a line break splits into one empty line too many. "a", break, "b",
        // break gives three parts, of which the last is dropped. Only one is removed, so blank
        // lines the user typed before it are kept.
        if (zeilen.last().isEmpty())
            zeilen.removeLast();
    }
    // The bounds run from 1 to the number of lines, hence the i + 1 below. Without a note they are
    // 1 and 0, an array with no elements.
    SafeArray liste(1, qint32(zeilen.size()));
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        liste(qint32(i + 1)) = Variant(zeilen[i]);
    const auto objekt = D::ServerObjektErzeugen(tabelle());
    try {
        callMethod(
            objekt, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(m_datei))});
        callMethod(objekt, QStringLiteral("Edit"));
        // The note is saved against the stamp loaded with the file: when another user saved a note
        // since, the save is refused and the typed note stays.
        V::StandSenden(objekt, m_datei);
        // The note is the last argument set: position 27 in the in-house writer, 46 in the partner
        // writer. The ones before it are passed as missing.
        std::vector<Variant> p(m_inhaus ? 27 : 46, Variant::missing());
        p.back() = Variant(liste);
        callMethod(objekt,
            m_inhaus ? QStringLiteral("DateiInhausPartnerSchreiben")
                     : QStringLiteral("DateiKommunikationsPartnerSchreiben"),
            p);
        callMethod(objekt, QStringLiteral("Update"));
        // Has to follow the Update, which gives the record a new stamp. Taking it over lets the
        // user save the note a second time without loading the file again.
        V::StandÜbernehmen(objekt, m_datei);
        callMethod(objekt, QStringLiteral("CloseRecordSet"));
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
        return;
    }
    ui->imgNotizVorhanden->setVisible(!zeilen.isEmpty());
    ui->imgKeineNotiz->setVisible(zeilen.isEmpty());
}

// The grid is created on first use. Code that needs it has to come through here, as
// m_sendeAufträge is null until then; sendeAufträgeZeigen reads the pointer directly so as not to
// build the grid just to hide it.
platform::ui::Grid* frmDialog::SendeAufträge()
{
    if (!m_sendeAufträge)
        sendeAufträgeBauen();
    return m_sendeAufträge;
}

void frmDialog::sendeAufträgeBauen()
{
    platform::ui::Frame* rahmen = ui->frmSendeAufträge;
    // The frame is the Qt parent and so owns the grid and deletes it with itself; m_sendeAufträge
    // is only a reference to it.
    auto* grid = new platform::ui::Grid(rahmen);
    grid->setObjectName(QStringLiteral("grdSendeAufträge"));
    grid->setGeometry(8, 18, 702, 62);
    // The frame's first control in the tab order, before its buttons: after the control that
    // takes focus before them (Qt orders only controls that take focus).
    QWidget* davor = ui->cmdSendeAuftragAktualisieren->previousInFocusChain();
    // Steps back over controls that take no focus. The test against the form itself ends the walk
    // when no control before the button takes focus.
    while (davor->focusPolicy() == Qt::NoFocus && davor != this)
        davor = davor->previousInFocusChain();
    QWidget::setTabOrder(davor, grid);
    // A widget added to a parent that is already visible stays hidden in Qt until it is shown, so
    // the grid needs its own show. With the frame still hidden nothing is needed: the grid appears
    // together with it. A wish to hide it made earlier goes first.
    if (m_sendeAufträgeVerborgen)
        grid->setVisible(false);
    else if (rahmen->isVisible())
        grid->show();
    m_sendeAufträge = grid;
}

// The wish is kept in a flag because the grid may not exist yet; sendeAufträgeBauen applies it
// when the grid is made.
void frmDialog::sendeAufträgeZeigen(bool sichtbar)
{
    m_sendeAufträgeVerborgen = !sichtbar;
    if (m_sendeAufträge)
        m_sendeAufträge->setVisible(sichtbar);
}

// Lists the send jobs by the physical receiver's IK, so jobs of other files to the same receiver
// appear as well. Without an IK the method returns before the grid is built or changed.
void frmDialog::SendeAufträgeAnzeigen()
{
    const QString ik = ui->txtPhysikalischerEmpfängerIK->Text().trimmed();
    if (ik.isEmpty())
        return;
    // Element 0 stands for the number column, titled "Nr" by the grid's set-up.
    static const QStringList titel {QString(),
        QStringLiteral("Nummer"),
        QStringLiteral("IKDAV"),
        QStringLiteral("Name Datei"),
        QStringLiteral("StatusVerarbeitung"),
        QStringLiteral("Bereitstellung"),
        QStringLiteral("EigentümerIK"),
        QStringLiteral("AbsenderIK"),
        QStringLiteral("EmpfängerIK"),
        QStringLiteral("PhysikalischerEmpfängerIK"),
        QStringLiteral("Transfernummer")};
    platform::ui::Grid* g = SendeAufträge();
    D::GridInitialisieren(g, titel, 1);
    QList<Variant> zeilen;
    try {
        // The field names must stay in the order of the titles above, since column c shows field
        // c. Column 1 has to remain the job number, which cmdSendeAuftragLöschen_Click reads back
        // from the grid.
        zeilen = datensätze(QStringLiteral("DateiAnKP"),
            {"Nummer",
                "IKDAV",
                "NameDV",
                "StatusVerarbeitung",
                "Bereitstellung",
                "EigentümerIK",
                "AbsenderIK",
                "EmpfängerIK",
                "PhysikalischerEmpfängerIK",
                "Transfernummer"},
            QStringLiteral("WHERE PhysikalischerEmpfängerIK = ") + D::SQLText(ik));
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
        return;
    }
    if (zeilen.isEmpty())
        return;
    // One row more than there are jobs, because row 0 holds the titles. Record 0 therefore goes to
    // row 1, and column 0 shows the running number.
    g->setRows(int(zeilen.size()) + 1);
    for (qsizetype r = 0; r < zeilen.size(); ++r) {
        g->setTextMatrix(int(r + 1), 0, QString::number(r + 1));
        for (int c = 1; c <= 10; ++c) {
            const Variant w = element(zeilen[r], c);
            // Column 5 is the provision time and is formatted as a date when the value is one; an
            // empty or different value falls back to plain text.
            g->setTextMatrix(int(r + 1), c, c == 5 && w.isDate() ? DatumText(w) : text(w));
        }
    }
}

void frmDialog::cmdSendeAuftragLöschen_Click()
{
    if (m_datei <= 0)
        return;
    platform::ui::Grid* g = SendeAufträge();
    const int zeile = g->Row();
    // Row 0 is the title row, and a row outside the grid cannot be read, so both give 0. A cell
    // without a number also turns into 0, and the check below then ends the method without a
    // question.
    const qint32 auftrag = zeile >= 1 && zeile < g->Rows() ? g->TextMatrix(zeile, 1).toInt() : 0;
    if (auftrag <= 0
        || Meldung(QStringLiteral("Sollen der Sendeauftrag gelöscht werden?"),
               Knöpfe::JaNein | Knöpfe::ZweiterStandard | Knöpfe::Ausrufezeichen)
            != Antwort::Ja)
        return;
    try {
        platform::automation::Args a;
        a.name(QStringLiteral("Nummer"), Variant(int(auftrag)));
        platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("DateiAnKP")),
            QStringLiteral("Delete"),
            platform::automation::InvokeKind::Method,
            a);
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
    }
    // Runs after a failed delete as well, so the list shows what is stored and not what was
    // expected.
    SendeAufträgeAnzeigen();
}

// Asks up to three questions and leaves the answers in m_physisch and m_fehlerLöschen, which
// ObjektLöschen reads. It must therefore run first. A No to the first question returns false and
// leaves both flags as they were.
bool frmDialog::ObjektLöschenMeldung()
{
    const QString titel = QStringLiteral("TS Datei ") + m_bauwort + QStringLiteral(" löschen");
    const QString name = ui->txtVerwaltung_1->Text().trimmed();
    if (Meldung(QStringLiteral("Die Datei ") + name + QStringLiteral(" wurde") + CRLF
                + QStringLiteral("zum Löschen ausgewählt.") + CRLF + QStringLiteral("\n")
                + QStringLiteral("Soll die Datei gelöscht werden?"),
            Knöpfe::JaNein | Knöpfe::Ausrufezeichen | Knöpfe::ZweiterStandard,
            titel)
        != Antwort::Ja)
        return false;
    // Physical deletion is offered only for a file that already has status "L", so it takes a
    // logical deletion first. For any other status the question is skipped and the flag becomes
    // false, which also clears an earlier answer.
    m_physisch = m_status == QLatin1String("L")
        && Meldung(QStringLiteral("Soll die Datei ") + name + CRLF + QStringLiteral("physikalisch gelöscht werden?"),
               Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard,
               titel)
            == Antwort::Ja;
    // Asked only when error messages are bound to the file; otherwise the flag is false. The
    // wording depends on m_physisch, so this question has to come after the one above.
    m_fehlerLöschen = !m_fehler.isEmpty()
        && Meldung(QStringLiteral("Sollen an die Datei gebundene Fehl-Nachrichten(Anzahl ")
                   + QString::number(m_fehler.size()) + QLatin1Char(')')
                   + (m_physisch ? QStringLiteral(" physikalisch") : QString()) + QStringLiteral(" geloscht werden?"),
               Knöpfe::JaNein | Knöpfe::Ausrufezeichen | Knöpfe::ZweiterStandard,
               titel)
            == Antwort::Ja;
    return true;
}

// Carries out what ObjektLöschenMeldung recorded. The physical branch removes the records in a
// transaction; the logical one removes the send jobs and marks the rest. Errors are not caught for
// good here but reach the caller. False is returned in both branches, also after success.
bool frmDialog::ObjektLöschen()
{
    const auto nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    if (m_physisch) {
        // The file, its messages and their supplements go together or not at all.
        callMethod(D::Sitzung, QStringLiteral("BeginTrans"));
        try {
            const bool rezept
                = text(element(
                      framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(element(
                          framework::dialog::DialogStrukturTabellen::VersandEinheitsTypHolen(Variant(int(m_typ))), 5)),
                      1))
                == QStringLiteral("§300 SGB V");
            for (qint32 n : m_bindungen) {
                // A bound number may belong to a message that is already gone. The lookup then
                // gives no number above 0, and the message is skipped.
                if (zahlVon(feldLesen(QStringLiteral("Nachricht"),
                        QStringLiteral("Nummer"),
                        QStringLiteral("WHERE Nummer = ") + QString::number(n)))
                    <= 0)
                    continue;
                // Messages of this legal template can have a supplement record keyed by the
                // message number. It is removed before its message, and the EOF test covers
                // messages without one.
                if (rezept) {
                    const auto zusatz = D::ServerObjektErzeugen(QStringLiteral("NachrichtenZusatz300"));
                    callMethod(zusatz,
                        QStringLiteral("OpenRecordSet"),
                        {Variant(QStringLiteral("NachrichtNr = ") + QString::number(n))});
                    if (!wahrVon(getProperty(zusatz, QStringLiteral("EOF"))))
                        callMethod(zusatz, QStringLiteral("Delete"));
                    callMethod(zusatz, QStringLiteral("CloseRecordSet"));
                }
                platform::automation::Args a;
                a.name(QStringLiteral("Nummer"), Variant(int(n)));
                platform::automation::invoke(
                    nachricht, QStringLiteral("Delete"), platform::automation::InvokeKind::Method, a);
            }
            if (m_fehlerLöschen)
                for (qint32 n : m_fehler) {
                    platform::automation::Args a;
                    a.name(QStringLiteral("Nummer"), Variant(int(n)));
                    platform::automation::invoke(
                        nachricht, QStringLiteral("Delete"), platform::automation::InvokeKind::Method, a);
                }
            platform::automation::Args a;
            a.name(QStringLiteral("Nummer"), Variant(int(m_datei)));
            platform::automation::invoke(D::ServerObjektErzeugen(tabelle()),
                QStringLiteral("Delete"),
                platform::automation::InvokeKind::Method,
                a);
            callMethod(D::Sitzung, QStringLiteral("CommitTrans"));
        } catch (...) {
            // The catch takes exceptions of every kind, since an open transaction must not outlast
            // this method. After the rollback the same exception is thrown on, so the caller
            // learns of the failure and none of the steps below run.
            callMethod(D::Sitzung, QStringLiteral("RollbackTrans"));
            throw;
        }
        // Written after the commit, so the log speaks of a deletion only when it has taken place.
        protokollieren(QStringLiteral("Datei physikalisch gelöscht von Benutzer:"));
        if (const int i = ui->comKennung->ListIndex(); i >= 0)
            ui->comKennung->RemoveItem(i);
        // Opens the form's own table object on the number just deleted, for which there is no
        // longer a record, so that it does not stay on the old one. This needs m_datei, which is
        // why the number is cleared afterwards.
        callMethod(tabellenObjekt(),
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + QString::number(m_datei))});
        m_datei = 0;
        return false;
    }
    // Logical: the send jobs go, file and messages get the status "L".
    const auto aufträge = D::ServerObjektErzeugen(m_inhaus ? QStringLiteral("DateiAnIP") : QStringLiteral("DateiAnKP"));
    callMethod(
        aufträge, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Objekt = ") + QString::number(m_datei))});
    // There is no step to the next record in the loop; it relies on each Delete bringing the
    // recordset closer to its end.
    while (!wahrVon(getProperty(aufträge, QStringLiteral("EOF"))))
        callMethod(aufträge, QStringLiteral("Delete"));
    callMethod(aufträge, QStringLiteral("CloseRecordSet"));
    for (qint32 n : m_bindungen)
        if (zahlVon(feldLesen(QStringLiteral("Nachricht"),
                QStringLiteral("Nummer"),
                QStringLiteral("WHERE Nummer = ") + QString::number(n)))
            > 0)
            D::NachrichtStatusSetzen(n, QStringLiteral("L"));
    // Error messages are marked only if the user agreed, while the bound messages above always
    // follow the file.
    if (m_fehlerLöschen)
        for (qint32 n : m_fehler)
            D::NachrichtStatusSetzen(n, QStringLiteral("L"));
    const QString vorher = ui->txtStatusVerarbeitung->Text();
    const auto objekt = tabellenObjekt();
    callMethod(
        objekt, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(m_datei))});
    callMethod(objekt, QStringLiteral("Edit"));
    platform::automation::letProperty(
        objekt, QStringLiteral("Feld"), Variant(QStringLiteral("L")), {Variant(QStringLiteral("StatusVerarbeitung"))});
    // Goes through eigenesUpdate because the file stays shown and its loaded stamp must keep up
    // with this change.
    eigenesUpdate(objekt);
    protokollieren(QStringLiteral("Status '") + vorher + QStringLiteral("' auf gelöscht geändert von Benutzer:"));
    return false;
}

// Sets the light and its text for the send job. In-house files are looked at with direction "E",
// partner files with "S"; in other cases nothing is read and the light is left as it is.
void frmDialog::sendeauftragLicht(const QString& richtung)
{
    const auto zeigen = [this](const QString& t, qint32 farbe) {
        ui->lblAnzeige_49->setCaption(t);
        ui->lblAnzeige_49->setVisible(true);
        ui->shpOffenerSendeAuftrag->setFillColor(platform::ui::OleColor(farbe));
        ui->shpOffenerSendeAuftrag->setVisible(true);
    };
    // An open job is yellow while it was provided less than a day ago and red after that. One
    // provided yesterday at 15:00 turns red today at 15:00. A job without a date is red at once.
    const QDateTime grenze = QDateTime::currentDateTime().addDays(-1);
    const QString bedingung = QStringLiteral("WHERE Objekt = ") + QString::number(m_datei);
    try {
        if (m_inhaus && richtung == QLatin1String("E")) {
            const QString s
                = text(feldLesen(QStringLiteral("DateiAnIP"), QStringLiteral("StatusVerarbeitung"), bedingung));
            // In-house a job counts as open only in status "P"; in the partner branch below any
            // status at all means an open job, since there an empty result stands for no job.
            if (s != QLatin1String("P")) {
                // No open job is normal and green, except when the file's own status is "U" or
                // "S", for which the light turns red. The partner branch uses "U" and "E" in the
                // same way.
                zeigen(QStringLiteral("Kein offener Sendeauftrag"),
                    m_status == QLatin1String("U") || m_status == QLatin1String("S") ? Rot : Grün);
            } else {
                const Variant b = feldLesen(QStringLiteral("DateiAnIP"), QStringLiteral("Bereitstellung"), bedingung);
                zeigen(QStringLiteral("Offener Sendeauftrag"),
                    b.isDate() && platform::automation::fromOADate(b.asDate()) > grenze ? Gelb : Rot);
            }
        } else if (!m_inhaus && richtung == QLatin1String("S")) {
            const QString s
                = text(feldLesen(QStringLiteral("DateiAnKP"), QStringLiteral("StatusVerarbeitung"), bedingung));
            if (!s.isEmpty()) {
                const Variant b = feldLesen(QStringLiteral("DateiAnKP"), QStringLiteral("Bereitstellung"), bedingung);
                zeigen(QStringLiteral("Offener Sendeauftrag"),
                    b.isDate() && platform::automation::fromOADate(b.asDate()) > grenze ? Gelb : Rot);
            } else {
                zeigen(QStringLiteral("Kein offener Sendeauftrag"),
                    m_status == QLatin1String("U") || m_status == QLatin1String("E") ? Rot : Grün);
            }
        }
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Sendeauftrag lesen"));
    }
}

// Checks where the file of an in-house job is to be put: whether the folder is there and whether
// files of the same name already lie in it. The controls are shown only for a folder that differs
// from the configured one.
void frmDialog::zielVerzeichnisPrüfen()
{
    ui->lblAnzeige_60->setCaption(QString());
    // Starts with AND because it is appended to a WHERE condition on the job type each time.
    const QString auftrag = QStringLiteral(" AND Objekt = ") + QString::number(m_datei);
    QString ziel;
    try {
        ziel = text(feldLesen(
            QStringLiteral("DateiAnIP"), QStringLiteral("Verzeichnis"), QStringLiteral("WHERE Typ <> 'A'") + auftrag));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Verzeichnis des Auftrags lesen"));
        return;
    }
    if (ziel.isEmpty())
        return;
    // The separator follows the style of the stored path, a backslash if it contains one and a
    // slash otherwise. It is added before the comparison below, which would otherwise take the
    // same folder without a closing separator for a different one.
    const QChar trenner = ziel.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    if (!ziel.endsWith(trenner))
        ziel += trenner;
    if (ziel == D::KonfigWert(QStringLiteral("DateienVerzeichnis")))
        return;
    ui->txtVerwaltung_4->setText(ziel);
    // The text starts as the error and is cleared once the folder counts as present. From then on
    // an empty text means there is nothing to complain about, and the colour and caption at the
    // end depend on that.
    QString meldung = QStringLiteral("Ziel-Verzeichnis ist nicht vorhanden!");
    // A network path counts as present; a local one when it is a folder.
    const QDir ordner(platform::os::nativePath(ziel));
    if (ziel.startsWith(QLatin1String("\\\\")) || ordner.exists())
        meldung.clear();
    const bool vorhanden = meldung.isEmpty();
    // Reads the target file name of one job type, shows it and looks for it in the folder without
    // regard to case. Only a match changes the message. A missing name or a failed read ends it
    // with the message as it was.
    const auto zielDatei = [&](const QString& bedingung, const QString& gefunden) {
        QString name;
        try {
            name = text(feldLesen(QStringLiteral("DateiAnIP"), QStringLiteral("NameKHV"), bedingung + auftrag));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Zieldatei des Auftrags lesen"));
        }
        if (name.isEmpty())
            return;
        ui->lblAnzeige_60->setCaption(QStringLiteral("Datei-Name-Ziel:") + CRLF + name);
        // A network folder that cannot be reached gives an empty list, so no clash is reported for
        // it.
        for (const QString& da : ordner.entryList(QDir::Files))
            if (da.toUpper() == name.toUpper()) {
                meldung = gefunden + CRLF + name;
                return;
            }
    };
    if (vorhanden) {
        zielDatei(QStringLiteral("WHERE Typ <> 'A'"), QStringLiteral("Nutzdatei bereits vorhanden!"));
        // Taken between the two calls, because the second may overwrite the message. If both files
        // exist, its text has to name both; if only the job file does, it names that one alone.
        const bool nutzdatei = !meldung.isEmpty();
        zielDatei(QStringLiteral("WHERE Typ = 'A'"),
            nutzdatei ? QStringLiteral("Auftrags- u. Nutzdatei bereits vorhanden!")
                      : QStringLiteral("Auftragsdatei bereits vorhanden!"));
    }
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->lblAnzeige_47, ui->txtVerwaltung_4, ui->cmdExplorerÖffnen_1, ui->lblAnzeige_60})
        w->setVisible(true);
    ui->txtVerwaltung_4->setBackColor(
        meldung.isEmpty() ? platform::ui::OleColor(0x80000005) : platform::ui::OleColor(12632319));
    // A message takes the place of the target name that the checks above put into the same label.
    if (!meldung.isEmpty())
        ui->lblAnzeige_60->setCaption(meldung);
}

void frmDialog::partnerNamenAnzeigen(const QString& eigentümer,
    const QString& absender,
    const QString& empfänger,
    const QString& physEmpfänger,
    const QString& papier)
{
    // The four partners' names in one read; an empty one is looked for among the contacts.
    const QStringList namen = N::IKNamen({eigentümer, absender, empfänger, physEmpfänger});
    // An empty IK gives an empty name without a query. A name already found is returned as it is,
    // so the contacts are read only as a fallback. The two receivers below do not use this and
    // show the name from the common read.
    const auto name = [](const QString& ik, QString n) -> QString {
        if (ik.isEmpty())
            return {};
        if (n.isEmpty())
            try {
                n = text(feldLesen(QStringLiteral("KrankenhausKontakt"),
                    QStringLiteral("Name"),
                    QStringLiteral("WHERE IK = ") + D::SQLText(ik)));
            } catch (const platform::automation::AutomationError& fehler) {
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Krankenhauskontakt lesen"));
            }
        return n;
    };
    // value() gives an empty string for an index beyond the list, so a shorter result leaves
    // labels empty instead of failing.
    ui->lblAnzeige_50->setCaption(name(eigentümer, namen.value(0)));
    ui->lblAnzeige_51->setCaption(name(absender, namen.value(1)));
    ui->lblAnzeige_57->setCaption(namen.value(2));
    ui->lblAnzeige_58->setCaption(namen.value(3));
    QString stelle;
    try {
        // The length decides what the entry is. Up to eight characters are the number of a stored
        // address, shown as name, street, and postcode with place. Exactly nine are an IK, looked
        // up among the health insurers and then in DAV. An empty or longer entry leaves the label
        // empty.
        if (!papier.isEmpty() && papier.size() < 9) {
            const Variant z = callMethod(D::ServerObjektErzeugen(QStringLiteral("AdressenPapier"), Variant(true)),
                QStringLiteral("FelderLesen"),
                {Variant(SafeArray::of({Variant(QStringLiteral("Name")),
                                           Variant(QStringLiteral("Strasse")),
                                           Variant(QStringLiteral("PLZ")),
                                           Variant(QStringLiteral("Ort")),
                                           Variant(QStringLiteral("Kennung"))},
                     1)),
                    Variant(QStringLiteral("WHERE Nummer = ") + D::SQLText(papier))});
            stelle = text(element(z, 1)) + CRLF + text(element(z, 2)) + CRLF + text(element(z, 3)) + QLatin1Char(' ')
                + text(element(z, 4));
        } else if (papier.size() == 9) {
            stelle = text(feldLesen(QStringLiteral("Krankenkasse"),
                QStringLiteral("Name"),
                QStringLiteral("WHERE IK = ") + D::SQLText(papier)));
            if (stelle.isEmpty())
                stelle = text(feldLesen(QStringLiteral("DAV"),
                    QStringLiteral("Name"),
                    QStringLiteral("WHERE Kennung = ") + D::SQLText(papier)));
        }
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Papierannahmestelle lesen"));
    }
    ui->lblAnzeige_59->setCaption(stelle);
}

// Loads what the newly chosen tab needs, at the time it is first needed. The argument is the tab
// left behind, which several steps use to act only on a real change of tab.
void frmDialog::sstObjekt_Click(int vorher)
{
    const int tab = ui->sstObjekt->Tab();
    if (m_zeilenMenü)
        m_zeilenMenü->setVisible(false);
    if (tab == 1 && m_datei > 0) {
        ui->cmdSicherung_1->setVisible(m_inhaus);
        QString pfad;
        try {
            pfad = text(callMethod(
                tabellenObjekt(), QStringLiteral("DateiImSicherungsVerzeichnisVorhanden"), {Variant(int(m_datei))}));
        } catch (const platform::automation::AutomationError& fehler) {
            // Without a readable backup folder the backup frame is left out, without a box.
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Sicherungsverzeichnis lesen"));
            ui->frmSicherung->setVisible(false);
            return;
        }
        ui->txtSicherungsPfad->setText(pfad);
        // Without a backup copy the path is empty, and the buttons that work on one are disabled.
        for (platform::ui::CommandButton* b :
            {ui->cmdSicherung_0, ui->cmdSicherung_1, ui->cmdSicherung_2, ui->cmdSicherung_3, ui->cmdSicherung_4})
            b->setEnabled(!pfad.isEmpty());
    }
    if (tab == 1 && m_datei > 0 && !m_inhaus)
        SendeAufträgeAnzeigen();
    // The error tab builds on the message tab. A jump straight to 6 therefore goes over 5 first
    // and then back. It depends on setTab running this handler again: the second time the previous
    // tab is 5, the condition no longer holds, and the steps below run there. The outer call has
    // nothing left to do.
    if (tab == 6 && vorher != 5) {
        ui->sstObjekt->setTab(5);
        ui->sstObjekt->setTab(6);
        return;
    }
    // Three tabs share the message list, so whichever is visited first loads it and the flag keeps
    // the others from doing so again.
    if ((tab == 5 || tab == 6 || tab == 7) && ui->comKennung->ListCount() > 0 && !m_nachrichtenGeladen)
        nachrichtenLaden();
    if ((tab == 8 || tab == 7) && vorher != tab)
        mehrfachListenFüllen();
    if (tab == 7)
        DruckseiteEinrichten();
    if (tab == 5 && vorher != 5)
        AnzahlNachrichtenPrüfen();
    // Called for every tab; the method itself checks that tab 6 is shown and not yet filled.
    fehlerSeiteFüllen();
}

void frmDialog::nachrichtenLaden()
{
    // Set before anything is loaded, so the question about the range is put once and does not come
    // back with each change of tab, even if the user closes it.
    m_nachrichtenGeladen = true;
    ui->lblTreffer->setCaption(QString::number(m_bindungen.size()) + QStringLiteral(" Nachrichten"));
    // The limit itself still loads directly: with a limit of 500, a file with 500 messages is
    // filled at once and one with 501 brings up the question.
    if (m_bindungen.size() > m_grenze) {
        // Asking before a large file: all messages or a range of them.
        ui->lblTrefferText->setCaption(QString::number(m_bindungen.size()) + QStringLiteral(" Nachrichten"));
        ui->txtTrefferVon->setText(QStringLiteral("1"));
        ui->txtTrefferBis->setText(QString::number(m_bindungen.size()));
        ui->frmTreffer->setVisible(true);
        ui->frmTreffer->raise();
        ui->cmdTreffer_0->setFocus();
        return;
    }
    ui->frmTreffer->setVisible(false);
    nachrichtenFüllen();
}

// The saved rows and error texts belong to the previous filling and are dropped before the list is
// built anew.
void frmDialog::nachrichtenFüllen()
{
    m_sicherungZeilen = Variant();
    m_sicherungFehlerTexte = Variant();
    übersichtFüllen(m_bindungen, true);
}

// Button 2 closes the question without loading, and 3 opens the setting for the limit and leaves
// the question standing. Button 0 shows all messages, 1 the range entered.
void frmDialog::cmdTreffer_Click(int index)
{
    if (index == 2) {
        ui->frmTreffer->setVisible(false);
        return;
    }
    if (index == 3) {
        ui->mnuTrefferGrenze->trigger();
        return;
    }
    // The pressed button stays disabled and the frame's progress bar runs while the overview is
    // filled; the frame closes once it is filled.
    platform::ui::CommandButton* knopf = index == 0 ? ui->cmdTreffer_0 : ui->cmdTreffer_1;
    knopf->setEnabled(false);
    ui->prgFortschritt->setValue(0);
    ui->prgFortschritt->setVisible(true);
    // Runs on each way out below, including the early returns and an exception, so the button
    // cannot stay disabled nor the frame stay open.
    const auto wieder = qScopeGuard([this, knopf] {
        knopf->setEnabled(true);
        ui->prgFortschritt->setVisible(false);
        ui->frmTreffer->setVisible(false);
    });
    if (index == 1) {
        bool vonZahl = false, bisZahl = false;
        // The sign is ignored, so "-5" is read as 5. The flags tell an entry that is no number
        // from a real 0, which toLongLong would return for both.
        qint64 von = std::abs(ui->txtTrefferVon->Text().trimmed().toLongLong(&vonZahl));
        qint64 bis = std::abs(ui->txtTrefferBis->Text().trimmed().toLongLong(&bisZahl));
        if (!vonZahl || !bisZahl) {
            const bool alle
                = Meldung(QStringLiteral("Ungültige Angabe 'von bis'. Sollen alle Nachrichten angezeigt werden?"),
                      Knöpfe::JaNein)
                == Antwort::Ja;
            if (alle)
                übersichtFüllen(m_bindungen, false);
            return;
        }
        // Turns any pair of numbers into a valid range. With 12 messages, "20" to "5" is swapped
        // to 5 and 20, then cut to 12. A start of 0 becomes 1. The corrected values are written
        // back so the user sees what was used.
        if (bis < von)
            std::swap(von, bis);
        bis = std::min<qint64>(bis, m_bindungen.size());
        von = std::max<qint64>(von, 1);
        ui->txtTrefferVon->setText(QString::number(von));
        ui->txtTrefferBis->setText(QString::number(bis));
        // The range stays the file's message list until the file is read again.
        m_bindungen = von <= bis ? m_bindungen.mid(von - 1, bis - von + 1) : QList<qint32>();
        übersichtFüllen(m_bindungen, false);
        return;
    }
    nachrichtenFüllen();
}

void frmDialog::cmdÜbersichtaktualisieren_Click(int index)
{
    // The chosen file is read again: its message tabs reload on their next visit, the shown one now.
    platform::ui::CommandButton* knopf = index == 0 ? ui->cmdÜbersichtaktualisieren_0 : ui->cmdÜbersichtaktualisieren_1;
    // Disabled while the file is read, so a second press cannot start the same work again. A
    // disabled button cannot hold the focus in Qt, so it is enabled first and given the focus back
    // after that.
    knopf->setEnabled(false);
    comKennung_Click();
    ui->txtFehlerZeile->setText(QString());
    knopf->setEnabled(true);
    knopf->setFocus();
}

// Fills the error list at its first visit and does nothing on other tabs or on later visits. It
// can therefore be called after every change of tab.
void frmDialog::fehlerSeiteFüllen()
{
    if (ui->sstObjekt->Tab() != 6 || m_fehlerGeladen)
        return;
    // Set before the filling, so that a failed attempt brings one message and not another with
    // each change of tab.
    m_fehlerGeladen = true;
    // The bounds run from 0 to the number of messages, and element 0 stays unset because the
    // numbers begin at 1. Without error messages only element 0 exists.
    SafeArray liste(0, qint32(m_fehler.size()));
    for (qsizetype i = 0; i < m_fehler.size(); ++i)
        liste(qint32(i + 1)) = Variant(int(m_fehler[i]));
    try {
        N::NachrichtenListeEinrichten(FehlerListe(), 2);
        N::ListenFüllung o;
        o.bearbeitungsInfo = &m_notizenListe[1];
        m_fehlerZeilen = N::NachrichtenListeFüllen(
            FehlerListe(), Variant(liste), m_status == QLatin1String("O") && !m_inhaus, 2, o);
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
    }
    // Done after an error as well, so the page is set up whether or not the list could be filled.
    FehlerSeiteAnzeigen(1);
}

} // namespace dateien
