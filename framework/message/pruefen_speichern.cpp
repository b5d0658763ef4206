// SPDX-License-Identifier: GPL-3.0-or-later
// Check and save of a message with the server's application procedure and pre-check.
#include "framework/base/konvertierung.h"
#include "framework/dialog/anhang_inhalt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/speichern.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/dialog_nachricht_p.h"
#include "framework/message/dokumentation.h"
#include "framework/message/nachrichten_abgleich.h"
#include "framework/message/nachrichten_editieren.h"
#include "framework/message/nachrichten_modul.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/grid.h"

#include <QDateTime>

namespace framework::message::KALVORITesDialogNachricht
{

using namespace intern;
using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::dialog::Knöpfe;
namespace A = framework::dialog::Antwort;
using framework::dialog::Meldung;

namespace
{

const QString TitelVorprüfung = QStringLiteral("Vorprüfung");

// Runs at the start of PrüfenUndSpeichern, after the questions put to the user, and before a call
// that failed with a CORBA error is repeated.
void sessionFreigabe()
{
    platform::automation::callMethod(D::Sitzung, QStringLiteral("SessionFreigabe"));
}

QString zeitText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

/// The message number in element 1 of the argument array.
qint32 nummerDerArgumente(const Variant& kopfArgumente)
{
    return ZahlOderNull(kopfArgumente.asArray().at(1));
}

/// The error the rule raises again: number, source and description of the original.
[[noreturn]] void weiterwerfen(const AutomationError& fehler)
{
    throw AutomationError(fehler.number(), fehler.description(), fehler.source());
}

} // namespace

Variant KopfArgumente()
{
    // The positions are a contract with the server's procedures, which get this array by
    // reference. nummerDerArgumente reads element 1 back, and varianteÜbernehmen reads elements 3
    // and 18, so a moved slot breaks both directions.
    SafeArray a(0, 18);
    a.set(0, Variant::missing());
    a.set(1, Variant(Kopf.Nummer));
    a.set(2, Variant(Kopf.Empfänger));
    // The variant travels as element 1 of its row, not as its number. varianteÜbernehmen looks the
    // returned value up again with VariantenZeile and takes the number from element 0.
    a.set(3, Variant(ElementText(VariantenZeile(Variant(Kopf.NachrichtenTypVariante)), 1)));
    a.set(4, Variant(Kopf.FallNr));
    a.set(5, Variant(Kopf.FallNrKK));
    a.set(6, Variant(Kopf.NachrichtStatus));
    a.set(7, Kopf.NachrichtDatum);
    a.set(8, Variant(Kopf.TestNachricht));
    a.set(9, Variant(Kopf.Herkunft));
    a.set(10, Variant(Kopf.FallNrBST));
    a.set(11, Variant(Kopf.LevelQuittung));
    a.set(12, Variant(QString()));
    a.set(13, Variant::date(0));
    a.set(14, Variant(QString()));
    a.set(15, Variant(QString()));
    a.set(16, Variant(0));
    a.set(17, Jetzt());
    a.set(18, Variant(Kopf.NachrichtVersandAbwarten));
    return Variant(std::move(a));
}

// Decides whether a failed call may be repeated. A CORBA system exception frees the session and
// returns true; any other error with a number is thrown again. The callers here ignore the result:
// if control comes back from this function, they go on to the repeat.
bool CorbaFehlerWiederholen(const AutomationError* fehler)
{
    if (!fehler || fehler->number() == 0)
        return false;
    // The text is put in upper case first, so "Corba System Exception: ..." matches as well. The
    // match is on the start of the description, not on the error number.
    if (fehler->description().toUpper().startsWith(QLatin1String("CORBA SYSTEM EXCEPTION:"))) {
        sessionFreigabe();
        return true;
    }
    weiterwerfen(*fehler);
}

namespace
{

/// The object a call is repeated on once the session is back: the old one went with its
/// connection, so an object made by ServerObjektErzeugen is made anew by its class. None of the
/// repeated members needs a state of the old object.
ObjectRef fürWiederholung(const ObjectRef& objekt)
{
    // An empty class name means there is nothing to make the object anew from, so the call is
    // repeated on the same object.
    const QString klasse = D::ServerObjektKlasse(objekt);
    return klasse.isEmpty() ? objekt : D::ServerObjektErzeugen(klasse);
}

} // namespace

Variant FeldLesenWiederholt(const ObjectRef& objekt, const QString& feld, const QString& bedingung)
{
    // One lambda serves both attempts, so they cannot differ in their arguments.
    auto aufruf = [&](const ObjectRef& o) {
        return platform::automation::callMethod(o, QStringLiteral("FeldLesen"), {Variant(feld), Variant(bedingung)});
    };
    try {
        return aufruf(objekt);
    } catch (const AutomationError& fehler) {
        CorbaFehlerWiederholen(&fehler);
    }
    // The repeat stands outside the try: there is one second attempt, and its failure goes to the
    // caller.
    return aufruf(fürWiederholung(objekt));
}

void OpenRecordSetWiederholt(
    const ObjectRef& objekt, const Variant& bedingung, const Variant& sortierung, const Variant& liste)
{
    auto aufruf = [&](const ObjectRef& o) {
        platform::automation::callMethod(o, QStringLiteral("OpenRecordSet"), {bedingung, sortierung, liste});
    };
    try {
        aufruf(objekt);
        return;
    } catch (const AutomationError& fehler) {
        CorbaFehlerWiederholen(&fehler);
    }
    aufruf(fürWiederholung(objekt));
}

void FachverfahrenWiederholt(const ObjectRef& objekt, Variant& kopfArgumente, Variant& segmente, const Variant& drittes)
{
    // This runs before the copies are taken, so that a repeat sends the segments in the state this
    // step left them in.
    framework::dialog::AnhangInhalt::SegmenteLesen(segmente);
    // Both arguments are passed by reference. The copies keep their input values for a second
    // attempt.
    const Variant kopie1 = kopfArgumente, kopie2 = segmente;
    auto aufruf = [&](const ObjectRef& o) {
        Args args {kopfArgumente, segmente, drittes};
        args.markByRef(0);
        args.markByRef(1);
        platform::automation::invoke(o, QStringLiteral("Fachverfahren"), InvokeKind::Method, args);
        // The by-reference results arrive in args.positional and have to be carried back by hand.
        // If invoke throws, these assignments are skipped. The third argument is input and is not
        // marked.
        kopfArgumente = args.positional[0];
        segmente = args.positional[1];
    };
    try {
        aufruf(objekt);
        return;
    } catch (const AutomationError& fehler) {
        // The application procedure stores a message the server does not hold yet as a new one:
        // after a lost answer a repeat could store it twice, so only a message with a number
        // (which a repeat writes again in place) is repeated.
        if (nummerDerArgumente(kopie1) <= 0)
            weiterwerfen(fehler);
        CorbaFehlerWiederholen(&fehler);
    }
    // The repeat must start from the same input as the first attempt, whatever the failed one left
    // in the arguments.
    kopfArgumente = kopie1;
    segmente = kopie2;
    aufruf(fürWiederholung(objekt));
}

Variant VorprüfungWiederholt(
    const ObjectRef& objekt, Variant& kopfArgumente, Variant& segmente, Variant& fehlerListe, Variant& flag)
{
    framework::dialog::AnhangInhalt::SegmenteLesen(segmente);
    // All four arguments are by reference here, so the error list and the flag need a copy too.
    // Without them a repeat could start with errors from the failed attempt.
    const Variant kopie1 = kopfArgumente, kopie2 = segmente, kopie3 = fehlerListe, kopie4 = flag;
    auto aufruf = [&](const ObjectRef& o) {
        Args args {kopfArgumente, segmente, fehlerListe, flag};
        for (size_t i = 0; i < 4; ++i)
            args.markByRef(i);
        const Variant ergebnis
            = platform::automation::invoke(o, QStringLiteral("Vorprüfung"), InvokeKind::Method, args);
        kopfArgumente = args.positional[0];
        segmente = args.positional[1];
        fehlerListe = args.positional[2];
        flag = args.positional[3];
        return ergebnis;
    };
    try {
        return aufruf(objekt);
    } catch (const AutomationError& fehler) {
        // As with the application procedure: only a stored message is checked a second time.
        if (nummerDerArgumente(kopie1) <= 0)
            weiterwerfen(fehler);
        CorbaFehlerWiederholen(&fehler);
    }
    // All four go back to their input values before the second attempt, which again runs outside
    // the try.
    kopfArgumente = kopie1;
    segmente = kopie2;
    fehlerListe = kopie3;
    flag = kopie4;
    return aufruf(fürWiederholung(objekt));
}

// Returns a pair: element 0 tells whether the pre-check may run, element 1 holds the text for the
// user. Checked in order are the status, then whether the recipient fits the side of the message
// type and the presence of errors. PrüfenUndSpeichern stops with the text when element 0 is false.
Variant VorprüfungZulässig(const Variant&, bool kkFehlerVorhanden)
{
    auto ergebnis = [](bool erlaubt, const QString& text) {
        return Variant(SafeArray::of({Variant(erlaubt), Variant(text)}));
    };
    // This has to come before the look-up of the side below, which goes by NachrichtenKennung.
    // varianteÜbernehmen keeps GeprüfteVariante in step with it.
    if (V::Bearbeitungsmodus == V::Anlegen)
        Kopf.NachrichtenKennung = GeprüfteVariante;
    if (Kopf.NachrichtStatus != QLatin1String("R") && Kopf.NachrichtStatus != QLatin1String("M"))
        return ergebnis(false,
            QStringLiteral("Vorprüfung unzulässig:") + CRLF + QStringLiteral("Status = ") + Kopf.NachrichtStatus);
    const QString seite = Nachrichtenmodul().NachrichtenTypSeite(Kopf.NachrichtenKennung);
    QString ohneFehler, mitFehlern;
    // Without errors the message must go to the other side, with errors back to its own. For side
    // "KH" the recipient has to be "KK" when there are no errors and "KH" when there are some.
    if (seite == QLatin1String("KH")) {
        ohneFehler = QStringLiteral("KK");
        mitFehlern = QStringLiteral("KH");
    } else if (seite == QLatin1String("KK")) {
        ohneFehler = QStringLiteral("KH");
        mitFehlern = QStringLiteral("KK");
    } else {
        // A type that belongs to neither side has no direction rule, so the status test alone
        // decides.
        return ergebnis(true, QString());
    }
    if (kkFehlerVorhanden && Kopf.Empfänger != mitFehlern)
        return ergebnis(false,
            QStringLiteral("Vorprüfung unzulässig:") + CRLF + Kopf.NachrichtenKennung
                + QStringLiteral(" + Fehler und Richtung = ") + Kopf.Empfänger);
    if (!kkFehlerVorhanden && Kopf.Empfänger != ohneFehler)
        return ergebnis(false,
            QStringLiteral("Vorprüfung unzulässig:") + CRLF + Kopf.NachrichtenKennung
                + QStringLiteral(" und Richtung = ") + Kopf.Empfänger);
    return ergebnis(true, QString());
}

// Joins tag, position, field, code and text; the code (element 6) is placed before the text
// (element 5). Missing elements come out as empty parts, so the number of commas stays the same.
QString PrüfFehlerZeile(qint32 nummer, const Variant& fehler)
{
    const QString zeile = QStringList {ElementText(fehler, 2),
        ElementText(fehler, 3),
        ElementText(fehler, 4),
        ElementText(fehler, 6),
        ElementText(fehler, 5)}
                              .join(QStringLiteral(", "));
    // The number is padded to two digits: 3 becomes "03.  ".
    const QString vor = QStringLiteral("%1.  ").arg(nummer, 2, 10, QLatin1Char('0'));
    if (zeile.size() <= 80)
        return vor + zeile;
    // The line is broken once, after 80 characters. One of 100 characters gives 80 on the first
    // line and 20 on the second; a longer rest is not broken again.
    return vor + zeile.left(80) + CRLF + QStringLiteral("     ") + zeile.mid(80);
}

// Shows the result and asks whether to save. True means the caller goes on to the save; false
// means it stops there. The header and the message are changed here too: a skipped check that is
// confirmed sets status "C" and adds a system note, while errors that were found can be copied
// into the message after either answer.
bool VorprüfungsErgebnisZeigen(bool fehlerGefunden, const Variant& fehlerListe, bool übergangen, bool* ausFlag)
{
    QString text;
    const qint32 anzahl = PrüfFehlerAnzahl(fehlerListe);
    if (übergangen) {
        text = QStringLiteral("Vorprüfung übersprungen !!!");
    } else if (fehlerGefunden) {
        text = QStringLiteral("Vorprüfung beendet: Nachricht fehlerhaft !!! (") + QString::number(anzahl)
            + QStringLiteral(" Fehler)") + CRLF;
        for (qint32 i = 1; i <= std::min(3, anzahl); ++i)
            text += CRLF + PrüfFehlerZeile(i, fehlerListe.asArray().at(i));
        if (ausFlag)
            *ausFlag = true;
    } else {
        if (ausFlag)
            *ausFlag = false;
        text = QStringLiteral("Vorprüfung beendet: Nachricht OK !!!");
    }
    text += CRLF + CRLF
        + (übergangen ? QStringLiteral("Ergebnis in Datenbank speichern?")
                      : QStringLiteral("Prüfergebnis in Datenbank speichern?"))
        + CRLF + CRLF + QStringLiteral("Wenn 'Nein', werden Status/Richtung zurückgesetzt!");
    const qint32 antwort = Meldung(
        text, K::JaNein | K::Ausrufezeichen, übergangen ? QStringLiteral("Vorprüfung übergehen") : TitelVorprüfung);
    sessionFreigabe();
    if (antwort == A::Ja) {
        // Yes clears the flag even if errors had set it above, so true survives only a No.
        if (ausFlag)
            *ausFlag = false;
        if (übergangen) {
            Kopf.SystemHinweis = D::SystemHinweisAnhängen(Kopf.Nummer, QStringLiteral("Prüfung wurde übergangen!"));
            Kopf.NachrichtStatus = QStringLiteral("C");
        } else {
            Nachrichtenmodul().PrüfFehlerÜbernehmen(fehlerListe);
        }
        return true;
    }
    StatusVerändertSetzen();
    // After a No nothing is saved, but the user can still take the errors over into the message.
    // With an empty list this second question is left out.
    if (anzahl > 0) {
        const qint32 übernehmen = Meldung(
            QStringLiteral("Fehler in die Nachricht übernehmen?"), K::JaNein | K::Ausrufezeichen, TitelVorprüfung);
        sessionFreigabe();
        if (übernehmen == A::Ja)
            Nachrichtenmodul().PrüfFehlerÜbernehmen(fehlerListe);
    }
    return false;
}

namespace
{

/// The variant named in element 3 of the argument array becomes the header's type.
void varianteÜbernehmen(const Variant& kopfArgumente, bool mitKennung)
{
    // Element 3 may have been changed by the server, so it is resolved through its row again and
    // not compared with the header.
    const Variant& a3 = kopfArgumente.asArray().at(3);
    const Variant zeile = VariantenZeile(a3);
    Kopf.NachrichtenTypVariante = ElementText(zeile, 0).toInt();
    // The identifier is looked up from the number just stored, not from the returned text.
    // GeprüfteVariante gets the same value, because VorprüfungZulässig copies it back into the
    // header while a message is being created.
    if (mitKennung) {
        Kopf.NachrichtenKennung = ElementText(VariantenZeile(Variant(Kopf.NachrichtenTypVariante)), 1);
        GeprüfteVariante = Kopf.NachrichtenKennung;
    }
    Kopf.NachrichtVersandAbwarten = ZahlOderNull(kopfArgumente.asArray().at(18));
}

void nummerInAuswahl(qint32 nummer)
{
    // Without a selected entry the list index is negative and there is no item to attach the
    // number to.
    if (auto* auswahl = Feld<platform::ui::ComboBox>(QStringLiteral("comKennung")))
        if (auswahl->ListIndex() >= 0)
            auswahl->setItemData(auswahl->ListIndex(), nummer);
}

QString bedingungNummer(bool mitWhere)
{
    // In this file FeldLesen is given the condition with WHERE and OpenRecordSet without it. The
    // number is read from the header at the time of the call, so a condition built after a new
    // number was assigned already uses that one.
    return (mitWhere ? QStringLiteral("WHERE Nummer = ") : QStringLiteral("Nummer = ")) + QString::number(Kopf.Nummer);
}

} // namespace

// Runs in up to three stages: the application procedure if bFachverfahren is set, the pre-check,
// and the save. With bPrüfungÜbergehen the first two are left out and the user confirms that
// instead. Stages hand their results on through Kopf and the by-reference arguments, so the
// pre-check works on the segments the application procedure returned. Each early return ends the
// call before the save and has the busy state switched off first.
void PrüfenUndSpeichern(bool bPrüfungÜbergehen, platform::ui::Grid* fehlerGridKK, bool bFachverfahren)
{
    // Names the current step for the error message in the catch block. It has to be set before the
    // calls it describes, or a failure is reported under the previous step.
    QString schritt = QStringLiteral("A1");
    ObjectRef objekt;
    try {
        Beschäftigt(true);
        sessionFreigabe();
        StatusVerändertSetzen();
        // An entry in this grid counts as an error of its own: the status becomes "E" even when
        // the pre-check finds nothing.
        const bool kkFehler = fehlerGridKK && GridHatEintrag(fehlerGridKK);
        QString statusVorher;
        bool laufFlag = true;
        auto* grdFehler = Feld<platform::ui::Grid>(QStringLiteral("grdFehler"));
        if (bPrüfungÜbergehen) {
            schritt = QStringLiteral("A2");
            Nachrichtenmodul().FehlerGridInitialisieren(grdFehler);
            Kopf.NachrichtStatus = kkFehler ? QStringLiteral("E") : QStringLiteral("C");
            // Here the recipient is the opposite of the origin. The branch for found errors
            // further down turns the current recipient round instead.
            Kopf.Empfänger = Gegenseite(Kopf.Herkunft);
            KopfAnzeigen();
            Kopf.Geprüft = Jetzt();
            if (!VorprüfungsErgebnisZeigen(false, PrüfFehlerListeLeer(), true)) {
                Beschäftigt(false);
                return;
            }
        } else {
            schritt = QStringLiteral("A3");
            Nachrichtenmodul().FehlerGridInitialisieren(grdFehler);
            Variant segmente = Nachrichtenform().FormfelderAuslesen();
            const Variant zulässig = VorprüfungZulässig(segmente, kkFehler);
            // Busy is switched off before the box opens, so the user does not meet it in the busy
            // state.
            if (!zulässig.asArray().at(0).asBoolean()) {
                Beschäftigt(false);
                Meldung(zulässig.asArray().at(1).asString(), K::Ausrufezeichen, TitelVorprüfung);
                return;
            }
            Variant kopfArgumente = KopfArgumente();
            objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
            if (bFachverfahren) {
                schritt = QStringLiteral("F1:FeldLesen");
                // The stored status is noted before the application procedure runs. Step S1 reads
                // it again and compares, to notice a status that changed in the meantime.
                statusVorher = TextOderLeer(
                    FeldLesenWiederholt(objekt, QStringLiteral("NachrichtStatus"), bedingungNummer(true)));
                schritt = QStringLiteral("F1:OpenRecordSet");
                OpenRecordSetWiederholt(
                    objekt, Variant(bedingungNummer(false)), Variant::missing(), Variant::missing());
                // The snapshots hold the segments at three points: as the user entered them, as
                // the application procedure returned them, and as the form gives them back after
                // filling.
                Schnappschuss(QStringLiteral("N.Benutzer"), segmente);
                schritt = QStringLiteral("F1:Fachverfahren");
                FachverfahrenWiederholt(objekt, kopfArgumente, segmente, Variant::missing());
                schritt = QStringLiteral("F2");
                const qint32 neueNummer = nummerDerArgumente(kopfArgumente);
                // An unchanged number means the same message stays on the form. It is initialised
                // before the returned segments are filled in; the other way round the
                // initialisation would come after the filling.
                if (neueNummer == Kopf.Nummer)
                    Hauptform().ObjektInitialisieren();
                varianteÜbernehmen(kopfArgumente, true);
                if (neueNummer == Kopf.Nummer) {
                    schritt = QStringLiteral("F3");
                    Schnappschuss(QStringLiteral("N.Fach"), segmente);
                    Nachrichtenform().FormfelderFüllen(segmente);
                    Schnappschuss(QStringLiteral("N.Füllen"), Nachrichtenform().FormfelderAuslesen());
                    // A message without a number is not stored yet, so there are no bindings to
                    // read for it.
                    if (Kopf.Nummer > 0) {
                        schritt = QStringLiteral("F31");
                        Args args;
                        args.name(QStringLiteral("Nummer"), Variant(Kopf.Nummer))
                            .name(QStringLiteral("GebundenAn"), Variant(), true);
                        platform::automation::invoke(
                            D::DialogObjekt, QStringLiteral("NachrichtLesen"), InvokeKind::Method, args);
                        // named[1] is GebundenAn because it was the second name added above. If
                        // the order of the two names changes, this index has to change with it.
                        Kopf.GebundenAn = args.named[1].value;
                        DokumentationDialogNachricht::BindungenLaden();
                    }
                } else {
                    // The procedure returned another number, for example 4711 where the header
                    // still had 0. Header and selected entry take the new number first, then the
                    // object is read as a whole instead of being filled from the segments.
                    schritt = QStringLiteral("F4");
                    Kopf.Nummer = neueNummer;
                    nummerInAuswahl(Kopf.Nummer);
                    Hauptform().ObjektLesen();
                }
                // The application procedure stored the message: the save after it is checked
                // against what it stored.
                V::StandNeuLesen();
            }
            // Still empty when the application procedure was not asked for, or when the first read
            // found no status. By now Kopf.Nummer can be the newly assigned number, so this read
            // can succeed where the first one did not.
            if (statusVorher.isEmpty()) {
                schritt = QStringLiteral("V1:FeldLesen");
                statusVorher = TextOderLeer(
                    FeldLesenWiederholt(objekt, QStringLiteral("NachrichtStatus"), bedingungNummer(true)));
            }
            schritt = QStringLiteral("V1:OpenRecordSet") + QString::number(Kopf.Nummer);
            Variant fehlerListe = PrüfFehlerListeLeer();
            // Opened again even after the application procedure, since Kopf.Nummer may have
            // changed since the first opening.
            OpenRecordSetWiederholt(objekt, Variant(bedingungNummer(false)), Variant::missing(), Variant::missing());
            schritt = QStringLiteral("V1:Vorprüfung");
            Variant flag(true);
            // The errors come back in fehlerListe, not in the return value. The return value is
            // examined below for a technical failure.
            Variant ergebnis = VorprüfungWiederholt(objekt, kopfArgumente, segmente, fehlerListe, flag);
            schritt = QStringLiteral("V2");
            Kopf.Geprüft = Jetzt();
            Beschäftigt(false);
            // An Empty result is replaced by the empty list, whose element 0 is Null and reads as
            // "", so it does not pass for the failure mark "F".
            if (ergebnis.isEmpty())
                ergebnis = PrüfFehlerListeLeer();
            // "F" in element 0 marks a check that could not be carried out, with details in
            // elements 1 to 3. Nothing is saved then, because an empty error list would otherwise
            // read as a message without errors.
            if (ergebnis.isArray() && ElementText(ergebnis, 0) == QLatin1String("F")) {
                Meldung(QStringLiteral("Technischer Fehler: ") + ElementText(ergebnis, 1) + QStringLiteral(", ")
                        + ElementText(ergebnis, 2) + QStringLiteral(", ") + ElementText(ergebnis, 3)
                        + QStringLiteral(" !!!"),
                    K::Ausrufezeichen,
                    TitelVorprüfung);
                return;
            }
            if (PrüfFehlerAnzahl(fehlerListe) == 0) {
                schritt = QStringLiteral("B2");
                const QString neu = kkFehler ? QStringLiteral("E") : QStringLiteral("C");
                // The header is redrawn and the time of the check set anew only if the status
                // really changes.
                if (Kopf.NachrichtStatus != neu) {
                    Kopf.NachrichtStatus = neu;
                    KopfAnzeigen();
                    Kopf.Geprüft = Jetzt();
                }
                // This is the call that hands laufFlag over. After a Yes it is false; the other
                // two calls leave it at its initial true.
                if (!VorprüfungsErgebnisZeigen(false, fehlerListe, false, &laufFlag))
                    return;
            } else {
                schritt = QStringLiteral("B1");
                Kopf.NachrichtStatus = QStringLiteral("E");
                // A message with errors goes back, so the direction is reversed from the current
                // recipient before the header is shown.
                Kopf.Empfänger = Gegenseite(Kopf.Empfänger);
                KopfAnzeigen();
                Kopf.Geprüft = Jetzt();
                if (!VorprüfungsErgebnisZeigen(true, fehlerListe, false))
                    return;
            }
        }
        schritt = QStringLiteral("S1");
        // When the check was skipped, no object has been made so far.
        if (!objekt)
            objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        const QString gespeichert
            = TextOderLeer(FeldLesenWiederholt(objekt, QStringLiteral("NachrichtStatus"), bedingungNummer(true)));
        // If the status was "R" and is now "S", the user is asked; if it is now "E", the save goes
        // on without a question. After a skipped check statusVorher is still empty, so a stored
        // "S" or "V" leads to the question there as well.
        if (gespeichert != statusVorher) {
            // The box is the second operand of &&, so it opens only for the letter that matches,
            // at most once per run.
            for (const auto& [buchstabe, wort] : {std::pair {"S", "S=abgegrenzt"}, std::pair {"V", "V=verdichtet"}})
                if (gespeichert == QLatin1String(buchstabe)
                    && Meldung(QStringLiteral("Die Nachricht hat einen neuen Status (") + QLatin1String(wort)
                               + QStringLiteral(") bekommen, sollen die Änderungen dennoch gespeichert werden und der "
                                                "Status dadurch zurückgesetzt werden?"),
                           K::JaNein)
                        != A::Ja) {
                    Beschäftigt(false);
                    return;
                }
            sessionFreigabe();
        }
        // laufFlag is false after a check without errors, and true after found errors or a skipped
        // check.
        V::AktionAusführen(Variant::missing(), Variant(laufFlag));
        if (V::SpeichernUnterbrochen()) {
            // Told already; the form keeps what the user typed.
            objekt.reset();
            Beschäftigt(false);
            return;
        }
        // Switched on again because the checking branch turned it off before its message boxes.
        Beschäftigt(true);
        schritt = QStringLiteral("S1:Speichern");
        // The message is loaded again after the save, so the form shows what is stored and not
        // what was typed.
        V::ObjektLaden();
        if (V::Bearbeitungsmodus == V::Ändern) {
            schritt = QStringLiteral("S2");
            StatusVerändertSetzen();
        }
        Formfenster()->repaint();
        objekt.reset();
        Beschäftigt(false);
    } catch (const AutomationError& fehler) {
        // The object is released and the busy state ended before the error box, so neither lasts
        // while the user reads it.
        objekt.reset();
        Beschäftigt(false);
        Meldung(QStringLiteral("Vorprüfung - Abschnitt: ") + schritt + QStringLiteral(" -- ") + zeitText() + CRLF + CRLF
                + QStringLiteral("Fehler: ") + fehler.description(),
            K::Kritisch);
    }
}

// Runs the application procedure on its own, without pre-check or save. Unlike PrüfenUndSpeichern
// it calls the server directly: no call is repeated, and an AutomationError goes to the caller.
// The return value is Empty on both paths; results reach the caller through segmente and Kopf.
Variant FachverfahrenAusführen(Variant& segmente, bool& still)
{
    const QString status = Kopf.NachrichtStatus.toUpper();
    // For these two states the procedure is not run at all: segmente stays as it was passed in and
    // no closing message appears.
    if (status == QLatin1String("V") || status == QLatin1String("S"))
        return {};
    Variant kopfArgumente = KopfArgumente();
    Beschäftigt(true);
    ObjectRef objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    platform::automation::callMethod(objekt, QStringLiteral("OpenRecordSet"), {Variant(bedingungNummer(false))});
    segmente = Nachrichtenform().FormfelderAuslesen();
    framework::dialog::AnhangInhalt::SegmenteLesen(segmente);
    Schnappschuss(QStringLiteral("N.Benutzer"), segmente);
    {
        Args args {kopfArgumente, segmente};
        args.markByRef(0);
        args.markByRef(1);
        platform::automation::invoke(objekt, QStringLiteral("Fachverfahren"), InvokeKind::Method, args);
        // As in FachverfahrenWiederholt, the changed arguments have to be fetched from
        // args.positional.
        kopfArgumente = args.positional[0];
        segmente = args.positional[1];
    }
    // With false the identifier and GeprüfteVariante keep their values; the variant number and the
    // dispatch setting from element 18 are taken over.
    varianteÜbernehmen(kopfArgumente, false);
    const qint32 nummer = nummerDerArgumente(kopfArgumente);
    // The same number means the returned segments are shown on the initialised form. A different
    // one means the message is read anew under that number.
    if (nummer == Kopf.Nummer) {
        Schnappschuss(QStringLiteral("N.Fach"), segmente);
        Hauptform().ObjektInitialisieren();
        Nachrichtenform().FormfelderFüllen(segmente);
        Schnappschuss(QStringLiteral("N.Füllen"), Nachrichtenform().FormfelderAuslesen());
    } else {
        Kopf.Nummer = nummer;
        nummerInAuswahl(nummer);
        Hauptform().ObjektLesen();
    }
    // Closes the record set opened above while the object still exists.
    platform::automation::callMethod(objekt, QStringLiteral("CloseRecordSet"));
    objekt.reset();
    // The procedure has stored the message, so the state that a later save is checked against must
    // be read again, as in PrüfenUndSpeichern.
    V::StandNeuLesen();
    Beschäftigt(false);
    if (!still)
        Meldung(QStringLiteral("Fachverfahren beendet!"), K::Ausrufezeichen, QStringLiteral("Fachverfahren"));
    return {};
}

} // namespace framework::message::KALVORITesDialogNachricht
