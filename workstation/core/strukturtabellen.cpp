// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/core/strukturtabellen.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "workstation/core/wiederholung.h"

namespace workstation
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

// The position in this list is the table's identity: tabelleZuMember returns it, and holen uses it
// for both the entry and its cache in m_caches. The list is built once and must not change while
// the program runs.
const std::vector<Strukturtabellen::Tabelle>& Strukturtabellen::tabellen()
{
    // clang-format off
    static const std::vector<Tabelle> t = {
        {"GesetzesVorlage", "dbGesetzesVorlage", true, true},
        {"Prüfverfahren", "dbPrüfverfahren", true, true},
        {"NachrichtenGruppenTyp", "dbNachrichtenGruppenTyp", true, true},
        {"NachrichtenGruppenTypZuordnung", "dbNachrichtenGruppenTypZuordnung", false, true},
        {"NachrichtenTyp", "dbNachrichtenTyp", true, true},
        {"NachrichtenTypVariante", "dbNachrichtenTypVariante", true, true},
        {"NachrichtenTypVariantenVorgabe", "dbNachrichtenTypVariantenVorgabe", false, true},
        {"NachrichtenTypZuordnung", "dbNachrichtenTypZuordnung", false, true},
        {"ReferenzFeldTyp", "dbReferenzFeldTyp", true, true},
        {"ReferenzObjektTyp", "dbReferenzObjektTyp", true, true},
        {"RegelnFachverfahren", "dbRegelnFachverfahren", true, true},
        {"SegmentGruppenTyp", "dbSegmentGruppenTyp", true, true},
        {"SegmentGruppenTypVariante", "dbSegmentGruppenTypVariante", true, true},
        {"SegmentGruppenTypVariantenVorgabe", "dbSegmentGruppenTypVariantenVorgabe", false, true},
        {"SegmentGruppenTypZuordnung", "dbSegmentGruppenTypZuordnung", false, true},
        {"SegmentTyp", "dbSegmentTyp", true, true},
        {"SegmentTypVariante", "dbSegmentTypVariante", true, true},
        {"SegmentTypVariantenVorgabe", "dbSegmentTypVariantenVorgabe", false, true},
        {"SegmentFeldTyp", "dbSegmentFeldTyp", true, true},
        {"SegmentFeldTypZuordnung", "dbSegmentFeldTypZuordnung", false, true},
        {"VersandEinheitsTyp", "dbVersandEinheitsTyp", true, true},
        {"VerfahrensKennung", "dbVerfahrensKennung", true, true},
        {"VerfahrenTyp", "dbVerfahrenTyp", true, true},
        {"Benutzer", "dbBenutzer", true, false},
    };
    // clang-format on
    return t;
}

// Both sides go through memberKey, so the match follows its normalisation and not the plain
// spelling. The index returned is the one holen expects.
std::optional<size_t> Strukturtabellen::tabelleZuMember(const QString& member)
{
    const QString key = platform::automation::memberKey(member);
    const auto& t = tabellen();
    for (size_t i = 0; i < t.size(); ++i)
        if (platform::automation::memberKey(QString::fromUtf8(t[i].member)) == key)
            return i;
    return std::nullopt;
}

// One cache per table, in the order of tabellen().
Strukturtabellen::Strukturtabellen(ServerAufruf server, std::function<void()> verbindungPruefen)
    : m_server(std::move(server))
    , m_verbindungPruefen(std::move(verbindungPruefen))
    , m_caches(tabellen().size())
{ }

// An empty Variant means "not in the cache". A text takes two steps, from the case-folded name to
// the row number and from there to the row; a number goes directly to the row.
Variant Strukturtabellen::ZeileSuchen(Cache& cache, bool namensIndex, const Variant& key)
{
    cache.angelegt = true;
    qint32 nummer = 0;
    if (key.isString()) {
        const QString text = key.asString();
        if (text.startsWith(QLatin1Char('-')))
            return {};
        if (text == QLatin1String("*ALL*"))
            return {}; // never stored: a list request always reaches the server
        // Checked after the two cases above, so a list request also works for a table without a
        // name index. The error leaves holen before its try block, so it causes no server call and
        // no second attempt.
        if (!namensIndex) // the table has no name index to look the text up in
            throw AutomationError::runtime(platform::automation::RuntimeError::ObjectNotSet);
        // 0 can stand for "not found" because ZeileSpeichern stores positive numbers only.
        nummer = cache.namen.value(text.toCaseFolded(), 0);
    } else {
        const double zahl = platform::automation::toDouble(key);
        if (zahl < 0)
            return {};
        // The text of the key has to equal the decimal form used for storing: 12 finds the row
        // kept under "12".
        return cache.zeilen.value(platform::automation::toText(key));
    }
    if (nummer <= 0)
        return {};
    return cache.zeilen.value(QString::number(nummer));
}

// Accepts two shapes. A Long in element 0 marks a single row and is its number; an empty element 0
// marks a list whose rows follow from element 1. Everything else is ignored, so an unexpected
// answer still reaches the caller but is not kept.
void Strukturtabellen::ZeileSpeichern(const Variant& antwort, Cache& cache, bool namensIndex)
{
    if (!antwort.isArray())
        return;
    const auto& a = antwort.asArray();
    // Element 0 is read next, so it has to lie within the bounds.
    if (a.dimensions() != 1 || a.lowerBound() > 0 || a.upperBound() < 0)
        return;
    const Variant& erstes = a.at(0);
    if (erstes.type() == VarType::Long && !erstes.isArray()) {
        const qint32 nummer = erstes.asLong();
        if (nummer <= 0)
            return;
        cache.zeilen.insert(QString::number(nummer), antwort);
        // Element 1 serves as the row's name. It is folded in the same way as in ZeileSuchen;
        // otherwise a text key would miss its row.
        if (namensIndex && a.upperBound() >= 1)
            cache.namen.insert(platform::automation::toText(a.at(1)).toCaseFolded(), nummer);
    } else if (erstes.isEmpty()) {
        // Each element goes through the same checks, so entries that are not rows drop out one by
        // one without spoiling the rest.
        for (qint32 i = 1; i <= a.upperBound(); ++i)
            ZeileSpeichern(a.at(i), cache, namensIndex);
    }
}

// Looks in the cache first, then asks the server and stores the answer. A miss and a key that is
// never cached look the same here, and both lead to the server.
Variant Strukturtabellen::holen(size_t tabelle, const Variant& schluessel)
{
    const Tabelle& t = tabellen().at(tabelle);
    Cache& cache = m_caches.at(tabelle);
    Variant gefunden = ZeileSuchen(cache, t.namensIndex, schluessel);
    if (!gefunden.isEmpty())
        return gefunden;
    const QString member = QString::fromUtf8(t.member);
    Variant antwort;
    // A failed call is repeated once, after the connection check. An error from the check or from
    // the second call goes to the caller, and nothing is stored.
    try {
        antwort = m_server(member, schluessel);
    } catch (const AutomationError&) {
        m_verbindungPruefen();
        antwort = m_server(member, schluessel);
    }
    // After a list request this fills the cache with the single rows, so later lookups by number
    // or name need no call.
    ZeileSpeichern(antwort, cache, t.namensIndex);
    return antwort;
}

Variant Strukturtabellen::zeilenHolen(const QString& name, const Variant& schluessel)
{
    const auto& t = tabellen();
    size_t tabelle = 0;
    // The table name must match exactly, including case, unlike the member lookup in
    // tabelleZuMember.
    while (tabelle < t.size() && QString::fromUtf8(t[tabelle].name) != name)
        ++tabelle;
    if (tabelle == t.size())
        throw AutomationError(-90000,
            QStringLiteral("Die Strukturtabelle ") + name + QStringLiteral(" ist nicht bekannt."),
            QStringLiteral("kalVORITesClient.LocalSession"));
    if (!schluessel.isArray() || schluessel.asArray().dimensions() != 1)
        throw AutomationError(-90000,
            QStringLiteral("Die Schlüssel der Strukturtabelle ") + name + QStringLiteral(" sind keine Liste."),
            QStringLiteral("kalVORITesClient.LocalSession"));
    // The rows this cache holds cost no call; the others are read from the server one by one,
    // and then serve every dialog of the workstation.
    const SafeArray& keys = schluessel.asArray();
    // The result takes the bounds of the key list, so the answer for key i stands at index i. If
    // one key fails, the error ends the whole request, but rows already fetched stay cached.
    SafeArray zeilen(keys.lowerBound(), keys.upperBound());
    for (qint32 i = keys.lowerBound(); i <= keys.upperBound(); ++i)
        zeilen(i) = holen(tabelle, keys.at(i));
    return Variant(std::move(zeilen));
}

// Reads from the server on every call, because "*ALL*" is never answered from the cache. A name
// that is unknown or not marked as listed gives arrayMitNull() here, where zeilenHolen raises an
// error for an unknown table.
Variant Strukturtabellen::TabelleHolen(const QString& name)
{
    const auto& t = tabellen();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].gelistet && QString::fromUtf8(t[i].name) == name)
            return holen(i, Variant(QStringLiteral("*ALL*")));
    return arrayMitNull();
}

} // namespace workstation
