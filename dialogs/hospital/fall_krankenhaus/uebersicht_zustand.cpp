// SPDX-License-Identifier: GPL-3.0-or-later
// The row state of the message overview: the rows of the message list with their files,
// errors and notes, the markers they show and the range of the hit-limit frame.
#include "dialogs/hospital/fall_krankenhaus/uebersicht_zustand.h"

#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <algorithm>
#include <cstdlib>

namespace fallkh
{

using platform::automation::SafeArray;

namespace
{

// Line end that FehlerZeileText puts after each error text, the last one included.
const QString CRLF = QStringLiteral("\r\n");

// Bounds test behind the element reads in this state. The index is measured against the array's
// own bounds, so -1 is a valid index for a row whose array starts at -1. Values that are no array
// and arrays with more than one dimension count as having no element; isArray() has to stay first
// because the other conditions open the array.
bool hat(const Variant& feld, int i)
{
    return feld.isArray() && feld.asArray().dimensions() == 1 && i >= feld.asArray().lowerBound()
        && i <= feld.asArray().upperBound();
}

// A missing element comes back as an Empty Variant instead of an error. That lets calls nest
// without checks between them: in an(an(Dateien(r), i), k) a missing file i gives Empty, which
// hat() then rejects as no array.
Variant an(const Variant& feld, int i)
{
    return hat(feld, i) ? feld.asArray().at(i) : Variant();
}

// Values without a text form are sorted out first and give "" silently. Only a failed conversion
// is reported, and it also gives "", so one bad element doesn't stop the display of the others.
QString text(const Variant& v)
{
    if (v.isArray() || v.isNull() || v.isEmpty() || v.isMissing() || v.isObject())
        return {};
    try {
        return platform::automation::toText(v);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Übersichtswert als Text"));
        return {};
    }
}

// Same pattern as text(), with 0 as the substitute. A result of 0 therefore doesn't tell a stored
// zero from a missing value; callers that need the difference test the element's text first, as
// Markierung does.
qint32 zahl(const Variant& v)
{
    if (v.isArray() || v.isNull() || v.isEmpty() || v.isMissing() || v.isObject())
        return 0;
    try {
        return platform::automation::toLong(v);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Übersichtswert als Zahl"));
        return 0;
    }
}

// The upper bound, not an element count: the two agree only for arrays starting at 1. The callers
// cut it at 0.
int obergrenze(const Variant& feld)
{
    return feld.isArray() ? feld.asArray().upperBound() : 0;
}

} // namespace

// Besides the query list, listeBereit, geladen and the callbacks also stay as they are.
void ÜbersichtsZustand::Leeren()
{
    zeilen = dateien = fehler = notizen = Variant();
    // The complete copy is of the rows forgotten here: kept, a filter's "all rows" would bring
    // back another list's rows, and the next rows would be built beside them.
    komplett = {};
    // Nummer() prefers this list to the row data, so old entries would still answer for rows that
    // are gone.
    nummern.clear();
    aktuelleZeile = geklickteZeile = vorherigeGeklickteZeile = 0;
}

void ÜbersichtsZustand::KopieNehmen()
{
    // Only the four row arrays are copied. nummern and the selected and clicked rows are not part
    // of the copy.
    komplett = {zeilen, dateien, fehler, notizen};
}

// The copy itself is kept, so it can be brought back repeatedly. Without a copy taken since
// Leeren() the rows become Empty. nummern is not restored here, and Nummer() keeps reading it
// until it is refilled.
void ÜbersichtsZustand::KopieWiederherstellen()
{
    zeilen = komplett.zeilen;
    dateien = komplett.dateien;
    fehler = komplett.fehler;
    notizen = komplett.notizen;
}

int ÜbersichtsZustand::Zeilen() const
{
    return std::max(obergrenze(zeilen), 0);
}

int ÜbersichtsZustand::Abfragen() const
{
    return std::max(obergrenze(abfrage), 0);
}

qint32 ÜbersichtsZustand::AbfrageNummer(int i) const
{
    // A query entry is either an array with the number in element 1 or the bare number itself.
    const Variant e = an(abfrage, i);
    return e.isArray() ? zahl(an(e, 1)) : zahl(e);
}

Variant ÜbersichtsZustand::Zeile(int r) const
{
    // Rows count from 1. The explicit test keeps element 0 of an array that starts at 0 from
    // passing as a row.
    return r >= 1 ? an(zeilen, r) : Variant();
}

QString ÜbersichtsZustand::Element(int r, int e) const
{
    return text(an(Zeile(r), e));
}

qint32 ÜbersichtsZustand::Nummer(int r) const
{
    // Row r is entry r - 1. The test for r >= 1 must come first: r = 0 would pass the size
    // comparison and then index with size_t(-1). Rows beyond the list fall back to element 17 of
    // their row data.
    if (r >= 1 && size_t(r) <= nummern.size())
        return nummern[size_t(r - 1)];
    return zahl(an(Zeile(r), 17));
}

bool ÜbersichtsZustand::Verdichtet(int r) const
{
    const Variant z = Zeile(r);
    // The lower bound alone marks a condensed row; the content of element -1 isn't looked at.
    return z.isArray() && z.asArray().lowerBound() == -1;
}

qint32 ÜbersichtsZustand::VerdichtungsNummer(int r) const
{
    return Verdichtet(r) ? zahl(an(Zeile(r), -1)) : 0;
}

Variant ÜbersichtsZustand::Dateien(int r) const
{
    return r >= 1 ? an(dateien, r) : Variant();
}

int ÜbersichtsZustand::DateiAnzahl(int r) const
{
    return std::max(obergrenze(Dateien(r)), 0);
}

QString ÜbersichtsZustand::DateiElement(int r, int i, int k) const
{
    return text(an(an(Dateien(r), i), k));
}

void ÜbersichtsZustand::DateiElementSetzen(int r, int i, int k, const QString& wert)
{
    // Each level is checked before the next one is opened, which the short circuit of ||
    // guarantees. If row, file or element is missing, nothing is written and no array grows.
    if (!hat(dateien, r) || !hat(dateien.asArray().at(r), i) || !hat(dateien.asArray().at(r).asArray().at(i), k))
        return;
    // The write goes through array() at each level to reach the stored element; Dateien(r) hands
    // out a Variant by value.
    dateien.array()(r).array()(i).array()(k) = Variant(wert);
}

Variant ÜbersichtsZustand::Fehler(int r) const
{
    return r >= 1 ? an(fehler, r) : Variant();
}

QStringList ÜbersichtsZustand::FehlerListe(int r) const
{
    QStringList l;
    const Variant f = Fehler(r);
    if (!f.isArray())
        return l;
    const SafeArray& a = f.asArray();
    // Runs over the array's own bounds. From (0: Empty, 1: "a", 2: "b") come the two texts "a" and
    // "b"; an Empty element at another index stays in the list as "".
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        // A list starting at 1 keeps element 0 unused.
        if (i == 0 && (e.isNull() || e.isEmpty()))
            continue;
        l << text(e);
    }
    return l;
}

QString ÜbersichtsZustand::FehlerZeileText(int r) const
{
    QString t;
    for (const QString& f : FehlerListe(r))
        t += f + CRLF;
    return t;
}

bool ÜbersichtsZustand::NotizenVollständig() const
{
    // Compares upper bounds, so it also holds when there are neither rows nor notes (0 >= 0).
    return obergrenze(notizen) >= Zeilen();
}

ZeilenNotiz ÜbersichtsZustand::Notiz(int r) const
{
    const Variant n = r >= 1 ? an(notizen, r) : Variant();
    return {zahl(an(n, 1)), zahl(an(n, 2)), zahl(an(n, 3))};
}

void ÜbersichtsZustand::NotizSetzen(int r, const ZeilenNotiz& n)
{
    if (r < 1)
        return;
    // The first note creates the array with lower bound 1 and no elements; the step below extends
    // it up to row r and keeps the notes already there.
    if (!notizen.isArray())
        notizen = Variant(SafeArray(1, 0));
    if (notizen.asArray().upperBound() < r)
        notizen.array().redimPreserve(r);
    // The leading Null takes element 0, so that the three values stand at 1 to 3, where Notiz()
    // reads them.
    notizen.array()(r) = Variant(SafeArray::of(
        {Variant::null(), Variant(n.bearbeitungsStatus), Variant(n.hinweisText), Variant(n.systemHinweis)}));
}

ZeilenMarkierung ÜbersichtsZustand::Markierung(int r) const
{
    ZeilenMarkierung m;
    const Variant z = Zeile(r);
    if (!z.isArray())
        return m;
    m.sichtbar = true;
    // The text is tested before the number because zahl() turns a missing colour into 0, which
    // would replace the default of -1.
    if (!Element(r, 16).isEmpty())
        m.füllfarbe = zahl(an(z, 16));
    m.pfeil = Element(r, 15);
    if (!Element(r, 18).isEmpty())
        m.pfeilfarbe = zahl(an(z, 18));
    // A condensed or bound message carries its partner's number in front: more than 21 elements.
    m.rahmen = z.asArray().size() > 21;
    // Without an entry in the notes both note markers keep their default, false.
    if (hat(notizen, r)) {
        const ZeilenNotiz n = Notiz(r);
        m.notiz = n.vorhanden();
        m.notizText = n.hinweisText != 0;
    }
    return m;
}

QString ÜbersichtsZustand::NummernText() const
{
    // The digits are written into one text: a text per number and their join cost an
    // allocation each.
    QString t;
    // An estimate of nine characters per number, two of them for the separator, plus the brackets.
    // Longer numbers only make the text grow again.
    t.reserve(qsizetype(nummern.size()) * 9 + 2);
    t += QLatin1Char('(');
    for (size_t i = 0; i < nummern.size(); ++i) {
        if (i > 0)
            t += QLatin1String(", ");
        // Widened to 64 bits so that negating the smallest qint32 doesn't overflow.
        qint64 wert = nummern[i];
        if (wert < 0) {
            t += QLatin1Char('-');
            wert = -wert;
        }
        char16_t ziffern[20];
        int anzahl = 0;
        // Digits come out last first: 305 is stored as 5, 0, 3 and written backwards below. The
        // test stands at the end of the loop so that 0 still yields one digit.
        do {
            ziffern[anzahl++] = char16_t(u'0' + wert % 10);
            wert /= 10;
        } while (wert > 0);
        while (anzahl > 0)
            t += QChar(ziffern[--anzahl]);
    }
    t += QLatin1Char(')');
    return t;
}

// For "-30", "10" and 20 entries the values become 30 and 10, are swapped to 10 and 30 and end as
// 10 to 20.
std::optional<std::pair<int, int>> TrefferBereich(const QString& vonText, const QString& bisText, int anzahl)
{
    bool ok1 = false, ok2 = false;
    qint64 von = vonText.trimmed().toLongLong(&ok1);
    qint64 bis = bisText.trimmed().toLongLong(&ok2);
    // An empty text isn't numeric either, so a blank field gives no range.
    if (!ok1 || !ok2)
        return std::nullopt;
    von = std::llabs(von);
    bis = std::llabs(bis);
    if (bis < von)
        std::swap(von, bis);
    // "von" is clamped to the list as well: a range beyond its end shows the last entry.
    von = std::clamp<qint64>(von, 1, std::max(anzahl, 1));
    // The clamped "von" is the lower limit here, so this step must follow the one above. Using at
    // least 1 as the upper limit keeps std::clamp valid for an empty list, whose range becomes 1
    // to 1.
    bis = std::clamp<qint64>(bis, von, std::max(anzahl, 1));
    return std::pair {int(von), int(bis)};
}

// The partner's file belongs to the opposite side and the in-house file to the user's own side, so
// the same table reads differently per user area. Other values return unchanged, which also lets a
// text that was already translated pass through.
QString DateiTypText(const QString& tabelle, const QString& nutzerBereich)
{
    const bool kk = nutzerBereich == QLatin1String("KK");
    if (tabelle == QLatin1String("DateiKommunikationsPartner"))
        return kk ? QStringLiteral("Datei Krankenhaus") : QStringLiteral("Datei Krankenkasse");
    if (tabelle == QLatin1String("DateiInhausPartner")) {
        if (kk)
            return QStringLiteral("Datei Krankenkasse");
        return nutzerBereich == QLatin1String("KL") ? QStringLiteral("Datei Rehaklinik")
                                                    : QStringLiteral("Datei Krankenhaus");
    }
    return tabelle;
}

} // namespace fallkh
