// SPDX-License-Identifier: GPL-3.0-or-later
// The system status: whether the evaluation shown is current, whether its objects changed
// meanwhile, the start of the evaluation's standing orders and the waiting for their result.
#include "ui_frm_dialog.h"

#include "dialogs/administration/vimo/frm_dialog.h"
#include "dialogs/administration/vimo/frm_dialog_p.h"
#include "dialogs/administration/vimo/server_quelle.h"
#include "dialogs/administration/vimo/status_ansicht.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/command_button.h"
#include "platform/ui/shape.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>

namespace
{

// Checks how current the evaluation shown is and waits for a new one. AuswertungsStandPrüfen reads
// the 'Meldung' record, keeps its creation date in mdAuswertungAngezeigt and warns when the record
// is unfinished or old, while AnzeigeAktualitätPrüfen asks the server whether the objects listed
// have changed. Both can lead to a standing order being started, and a successful start ends in
// WartenAnzeigen, which turns the timer on. The timer then reads the same record until a finished
// one with another date appears, and WartenBeenden puts the waiting state back for the next round.
const QString CRLF = QStringLiteral("\r\n");

// Gives the first two letters of the German day name, "Mo" for a Monday. An invalid date has day
// number 0, for which QLocale has no name, so the result is empty.
QString wochentag(const QDate& d)
{
    return QLocale(QLocale::German).dayName(d.dayOfWeek()).left(2);
}

// Tries the patterns in turn and returns the first match. Text with a time of day fails the first
// two patterns and matches the third, whose time is dropped. Text that fits none gives an invalid
// date, so a caller has to test isValid before computing with it.
QDate alsDatum(const QString& t)
{
    for (const char* muster : {"dd.MM.yyyy", "yyyy-MM-dd", "dd.MM.yyyy HH:mm:ss"}) {
        const QDateTime d = QDateTime::fromString(t.trimmed(), QString::fromLatin1(muster));
        if (d.isValid())
            return d.date();
        const QDate dd = QDate::fromString(t.trimmed(), QString::fromLatin1(muster));
        if (dd.isValid())
            return dd;
    }
    return {};
}

} // namespace

bool frmDialog::TerminplanAktiv()
{
    const ObjectRef prozesse = D::ServerObjektErzeugen(QStringLiteral("Prozesse"));
    platform::automation::Args a;
    // The method answers through its parameters, so all 13 are passed by reference and start
    // empty. The results are read from the same positions after the call.
    a.positional.assign(13, Variant());
    for (size_t i = 0; i < 13; ++i)
        a.markByRef(i);
    platform::automation::invoke(prozesse, QStringLiteral("ProzeßLesen"), platform::automation::InvokeKind::Method, a);
    const Variant& auto13 = a.positional[12];
    // One of the two signs is enough: true in the thirteenth argument, or "aktiv" in any case in
    // the fourth. Arguments left empty pass neither type test and count as not active.
    return (auto13.isBoolean() && auto13.asBoolean())
        || (a.positional[3].isString() && a.positional[3].asString().toUpper() == QLatin1String("AKTIV"));
}

void frmDialog::AuswertungsStandPrüfen()
{
    const Variant satz = platform::automation::callMethod(
        m_status, QStringLiteral("FelderLesen"), {vimo::FeldListe(), Variant(QStringLiteral("WHERE Typ = 'Meldung'"))});
    QString warnung;
    vimo::Zeile z;
    const bool gefunden = satz.isArray() && satz.asArray().upperBound() >= 1;
    // Without a record there are two ways on: if none was ever read, the application ends,
    // otherwise the last one read stands in for it, so that the date, the period and the list can
    // still be filled.
    if (!gefunden) {
        if (!m_hatMeldung) {
            Meldung(QStringLiteral("Die Auswertung für den Systemstatus ist nicht vollständig!") + CRLF
                    + QStringLiteral("Die Anwendung wird geschlossen!") + CRLF + CRLF
                    + QStringLiteral("Hinweis: Prüfen Sie bitte den Dauerauftrag 'VERARBEITUNGSSTATUS_SERVICE'!"),
                Knöpfe::Kritisch);
            // exit() merely tells the event loop to stop and comes back here, so the return is
            // needed to keep the rest from working with an empty record.
            D::DialogAbschließen();
            QCoreApplication::exit(1);
            return;
        }
        warnung = QStringLiteral("Ein aktueller Stand der Auswertung kann zurzeit nicht ermittelt werden!");
        z = m_letzteMeldung;
    } else {
        z = vimo::zeileAusSatz(satz);
        m_letzteMeldung = z;
        m_hatMeldung = true;
    }
    const QString standText = wochentag(z.erstellDatum.date()) + QLatin1Char(' ')
        + z.erstellDatum.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    vimo::Auswertung& a = *m_a;
    // The list is emptied before the entry is added, because this method can run again and the
    // entries would pile up.
    a.liste(QStringLiteral("Meldung")).clear();
    a.statusEintragHinzufügen(
        QString(), z.nummer, a.liste(QStringLiteral("Meldung")), QStringLiteral("Meldung"), a.heute.addDays(-2));
    // Timer_Schritt compares against this date: a record that still carries it is not taken for a
    // new evaluation.
    mdAuswertungAngezeigt = z.erstellDatum;
    const QDate von = alsDatum(z.ausprägung1);
    const QDate bis = alsDatum(z.ausprägung2);
    if (bis.isValid() && bis.daysTo(a.heute) == 0)
        ui->mnuStandAktualisieren->setText(QStringLiteral("Stand von HEUTE aktualisieren"));
    auto periode
        = [](const QDate& d) { return wochentag(d) + QLatin1Char(' ') + d.toString(QStringLiteral("dd.MM.yyyy")); };
    const QString zeitraum
        = QStringLiteral("  für den Zeitraum  ") + periode(von) + QStringLiteral("  --  ") + periode(bis);
    // The status bar is brought up to date on each pass, but the warnings of both branches appear
    // just until mbStandGemeldet is set. A warning set here replaces the one about the missing
    // record.
    if (!z.istAktuell) {
        ui->StatusBar->Panels(1)->setText(QStringLiteral(" Nicht abgeschlossen: Stand vom  ")
            + z.erstellDatum.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) + zeitraum);
        if (!mbStandGemeldet)
            warnung = QStringLiteral("Der Stand der Auswertung ist noch") + CRLF
                + QStringLiteral("nicht erfolgreich abgeschlossen!");
    } else {
        ui->StatusBar->Panels(1)->setText(QStringLiteral(" Stand vom  ") + standText + zeitraum);
        if (z.erstellDatum.isValid() && !mbStandGemeldet) {
            // An evaluation made today is still reported when its period ends two or more days
            // back. If today is the 10th, an end on the 9th is accepted and an end on the 8th is
            // reported.
            if (z.erstellDatum.date() == a.heute) {
                if (bis.isValid() && bis.daysTo(a.heute) >= 2)
                    warnung
                        = QStringLiteral("Der Auswertungszeitraum geht nur bis zum ") + periode(bis) + QLatin1Char('!');
            } else {
                warnung = QStringLiteral("Der Stand der Auswertung ist nicht aktuell!") + CRLF + CRLF
                    + QStringLiteral("Stand vom:  ") + standText + QLatin1Char('!');
            }
        }
    }
    const Variant dienst = platform::automation::callMethod(m_status,
        QStringLiteral("FelderLesen"),
        {vimo::FeldListe(), Variant(QStringLiteral("WHERE Typ = 'MeldungService'"))});
    // Emptied even when the server has no such record, so that an old entry does not stay in the
    // list.
    a.liste(QStringLiteral("MeldungService")).clear();
    if (dienst.isArray() && dienst.asArray().upperBound() >= 1)
        a.statusEintragHinzufügen(QString(),
            vimo::zeileAusSatz(dienst).nummer,
            a.liste(QStringLiteral("MeldungService")),
            QStringLiteral("MeldungService"),
            a.heute.addDays(-2));
    // Leaving here does not set mbStandGemeldet, so a later call can still give its first warning.
    if (warnung.isEmpty())
        return;
    // Starting the order makes sense only with the schedule running; without it the user gets the
    // hint, and with it the question.
    if (!TerminplanAktiv()) {
        Meldung(warnung + CRLF + CRLF + QStringLiteral("Hinweis: Aktivieren Sie bitte den Prozess Terminplan und ")
                + CRLF + QStringLiteral("führen Sie danach das 'Status überprüfen' aus."),
            Knöpfe::Kritisch);
    } else if (Meldung(warnung + CRLF + CRLF
                       + QStringLiteral("Soll jetzt die Ermittlung des aktuellen Status (HEUTE) ausgeführt werden?"),
                   Knöpfe::Kritisch | Knöpfe::JaNein)
        == Antwort::Ja) {
        mnuStandAktualisieren_Click();
    }
    // Set whichever answer was given, so that the same state is not reported again at the next
    // refresh.
    mbStandGemeldet = true;
}

// The map holds the numbers of the objects shown under the status letter they were shown with. The
// numbers are queried block by block, and the first block with a difference ends the search with
// true.
bool frmDialog::ObjekteVerändert(const QString& tabelle, const QString& feld, const std::map<QString, QString>& karte)
{
    if (karte.empty())
        return false;
    const bool nachricht = tabelle == QLatin1String("Nachricht");
    const QString klasse = nachricht                             ? QStringLiteral("Nachricht")
        : tabelle == QLatin1String("DateiKommunikationsPartner") ? QStringLiteral("DateiKomPartner")
                                                                 : QStringLiteral("DateiInhausPartner");
    // A message also counts as changed when its BearbeitungsStatus is 2. The addition goes inside
    // the brackets of the condition, so that the restriction to the numbers still applies to both
    // parts: WHERE (NachrichtStatus <> letter OR BearbeitungsStatus = 2 ) AND Nummer IN (4, 7).
    const QString extra = nachricht ? QStringLiteral(" OR BearbeitungsStatus = 2 ") : QString();
    const ObjectRef objekt = D::ServerObjektErzeugen(klasse, true);
    for (const auto& [buchstabe, nummern] : karte)
        for (const QStringList& block : vimo::nummernBlöcke(nummern)) {
            const QString liste = QStringLiteral("IN (") + block.join(QStringLiteral(", ")) + QLatin1Char(')');
            const Variant n = platform::automation::callMethod(objekt,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Nummer")),
                    Variant(QStringLiteral("WHERE (") + feld + QStringLiteral(" <> ") + D::SQLText(buchstabe) + extra
                        + QStringLiteral(") AND Nummer ") + liste)});
            if (!n.isEmpty() && !n.isNull() && platform::automation::toLong(n) > 0)
                return true;
            // The first query cannot see objects that are gone, as they have no row to compare.
            // This one counts what is left: a block of three numbers that returns two rows is
            // reported as changed. A number must therefore occur once in its block.
            const Variant zeilen = platform::automation::callMethod(objekt,
                QStringLiteral("RecordSetLesen"),
                {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Nummer ") + liste)});
            if (!zeilen.isArray() || zeilen.asArray().upperBound() != block.size())
                return true;
        }
    return false;
}

void frmDialog::AnzeigeAktualitätPrüfen()
{
    vimo::Auswertung& a = *m_a;
    // Once the check has been made, a further call just empties the maps. This also stops the
    // blinking, since Timer_Schritt blinks for maps that still have content.
    if (mbÄnderungGeprüft) {
        for (auto& [name, karte] : a.buchstaben)
            karte.clear();
        return;
    }
    // Set before the server is asked, so that a failing query does not lead to the whole check
    // being repeated.
    mbÄnderungGeprüft = true;
    bool geändert = false;
    for (auto& [name, karte] : a.buchstaben) {
        const QString tabelle = name == QLatin1String("DateiIP") ? QStringLiteral("DateiInhausPartner")
            : name == QLatin1String("DateiKP")                   ? QStringLiteral("DateiKommunikationsPartner")
                                                                 : QStringLiteral("Nachricht");
        const QString feld = tabelle == QLatin1String("Nachricht") ? QStringLiteral("NachrichtStatus")
                                                                   : QStringLiteral("StatusVerarbeitung");
        // Stays false when the query fails, so the map of that table is emptied like an unchanged
        // one.
        bool diese = false;
        try {
            diese = ObjekteVerändert(tabelle, feld, karte);
        } catch (const AutomationError& fehler) {
            // A table the server does not keep has no objects that could have changed.
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Veränderte Objekte lesen"));
        }
        // Maps with changes keep their content, which is what makes the lights blink while the
        // timer runs.
        if (diese)
            geändert = true;
        else
            karte.clear();
    }
    const bool rot = D::Befehlszeile.toUpper().contains(QStringLiteral("PRÜFUNGROT")) && a.roteEinträgeVorhanden();
    // isEnabledTo(this) looks at the button without regard to the form itself being disabled. The
    // button is off while a new evaluation is awaited, so no second check is started during that
    // time.
    if (!(geändert || rot) || !ui->cmdStatusÜberprüfen->isEnabledTo(this))
        return;
    // Outside maintenance mode the check starts without a question. If the schedule does not run,
    // the user is told about changed objects, while red entries alone lead to no message.
    if (TerminplanAktiv()) {
        if (!mbWartung
            || Meldung(
                   QStringLiteral("Systemstatus müsste überprüft werden!?"), Knöpfe::Ausrufezeichen | Knöpfe::JaNein)
                == Antwort::Ja)
            StatusÜberprüfenStarten();
    } else if (geändert) {
        Meldung(QStringLiteral("Die Anzeige für Datei- und Nachrichten-Status") + CRLF
                + QStringLiteral("ist nicht aktuell!") + CRLF + CRLF
                + QStringLiteral("Aktivieren Sie bitte den Prozess Terminplan und ") + CRLF
                + QStringLiteral("führen Sie danach das 'Status überprüfen' aus."),
            Knöpfe::Ausrufezeichen,
            QStringLiteral("Systemstatus"));
    }
}

namespace
{

/// Whether the user works in this window: the timer's notices wait while he works in another
/// one, so that they never take the focus from him.
bool benutzerImFenster(const QWidget* fenster)
{
    // Also false when the application has no active window, because the null pointer then returned
    // equals no window.
    return QApplication::activeWindow() == fenster->window();
}

/// Starts the standing order of that identifier; answers false with the message when it is
/// missing or the schedule does not run.
bool dauerauftragStarten(const QString& kennung, bool terminplan, const QString& nichtAktiv, const QString& fehlt)
{
    const ObjectRef da = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
    const Variant nummer = platform::automation::callMethod(da,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(kennung))});
    // The order is looked up before the schedule is considered, so when both are lacking the user
    // reads about the missing order.
    if (nummer.isEmpty() || nummer.isNull() || platform::automation::toLong(nummer) == 0) {
        Meldung(fehlt, Knöpfe::Kritisch);
        return false;
    }
    if (!terminplan) {
        Meldung(nichtAktiv + CRLF + QStringLiteral("weil der Prozess Terminplan nicht aktiv ist!"), Knöpfe::Kritisch);
        return false;
    }
    // JetztStarten takes no argument and works on the record that is open, so the order must be
    // opened by its number first and closed afterwards.
    platform::automation::callMethod(da,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Nummer = ") + QString::number(platform::automation::toLong(nummer)))});
    platform::automation::callMethod(da, QStringLiteral("JetztStarten"));
    platform::automation::callMethod(da, QStringLiteral("CloseRecordSet"));
    return true;
}

} // namespace

void frmDialog::StatusÜberprüfenStarten()
{
    // Without this right nothing happens and no message appears; a value that is not boolean
    // counts as no right.
    const Variant recht = platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungTerminÄndern"));
    if (!recht.isBoolean() || !recht.asBoolean())
        return;
    const QString kennung = QStringLiteral("VERARBEITUNGSSTATUS_ÜBERPRÜFEN");
    try {
        // TerminplanAktiv is called within the try block, so an automation error from it ends in
        // the same message as one from starting the order.
        if (!dauerauftragStarten(kennung,
                TerminplanAktiv(),
                QStringLiteral("Status-Überprüfen wird nicht ausgeführt,"),
                QStringLiteral("Der Dauerauftrag zur Status-Überprüfung kann nicht ausgeführt werden!") + CRLF + CRLF
                    + QStringLiteral("Der Dauerauftrag >") + kennung + QStringLiteral("<") + CRLF
                    + QStringLiteral("ist nicht vorhanden.")))
            return;
    } catch (const AutomationError& f) {
        fehlerMelden(QStringLiteral("Das Starten der Status-Überprüfung"), f.description());
        return;
    }
    QFont f = ui->cmdStatusÜberprüfen->font();
    f.setBold(false);
    ui->cmdStatusÜberprüfen->setFont(f);
    // The state changes only after a successful start. After a failure the button stays enabled
    // and the user can try again.
    mbÜberprüfenNötig = false;
    mbAuswertungFertig = false;
    ui->cmdStatusÜberprüfen->setEnabled(false);
    WartenAnzeigen();
}

void frmDialog::mnuStandAktualisieren_Click()
{
    const QString kennung = QStringLiteral("VERARBEITUNGSSTATUS_SERVICE");
    try {
        if (!dauerauftragStarten(kennung,
                TerminplanAktiv(),
                QStringLiteral("Das Ermitteln des aktuellen Status (HEUTE) kann nicht ausgeführt werden,"),
                QStringLiteral("Das Ermitteln des aktuellen Status (HEUTE) kann nicht ausgeführt werden!") + CRLF + CRLF
                    + QStringLiteral("Der Dauerauftrag >") + kennung + QStringLiteral("<") + CRLF
                    + QStringLiteral("ist nicht vorhanden.")))
            return;
    } catch (const AutomationError& f) {
        fehlerMelden(QStringLiteral("Das Ermitteln des aktuellen Status"), f.description());
        return;
    }
    // The same waiting state as after StatusÜberprüfenStarten; the font of the button is left
    // alone here.
    mbÜberprüfenNötig = false;
    mbAuswertungFertig = false;
    ui->cmdStatusÜberprüfen->setEnabled(false);
    WartenAnzeigen();
}

void frmDialog::WartenAnzeigen()
{
    ui->StatusBar->Panels(1)->setText(QStringLiteral(" Warten auf neue Auswertung:"));
    ui->proWarten->setValue(1);
    ui->proWarten->setVisible(true);
    // The start time is not taken here: mdWartenSeit is still invalid, and the first tick of the
    // timer sets it.
    ui->Timer->setEnabled(true);
}

// Counterpart of WartenAnzeigen, used after success, after an error and when the user gives up.
// Both notice flags and the start time have to be reset together, or the next wait would begin
// with the age and the notices of this one.
void frmDialog::WartenBeenden()
{
    mbZweiMinutenGemeldet = false;
    mbFünfMinutenGefragt = false;
    ui->Timer->setEnabled(false);
    mdWartenSeit = QDateTime();
    ui->proWarten->setVisible(false);
    ui->cmdStatusÜberprüfen->setEnabled(true);
    mbAuswertungFertig = true;
}

void frmDialog::Timer_Timer()
{
    try {
        Timer_Schritt();
    } catch (const AutomationError& f) {
        // An error ends the waiting, since a timer left running would bring the same message again
        // with the following queries.
        Meldung(QStringLiteral("Timer Fehler: ") + f.description(), Knöpfe::Kritisch);
        WartenBeenden();
    }
}

void frmDialog::Timer_Schritt()
{
    if (!mdWartenSeit.isValid())
        mdWartenSeit = QDateTime::currentDateTime();
    vimo::Auswertung& a = *m_a;
    // Switches between the given colour and the button face. A light showing anything else takes
    // the colour first, so it turns on at the first tick.
    auto blinken = [](platform::ui::Shape* s, qint32 farbe) {
        s->setFillColor(s->FillColor() == farbe ? platform::ui::SystemColor::ButtonFace : farbe);
    };
    if (!a.buchstaben[QStringLiteral("DateiIP")].empty())
        blinken(reihe(QStringLiteral("DateiIP"))->licht, 255);
    if (!a.buchstaben[QStringLiteral("DateiKP")].empty())
        blinken(reihe(QStringLiteral("DateiKP"))->licht, 255);
    // The procedures share one light, so it blinks as soon as one of them has changed messages.
    bool nachrichten = false;
    for (const vimo::Verfahrenszeile& v : vimo::verfahrenszeilen())
        nachrichten = nachrichten || !a.buchstaben[v.name].empty();
    if (nachrichten)
        blinken(m_nachrichtLicht, 65535);
    // The bar shows activity, not progress. With a maximum of 100 it climbs 1, 7, 13 up to 91 and
    // then starts again at 1, because 91 + 12 exceeds the maximum.
    if (ui->proWarten->Max() <= ui->proWarten->Value() + 12)
        ui->proWarten->setValue(1);
    else
        ui->proWarten->setValue(ui->proWarten->Value() + 6);
    // The lights and the bar move at each tick, but the server is asked at every second one.
    mbAbfrageTakt = !mbAbfrageTakt;
    if (!mbAbfrageTakt)
        return;
    const Variant satz = platform::automation::callMethod(
        m_status, QStringLiteral("FelderLesen"), {vimo::FeldListe(), Variant(QStringLiteral("WHERE Typ = 'Meldung'"))});
    const vimo::Zeile z = vimo::zeileAusSatz(satz);
    // A new evaluation needs both another date and the mark of being finished. A record with a new
    // date that is still being worked on keeps the timer waiting.
    if (satz.isArray() && z.erstellDatum != mdAuswertungAngezeigt && z.istAktuell) {
        ui->StatusBar->Panels(1)->setText(QStringLiteral(" Es liegt eine neue Auswertung vor."));
        // The waiting ends before the refresh, so that the timer is off while the new data is
        // loaded.
        WartenBeenden();
        cmdAktualisieren_Click();
        // The new evaluation is shown; a user in another window is told by the task bar.
        if (!benutzerImFenster(this))
            QApplication::alert(this);
        return;
    }
    const qint64 sekunden = mdWartenSeit.secsTo(QDateTime::currentDateTime());
    // The notice flags stay untouched here, so a message that has fallen due appears when the user
    // comes back to this window.
    if (!benutzerImFenster(this)) {
        QApplication::alert(this);
        return;
    }
    // The question after five minutes follows the notice after two. A user who returns after 400
    // seconds gets the notice first and the question at the next query. Refusing it sets the flag,
    // and the waiting goes on without another question.
    if (!mbZweiMinutenGemeldet) {
        if (sekunden > 120) {
            Meldung(QStringLiteral("Seit über 2 Minuten liegt keine neue Auswertung vor.") + CRLF + CRLF
                    + QStringLiteral("Überprüfen Sie bitte die Aufträge im Terminplan!"),
                Knöpfe::Ausrufezeichen);
            mbZweiMinutenGemeldet = true;
        }
    } else if (!mbFünfMinutenGefragt && sekunden > 300) {
        if (Meldung(QStringLiteral("Seit über 5 Minuten kann keine neue Auswertung ermittelt werden.") + CRLF + CRLF
                    + QStringLiteral("Soll das 'Warten auf neue Auswertung' abgebrochen werden?"),
                Knöpfe::Frage | Knöpfe::JaNein)
            == Antwort::Ja) {
            ui->StatusBar->Panels(1)->setText(QStringLiteral(" Warten auf neue Auswertung: abgebrochen"));
            WartenBeenden();
        } else {
            mbFünfMinutenGefragt = true;
        }
    }
}
