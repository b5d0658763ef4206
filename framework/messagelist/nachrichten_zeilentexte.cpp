// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/little_helpers.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_server_p.h"
#include "framework/messagelist/nachrichten_zeilentexte_p.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"

namespace framework::messagelist::intern
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

// Stands in for a position the row does not have. roh hands out references, so the value must
// outlive the call; being Empty, it reads as "" through text and counts as no array and no string.
const Variant keinWert;

/// The values of one answer row by position, read in place: the row's bounds are looked up once,
/// not per value, and a text is tested for being empty without a copy.
class Werte
{
public:
    // The pointer to the values is taken from the member, not from the parameter, so it refers to
    // an array that this object itself holds for as long as it lives.
    explicit Werte(const Variant& zeile)
        : m_zeile(zeile)
    {
        // A row that is no array, has several dimensions or holds nothing leaves m_werte null. roh
        // tests that pointer before the bounds, so every position of such a row reads as Empty and
        // the rules need no check of their own.
        if (m_zeile.isArray() && m_zeile.asArray().dimensions() == 1 && m_zeile.asArray().size() > 0) {
            m_grenzen = m_zeile.asArray().bound(1);
            m_werte = m_zeile.asArray().begin();
        }
    }
    // n is the array's own index, not an offset. With bounds 1 to 12, roh(7) is m_werte[6], while
    // roh(0) and roh(13) give keinWert. The reference must not be used after this object is gone.
    const Variant& roh(qint32 n) const
    {
        return m_werte && n >= m_grenzen.lower && n <= m_grenzen.upper() ? m_werte[n - m_grenzen.lower] : keinWert;
    }
    QString t(qint32 n) const { return text(roh(n)); }
    // Arrays, Null and errors count as not set because text makes "" of them. Blanks are not
    // trimmed and count as set, as does "0", which is why the rules for the serial number compare
    // with "0" separately.
    bool gesetzt(qint32 n) const
    {
        const Variant& w = roh(n);
        return w.isString() ? !w.asString().isEmpty() : !text(w).isEmpty();
    }
    bool istFeld(qint32 n) const { return roh(n).isArray(); }
    // Also true for a position the row lacks, since Empty is no array; a rule that needs content
    // has to ask gesetzt as well.
    bool einzeln(qint32 n) const { return !roh(n).isArray(); }
    // Stricter than gesetzt about the type and looser about the content: a number or Null fails,
    // an empty string passes.
    bool istText(qint32 n) const { return roh(n).isString(); }
    // The upper bound, not a count of filled values; -1 when the row is no one-dimensional array,
    // so the minimum length tests of the rules turn such a row away too.
    qint32 anzahl() const { return obergrenze(m_zeile); }
    /// The first element of an array value ("" for none).
    QString erstes(qint32 n) const
    {
        const Variant& f = roh(n);
        return f.isArray() && obergrenze(f) >= 1 ? text(element(f, f.asArray().lowerBound())) : QString();
    }
    /// The first non-empty element of an array value, or the value itself.
    QString erstesGesetzt(qint32 n) const
    {
        // Unlike erstes this skips leading empty elements: from "", "", "12" it returns "12" where
        // erstes returns "". A single value comes back as its text, so callers need not know which
        // form the server sent.
        const Variant& f = roh(n);
        if (!f.isArray())
            return text(f);
        for (const Variant& e : f.asArray())
            if (!text(e).isEmpty())
                return text(e);
        return {};
    }
    bool hatEinträge(qint32 n) const
    {
        // Counts elements, not content: an array holding one empty text has entries, and erstes
        // can still return "" for it.
        const Variant& f = roh(n);
        return f.isArray() && f.asArray().size() > 0;
    }

private:
    Variant m_zeile;
    SafeArray::Bound m_grenzen;
    const Variant* m_werte = nullptr;
};

// The result is UTF-8 with umlauts and has to be converted with fromUtf8, not as Latin-1. A code
// outside the table gives "", so the row then shows the bare code.
const char* merkmalText(const QString& code)
{
    static const std::pair<const char*, const char*> texte[] = {{"01", " - Kostenübernahme"},
        {"02", " - Änderung der Kostenübernahme"},
        {"03", " - Ablehnung, kein Leistungsanspruch"},
        {"04", " - Kostenübernahme, Rechnung zusätzlich in Papierform(Auslands-Versicherter / Auftragsleistung)"},
        {"05", " - Ablehnung, Unfallversicherungsträger zuständig"},
        {"06", " - Ablehnung, Rentenversicherungsträger zuständig"},
        {"07", " - Ablehnung, Krankenversicherungsträger nicht zuständig"},
        {"08", " - Bestätigung des Versichertenverhältnisses"}};
    for (const auto& [c, t] : texte)
        if (code == QLatin1String(c))
            return t;
    return "";
}

void anhängen(QString& info, const QString& teil)
{
    // The separator goes in only behind visible text: "RA: 5" and "X" give "RA: 5; X", while an
    // empty info or one of blanks alone gets "X" without it.
    if (!info.trimmed().isEmpty())
        info += QStringLiteral("; ");
    info += teil;
}

bool istZahl(const QString& t)
{
    // A short run of digits, as an institution's number is, is a number without the text
    // converted for the double parser; anything else is read by it.
    if (t.size() <= 300 && framework::base::littleHelpers::NurZiffern(t))
        return true;
    bool ok = false;
    // QString's conversion uses the C locale: "12.5" and "1e3" are numbers, "12,5" and an empty
    // text are not.
    t.trimmed().toDouble(&ok);
    return ok;
}

/// Rules of the general kinds.
void allgemein(const Werte& w, Zeilenart& art, Zeilentexte& z)
{
    // From here on positions 1 to 12 can be relied on in rows counted from 1. Shorter rows leave
    // all texts at their defaults; higher positions may be absent and then read as "".
    if (w.anzahl() <= 11)
        return;
    const QString& typ = art.kurzTyp;
    const bool fehl = typ == QLatin1String("FEHL") || typ == QLatin1String("PFEH");
    if (w.gesetzt(7))
        z.partner = fehl ? N::UnbekannteIK(w.t(7), w.t(11)) : w.t(7);
    if (w.gesetzt(8)) {
        z.fallNummer = w.t(8);
        // In a billing list value 15 is shown behind the case number: "4711" and "2" become
        // "4711(2)".
        if (art.abrechnungsListe && w.einzeln(15) && w.gesetzt(15))
            z.fallNummer += QLatin1Char('(') + w.t(15) + QLatin1Char(')');
        if (fehl) {
            z.info = w.erstes(10);
            z.vkz = w.erstesGesetzt(12);
            z.laufendeNummer = w.erstesGesetzt(13);
            // The error text gets one identifier in front: value 11, or value 7 when the text
            // already begins with value 11. An empty value 11 counts as such a beginning, so value
            // 7 is used for it. The " - " leaves info non-empty, which keeps these rows out of
            // both info blocks further down.
            z.info = (z.info.startsWith(w.t(11)) ? w.t(7) : w.t(11)) + QStringLiteral(" - ") + z.info;
        }
    } else if (!art.personenNamen) {
        if (fehl) {
            if (w.hatEinträge(10))
                z.info = w.erstes(10);
            // Runs after the partner was set from value 7 and replaces it.
            if (w.t(14) == QLatin1String("KH") || w.t(14) == QLatin1String("KL"))
                z.partner = w.t(11);
        }
    } else if (w.gesetzt(11)) {
        z.fallNummer = w.t(11);
    }
    // "0" means no number. A number taken from value 13 of an error row stays unless value 9 holds
    // a real one.
    if (w.gesetzt(9) && w.t(9) != QLatin1String("0"))
        z.laufendeNummer = w.t(9);
    // In error rows value 10 can be the list of error texts; it is then skipped here and the vkz
    // found in value 12 stays.
    if (w.einzeln(10) && w.gesetzt(10))
        z.vkz = w.t(10);

    if (art.verfahren == QStringLiteral("§301 Abs 4 SGB V XML")) {
        // This layout is read up to value 28. A shorter row keeps just the partner, case and
        // number fields set above.
        if (w.anzahl() <= 27)
            return;
        // Replaces whatever info the error rules above have put together.
        z.info = w.t(13);
        if (w.gesetzt(14))
            z.info += QStringLiteral(", ") + w.t(14);
        // The file reference is put together from three values and appears only when all are
        // filled: "12345", "A7" and "2024" give "Az: 12345" + "7" + "24", shown as "Az: 12345724".
        if (w.gesetzt(15) && w.gesetzt(22) && w.gesetzt(23))
            z.info += (z.info.isEmpty() ? QString() : QStringLiteral(" -- ")) + QStringLiteral("Az: ") + w.t(15)
                + w.t(22).right(1) + w.t(23).right(2);
        if (w.gesetzt(24))
            z.info += QStringLiteral(" -- ") + schlüsselText(QStringLiteral("3014_XML_150_RECHNUNGSART"), w.t(26))
                + QStringLiteral(" -- ") + w.t(24) + QStringLiteral(" -- ") + w.t(25);
        if (typ == QLatin1String("FEH")) {
            if (w.gesetzt(20)) {
                const QString vorher = z.info;
                // The name of the referenced item goes in front of the text built so far, so that
                // text is saved first.
                z.info = schlüsselText(QStringLiteral("3014_XML_154_REFERENZIERTER_GE"), w.t(20));
                if (!vorher.isEmpty())
                    z.info += QStringLiteral(" -- ") + vorher;
            }
            if (w.gesetzt(21)) {
                // Must follow the step above, which rebuilds info and would otherwise swallow the
                // prefix. With value 13 "A" and a referenced item named "B" the result is
                // "Quittung: B -- A".
                z.info = QStringLiteral("Quittung: ") + z.info;
                // The one change made to art: the direction becomes known only from the row's
                // values, so the caller has to read it after this call.
                art.richtung = QStringLiteral("KHKH");
            }
        }
        if (w.gesetzt(27))
            z.info += QStringLiteral(" -- ResponseId: ") + w.t(27);
        z.mandant = w.t(28);
        return;
    }

    const bool sonderVerfahren = einer(art.verfahren, {"ASV_TA2a", "DICM", "§301 Abs 3 SGB V", "§115f SGB V"});
    // An info already filled by the error rules is kept, and with it the whole block is skipped,
    // including the wrapping and the mandant.
    if (z.info.isEmpty() && !sonderVerfahren && !art.abrechnungsListe) {
        // The payment and invoice rules below take the key back out of this text with mid(4), the
        // length of "RA: ". A change to that prefix has to change those calls too.
        if (w.anzahl() > 10 && art.variante != QLatin1String("MMR") && art.variante != QLatin1String("FFX")
            && !art.personenNamen && w.gesetzt(11))
            z.info = (istZahl(w.t(11)) ? QStringLiteral("RA: ") : QStringLiteral("Empfänger: ")) + w.t(11);
        bool namenGezeigt = false;
        if (einer(typ, {"KOUB", "PKOS"})) {
            // Value 12 may go on after the two-digit code: "01xyz" is cut to "01" and shown as
            // "MerkmalKOUB: 01 - Kostenübernahme".
            const QString merkmal = w.t(12).left(2);
            anhängen(z.info, QStringLiteral("MerkmalKOUB: ") + merkmal + QString::fromUtf8(merkmalText(merkmal)));
            z.info += QStringLiteral("; ") + w.t(13) + QStringLiteral(", ") + w.t(14);
            namenGezeigt = true;
            if (!w.hatEinträge(16) && w.istFeld(17)) {
                // The field is held for the loop: a temporary's array would end before it.
                const Variant feld = w.roh(17);
                for (const Variant& zeile : feld.asArray())
                    z.info += text(zeile) + QLatin1Char(' ');
            }
        } else if (einer(typ, {"ZAHL", "PZAH", "ZAAO"})) {
            if (!z.info.isEmpty()) {
                // From "RA: 11" the key "11" is left and looked up. Without a value 11 info is
                // empty, the look-up is left out and the text starts with the check result.
                const QString art3011 = schlüsselText(QStringLiteral("3011_Rechnungsart"), z.info.mid(4));
                z.info = QStringLiteral("RechNr: ") + w.t(14) + QStringLiteral(" - ") + art3011
                    + QStringLiteral("; Zahlungsbetrag: ") + w.t(15);
                z.info = w.t(18) + QStringLiteral(", ") + w.t(17) + QStringLiteral(" -- ") + z.info;
            }
            anhängen(z.info, QStringLiteral("Prüfergebnis: ") + w.t(12));
            // Of several error texts the first is shown.
            if (w.hatEinträge(13))
                z.info += QStringLiteral("; ") + w.erstes(13) + QStringLiteral(", ") + w.t(14);
        } else if (einer(typ, {"RECH", "AMBO", "PREC", "ZGUT"})) {
            // The recipient text is replaced by the name of the invoice kind; if the key table has
            // no name for it, what follows depends on anhängen, which adds "; " only behind
            // visible text.
            if (!z.info.isEmpty())
                z.info = schlüsselText(QStringLiteral("3011_Rechnungsart"), z.info.mid(4));
            // ZGUT rows carry invoice number and amount at 20 and 21, the other three kinds at 17
            // and 18.
            const bool zgut = typ == QLatin1String("ZGUT");
            anhängen(z.info,
                QStringLiteral("RechNr: ") + w.t(zgut ? 20 : 17) + QStringLiteral("; Betrag: ") + w.t(zgut ? 21 : 18));
            z.info += QStringLiteral("; ") + w.t(13) + QStringLiteral(", ") + w.t(14);
            namenGezeigt = true;
        } else if (fehl) {
            // Error rows get here only without a case number, since with one info is already
            // filled above.
            if (w.hatEinträge(10))
                z.info = w.erstes(10);
            z.vkz = w.erstesGesetzt(12);
            z.laufendeNummer = w.erstesGesetzt(13);
            namenGezeigt = true;
        } else if (typ == QLatin1String("ANFM")) {
            if (w.hatEinträge(13)) {
                QString zeilen;
                const Variant feld = w.roh(13);
                for (const Variant& e : feld.asArray())
                    zeilen += text(e) + QLatin1Char(' ');
                z.info = w.t(15) + QStringLiteral(", ") + w.t(16) + QStringLiteral(" -- ") + z.info + zeilen;
            }
            namenGezeigt = true;
        } else {
            // The person fields are trusted only in rows reaching at least position 17. Shorter
            // ones keep the "RA: " or "Empfänger: " text and can still get names from the last
            // step.
            if (w.anzahl() > 16) {
                if (art.personenNamen) {
                    z.info = art.unfall
                        ? w.t(11) + QStringLiteral(", ") + w.t(12)
                        : w.t(13) + QStringLiteral(", ") + w.t(14) + QStringLiteral(" -- RV Nr.:") + w.t(12);
                    namenGezeigt = true;
                } else if (art.variante.startsWith(QLatin1String("DIR"))
                    || art.variante.startsWith(QLatin1String("RGS"))) {
                    // namenGezeigt stays false here, so values 13 and 14 are still added behind
                    // this text when they are filled.
                    z.info = w.t(11) + QStringLiteral(", ") + w.t(12);
                } else if (w.einzeln(13)) {
                    // All three must be strings; if one is a number or Null, the earlier info
                    // stays and the names are added below.
                    if (w.istText(13) && w.istText(14) && w.istText(15)) {
                        z.info = w.t(13) + QStringLiteral(", ") + w.t(14) + QStringLiteral(" -- KV Nr.:") + w.t(15);
                        namenGezeigt = true;
                    }
                } else {
                    // Value 13 is an array here, so the row covers several entries. If value 15 is
                    // an array as well, no single insurance number can be shown and the row is
                    // marked as a collective transfer.
                    z.info = w.einzeln(15) ? w.t(14) + QStringLiteral(" -- KV Nr.:") + w.t(15)
                                           : QStringLiteral(" -- Sammelüberweisung");
                }
            }
            // The insured person's names stand once: not again behind an Info that shows them.
            if (!namenGezeigt && w.einzeln(13) && w.einzeln(14) && (w.gesetzt(13) || w.gesetzt(14)))
                anhängen(z.info, w.t(13) + QStringLiteral(", ") + w.t(14));
        }
        // A text of exactly 80 characters stays as it is. Texts built by the other rules are not
        // wrapped.
        if (z.info.size() > 80)
            z.info = N::TextUmbrechen(z.info);
        // The mandant's position depends on the kind. Kinds not named in this chain leave it
        // unset, and a row ending before the position gives "".
        if (einer(typ, {"AUFN", "ENTL", "VERL", "INKA", "KAIN", "KHIN", "MBEG", "PAUF", "PENT", "PVER"}))
            z.mandant = w.t(18);
        else if (einer(typ, {"AMBO", "RECH", "PREC"}))
            z.mandant = w.t(20);
        else if (einer(typ, {"KOUB", "ZAHL", "KANT", "PKOS", "PZAH"}))
            z.mandant = w.t(19);
        else if (typ == QLatin1String("ANFM"))
            z.mandant = w.t(17);
        return;
    }
    if (z.info.isEmpty() && (sonderVerfahren || art.abrechnungsListe)) {
        // Needs three strings; with a number or Null among them info stays empty.
        if (w.istText(11) && w.istText(12) && w.istText(13))
            z.info = w.t(11) + QStringLiteral(", ") + w.t(12) + QStringLiteral(" -- KV Nr.:") + w.t(13);
        // The kind is tested before the procedure, so a PLAA row takes value 15 whatever its
        // procedure is.
        if (typ == QLatin1String("PLAA")) {
            z.mandant = w.t(15);
        } else if (art.verfahren == QStringLiteral("§105 SGB XI XML")) {
            z.mandant = w.t(8);
            // Replaces the name line set just above.
            z.info = QStringLiteral("ID: ") + w.t(9);
            if (w.hatEinträge(10))
                z.vkz = w.erstes(10);
        } else if (art.verfahren == QStringLiteral("§115f SGB V")) {
            z.mandant = w.t(10);
            // Replaces the vkz from value 10, which for this procedure is the mandant.
            z.vkz = w.t(15);
        } else if (art.verfahren == QStringLiteral("§301 Abs 3 SGB V")) {
            z.mandant = w.t(8);
        }
    }
}

/// The folder name of a file message, read from the listed message itself.
QString sicherungsverzeichnis(qint32 nummer)
{
    // One server call per file message. A failure is reported and turned into an empty name, so
    // filling the list goes on and the caller finds no marker in it.
    try {
        return text(feldLesen(QStringLiteral("Nachricht"),
            QStringLiteral("SICHERUNGSVERZEICHNIS"),
            QStringLiteral("WHERE Nummer = ") + QString::number(nummer)));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Sicherungsverzeichnis der Nachricht"));
        // A server that keeps no folder for the message: the row shows no partner and case.
        return {};
    }
}

QString zeitraumTeil(const QString& datum, const QString& zeit)
{
    // Cuts by position without checking: "05032024" and "1430" give "05.03 2024 14:30". Empty
    // values leave just the separators.
    return datum.mid(0, 2) + QLatin1Char('.') + datum.mid(2, 2) + QLatin1Char(' ') + datum.mid(4) + QLatin1Char(' ')
        + zeit.mid(0, 2) + QLatin1Char(':') + zeit.mid(2);
}

/// Rules of the special kinds; false when none applies.
bool sonder(const Werte& w, const Zeilenart& art, Zeilentexte& z)
{
    // The first matching branch wins: variants come before the procedure LDT, then the short
    // types, then EDIKUR. No minimum length is asked, as absent positions read as "".
    const QString& v = art.variante;
    const QString& typ = art.kurzTyp;
    auto lfd = [&](qint32 n) {
        // Leaves the number unset for "0" as well as for an empty value.
        if (w.gesetzt(n) && w.t(n) != QLatin1String("0"))
            z.laufendeNummer = w.t(n);
    };
    if (v == QLatin1String("VRSMLD")) {
        if (w.gesetzt(7))
            z.partner = w.t(7);
        if (w.gesetzt(8))
            z.fallNummer = w.t(8);
        lfd(9);
        z.info = QStringLiteral("phys. Empfänger : ") + w.t(10);
    } else if (v == QLatin1String("DTRANS")) {
        if (w.gesetzt(7))
            z.partner = QStringLiteral("VET: ") + w.t(8);
        if (w.gesetzt(9) && w.t(9) != QLatin1String("0"))
            z.laufendeNummer = QStringLiteral("Nachricht: ") + w.t(7);
        z.info = QStringLiteral("Dateitransfer für DateiNr: ") + w.t(9);
    } else if (v == QLatin1String("DATEI")) {
        // The folder of the listed message itself, not of the object the dialog shows.
        const QString ordner = sicherungsverzeichnis(zahl(w.roh(1)));
        qsizetype marke = ordner.indexOf(QLatin1String("ERA_"));
        if (marke < 0)
            marke = ordner.indexOf(QLatin1String("SAB_"));
        if (marke >= 0) {
            // Offsets count from the marker's first character: four for the marker, nine for the
            // partner, then 18 skipped up to offset 31, where the case part of at most 30
            // characters begins. A case part "4711_x" gives "4711"; a name that ends earlier gives
            // an empty case number.
            z.partner = ordner.mid(marke + 4, 9);
            const QString fall = ordner.mid(marke + 31, 30);
            // A name without "_" after its case part keeps the whole part.
            const qsizetype strich = fall.indexOf(QLatin1Char('_'));
            z.fallNummer = strich >= 0 ? fall.left(strich) : fall;
        }
    } else if (v == QLatin1String("BACKO")) {
        if (w.gesetzt(7))
            z.partner = w.t(7);
        z.fallNummer = QStringLiteral("KTSNr.:") + w.t(1);
        z.eingelesen = w.t(4);
        z.info = QStringLiteral("Prüfung für Zeitraum: ") + zeitraumTeil(w.t(9), w.t(10)) + QStringLiteral(" bis ")
            + zeitraumTeil(w.t(11), w.t(12));
    } else if (v == QLatin1String("FOSO01")) {
        z.partner = w.t(7);
        z.fallNummer = QStringLiteral("KTSNr.:") + w.t(1);
        z.eingelesen = w.t(4);
        z.info = w.t(9);
    } else if (v == QLatin1String("qDEK08")) {
        if (w.gesetzt(7))
            z.partner = QStringLiteral("LQS00001; LQS");
        if (w.gesetzt(12))
            z.fallNummer = w.t(12);
        lfd(10);
        // Needs the case number set above; if value 12 is empty, the look-up gets the unset
        // number.
        z.info = N::FallKHKurztext(z.fallNummer);
    } else if (art.verfahren == QLatin1String("LDT")) {
        if (v == QLatin1String("8220")) {
            // Variant 8220 has its case number at 7, the three variants below at 11.
            z.fallNummer = w.t(7);
            z.laufendeNummer = w.t(9);
            z.partner = w.t(12);
        } else if (einer(v, {"8204", "8201", "8221"})) {
            z.laufendeNummer = w.t(9);
            z.partner = w.t(12);
            z.fallNummer = w.t(11);
            z.info = w.t(15) + QStringLiteral(", ") + w.t(14);
        }
    } else if (einer(typ, {"RECP", "ABRP", "KKOR", "LKOR", "AKOR"})) {
        z.fallNummer = w.t(8);
        z.partner = w.t(7);
        z.laufendeNummer = w.t(9);
        z.vkz = w.t(10);
        z.info = w.t(11);
    } else if (typ == QLatin1String("EDIK")) {
        // zeilenTexte sends EDIK rows here only under the procedure EDIKUR, so this branch has to
        // stand before that one; otherwise they would get its longer texts.
        z.laufendeNummer = w.t(9);
    } else if (art.verfahren == QLatin1String("EDIKUR")) {
        z.fallNummer = w.t(8);
        z.partner = w.t(7);
        z.laufendeNummer = w.t(9) + QStringLiteral("; ") + N::EdikurMeldungsartText(w.t(9));
        z.vkz = w.t(10);
        // Avoids a lone ", " when both values are empty; with one of them filled the comma stays.
        if (!(w.t(11) + w.t(12)).isEmpty())
            z.info = w.t(11) + QStringLiteral(", ") + w.t(12);
    } else {
        return false;
    }
    return true;
}

} // namespace

Zeilentexte zeilenTexte(const Variant& zeile, Zeilenart& art)
{
    const Werte w(zeile);
    Zeilentexte z;
    // These lists must agree with the branches of sonder. A kind given a branch there but not
    // excluded here would be handled by allgemein and its branch not reached.
    const bool allgemeineArt = !einer(art.kurzTyp, {"LKOR", "AKOR", "ABRP", "SAMU", "RECP", "KKOR"})
        && !einer(art.variante, {"DATEI", "VRSMLD", "DTRANS", "BACKO", "FOSO01", "qDEK08"})
        && art.verfahren != QLatin1String("EDIKUR") && art.verfahren != QLatin1String("LDT");
    if (allgemeineArt) {
        allgemein(w, art, z);
    } else if (art.kurzTyp != QLatin1String("SAMU")) {
        // The result can be ignored, because each kind sorted out above has a branch in sonder,
        // apart from SAMU, which is handled below even when its variant is a special one.
        sonder(w, art, z);
    } else {
        z.info = QStringLiteral("Rechnungsnr. : ") + w.t(8) + QStringLiteral(" Betrag: ") + w.t(15);
        z.fallNummer = w.t(8);
        // Value 11 is the invoice kind, which a transfer seldom carries; without it the partner IK
        // stands in, so that the insurer's own transfers (own side "KH") show their hospital.
        z.partner = (w.t(21) == QLatin1String("BS") || w.t(21) == QLatin1String("KK")) && w.t(20) == QLatin1String("KH")
                && w.gesetzt(11)
            ? w.t(11)
            : w.t(7);
        z.laufendeNummer = w.t(9);
        z.vkz = w.t(10);
        z.mandant = w.t(14);
    }
    return z;
}

void kopfUmbenennen(platform::ui::Grid* grid, const Zeilenart& art, bool abrechnung, bool mandantenSpalte)
{
    // Only the header row changes, and columns not named keep their text. Later blocks overwrite
    // earlier ones: in a billing list with ASV_TA2a, column 5 becomes "BelegNr" first and
    // "Quartal" in the end.
    if (!grid)
        return;
    // An extra mandant column moves the columns behind it by one: "DateiID" goes to column 6
    // instead of 5.
    const int o = mandantenSpalte ? 1 : 0;
    auto setzen = [&](int spalte, const char* text) {
        // A grid with fewer columns skips the heading, so one set of rules serves lists of
        // different widths.
        if (spalte < grid->Cols())
            grid->setTextMatrix(0, spalte, QString::fromUtf8(text));
    };
    const QString& g = art.verfahren;
    if (abrechnung) {
        setzen(2, "RechnungNr");
        setzen(5, "BelegNr");
    }
    if (g == QLatin1String("ASV_TA2a")) {
        setzen(2, "RechnungNr");
        setzen(5, "Quartal");
        setzen(6, "KZ");
        setzen(10, "Betrag");
    }
    if (g == QStringLiteral("§115f SGB V")) {
        setzen(2, "RechnungNr");
        setzen(6, "Beginn");
        setzen(7, "Betrag");
    }
    if (g == QStringLiteral("§105 SGB XI XML")) {
        setzen(2, "Leistungserbringer");
        setzen(5 + o, "DateiID");
        setzen(6 + o, "Fehler");
    }
    if (g == QStringLiteral("§105 SGB XI"))
        setzen(5 + o, "Nummer");
    if (g == QLatin1String("DICM")) {
        setzen(1, "Zahlungsempfänger");
        setzen(2, "Rechnungsteller");
        setzen(5, "Leistungserbringer");
        setzen(6, "RechNr");
        setzen(10, "BSNR");
    }
    if (einer(art.kurzTyp, {"ABRP", "RECP", "KKOR", "LKOR", "AKOR"})) {
        setzen(2, "RechnungsNr");
        setzen(6 + o, "AbsenderIK");
        setzen(7 + o, "Rechnungsart");
    }
    if (art.kurzTyp == QLatin1String("DATEI"))
        setzen(2, "RechnungNr");
    if (g == QLatin1String("EDIKUR")) {
        setzen(5, "Meldungsart");
        setzen(6, "VSNR");
    }
}

} // namespace framework::messagelist::intern
