// SPDX-License-Identifier: GPL-3.0-or-later
// The actions on many marked files (tab "Mehrfach.."): each walks the marked entries from the
// last to the first and reports the files it handled and the files it refused.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_box.h"
#include "platform/ui/text_viewer.h"

#include <QDateTime>

#include <algorithm>
#include <map>

namespace dateien
{

namespace V = framework::dialog::kalVORITesVorgabe;
using platform::automation::callMethod;
using platform::automation::getProperty;

namespace
{

// Carries out one chosen action on the files marked in lstMultiselektion_0, whose entries begin
// with the file number. MarkierteDateien turns the marks into numbers, cmdMultiFunktionen_Click
// asks the question that belongs to the index and runs the matching case, and berichten shows
// handled and refused numbers. Some cases put their numbers as bracketed text into
// txtMehrfachNachrichtenNummern, from which cmdDateinummernAnzeigen_Click can start a search.
// m_inhaus decides which server methods are called and which direction counts as received.
QString liste(const QList<qint32>& nummern)
{
    QStringList t;
    for (qint32 n : nummern)
        t << QString::number(n);
    return t.join(QStringLiteral(", "));
}

} // namespace

// Reads from the bottom up, so the actions and reports follow that order: marked entries 5, 7 and
// 9 from the top give 9, 7, 5. An entry whose part before "; " is not a whole number above 0 is
// passed over without a message.
QList<qint32> frmDialog::MarkierteDateien() const
{
    QList<qint32> nummern;
    platform::ui::ListBox* l = ui->lstMultiselektion_0;
    for (int i = l->ListCount() - 1; i >= 0; --i)
        if (l->Selected(i)) {
            bool ok = false;
            const qint32 n = l->List(i).section(QStringLiteral("; "), 0, 0).trimmed().toInt(&ok);
            if (ok && n > 0)
                nummern << n;
        }
    return nummern;
}

// Shows a message for each list that is not empty, so a run without marked files reports nothing.
// The reason appears with the refused files alone.
void frmDialog::berichten(const QString& erledigt,
    const QString& abgelehnt,
    const QString& grund,
    const QList<qint32>& ja,
    const QList<qint32>& nein)
{
    if (!ja.isEmpty())
        Meldung(erledigt + CRLF + QStringLiteral("Anzahl: ") + QString::number(ja.size()) + CRLF + liste(ja),
            Knöpfe::Information);
    if (!nein.isEmpty())
        Meldung(abgelehnt + CRLF + QStringLiteral("Anzahl: ") + QString::number(nein.size()) + CRLF + liste(nein) + CRLF
                + CRLF + grund,
            Knöpfe::Kritisch);
}

// Writes an order for the service that acknowledges the files; the work itself is not done here.
// Returns true once the order is written. Apart from the empty list, a false result has already
// been explained to the user by a message.
bool frmDialog::QuittierenEinplanen(const QList<qint32>& dateien)
{
    // An order without files would acknowledge nothing: none is written.
    if (dateien.isEmpty())
        return false;
    const qint32 service = zahlVon(feldLesen(QStringLiteral("Service"),
        QStringLiteral("Nummer"),
        QStringLiteral("WHERE Kennung = 'KP_NACHRICHTEN_QUITTIEREN'")));
    // The order refers to its service by number, so without a row for the service there is nothing
    // it could name.
    if (service <= 0) {
        Meldung(
            QStringLiteral("Der Dienst 'KP_NACHRICHTEN_QUITTIEREN' ist auf dem Tessaro Server nicht eingerichtet. Es "
                           "wurde kein Auftrag eingeplant!"),
            Knöpfe::Ausrufezeichen);
        return false;
    }
    // The outer array runs from 0 to the number of files; slot 0 is left empty and the files begin
    // at 1.
    SafeArray parameter(0, qint32(dateien.size()));
    parameter(0) = Variant();
    for (qsizetype i = 0; i < dateien.size(); ++i) {
        // The inner bounds start at -2, so the file stands in slot 1 as the fourth value. Its text
        // has no colon: file 4711 becomes "DKP4711", unlike the "DKP:4711" of the document order.
        SafeArray zeile(-2, 1);
        zeile(-2) = Variant(QString());
        zeile(-1) = Variant(QStringLiteral("0"));
        zeile(0) = Variant::null();
        zeile(1) = Variant(QStringLiteral("DKP") + QString::number(dateien[i]));
        parameter(qint32(i + 1)) = Variant(zeile);
    }
    // Used for both the planned time and the time of entry, so the order is planned for the very
    // moment it is written.
    const Variant jetzt = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    platform::automation::Args a;
    a.name(QStringLiteral("Nummer"), Variant(0), true)
        .name(QStringLiteral("Service"), Variant(int(service)))
        .name(QStringLiteral("Priorität"), Variant(4))
        .name(QStringLiteral("PlanZeitpunkt"), jetzt)
        .name(QStringLiteral("Zeitregel"), Variant(QString()))
        .name(QStringLiteral("ErfaßZeitpunkt"), jetzt)
        .name(QStringLiteral("TimeOut"), Variant(30))
        .name(QStringLiteral("Parameter"), Variant(SafeArray::of({Variant(), Variant(parameter)})));
    try {
        platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Auftrag")),
            QStringLiteral("AuftragSchreiben"),
            platform::automation::InvokeKind::Method,
            a);
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
        return false;
    }
    Meldung(QStringLiteral("Der Auftrag zum Erzeugen von Quittierungsnachrichten wird eingeplant!"));
    return true;
}

// Handles the buttons of the tab by index: question, reading of the marks, hiding of the list,
// then the case. ja and nein collect the file numbers during the run and are declared outside the
// try, so that the error handler can still name the files already done.
void frmDialog::cmdMultiFunktionen_Click(int index)
{
    // An index missing from this table runs without this kind of question; index 4 brings its own
    // further down.
    static const QHash<int, QString> fragen {
        {0, QStringLiteral("Sollen die markierten Dateien erneut geprüft werden?")},
        {1, QStringLiteral("Sollen die markierten Dateien erneut fachlich geprüft werden?")},
        {2, QStringLiteral("Sollen die markierten Dateien erneut versendet werden?")},
        {3, QStringLiteral("Sollen die markierten Dateien erneut eingelesen werden?")},
        {5, QStringLiteral("Sollen die markierten Dateien erneut quittiert werden?")},
        {8, QStringLiteral("Sollen die markierten Dateien erneut eingespielt/bereitgestellt werden?")},
        {9, QStringLiteral("Sollen die markierten Dateien erneut verprobt werden?")},
        {10, QStringLiteral("Soll bei den markierten Dateien der Status auf 'bearbeitet' gesetzt werden?")}};
    if (index == 8 && Meldung(fragen.value(8), Knöpfe::JaNein | Knöpfe::Frage) != Antwort::Ja) {
        // Without reading in again the files may still be set to 'bearbeitet'.
        cmdMultiFunktionen_Click(10);
        return;
    }
    // Index 8 never reaches the switch. After reading in again it hands over to index 10, which
    // asks its own question and reads the marks once more. An automation error is reported here
    // and does not keep index 10 from following.
    if (index == 8) {
        ui->lstMultiselektion_0->setVisible(false);
        try {
            mehrfachSicherung(MarkierteDateien(), false);
        } catch (const platform::automation::AutomationError& e) {
            Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
        }
        ui->lstMultiselektion_0->setVisible(true);
        if (ui->lstMultiselektion_0->ListCount() > 0)
            ui->lstMultiselektion_0->setListIndex(0);
        cmdMultiFunktionen_Click(10);
        return;
    }
    // Asked apart from the others because the second button is the default here, so confirming
    // without looking does not delete.
    if (index == 4) {
        if (Meldung(QStringLiteral("Sollen die markierten Dateien gelöscht werden?"),
                Knöpfe::JaNein | Knöpfe::Ausrufezeichen | Knöpfe::ZweiterStandard)
            != Antwort::Ja)
            return;
    } else if (fragen.contains(index) && Meldung(fragen.value(index), Knöpfe::JaNein | Knöpfe::Frage) != Antwort::Ja) {
        return;
    }
    // Read once after the question; the cases work on this list and no longer depend on the marks
    // in the control.
    const QList<qint32> dateien = MarkierteDateien();
    const QString login = benutzer();
    const QString leser
        = m_inhaus ? QStringLiteral("DateiInhausPartnerLesen") : QStringLiteral("DateiKommunikationsPartnerLesen");
    const QString schreiber = m_inhaus ? QStringLiteral("DateiInhausPartnerSchreiben")
                                       : QStringLiteral("DateiKommunikationsPartnerSchreiben");
    // One object serves the whole run. A case that opens a record for a file has to close it
    // before it goes on to the next.
    const auto objekt = D::ServerObjektErzeugen(tabelle());
    // Places the object on the record of file n and tells whether there is one. feld reads from
    // this record, so it is of use only after a call that gave true.
    const auto öffnen = [&objekt](qint32 n) {
        callMethod(
            objekt, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(n))});
        return !wahrVon(getProperty(objekt, QStringLiteral("EOF")));
    };
    const auto feld = [&objekt](const char* name) {
        return text(getProperty(objekt, QStringLiteral("Feld"), {Variant(QString::fromUtf8(name))}));
    };
    // The login is appended to the text, which is why the callers end theirs with "Benutzer:".
    const auto protokoll = [&](qint32 n, const QString& t) {
        callMethod(D::Sitzung,
            QStringLiteral("ProtokollSchreiben"),
            {Variant(QStringLiteral("ND")),
                Variant(0),
                Variant(m_inhaus ? 7 : 8),
                Variant(int(n)),
                Variant(login),
                Variant(t + login),
                Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()))});
    };
    QList<qint32> ja, nein;
    ui->lstMultiselektion_0->setVisible(false);
    try {
        switch (index) {
        case 0:
        case 1:
        case 2:
        case 3: {
            // Versenden of partner files: the keys first, also for files refused afterwards.
            bool gefragt = false, neuErmitteln = false;
            const bool auftragsdatei = ui->chkNeueAuftragsdatei_1->Value() == 1;
            const bool schlüssel = ui->chkNeuVerschlüsseln_1->Value() == 1;
            for (qint32 n : dateien) {
                if (index == 2 && !m_inhaus) {
                    // Asked at most once in a run, at the first file with newer certificates, and
                    // not at all if one of the two boxes already decides it. For the files 9, 7
                    // and 5 with 7 as the first such file, a yes covers 7 and 5; 9 has gone by
                    // without new keys.
                    if (!schlüssel && !auftragsdatei && !gefragt && AktuellereZertifikateVorhanden(n)) {
                        gefragt = true;
                        neuErmitteln = Meldung(QStringLiteral("Es liegen aktuellere Zertifikate vor.") + CRLF + CRLF
                                               + QStringLiteral("Sollen die Schlüssel neu ermittelt werden?"),
                                           Knöpfe::JaNein | Knöpfe::ZweiterStandard | Knöpfe::Ausrufezeichen)
                            == Antwort::Ja;
                    }
                    // A confirmed question stands for "Schlüssel neu ermitteln".
                    if ((neuErmitteln || auftragsdatei || schlüssel) && bFormLoad)
                        schlüsselNeuErmitteln(
                            n, auftragsdatei, schlüssel || neuErmitteln, ui->chkNeuSecurityTyp_1->Value() == 1);
                }
                // A number without a record counts as refused. There is nothing to read from it,
                // so the loop goes on at once.
                if (!öffnen(n)) {
                    nein << n;
                    continue;
                }
                const QString richtung = feld("Richtung");
                const bool empfang = m_inhaus ? richtung == QLatin1String("S") : richtung == QLatin1String("E");
                // The direction decides whether the step fits. Index 1 needs an in-house file with
                // "S". Index 2 needs "E" in-house and "S" for a partner file. Indexes 0 and 3 need
                // the reverse, "S" in-house and "E" for a partner file.
                const bool möglich = index == 1 ? m_inhaus && richtung == QLatin1String("S")
                    : index == 2 ? (m_inhaus ? richtung == QLatin1String("E") : richtung == QLatin1String("S"))
                                 : empfang;
                if (!möglich) {
                    nein << n;
                    // The record was opened for reading the direction, so it has to be closed
                    // before the loop skips to the next file.
                    callMethod(objekt, QStringLiteral("CloseRecordSet"));
                    continue;
                }
                // Needed before the step, as freigabeBenutzer chooses by this state whom to pass
                // along.
                QString status = feld("StatusVerarbeitung");
                try {
                    if (index == 0)
                        callMethod(objekt,
                            QStringLiteral("ErneutesVorprüfen"),
                            {Variant(false), Variant(freigabeBenutzer(status))});
                    else if (index == 1)
                        callMethod(objekt,
                            QStringLiteral("ErneutesFachverfahren"),
                            {Variant(0), Variant(freigabeBenutzer(status))});
                    else if (index == 2)
                        callMethod(objekt, QStringLiteral("ErneutesVersenden"), {Variant(login)});
                    else if (!m_inhaus && status == QLatin1String("X"))
                        callMethod(objekt, QStringLiteral("ErneutesEntschlüsseln"));
                    else {
                        // Reached by index 3, except for partner files in state "X", which are
                        // decrypted anew instead. With the box off, the file is first set to
                        // 'bearbeitet', and status follows with "B" so that freigabeBenutzer goes
                        // by the new state and not by the one read above.
                        if (ui->chbMitTechnischerVorprüfung_1->Value() == 0) {
                            bearbeitetSchreiben(objekt);
                            status = QStringLiteral("B");
                        }
                        callMethod(objekt,
                            QStringLiteral("ErneutesEinlesen"),
                            {Variant(login), Variant(freigabeBenutzer(status))});
                    }
                    // Comes after the server call, so a file enters this list only if the call
                    // threw nothing.
                    ja << n;
                } catch (const platform::automation::AutomationError& fehler) {
                    // The server refuses the step for this file (its state or the user's right).
                    framework::dialog::VerbindungsverlustMelden(fehler, QStringLiteral("Datei erneut einlesen"));
                    nein << n;
                }
                // Stands behind the inner catch, so the record is closed for a refused file as
                // well and the next one can be opened.
                callMethod(objekt, QStringLiteral("CloseRecordSet"));
            }
            const QString wort = index == 0 ? QStringLiteral("Vorprüfung")
                : index == 1                ? QStringLiteral("Fachverfahren")
                : index == 2                ? QStringLiteral("Versenden")
                                            : QStringLiteral("Einlesen");
            // The sentence is chosen by index and side. For example, index 0 names received files
            // as the obstacle in-house and sent files for partners, matching the directions
            // refused above.
            const QString grund = index == 0 ? QStringLiteral("Vorprüfung ist bei ")
                    + (m_inhaus ? QStringLiteral("Empfangs") : QStringLiteral("Sende"))
                    + QStringLiteral("dateien nicht möglich!")
                : index == 1 ? QStringLiteral("Fachverfahren ist ")
                    + (m_inhaus ? QStringLiteral("bei Empfangsdateien ist nicht möglich!")
                                : QStringLiteral(" in diesem Dialog gesperrt!"))
                : index == 2 ? QStringLiteral("Versenden ist bei ")
                    + (m_inhaus ? QStringLiteral("Sende") : QStringLiteral("Empfangs"))
                    + QStringLiteral("dateien ist nicht möglich!")
                             : QStringLiteral("Einlesen ist bei ")
                    + (m_inhaus ? QStringLiteral("Empfangs") : QStringLiteral("Sende"))
                    + QStringLiteral("dateien ist nicht möglich!");
            ui->lstMultiselektion_0->setVisible(true);
            berichten(wort + QStringLiteral(" wurde eingeplant für"),
                wort + QStringLiteral(" wurde NICHT eingeplant für"),
                grund,
                ja,
                nein);
            break;
        }
        case 4: {
            // Files are deleted in two stages: one not yet in state "L" is set to "L", and one
            // already there is removed for good after a question of its own. The refused removals
            // are kept apart from the error messages, as each list gets its own message
            // afterwards.
            QList<qint32> physischAbgelehnt, fehler;
            for (qint32 n : dateien) {
                platform::automation::Args a;
                a.name(QStringLiteral("Nummer"), Variant(int(n)))
                    .name(QStringLiteral("StatusVerarbeitung"), Variant(), true)
                    .name(QStringLiteral("Bindungen"), Variant(), true);
                if (!m_inhaus)
                    a.name(QStringLiteral("FehlerNachrichten"), Variant(), true);
                platform::automation::invoke(objekt, leser, platform::automation::InvokeKind::Method, a);
                // The results are fetched by the position in which they were named: 1 is the
                // state, 2 the bound messages and 3, for partner files alone, the error messages.
                // An argument put in between would shift these indexes.
                const QString status = text(a.named[1].value);
                const QList<qint32> bindungen = zahlen(a.named[2].value);
                if (!m_inhaus)
                    fehler << zahlen(a.named[3].value);
                // Starts as false for each file and becomes true only after a removal for good;
                // the treatment of the bound messages below depends on it.
                bool physisch = false;
                if (status != QLatin1String("L")) {
                    const auto aufträge
                        = D::ServerObjektErzeugen(m_inhaus ? QStringLiteral("DateiAnIP") : QStringLiteral("DateiAnKP"));
                    // The orders that refer to this file are removed before its state changes, so
                    // none of them is left pointing to a file marked as deleted.
                    callMethod(aufträge,
                        QStringLiteral("OpenRecordSet"),
                        {Variant(QStringLiteral("Objekt = ") + QString::number(n))});
                    // The loop has no step of its own: it relies on Delete taking the current
                    // record away until EOF is reached.
                    while (!wahrVon(getProperty(aufträge, QStringLiteral("EOF"))))
                        callMethod(aufträge, QStringLiteral("Delete"));
                    callMethod(aufträge, QStringLiteral("CloseRecordSet"));
                    öffnen(n);
                    callMethod(objekt, QStringLiteral("Edit"));
                    platform::automation::Args s;
                    s.name(QStringLiteral("StatusVerarbeitung"), Variant(QStringLiteral("L")));
                    platform::automation::invoke(objekt, schreiber, platform::automation::InvokeKind::Method, s);
                    callMethod(objekt, QStringLiteral("Update"));
                    callMethod(objekt, QStringLiteral("CloseRecordSet"));
                    // status still holds the state read before the change, so the log names the
                    // old one.
                    protokoll(n,
                        QStringLiteral("Status '") + status + QStringLiteral("' auf gelöscht geändert von Benutzer:"));
                    ja << n;
                } else if (Meldung(QStringLiteral("Soll die Datei physikalisch gelöscht werden?") + CRLF + CRLF
                                   + eintragText(n),
                               Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard,
                               QStringLiteral("TS Datei Krankenkasse löschen"))
                    == Antwort::Ja) {
                    platform::automation::Args d;
                    d.name(QStringLiteral("Nummer"), Variant(int(n)));
                    platform::automation::invoke(
                        objekt, QStringLiteral("Delete"), platform::automation::InvokeKind::Method, d);
                    // Written after the removal, so an error thrown by Delete leaves no entry
                    // about a file that still exists.
                    protokoll(n,
                        (m_inhaus ? QStringLiteral("DateiIP Nr. ") : QStringLiteral("DateiKP Nr. "))
                            + QString::number(n) + QStringLiteral(" wurde physikalisch gelöscht von Benutzer:"));
                    ja << n;
                    physisch = true;
                } else {
                    // Declining ends neither the run nor the work on this file: its bound messages
                    // are still gone through below.
                    physischAbgelehnt << n;
                }
                const auto nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
                for (qint32 m : bindungen) {
                    const QString st = text(feldLesen(QStringLiteral("Nachricht"),
                        QStringLiteral("NachrichtStatus"),
                        QStringLiteral("WHERE Nummer = ") + QString::number(m)));
                    // A message is removed for good only if its file was just removed and it was
                    // in state "L" itself. With a removed file and messages in "S" and "L", the
                    // first is set to "L" and the second deleted. A message without a state is
                    // passed over.
                    if (physisch && st == QLatin1String("L")) {
                        platform::automation::Args d;
                        d.name(QStringLiteral("Nummer"), Variant(int(m)));
                        platform::automation::invoke(
                            nachricht, QStringLiteral("Delete"), platform::automation::InvokeKind::Method, d);
                    } else if (!st.isEmpty()) {
                        D::NachrichtStatusSetzen(m, QStringLiteral("L"));
                    }
                }
            }
            // Called after the loop, so one question covers the error messages of all files.
            // In-house files collect none, and the call then returns without asking.
            fehlnachrichtenLöschen(fehler);
            ui->lstMultiselektion_0->setVisible(true);
            if (!ja.isEmpty())
                Meldung(QStringLiteral("Anzahl gelöschter Dateien: ") + QString::number(ja.size()) + CRLF
                        + QStringLiteral("Dateinummern: ") + liste(ja),
                    Knöpfe::Information);
            if (!physischAbgelehnt.isEmpty())
                Meldung(QStringLiteral("Anzahl physikalisch nicht gelöschter Dateien: ")
                        + QString::number(physischAbgelehnt.size()) + CRLF + liste(physischAbgelehnt),
                    Knöpfe::Ausrufezeichen);
            // Searches again so that the display follows the states just changed.
            cmdSuchen_Click();
            break;
        }
        case 5:
            ui->lstMultiselektion_0->setVisible(true);
            // The result is not needed here, because the method reports success and failure
            // itself.
            QuittierenEinplanen(dateien);
            break;
        case 6: {
            // Shows the messages bound to the marked files instead of the files: messages 12 and
            // 15 appear as "(12, 15)".
            const QList<qint32> nachrichten = gebundeneNachrichten(dateien);
            ui->txtMehrfachNachrichtenNummern->setText(QLatin1Char('(') + liste(nachrichten) + QLatin1Char(')'));
            ui->txtMehrfachNachrichtenNummern->setVisible(true);
            ui->lstMultiselektion_0->setVisible(true);
            break;
        }
        case 7:
        case 11: {
            // Index 7 stops at showing the file numbers. Index 11 also uses the text as a search
            // condition: files 9 and 7 give "Nummer IN (9, 7)". Without marked files no search is
            // started.
            ui->txtMehrfachNachrichtenNummern->setText(
                dateien.isEmpty() ? QStringLiteral("(") : QLatin1Char('(') + liste(dateien) + QLatin1Char(')'));
            ui->txtMehrfachNachrichtenNummern->setVisible(true);
            ui->lstMultiselektion_0->setVisible(true);
            if (index == 11 && !dateien.isEmpty()) {
                ui->txtVorgabe->setText(QStringLiteral("Nummer IN ") + ui->txtMehrfachNachrichtenNummern->Text());
                V::SucheAusführen();
            }
            break;
        }
        case 9:
            // The same method as for index 8, told apart by the second argument.
            mehrfachSicherung(dateien, true);
            break;
        case 10: {
            QList<qint32> fehler;
            for (qint32 n : dateien) {
                if (!öffnen(n)) {
                    nein << n;
                    continue;
                }
                // Read before the change, since the log entry below names the former state.
                const QString vorher = feld("StatusVerarbeitung");
                bearbeitetSchreiben(objekt);
                if (!m_inhaus) {
                    // Error messages are read for partner files alone. For in-house files the list
                    // stays empty, and FehlnachrichtenBearbeitetSetzen returns without a question.
                    platform::automation::Args a;
                    a.name(QStringLiteral("Nummer"), Variant(int(n)))
                        .name(QStringLiteral("FehlerNachrichten"), Variant(), true);
                    platform::automation::invoke(objekt, leser, platform::automation::InvokeKind::Method, a);
                    fehler << zahlen(a.named[1].value);
                }
                callMethod(objekt, QStringLiteral("CloseRecordSet"));
                protokoll(
                    n, QStringLiteral("Status '") + vorher + QStringLiteral("' auf bearbeitet geändert von Benutzer:"));
                ja << n;
            }
            ui->lstMultiselektion_0->setVisible(true);
            // Runs once for all files after the loop; true selects the plural in its question.
            FehlnachrichtenBearbeitetSetzen(fehler, true);
            break;
        }
        case 12:
            mehrfachAndereDateien(dateien);
            break;
        case 13: {
            // The title sits in an array of its own at the front and the numbers follow it singly.
            // The files 9 and 7 thus give three elements: the array with the title, 9 and 7.
            SafeArray parameter = SafeArray::of({Variant(SafeArray::of({Variant(DokumentTitel())}))});
            for (qint32 n : dateien)
                parameter.append(Variant(int(n)));
            ui->lstMultiselektion_0->setVisible(true);
            callMethod(D::Sitzung,
                QStringLiteral("DokumentAusgabe"),
                {Variant(QStringLiteral("Begleitdokumente")), Variant(parameter)});
            break;
        }
        case 15: {
            // Prints forms for the bound messages, so these numbers, not those of the files,
            // follow the title in the parameter.
            const QList<qint32> nachrichten = gebundeneNachrichten(dateien);
            ui->lstMultiselektion_0->setVisible(true);
            if (nachrichten.isEmpty()) {
                Meldung(QStringLiteral("Keine Nachrichten gefunden!"));
                break;
            }
            SafeArray parameter = SafeArray::of({Variant(SafeArray::of({Variant(DokumentTitel())}))});
            for (qint32 m : nachrichten)
                parameter.append(Variant(int(m)));
            callMethod(D::Sitzung,
                QStringLiteral("DokumentAusgabe"),
                {Variant(QStringLiteral("Nachrichtenformulare")), Variant(parameter)});
            break;
        }
        default:
            // Reached by an index without a case, such as 14; as it has no entry in fragen either,
            // this message is the first the user sees.
            ui->lstMultiselektion_0->setVisible(true);
            Meldung(QStringLiteral("Diese Funktion steht in diesem Dialog noch nicht zur Verfügung."));
            break;
        }
    } catch (const platform::automation::AutomationError& e) {
        // The error left its case early, so the list has to be shown again here. Files already in
        // ja keep their changes and are named, which tells the user where the run stopped.
        ui->lstMultiselektion_0->setVisible(true);
        Meldung(QStringLiteral("Fehler: ") + e.description() + CRLF + QStringLiteral("Bearbeitet: ") + liste(ja),
            Knöpfe::Ausrufezeichen);
    }
    // An empty list has no entry 0 to move to.
    if (ui->lstMultiselektion_0->ListCount() > 0)
        ui->lstMultiselektion_0->setListIndex(0);
}

// Finds the list entry by its number for use in a question. If the list has none, the bare number
// stands in for it.
QString frmDialog::eintragText(qint32 datei) const
{
    platform::ui::ListBox* l = ui->lstMultiselektion_0;
    for (int i = 0; i < l->ListCount(); ++i)
        if (l->List(i).section(QStringLiteral("; "), 0, 0).trimmed().toInt() == datei)
            return l->List(i);
    return QString::number(datei);
}

// Asks the server once per file and joins the answers in the order of the files. Duplicates are
// not removed, so a message bound to two of the files appears twice.
QList<qint32> frmDialog::gebundeneNachrichten(const QList<qint32>& dateien)
{
    const auto objekt = D::ServerObjektErzeugen(tabelle());
    const QString leser
        = m_inhaus ? QStringLiteral("DateiInhausPartnerLesen") : QStringLiteral("DateiKommunikationsPartnerLesen");
    QList<qint32> nachrichten;
    for (qint32 n : dateien) {
        platform::automation::Args a;
        a.name(QStringLiteral("Nummer"), Variant(int(n))).name(QStringLiteral("Bindungen"), Variant(), true);
        platform::automation::invoke(objekt, leser, platform::automation::InvokeKind::Method, a);
        nachrichten << zahlen(a.named[1].value);
    }
    return nachrichten;
}

// Finds further files that hold the messages of the marked ones and writes their numbers into the
// text field. Without a procedure chosen the user is asked for one; without bound messages the
// method ends silently and the field keeps its old text.
void frmDialog::mehrfachAndereDateien(const QList<qint32>& dateien)
{
    const QList<qint32> nachrichten = gebundeneNachrichten(dateien);
    ui->lstMultiselektion_0->setVisible(true);
    const QList<qint32> typen = m_typenJeVerfahren.value(ui->cmbGesetzenbereich->Text());
    if (typen.isEmpty()) {
        Meldung(QStringLiteral("Bitte Gesetzesbereich auswählen."));
        return;
    }
    if (nachrichten.isEmpty())
        return;
    // The types become the condition that keeps the procedure's own files out: 3 alone gives
    // "VersandeinheitsTyp <> 3", while 3 and 5 give "VersandeinheitsTyp NOT IN (3, 5)".
    QStringList typText;
    for (qint32 t : typen)
        typText << D::SQLZahl(t);
    // The assignment rows of the messages to files of another dispatch-unit type than the
    // procedure's (an insurer's procedure has its own and the hospitals' types).
    const QString andererTyp = typen.size() == 1
        ? QStringLiteral("VersandeinheitsTyp <> ") + typText.first()
        : QStringLiteral("VersandeinheitsTyp NOT IN (") + typText.join(QStringLiteral(", ")) + QLatin1Char(')');
    const Variant antwort = callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true)),
        QStringLiteral("ÜbersichtsListe"),
        {Variant(QStringLiteral("WHERE Nummer IN (") + liste(nachrichten) + QLatin1Char(')')),
            Variant(SafeArray::of({Variant::null(),
                Variant(SafeArray::of({Variant(QStringLiteral("NachrichtenZuordnung")),
                    Variant(QStringLiteral("DateiNr")),
                    Variant(andererTyp)}))}))});
    QStringList andere;
    if (antwort.isArray())
        for (qint32 r = std::max(1, antwort.asArray().lowerBound()); r <= antwort.asArray().upperBound(); ++r) {
            const QString nr = text(element(antwort.asArray().at(r), 1)).trimmed();
            // An empty text or "0" names no file. Several messages can lead to the same file, so a
            // number already noted is not taken again.
            if (!nr.isEmpty() && nr != QLatin1String("0") && !andere.contains(nr))
                andere << nr;
        }
    ui->txtMehrfachNachrichtenNummern->setText(andere.isEmpty()
            ? QStringLiteral("(")
            : QLatin1Char('(') + andere.join(QStringLiteral(", ")) + QLatin1Char(')'));
    ui->txtMehrfachNachrichtenNummern->setVisible(true);
}

// Empties the list and fills it again in the order of the names. The marks are lost with the old
// entries, and blank entries do not come back. Sorting is left to the map, which keeps its keys in
// ascending order.
void frmDialog::cmdMultiNachNameSortieren_Click()
{
    platform::ui::ListBox* l = ui->lstMultiselektion_0;
    // Keys compared without case; a later read entry (an upper one) replaces one of the same key.
    std::map<QString, QString> nachSchlüssel;
    for (int i = l->ListCount() - 1; i >= 0; --i) {
        const QString eintrag = l->List(i);
        if (eintrag.trimmed().isEmpty())
            continue;
        // The name stands after "Name:", in a list of number and name after the first "; ".
        const qsizetype n = eintrag.indexOf(QLatin1String("Name:"));
        // The 5 is the length of "Name:", so the name begins right behind it.
        QString name = n < 0 ? eintrag.section(QStringLiteral("; "), 1) : eintrag.mid(n + 5);
        if (const qsizetype p = name.indexOf(QLatin1String(" /")); p > 0)
            name = name.right(p + 1);
        const qint32 nummer = eintrag.section(QStringLiteral("; "), 0, 0).trimmed().toInt();
        // The number is padded with blanks to ten places, so entries of the same name are sorted
        // by its value: 9 comes before 10, which would be the other way round as plain text.
        nachSchlüssel[(name + QStringLiteral("%1").arg(nummer, 10)).toCaseFolded()] = eintrag;
    }
    l->Clear();
    const bool aufsteigend = ui->chkAufsteigend->Value() == 1;
    QStringList einträge;
    for (const auto& [schlüssel, eintrag] : nachSchlüssel)
        einträge << eintrag;
    // Turns the finished order round, so entries of the same name also run from the highest number
    // to the lowest.
    if (!aufsteigend)
        std::reverse(einträge.begin(), einträge.end());
    for (const QString& e : std::as_const(einträge))
        l->AddItem(e);
}

// Searches for the numbers standing in the text field, whatever separates them: "(12, 15)" and
// "12;15" both give 12 and 15. As the field can be filled by several of the actions above, the
// numbers are always taken as file numbers here.
void frmDialog::cmdDateinummernAnzeigen_Click()
{
    QStringList läufe;
    QString lauf;
    // The blank added at the end closes a run of digits that reaches the end of the text; without
    // it the last number would be lost.
    for (const QChar c : ui->txtMehrfachNachrichtenNummern->Text() + QLatin1Char(' ')) {
        // isDigit also accepts the digits of other scripts; the limit of 128 leaves just 0 to 9.
        if (c.isDigit() && c.unicode() < 128) {
            lauf += c;
        } else if (!lauf.isEmpty()) {
            läufe << lauf;
            lauf.clear();
        }
    }
    // A text such as "(", which an empty result leaves in the field, has no digits and starts no
    // search.
    if (läufe.isEmpty())
        return;
    SafeArray a(1, qint32(läufe.size()));
    for (qsizetype i = 0; i < läufe.size(); ++i)
        a(qint32(i + 1)) = Variant(läufe[i]);
    ui->txtVorgabe->setText(QStringLiteral("Nummer IN ") + listenvorlage::KlammerListe(Variant(a), true));
    V::SucheAusführen();
    mehrfachListenFüllen();
}

} // namespace dateien
