// SPDX-License-Identifier: GPL-3.0-or-later
// The actions on the listed messages: open, copy, close off (one insurer or all), delete,
// check, and the accompanying note of the insurer file.
#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "dialogs/providers/otherprov_302/frm_dialog_p.h"
#include "dialogs/providers/otherprov_302/start_vorab.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/nachricht_neu_pruefen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toolbar.h"

namespace otherprov302
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using namespace platform::ui;

// Prints the accompanying note for one insurer file. The file number comes from grdDateien,
// BegleitzettelElemente turns the filled Begleitzettel into texts, and the session object does the
// printing. Without the right to change messages the method ends at once.
void frmDialog::cmdBegleitzettel_Click()
{
    if (!rechtPrüfen("BerechtigungNachrichtÄndern"))
        return;
    // Column 9 holds the kind of file as text. Two spellings count as an insurer file, so a new
    // label for that kind has to be added here as well.
    const auto kasse = [this](int r) {
        const QString art = grdDateien->TextMatrix(r, 9);
        return art == QStringLiteral("DateiKommunikationsPartner") || art == QStringLiteral("Datei Krankenkasse");
    };
    // The selected row wins if it is an insurer file. Otherwise the loop takes the first such row
    // from the top and stops as soon as zeile is no longer 0. Row 0 is the header, so 0 can stand
    // for "none found".
    int zeile = grdDateien->Row();
    if (zeile < 1 || !kasse(zeile)) {
        zeile = 0;
        for (int r = 1; r < grdDateien->Rows() && zeile == 0; ++r)
            if (kasse(r))
                zeile = r;
    }
    // toInt gives 0 for an empty or non-numeric cell, so a row without a usable number ends in the
    // same message as a list without an insurer file.
    const qint32 datei = zeile > 0 ? grdDateien->TextMatrix(zeile, 1).trimmed().toInt() : 0;
    if (datei == 0) {
        Meldung(
            QStringLiteral("Es konnte kein Begleitzettel gedruckt werden, da keine Datei Krankenkasse vorhanden ist"));
        return;
    }
    Begleitzettel b;
    b.fenster = windowTitle();
    // The time is taken once, so the texts built from b and the two date values below carry the
    // same moment, even across a change of second or day.
    b.jetzt = QDateTime::currentDateTime();
    b.datei = datei;
    b.papierKennung = PapierSchlüssel(cmbPapierDAV->Text());
    // The slip names the user of the session, not the name in the local configuration.
    b.benutzer = sitzungsText("BenutzerKennung");
    const QStringList e = BegleitzettelElemente(b);
    // The print call gets 18 values, 0 to 17: a one-element array, twice the time as an automation
    // date, then texts. The index in werte equals the index in e, so BegleitzettelElemente must
    // return at least 18 entries, although e(1) and e(2) are not read here.
    SafeArray werte(0, 17);
    werte(0) = Variant(SafeArray::of({Variant(e.at(0))}));
    werte(1) = Variant::date(platform::automation::toOADate(b.jetzt));
    werte(2) = Variant::date(platform::automation::toOADate(b.jetzt));
    for (qint32 i = 3; i <= 17; ++i)
        werte(i) = Variant(e.at(i));
    try {
        platform::automation::callMethod(D::Sitzung,
            QStringLiteral("DokumentAusgabe"),
            {Variant(QStringLiteral("BegleitdokumenteDrucken")), Variant(std::move(werte))});
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Dokumentenausgabe nicht möglich!\r\n") + f.description(), Knöpfe::Kritisch);
    }
}

// Opens the message of the current row, and only in display mode. Column 4 decides through
// ÖffnenDialogTyp which dialog is called, so the row must be a real array before element reads it.
void frmDialog::NachrichtÖffnen()
{
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    const Variant z = aktuelleZeile();
    const qint32 nummer = aktuelleNummer();
    if (!z.isArray() || nummer <= 0)
        return;
    D::DialogAufrufen(ÖffnenDialogTyp(text(element(z, 4))), nummer, ÖffnenParameter(nummer, m_leistungserbringer));
}

// Copies the message of the current row after a question that names columns 4 and 7. The copy call
// takes an array of numbers, so the single number is wrapped in one. Any answer but yes leaves
// everything unchanged.
void frmDialog::NachrichtKopieren()
{
    if (!rechtPrüfen("BerechtigungNachrichtÄndern"))
        return;
    const Variant z = aktuelleZeile();
    const qint32 nummer = aktuelleNummer();
    if (nummer <= 0)
        return;
    if (Meldung(QStringLiteral("Möchten Sie vom Datensatz : ") + text(element(z, 4)) + QStringLiteral("; ")
                + text(element(z, 7)) + QStringLiteral(" eine Kopie anlegen?"),
            Knöpfe::JaNein | Knöpfe::Frage)
        != Antwort::Ja)
        return;
    try {
        N::NachrichtenKopieren(Variant(SafeArray::of({Variant(nummer)}, 1)));
    } catch (const AutomationError& f) {
        Meldung(fehlerText(QStringLiteral("otherprov_302:NachrichtKopieren"), f), Knöpfe::Kritisch);
    }
}

// Writes a cut-off order for the group that the current row's message belongs to. The list does
// not supply the group: it is read from the server by message number, with class and field names
// taken from the row's Verfahren.
void frmDialog::NachrichtAbgrenzen()
{
    if (!rechtPrüfen("BerechtigungTerminÄndern"))
        return;
    // The cut-off follows the law of the row's message type.
    const Variant z = aktuelleZeile();
    const Verfahren* v = ZeilenVerfahren(z);
    const qint32 nummer = aktuelleNummer();
    if (!v || nummer <= 0)
        return;
    try {
        const auto o = D::ServerObjektErzeugen(v->abgrenzKlasse, Variant(true));
        const QString bedingung = QStringLiteral("WHERE NachrichtNr = ") + D::SQLZahl(nummer);
        const QString gruppe = text(platform::automation::callMethod(
            o, QStringLiteral("FeldLesen"), {Variant(v->gruppenFeld), Variant(bedingung)}));
        // A procedure may have no insurer field. Then kasse stays empty, and the order below
        // carries the sending group of the facility instead; with an insurer present that group is
        // left empty.
        const QString kasse = v->kassenFeld.isEmpty()
            ? QString()
            : text(platform::automation::callMethod(
                o, QStringLiteral("FeldLesen"), {Variant(v->kassenFeld), Variant(bedingung)}));
        // Without a group there is nothing an order could refer to, so the method ends here and
        // writes none.
        if (gruppe.trimmed().isEmpty())
            return;
        // The second argument is the test mark: any text in column 10 makes the order one for test
        // messages.
        N::AbgrenzAuftragSchreiben(gruppe,
            !text(element(z, 10)).isEmpty(),
            v->abgrenzDienst,
            Variant::missing(),
            Variant::missing(),
            kasse,
            kasse.isEmpty() ? SendendeGruppeDerEinrichtung() : QString());
    } catch (const AutomationError& f) {
        Meldung(fehlerText(QStringLiteral("otherprov_302:NachrichtAbgrenzen"), f), Knöpfe::Kritisch);
    }
}

// Takes the IK from the front of the facility text and asks for its sending group. "123456789;
// Name" gives "123456789". An empty result means that no group is known, and the callers pass it
// on as it is.
QString frmDialog::SendendeGruppeDerEinrichtung() const
{
    const QString ik = comKennung->Text().left(9);
    bool zahl = false;
    ik.toLongLong(&zahl);
    // Both tests are needed: "1234" is a number but too short, and nine letters have the right
    // length but are no number.
    if (!zahl || ik.size() != 9)
        return {};
    try {
        return N::SendendeGruppeIK(ik);
    } catch (const AutomationError& fehler) {
        // The error is reported here and not passed on, so a failed lookup does not stop the
        // cut-off that asked for the group.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Sendende Gruppe lesen"));
        return {};
    }
}

// Plans cut-off orders for the groups of all listed messages. The procedure of the current row is
// applied to the whole list, so class and field names come from that one row.
void frmDialog::AlleKassenAbgrenzen()
{
    if (!rechtPrüfen("BerechtigungTerminÄndern"))
        return;
    const Verfahren* v = ZeilenVerfahren(aktuelleZeile());
    if (!v)
        return;
    QStringList nummern;
    // The test mark is known only from the list, while the group comes from the server. The hash
    // joins the two by message number, so the order of the server's rows does not matter.
    QHash<qint32, bool> test;
    for (const Zeile& z : ZeilenDaten())
        if (z.nummer > 0) {
            nummern << QString::number(z.nummer);
            test.insert(z.nummer, !z.test.isEmpty());
        }
    // An empty list would give "IN ()", which is not valid SQL.
    if (nummern.isEmpty())
        return;
    try {
        const auto o = D::ServerObjektErzeugen(v->abgrenzKlasse, Variant(true));
        // The field order fixes the positions read below: 1 number, 2 group, 3 insurer if the
        // procedure has one. The constData pointers belong to temporaries that live only to the
        // end of this statement, so the field list must not be moved into a variable of its own.
        const Variant zeilen = lesen(o,
            v->kassenFeld.isEmpty()
                ? felder({"NachrichtNr", v->gruppenFeld.toUtf8().constData()})
                : felder({"NachrichtNr", v->gruppenFeld.toUtf8().constData(), v->kassenFeld.toUtf8().constData()}),
            QStringLiteral("WHERE NachrichtNr IN (") + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'));
        // Read once before the loop, so a failing lookup is reported once and not again for each
        // order.
        const QString gruppe = SendendeGruppeDerEinrichtung();
        std::vector<AbgrenzSatz> sätze;
        for (qint32 r = 1; r <= obergrenze(zeilen); ++r) {
            const Variant s = zeilen.asArray().at(r);
            sätze.push_back({text(element(s, 2)),
                v->kassenFeld.isEmpty() ? QString() : text(element(s, 3)),
                test.value(zahlVon(element(s, 1)))});
        }
        // One order is written per entry that AbgrenzAufträge returns, not per message. Unlike the
        // single cut-off, the fifth argument is given as true. An error leaves the loop, so the
        // confirmation below appears only after the last order was written.
        for (const AbgrenzSatz& a : AbgrenzAufträge(sätze))
            N::AbgrenzAuftragSchreiben(a.gruppe,
                a.test,
                v->abgrenzDienst,
                Variant::missing(),
                Variant(true),
                a.kasse,
                a.kasse.isEmpty() ? gruppe : QString());
        Meldung(QStringLiteral("Das Abgrenzen aller Krankenkassengruppen wurde eingeplant!"), Knöpfe::Information);
    } catch (const AutomationError& f) {
        Meldung(fehlerText(QStringLiteral("otherprov_302:AlleKassenAbgrenzen"), f), Knöpfe::Kritisch);
    }
}

// Deletes the current message in one of two ways, depending on its status: by setting a status or
// by removing the rows. The list is searched again only if something has changed.
void frmDialog::NachrichtLöschen()
{
    if (V::Bearbeitungsmodus != V::Anzeigen || !rechtPrüfen("BerechtigungNachrichtÄndern"))
        return;
    if (comKennung->ListCount() == 0 || comKennung->List(0).isEmpty())
        return KeinObjektMeldung();
    const Verfahren* v = AktuellesVerfahren();
    const qint32 nummer = aktuelleNummer();
    if (nummer <= 0 || !v)
        return;
    // Column 0 is used only for the wording of the questions; the deletion itself works with
    // nummer.
    const QString zelle = grdNachrichten->TextMatrix(grdNachrichten->Row(), 0);
    const QString titel = QStringLiteral("Nachricht ") + zelle + QStringLiteral(" löschen");
    // The second button is the default, so pressing Enter by reflex answers no.
    if (Meldung(QStringLiteral("Wollen Sie die Nachricht Nr. ") + zelle + QStringLiteral(" wirklich löschen?"),
            Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard,
            titel)
        != Antwort::Ja)
        return;
    // The new search runs after the try block, so an error in it is not reported as a failed
    // delete.
    bool neuSuchen = false;
    try {
        const auto o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true));
        // The status is read from the server and not from the list, because it may have changed
        // since the last search. It is put in upper case before the decision.
        const QString status = text(platform::automation::callMethod(o,
                                        QStringLiteral("FeldLesen"),
                                        {Variant(QStringLiteral("NachrichtStatus")),
                                            Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer))}))
                                   .toUpper();
        switch (LöschEntscheidung(status)) {
        case LöschSchritt::Verweigert:
            Meldung(QStringLiteral("Nachrichten mit Staus: '")
                    + framework::dialog::kalVORITesDialog::NachrichtStatusText(status)
                    + QStringLiteral("' können nicht gelöscht, aber archiviert werden!"),
                Knöpfe::Ausrufezeichen);
            break;
        case LöschSchritt::AlsGelöscht:
            // Here the message row stays in the table and only gets the status "L".
            framework::dialog::kalVORITesDialog::NachrichtStatusSetzen(nummer, QStringLiteral("L"));
            neuSuchen = true;
            break;
        case LöschSchritt::Physisch:
            // Removing the rows asks a second time. On no, neuSuchen stays false and the list is
            // left as it is.
            if (Meldung(
                    QStringLiteral("Wollen Sie die Nachricht Nr. ") + zelle + QStringLiteral(" physikalisch löschen?"),
                    Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard,
                    titel)
                == Antwort::Ja) {
                // The supplement row goes with the message under every procedure.
                const auto zusatz = D::ServerObjektErzeugen(v->zusatzTabelle, Variant(true));
                // OpenRecordSet gets the bare condition, whereas FeldLesen above gets one that
                // starts with WHERE.
                platform::automation::callMethod(zusatz,
                    QStringLiteral("OpenRecordSet"),
                    {Variant(QStringLiteral("NachrichtNr = ") + D::SQLZahl(nummer))});
                // A message may have no supplement row; Delete then has no record to work on and
                // is skipped.
                if (!platform::automation::toBoolean(platform::automation::getProperty(zusatz, QStringLiteral("EOF"))))
                    platform::automation::callMethod(zusatz, QStringLiteral("Delete"));
                platform::automation::callMethod(zusatz, QStringLiteral("CloseRecordSet"));
                // The message goes last. If removing the supplement fails, the exception skips
                // this part and the message stays.
                platform::automation::callMethod(
                    o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer))});
                platform::automation::callMethod(o, QStringLiteral("Delete"));
                platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
                neuSuchen = true;
            }
            break;
        }
    } catch (const AutomationError& f) {
        // A failed delete is reported, not swallowed.
        Meldung(QStringLiteral("Die Nachricht konnte nicht gelöscht werden:\r\n") + f.description(), Knöpfe::Kritisch);
    }
    if (neuSuchen)
        cmdNachrichtAktualisieren_Click();
}

// Checks the listed messages one after another, shows the running counts in a panel and returns
// the result text. The menu entry ignores that return value.
QString frmDialog::mnuPrüfen_Click()
{
    PrüfZähler z;
    // The rows are read once, so count and order stay fixed while the checks run.
    const std::vector<Zeile> zeilen = ZeilenDaten();
    const int n = int(zeilen.size());
    // Gives the count with the total behind it: the third of twelve messages shows "3(12)".
    const auto zählerText
        = [n](int k) { return QString::number(k) + QLatin1Char('(') + QString::number(n) + QLatin1Char(')'); };
    if (!frmPrüfung)
        prüfungBauen();
    lblGes->setCaption(zählerText(0));
    lblOK->setCaption(zählerText(0));
    lblFehler->setCaption(zählerText(0));
    prgPrüfungFortschritt->setMin(0);
    prgPrüfungFortschritt->setMax(n + 1);
    // Both bars start at 1, so their value is one more than the count. With five messages the
    // range is 1 to 6, and two good ones put prgOK at 3. With an empty list minimum and maximum
    // are both 1.
    for (ProgressBar* p : {prgOK, prgFehler}) {
        p->setMin(1);
        p->setMax(n + 1);
        p->setValue(1);
    }
    prgFortschritt->setValue(prgFortschritt->Min());
    prgFortschritt->show();
    frmPrüfung->show();
    frmPrüfung->raise();
    D::BeschäftigtAnzeigen(true);
    for (int j = 1; j <= n; ++j) {
        prgPrüfungFortschritt->setValue(j);
        lblGes->setCaption(zählerText(j));
        // Declared inside the loop, so that the errors or the exemption of one message are not
        // counted for the next.
        Variant fehler;
        bool ausgenommen = false;
        QString rückgabe;
        try {
            // Cut-off messages are checked too, but a check releases none for another cut-off.
            rückgabe = framework::message::DokumentationDialog::NachrichtNeuPrüfen(
                zeilen[std::size_t(j - 1)].nummer, fehler, ausgenommen, true, false, false, nullptr, true);
        } catch (const AutomationError& f) {
            // The error is caught per message: its text becomes the result of this check and the
            // loop goes on with the next one.
            rückgabe = S("Prüfung: ") + f.description();
        }
        // Errors count only if fehler is an array whose upper bound is at least 1. An empty
        // Variant or an array that ends at 0 does not make the message faulty by itself.
        z.Zählen(rückgabe, ausgenommen, fehler.isArray() && fehler.asArray().upperBound() >= 1);
        lblOK->setCaption(zählerText(z.ok));
        lblFehler->setCaption(zählerText(z.fehlerhaft));
        prgOK->setValue(1 + z.ok);
        prgFehler->setValue(1 + z.fehlerhaft);
    }
    prgFortschritt->setValue(prgFortschritt->Max());
    prgFortschritt->hide();
    frmPrüfung->hide();
    // Ends the busy display that was switched on before the loop, ahead of the message boxes that
    // wait for the user.
    D::BeschäftigtAnzeigen(false);
    Meldung(z.Ergebnis(), Knöpfe::Information);
    if (!z.Warnung().isEmpty())
        Meldung(z.Warnung(), Knöpfe::Ausrufezeichen);
    return z.Ergebnis();
}

} // namespace otherprov302
