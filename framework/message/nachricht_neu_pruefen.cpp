// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a stored message once more: read, checked by the server's application procedure
// (as a dry run) and pre-check, then its status, errors and check stamp written.
#include "framework/message/nachricht_neu_pruefen.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/nachrichten_abgleich.h"
#include "framework/message/nachrichten_editieren.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>

namespace framework::message::DokumentationDialog
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace A = framework::message::NachrichtenAbgleich;
namespace E = framework::message::NachrichtenEditieren;

namespace
{

// Turns a value without usable text into an empty string, so that callers can trim and compare
// without testing for Null or arrays first.
QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
}

// Looks a named argument up after a call, when the by-reference ones carry their results. The
// reference points into `a` and holds only while `a` lives unchanged; a name not found gives the
// shared empty value, not an error.
const Variant& feld(const Args& a, const char* name)
{
    static const Variant leer;
    for (const auto& n : a.named)
        if (n.name == QLatin1String(name))
            return n.value;
    return leer;
}

// Counts only filled entries from index 1 on, so an element at index 0 is ignored. An array 0 to 2
// holding (x, Null, Null) has no errors by this rule, nor does a value that isn't an array.
bool hatFehler(const Variant& liste)
{
    if (!liste.isArray())
        return false;
    const SafeArray& a = liste.asArray();
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
        if (!a.at(i).isNull() && !a.at(i).isEmpty())
            return true;
    return false;
}

} // namespace

// An empty return means that no automation error occurred, not that the message passed: the caller
// has to look at `ausgenommen` and `fehlerListe` too. A text returned names the step that failed.
// The output parameters are reset first, so values from an earlier call don't survive.
QString NachrichtNeuPrüfen(qint32 nummer,
    Variant& fehlerListe,
    bool& ausgenommen,
    bool statusSPrüfen,
    bool statusSZwischenKH,
    bool prüfungÜbergehen,
    bool* übergangenMeldung,
    bool statusSBehalten)
{
    // Set anew ahead of each phase, because the handler at the end puts it in front of the error
    // description.
    QString schritt = QStringLiteral("Prüfung");
    fehlerListe = Variant();
    ausgenommen = false;
    if (übergangenMeldung)
        *übergangenMeldung = false;
    try {
        const platform::automation::ObjectRef nachricht
            = D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(false));
        // The message is opened for its change stamp: the result is written only over the
        // message as it was read here.
        platform::automation::callMethod(nachricht,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + QString::number(nummer))});
        const Variant stand = platform::automation::getProperty(nachricht, QStringLiteral("Änderungsstand"));
        Args lesen;
        lesen.name(QStringLiteral("Nummer"), Variant(nummer));
        // These arguments go in empty and by reference; `feld` picks the results out of `lesen`
        // after the call.
        for (const char* n : {"NachrichtenTypVariante",
                 "Empfänger",
                 "Herkunft",
                 "NachrichtStatus",
                 "FallNr",
                 "FallNrKK",
                 "FallNrBST",
                 "NachrichtDatum",
                 "TestNachricht",
                 "LevelQuittung",
                 "Fehler",
                 "Segmente"})
            lesen.name(QString::fromUtf8(n), Variant(), true);
        platform::automation::invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
        const QString status = text(feld(lesen, "NachrichtStatus")).trimmed().toUpper();
        const QString herkunft = text(feld(lesen, "Herkunft")).trimmed();
        const QString empfänger = text(feld(lesen, "Empfänger")).trimmed();
        // Holds the stored errors for now, so a message left out just below still hands its known
        // errors to the caller.
        fehlerListe = feld(lesen, "Fehler");
        // Status "V" is left out whatever the flags say, and "S" needs a flag to get in. Any other
        // status, an empty one included, is checked.
        const bool prüfen = (status != QLatin1String("S") && status != QLatin1String("V"))
            || (status == QLatin1String("S") && statusSPrüfen)
            || (status == QLatin1String("S") && statusSZwischenKH && herkunft == QLatin1String("KH")
                && empfänger == QLatin1String("KH"));
        if (!prüfen) {
            ausgenommen = true;
            platform::automation::callMethod(nachricht, QStringLiteral("CloseRecordSet"));
            return {};
        }

        // The header handed to the server; 12 to 18 hold their empty values.
        Variant typ = feld(lesen, "NachrichtenTypVariante");
        // In the row found, element 0 is the variant's number and element 1 its text; the header
        // takes the text, while `typ` keeps the number for writing. Without a row the text stays
        // empty.
        const Variant varianteZeile = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(typ);
        const QString variante = varianteZeile.isArray() && varianteZeile.asArray().upperBound() >= 1
            ? text(varianteZeile.asArray().at(1))
            : QString();
        const Variant nullDatum = Variant::date(0.0);
        // Index 0 is left unset; the entries are filled from 1.
        SafeArray kopf(0, 18);
        kopf(1) = Variant(nummer);
        kopf(2) = Variant(empfänger);
        kopf(3) = Variant(variante);
        kopf(4) = feld(lesen, "FallNr");
        kopf(5) = feld(lesen, "FallNrKK");
        kopf(6) = Variant(status);
        kopf(7) = feld(lesen, "NachrichtDatum");
        kopf(8) = feld(lesen, "TestNachricht");
        kopf(9) = Variant(herkunft);
        kopf(10) = feld(lesen, "FallNrBST");
        kopf(11) = feld(lesen, "LevelQuittung");
        kopf(12) = Variant(QString());
        kopf(13) = nullDatum;
        kopf(14) = Variant(QString());
        kopf(15) = Variant(QString());
        kopf(16) = Variant(0);
        kopf(17) = nullDatum;
        kopf(18) = Variant(0);
        Variant segmente = feld(lesen, "Segmente");
        // Both texts have to be taken before the checks, which replace `segmente` and
        // `fehlerListe`; the history at the end compares against them.
        const QString segmentTextVorher = E::NachrichtAlsText(segmente, typ, Variant(false));
        const QString fehlerTextVorher = E::ServerFehlerEditieren(fehlerListe);

        // The application procedure checks without storing: the message is written below.
        schritt = QStringLiteral("Prüfung:Fach");
        Args fach {Variant(kopf), segmente, Variant(0)};
        // Header and segments come back changed through these two references. The third argument
        // is an input only.
        fach.markByRef(0);
        fach.markByRef(1);
        platform::automation::invoke(nachricht, QStringLiteral("Fachverfahren"), InvokeKind::Method, fach);
        // A header that doesn't come back as an array is ignored, and the one sent stays in use.
        if (fach.positional[0].isArray())
            kopf = fach.positional[0].asArray();
        segmente = fach.positional[1];
        // The procedure may have changed the variant: its number from the structure table.
        const Variant neueVariante = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(kopf.at(3));
        if (neueVariante.isArray() && neueVariante.asArray().upperBound() >= 0
            && !text(neueVariante.asArray().at(0)).isEmpty())
            typ = neueVariante.asArray().at(0);
        // Serves twice in the history: as the state after the application procedure and as the
        // state before storing.
        const QString segmentTextFach = E::NachrichtAlsText(segmente, typ, Variant(false));

        schritt = QStringLiteral("Prüfung:Vor");
        // Only the error list at position 2 is taken back from this call; header and segments for
        // the write remain those of the application procedure.
        Args vor {Variant(kopf), segmente, Variant(), Variant(true)};
        for (size_t i = 0; i < 4; ++i)
            vor.markByRef(i);
        platform::automation::invoke(nachricht, QStringLiteral("Vorprüfung"), InvokeKind::Method, vor);
        // A list without a filled entry becomes an empty value, so that `isEmpty()` below can
        // stand for "no errors".
        fehlerListe = hatFehler(vor.positional[2]) ? vor.positional[2] : Variant();

        schritt = QStringLiteral("Prüfung:Abschluß");
        // The procedure can return another number in the header; status lookup and write then go
        // to that message. An empty number falls back to the one asked for.
        const qint32 gespeichert = kopf.upperBound() >= 1 && !text(kopf.at(1)).isEmpty()
            ? qint32(platform::automation::toLong(kopf.at(1)))
            : nummer;
        const QString bedingung = QStringLiteral("WHERE Nummer = ") + QString::number(gespeichert);
        // Asks the store at each call and not a kept value: once before the decision and once
        // after the write.
        const auto gespeicherterStatus = [&] {
            return text(platform::automation::callMethod(nachricht,
                            QStringLiteral("FeldLesen"),
                            {Variant(QStringLiteral("NachrichtStatus")), Variant(bedingung)}))
                .trimmed()
                .toUpper();
        };
        QString neuerStatus = QStringLiteral("C");
        bool übergangen = false;
        // A stored "G" is tested before the errors and wins over them: such a message keeps "G"
        // and counts as left out, yet it's still written with its errors and check stamp.
        if (gespeicherterStatus() == QLatin1String("G")) {
            neuerStatus = QStringLiteral("G");
            ausgenommen = true;
        } else if (!fehlerListe.isEmpty()) {
            // An "S" message with errors is returned before anything is written, so its stored
            // status and errors stay as they were. The caller gets the new errors in
            // `fehlerListe`.
            if (status == QLatin1String("S")) {
                ausgenommen = true;
                platform::automation::callMethod(nachricht, QStringLiteral("CloseRecordSet"));
                return {};
            }
            neuerStatus = QStringLiteral("E");
        }
        // Skipping the check forces "C", even over "G", and drops the errors. `übergangen` must be
        // set before the list is cleared, since it is true only if there were errors to drop.
        if (prüfungÜbergehen) {
            ausgenommen = false;
            neuerStatus = QStringLiteral("C");
            übergangen = !fehlerListe.isEmpty();
            fehlerListe = Variant();
        }
        if (übergangenMeldung)
            *übergangenMeldung = übergangen;
        // Stands after the override so that it has the last word: an "S" message without errors
        // arrives here as "C" and goes back to "S", which also keeps the note on renewed release
        // from being added below.
        if (statusSBehalten && status == QLatin1String("S") && neuerStatus == QLatin1String("C"))
            neuerStatus = QStringLiteral("S");
        // Taken after the list may have been cleared, so dropped errors appear in the history as
        // gone.
        const QString fehlerTextNachher = E::ServerFehlerEditieren(fehlerListe);

        Args schreiben;
        // Without errors an array with bounds 1 to 0, which has no elements, is passed as the
        // error list in place of an empty value.
        schreiben.name(QStringLiteral("Nummer"), Variant(gespeichert))
            .name(QStringLiteral("NachrichtenTypVariante"), typ)
            .name(QStringLiteral("NachrichtStatus"), Variant(neuerStatus))
            .name(
                QStringLiteral("Geprüft"), Variant::date(platform::automation::toOADate(QDateTime::currentDateTime())))
            .name(QStringLiteral("Segmente"), segmente)
            .name(QStringLiteral("Fehler"), fehlerListe.isArray() ? fehlerListe : Variant(SafeArray(1, 0)))
            .name(QStringLiteral("Benutzer"),
                Variant(text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))));
        // The result is written with the stamp read, so that a change saved during the check is not
        // overwritten.
        const bool gestempelt = gespeichert == nummer && stand.isNumeric();
        try {
            if (gestempelt) {
                platform::automation::callMethod(nachricht, QStringLiteral("Edit"));
                platform::automation::letProperty(nachricht, QStringLiteral("Änderungsstand"), stand);
            }
            platform::automation::invoke(
                nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, schreiben);
            if (gestempelt)
                platform::automation::callMethod(nachricht, QStringLiteral("Update"));
        } catch (const AutomationError&) {
            // Not written: the message counts as left out of the check.
            ausgenommen = true;
            // Passed on to the outer handler, which builds the returned text; the caller sees both
            // that text and `ausgenommen`.
            throw;
        }

        // The history of the check in the message's system note; a message the procedure stored
        // under another number keeps its own.
        if (gespeichert == nummer) {
            A::AbgleichNotieren(QStringLiteral("D.Fach"), segmentTextVorher, segmentTextFach, typ, nummer);
            // Read once more so that the second comparison shows what storing itself changed,
            // measured against the segments handed over.
            Args wieder;
            wieder.name(QStringLiteral("Nummer"), Variant(nummer))
                .name(QStringLiteral("NachrichtenTypVariante"), Variant(), true)
                .name(QStringLiteral("Segmente"), Variant(), true);
            platform::automation::invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, wieder);
            const Variant gespeicherterTyp = feld(wieder, "NachrichtenTypVariante");
            A::AbgleichNotieren(QStringLiteral("D.Speichern"),
                segmentTextFach,
                E::NachrichtAlsText(feld(wieder, "Segmente"), gespeicherterTyp, Variant(false)),
                typ,
                nummer);
            if (übergangen)
                D::SystemHinweisAnhängen(nummer, QStringLiteral("Prüfung wurde übergangen!"));
            if (status == QLatin1String("S") && neuerStatus == QLatin1String("C"))
                D::SystemHinweisAnhängen(nummer, QStringLiteral("Erneute Freigabe fürs Abgrenzen/Versenden!"));
            A::AbgleichNotieren(QStringLiteral("D.FehlerTS"),
                fehlerTextVorher,
                fehlerTextNachher,
                Variant(QStringLiteral("FEHL13")),
                nummer);
        }
        // Stands outside the condition above, so it also covers a message stored under another
        // number. The new status is read back from the store, not assumed from `neuerStatus`.
        A::StatusänderungNotieren(status, gespeicherterStatus(), gespeichert);
        platform::automation::callMethod(nachricht, QStringLiteral("CloseRecordSet"));
        return {};
    } catch (const AutomationError& fehler) {
        // Gives, for example, "Prüfung:Vor: " followed by the description. A failure while the
        // history is noted also ends here, so a text returned doesn't prove that the message was
        // left unwritten.
        return schritt + QStringLiteral(": ") + fehler.description();
    }
}

} // namespace framework::message::DokumentationDialog
