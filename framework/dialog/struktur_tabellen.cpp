// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/struktur_tabellen.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QHash>
#include <QSet>

#include <map>

namespace framework::dialog::DialogStrukturTabellen
{

using platform::automation::SafeArray;
using platform::automation::VarType;

namespace
{

/// One table's cache: rows by number, and for tables with a name column names (compared
/// without case) to numbers.
struct Tabelle
{
    QString name;
    // Counts only when tabelle() creates the entry; every later caller for the same name gets the
    // flag of the first one, so reader and read ahead must pass the same value.
    bool mitNamensIndex = false;
    // Keyed by element 0 of the row itself; the value is the session's whole answer.
    QHash<qint64, Variant> zeilen;
    // Case-folded name to row number. An entry is written only together with its row, so a name
    // found here leads to a row in `zeilen`.
    QHash<QString, qint64> namen;
};

// Built at first use and shared by all readers. A std::map keeps its elements in place when others
// are added, so a Tabelle& stays valid while further tables appear; only CachesLeeren ends it.
std::map<QString, Tabelle>& tabellen()
{
    static std::map<QString, Tabelle> alle;
    return alle;
}

// Finds the table's cache or creates an empty one; no session is needed for that.
Tabelle& tabelle(const QString& name, bool mitNamensIndex)
{
    auto& alle = tabellen();
    auto it = alle.find(name);
    if (it == alle.end())
        it = alle.emplace(name, Tabelle {name, mitNamensIndex, {}, {}}).first;
    return it->second;
}

// An Empty result means "not held here", and holen then asks the session. A text is looked up as a
// name even when it looks like a number: "12" searches `namen`, while the number 12 searches
// `zeilen`. A text for a table without names raises an error instead, unless it begins with "-".
Variant zeileSuchen(const Tabelle& t, const Variant& schlüssel)
{
    qint64 nummer = 0;
    if (schlüssel.isString()) {
        const QString text = schlüssel.asString();
        if (text.startsWith(QLatin1Char('-')))
            return {};
        if (!t.mitNamensIndex)
            throw Fehler::allgemein(QStringLiteral("Die Strukturtabelle ") + t.name
                + QStringLiteral(" kann nicht nach Namen gelesen werden: >") + text + QStringLiteral("<"));
        // Folded the same way as in zeileSpeichern; both sides must change together or names are
        // no longer found.
        const auto it = t.namen.find(text.toCaseFolded());
        if (it == t.namen.end())
            return {};
        nummer = it.value();
    } else if (schlüssel.isEmpty() || schlüssel.isNull() || schlüssel.isArray() || schlüssel.isObject()
        || schlüssel.isError()) {
        return {};
    } else {
        // A value that does not convert raises an AutomationError, which passes through to the
        // caller; zwischenspeicherbar catches it for the read ahead.
        nummer = platform::automation::toLongLong(schlüssel);
    }
    // Holds for numbers found through a name as well: a row stored under a negative number is
    // never served from the cache.
    if (nummer < 0)
        return {};
    return t.zeilen.value(nummer);
}

// Keeps an answer only if it has the shape of one row: one dimension, with a Long at index 0. The
// row is filed under its own number, not under the key that was asked for. For a table with names,
// the row {7, "Abc"} gives zeilen[7] and namen["abc"] = 7, so 7, "abc" and "ABC" all find it
// afterwards.
void zeileSpeichern(Tabelle& t, const Variant& antwort)
{
    if (!antwort.isArray() || antwort.asArray().dimensions() != 1)
        return;
    const SafeArray& zeile = antwort.asArray();
    // The bounds are tested first because at(0) is only reached when index 0 exists. A number of
    // another type than Long is not accepted, and such a row is asked for again each time.
    if (zeile.lowerBound() > 0 || zeile.upperBound() < 0 || zeile.at(0).type() != VarType::Long
        || zeile.at(0).isArray())
        return;
    const qint64 nummer = zeile.at(0).asLong();
    t.zeilen.insert(nummer, antwort);
    if (t.mitNamensIndex && zeile.upperBound() >= 1 && zeile.at(1).isString())
        t.namen.insert(zeile.at(1).asString().toCaseFolded(), nummer);
}

// Cache first, then the session, with the key passed on as it came. The answer is returned whether
// or not zeileSpeichern keeps it, so an unknown key is asked for again at the next call. An error
// of the session leaves the cache as it was.
Variant holen(const QString& name, bool mitNamensIndex, const Variant& schlüssel)
{
    Tabelle& t = tabelle(name, mitNamensIndex);
    const Variant gefunden = zeileSuchen(t, schlüssel);
    if (!gefunden.isEmpty())
        return gefunden;
    // The table name is part of the member name: "Benutzer" with key 4 becomes dbBenutzer(4).
    const Variant antwort
        = platform::automation::callMethod(kalVORITesDialog::Sitzung, QStringLiteral("db") + name, {schlüssel});
    zeileSpeichern(t, antwort);
    return antwort;
}

/// Whether a row for this key would be kept, so that reading it ahead saves a later call.
bool zwischenspeicherbar(const Tabelle& t, const Variant& schlüssel)
{
    // The name column is tested here because zeileSuchen raises an error for a text key of a table
    // without one; a read ahead leaves such keys out instead.
    if (schlüssel.isString())
        return t.mitNamensIndex && !schlüssel.asString().startsWith(QLatin1Char('-'))
            && schlüssel.asString() != QLatin1String("*ALL*");
    if (schlüssel.isEmpty() || schlüssel.isNull() || schlüssel.isArray() || schlüssel.isObject() || schlüssel.isError()
        || schlüssel.isMissing())
        return false;
    try {
        // Zero is a valid row number; only negative ones are left out.
        return platform::automation::toLongLong(schlüssel) >= 0;
    } catch (const platform::automation::AutomationError& fehler) {
        UmwandlungMisslungen(fehler, QStringLiteral("Schlüssel der Strukturtabelle"));
        return false;
    }
}

/// The keys a read ahead asks for: those the table would keep and does not hold yet, each once.
std::vector<Variant> fehlendeSchlüssel(const Tabelle& t, const QList<Variant>& schlüssel)
{
    std::vector<Variant> fehlend;
    QSet<QString> gesehen;
    for (const Variant& s : schlüssel) {
        // The order matters: zeileSuchen may only see keys that zwischenspeicherbar has let
        // through, since it raises errors for others.
        if (!zwischenspeicherbar(t, s) || !zeileSuchen(t, s).isEmpty())
            continue;
        // Names are compared without case, as in the cache: from "Abc", "ABC" and 7 the call asks
        // for "Abc" and 7, in the order and spelling of their first appearance.
        const QString kennung = s.isString() ? s.asString().toCaseFolded() : platform::automation::toText(s);
        if (gesehen.contains(kennung))
            continue;
        gesehen.insert(kennung);
        fehlend.push_back(s);
    }
    return fehlend;
}

// Fetches the missing rows in one call and files them where holen looks. It returns nothing:
// whatever is not filled in here is read later by holen, one row at a time.
void vorladen(const QString& name, bool mitNamensIndex, const QList<Variant>& schlüssel)
{
    Tabelle& t = tabelle(name, mitNamensIndex);
    std::vector<Variant> fehlend = fehlendeSchlüssel(t, schlüssel);
    if (fehlend.size() < 2) // one row is read when it is asked for, at no extra cost
        return;
    Variant antwort;
    try {
        antwort = platform::automation::callMethod(kalVORITesDialog::Sitzung,
            QStringLiteral("StrukturZeilenLesen"),
            {Variant(name), Variant(SafeArray::of(std::move(fehlend)))});
    } catch (const platform::automation::AutomationError& fehler) {
        // A session of an older kind does not know the call: each row is read when it is asked for.
        if (!FehlerIstEiner(fehler, {platform::automation::RuntimeError::MemberNotFound}))
            UnerwartetenFehlerMelden(fehler, QStringLiteral("Strukturzeilen lesen ") + name);
        return;
    }
    if (!antwort.isArray() || antwort.asArray().dimensions() != 1)
        return;
    const SafeArray& zeilen = antwort.asArray();
    // Each entry passes the same checks as a single answer, so one that is not a row is skipped.
    // The rows carry their own numbers, so their order and count need not match the keys.
    for (qint32 i = zeilen.lowerBound(); i <= zeilen.upperBound(); ++i)
        zeileSpeichern(t, zeilen.at(i));
}

// Returns a reference into `zeile`, or to a shared Empty when `zeile` is not a one-dimensional
// array or the index lies outside its bounds. The caller must keep `zeile` alive while using the
// result.
const Variant& element(const Variant& zeile, qint32 index)
{
    static const Variant leer;
    if (!zeile.isArray() || zeile.asArray().dimensions() != 1)
        return leer;
    const SafeArray& feld = zeile.asArray();
    return index >= feld.lowerBound() && index <= feld.upperBound() ? feld.at(index) : leer;
}

} // namespace

// clang-format off
Variant GesetzesVorlageHolen(const Variant& s) { return holen(QStringLiteral("GesetzesVorlage"), true, s); }
Variant PrüfverfahrenHolen(const Variant& s) { return holen(QStringLiteral("Prüfverfahren"), true, s); }
Variant NachrichtenGruppenTypHolen(const Variant& s) { return holen(QStringLiteral("NachrichtenGruppenTyp"), true, s); }
// The tables read with false, those ending in Zuordnung or Vorgabe, are reached by number only; a
// name as key ends in the error of zeileSuchen.
Variant NachrichtenGruppenTypZuordnungHolen(const Variant& s) { return holen(QStringLiteral("NachrichtenGruppenTypZuordnung"), false, s); }
Variant NachrichtenTypHolen(const Variant& s) { return holen(QStringLiteral("NachrichtenTyp"), true, s); }
Variant NachrichtenTypVarianteHolen(const Variant& s) { return holen(QStringLiteral("NachrichtenTypVariante"), true, s); }
Variant NachrichtenTypVariantenVorgabeHolen(const Variant& s) { return holen(QStringLiteral("NachrichtenTypVariantenVorgabe"), false, s); }
Variant NachrichtenTypZuordnungHolen(const Variant& s) { return holen(QStringLiteral("NachrichtenTypZuordnung"), false, s); }
Variant ReferenzFeldTypHolen(const Variant& s) { return holen(QStringLiteral("ReferenzFeldTyp"), true, s); }
Variant ReferenzObjektTypHolen(const Variant& s) { return holen(QStringLiteral("ReferenzObjektTyp"), true, s); }
Variant RegelnFachverfahrenHolen(const Variant& s) { return holen(QStringLiteral("RegelnFachverfahren"), true, s); }
Variant SegmentGruppenTypHolen(const Variant& s) { return holen(QStringLiteral("SegmentGruppenTyp"), true, s); }
Variant SegmentGruppenTypVarianteHolen(const Variant& s) { return holen(QStringLiteral("SegmentGruppenTypVariante"), true, s); }
Variant SegmentGruppenTypVariantenVorgabeHolen(const Variant& s) { return holen(QStringLiteral("SegmentGruppenTypVariantenVorgabe"), false, s); }
Variant SegmentGruppenTypZuordnungHolen(const Variant& s) { return holen(QStringLiteral("SegmentGruppenTypZuordnung"), false, s); }
Variant SegmentTypHolen(const Variant& s) { return holen(QStringLiteral("SegmentTyp"), true, s); }
Variant SegmentTypVarianteHolen(const Variant& s) { return holen(QStringLiteral("SegmentTypVariante"), true, s); }
Variant SegmentTypVariantenVorgabeHolen(const Variant& s) { return holen(QStringLiteral("SegmentTypVariantenVorgabe"), false, s); }
Variant SegmentFeldTypHolen(const Variant& s) { return holen(QStringLiteral("SegmentFeldTyp"), true, s); }
Variant SegmentFeldTypZuordnungHolen(const Variant& s) { return holen(QStringLiteral("SegmentFeldTypZuordnung"), false, s); }
Variant VersandEinheitsTypHolen(const Variant& s) { return holen(QStringLiteral("VersandEinheitsTyp"), true, s); }
Variant VerfahrensKennungHolen(const Variant& s) { return holen(QStringLiteral("VerfahrensKennung"), true, s); }
Variant BenutzerHolen(const Variant& s) { return holen(QStringLiteral("Benutzer"), true, s); }
// clang-format on

void SegmentTypVariantenVorladen(const QList<Variant>& schlüssel)
{
    // Table name and flag must equal those in SegmentTypVarianteHolen, or the rows land in a cache
    // that reader does not use.
    vorladen(QStringLiteral("SegmentTypVariante"), true, schlüssel);
}

void GesetzesVorlagenVorladen(const QList<Variant>& schlüssel)
{
    vorladen(QStringLiteral("GesetzesVorlage"), true, schlüssel);
}

void VersandEinheitsTypenVorladen(const QList<Variant>& schlüssel)
{
    vorladen(QStringLiteral("VersandEinheitsTyp"), true, schlüssel);
}

void StrukturZeilenVorabLesen(
    const platform::automation::ObjectRef& sitzung, const QString& name, const QList<Variant>& schlüssel)
{
    // The call the read ahead of a table with a name column sends while its cache is empty.
    const Tabelle leer {name, true, {}, {}};
    // Uses the same filter as vorladen, so the same keys give the same arguments. The local empty
    // table keeps this function away from the shared map, which has no lock.
    std::vector<Variant> fehlend = fehlendeSchlüssel(leer, schlüssel);
    // Same limit as in vorladen, which sends no call below two keys; an answer asked ahead would
    // then find no taker.
    if (fehlend.size() < 2)
        return;
    platform::automation::answersahead::ask(
        sitzung, QStringLiteral("StrukturZeilenLesen"), {Variant(name), Variant(SafeArray::of(std::move(fehlend)))});
}

void NachrichtenTypVariantenVorladen(const QList<Variant>& schlüssel)
{
    vorladen(QStringLiteral("NachrichtenTypVariante"), true, schlüssel);
}

void SegmentTypVariantenMitTypenVorladen(const QList<Variant>& schlüssel)
{
    // Must come first: the loop below finds the segment types only in rows that are already
    // cached.
    SegmentTypVariantenVorladen(schlüssel);
    // Element 2 of a variant's row: its segment type. Only rows the cache holds count, so that
    // a variant the session does not know is not asked for again here.
    constexpr qint32 segmentTyp = 2;
    const Tabelle& varianten = tabelle(QStringLiteral("SegmentTypVariante"), true);
    QList<Variant> typen;
    for (const Variant& s : schlüssel) {
        if (!zwischenspeicherbar(varianten, s))
            continue;
        // Held in a local because `typ` refers into it.
        const Variant zeile = zeileSuchen(varianten, s);
        const Variant& typ = element(zeile, segmentTyp);
        if (!typ.isEmpty() && !typ.isNull())
            typen.append(typ);
    }
    // Repeated types are dropped in fehlendeSchlüssel: ten variants of one segment type leave one
    // key, and no second call is made.
    vorladen(QStringLiteral("SegmentTyp"), true, typen);
}

Variant TabelleHolen(const QString& name)
{
    using Leser = Variant (*)(const Variant&);
    static const std::pair<const char*, Leser> leser[] = {
        {"GesetzesVorlage", GesetzesVorlageHolen},
        {"Prüfverfahren", PrüfverfahrenHolen},
        {"NachrichtenGruppenTyp", NachrichtenGruppenTypHolen},
        {"NachrichtenGruppenTypZuordnung", NachrichtenGruppenTypZuordnungHolen},
        {"NachrichtenTyp", NachrichtenTypHolen},
        {"NachrichtenTypVariante", NachrichtenTypVarianteHolen},
        {"NachrichtenTypVariantenVorgabe", NachrichtenTypVariantenVorgabeHolen},
        {"NachrichtenTypZuordnung", NachrichtenTypZuordnungHolen},
        {"ReferenzFeldTyp", ReferenzFeldTypHolen},
        {"ReferenzObjektTyp", ReferenzObjektTypHolen},
        {"RegelnFachverfahren", RegelnFachverfahrenHolen},
        {"SegmentGruppenTyp", SegmentGruppenTypHolen},
        {"SegmentGruppenTypVariante", SegmentGruppenTypVarianteHolen},
        {"SegmentGruppenTypVariantenVorgabe", SegmentGruppenTypVariantenVorgabeHolen},
        {"SegmentGruppenTypZuordnung", SegmentGruppenTypZuordnungHolen},
        {"SegmentTyp", SegmentTypHolen},
        {"SegmentTypVariante", SegmentTypVarianteHolen},
        {"SegmentTypVariantenVorgabe", SegmentTypVariantenVorgabeHolen},
        {"SegmentFeldTyp", SegmentFeldTypHolen},
        {"SegmentFeldTypZuordnung", SegmentFeldTypZuordnungHolen},
        {"VerfahrensKennung", VerfahrensKennungHolen},
        {"VersandEinheitsTyp", VersandEinheitsTypHolen},
    };
    // The comparison is exact, with case; fromUtf8 is needed for the ü in "Prüfverfahren".
    for (const auto& [tabellenName, funktion] : leser)
        if (name == QString::fromUtf8(tabellenName))
            return funktion(Variant(QStringLiteral("*ALL*")));
    return Variant(SafeArray::of({Variant::null()}));
}

Variant SegmentFelderHolen(const Variant& schlüssel)
{
    // Element 5 of the variant's row lists its field assignments. The value is copied within this
    // statement because the row is a temporary.
    const Variant zuordnungen = element(SegmentTypVarianteHolen(schlüssel), 5);
    // Entries start at index 1, so an upper bound of 0 means there are none.
    if (!zuordnungen.isArray() || zuordnungen.asArray().dimensions() != 1 || zuordnungen.asArray().upperBound() < 1)
        return zuordnungen;
    // Keeps the bounds of the assignment list: slot 0 takes the header, and slot i changes from an
    // assignment's key to its finished row.
    SafeArray felder = zuordnungen.asArray();
    static const char* const kopf[] = {"SegmentFeldTyp",
        "ExterneFeldKennung",
        "FeldNameDB",
        "FeldNameAnzeige",
        "FeldFormat",
        "FeldAufbereitung",
        "SubFeld",
        "FeldLängeMinimum",
        "FeldLängeMaximum",
        "FeldForderung",
        "FeldUnterdrücken",
        "FeldWertVorgabe",
        "FeldKKUnterdrücken"};
    SafeArray kopfZeile(0, 12);
    for (qint32 i = 0; i < 13; ++i)
        kopfZeile(i) = Variant(QString::fromUtf8(kopf[i]));
    felder(0) = Variant(kopfZeile);
    for (qint32 i = 1; i <= felder.upperBound(); ++i) {
        // Reads the key in slot i before the end of the loop overwrites it. Both lookups go
        // through the cache, so a field type shared by several fields is fetched once.
        const Variant z = SegmentFeldTypZuordnungHolen(felder.at(i));
        const Variant f = SegmentFeldTypHolen(element(z, 3));
        SafeArray zeile(0, 12);
        zeile(0) = element(z, 3);
        // Elements 1 to 6 of the field type keep their positions, ExterneFeldKennung to SubFeld.
        for (qint32 j = 1; j <= 6; ++j)
            zeile(j) = element(f, j);
        // Elements 4 to 9 of the assignment move to columns 7 to 12: element 4 becomes
        // FeldLängeMinimum, element 9 FeldKKUnterdrücken.
        for (qint32 j = 4; j <= 9; ++j)
            zeile(j + 3) = element(z, j);
        felder(i) = Variant(zeile);
    }
    return Variant(felder);
}

void CachesLeeren()
{
    // Drops the tables themselves with their name flags, so no Tabelle& obtained earlier may be
    // used after this.
    tabellen().clear();
}

} // namespace framework::dialog::DialogStrukturTabellen
