// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/segments/segmap/segmap.h"

#include "framework/base/text_compare.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"

#include <utility>

namespace framework::segments
{

using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::toLong;
using platform::automation::toText;

namespace
{

// Keeps a tree of segments in an ordered map from text keys to either a segment array or the set
// of a group's member keys. A key is a chain of six-digit numbers joined by dots, so
// "000002.000001" is the first member of group "000002", and the root group has the empty key. A
// second map lists the keys per variant name and serves the Find methods, while the Move methods
// walk the tree itself. Writes go through setSegment and RemoveSegment, which keep both maps in
// step; the methods ending in an underscore convert late-bound arguments and pass them on.
constexpr qint32 SegMapFehler = -90000;

// Pads with zeros, so 7 becomes "000007" and text order equals number order. Six is a minimum
// width: the match holds up to 999999.
QString sechsstellig(qint64 n)
{
    return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

/// A group array: element 0 is Null or Empty.
bool istGruppenArray(const SafeArray& a)
{
    // The bounds are checked first because element 0 is read next.
    if (a.dimensions() != 1 || a.lowerBound() > 0 || a.upperBound() < 0)
        return false;
    const auto& erstes = a.at(0);
    return erstes.isNull() || erstes.isEmpty();
}

// A segment carries its variant in element 0, as a name or a number. Since a group has Null or
// Empty there, no array passes both tests.
bool istSegmentArray(const SafeArray& a)
{
    if (a.dimensions() != 1 || a.lowerBound() > 0 || a.upperBound() < 0)
        return false;
    const auto& erstes = a.at(0);
    return erstes.isString() || erstes.isNumeric();
}

/// Splits at the last ".": the group key and the last part ("" and the key for a top-level key).
std::pair<QString, QString> schlüsselTeilen(const QString& key)
{
    // The last dot counts, so "000001.000002.000003" yields "000001.000002" and "000003".
    const qsizetype punkt = key.lastIndexOf(QLatin1Char('.'));
    if (punkt < 0)
        return {QString(), key};
    return {key.left(punkt), key.mid(punkt + 1)};
}

/// The number in the key's last six characters; raises when they are not digits.
qint64 letzteNummer(const QString& key, const char* wer)
{
    // A key shorter than six characters gives a shorter part and fails the size check. Only "0" to
    // "9" are accepted, so toLongLong cannot fail afterwards.
    const QString teil = key.right(6);
    bool ok = teil.size() == 6;
    for (QChar c : teil)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!ok)
        throw AutomationError(
            SegMapFehler, QStringLiteral("SegMap.%1: ungültiger Schlüssel \"%2\"").arg(QString::fromLatin1(wer), key));
    return teil.toLongLong();
}

// Looks the number up in the structure tables and takes element 1 of the row. A result that is no
// one-dimensional array reaching that element gives an empty name.
QString standardVariantenName(const platform::automation::Variant& nummer)
{
    const auto zeile = dialog::DialogStrukturTabellen::SegmentTypVarianteHolen(nummer);
    if (zeile.isArray() && zeile.asArray().dimensions() == 1 && zeile.asArray().lowerBound() <= 1
        && zeile.asArray().upperBound() >= 1)
        return toText(zeile.asArray().at(1));
    return {};
}

// Takes element 9 of the type's row as its list of variants, or Empty when there is none, which
// the searches treat as an empty list.
platform::automation::Variant standardTypVarianten(const platform::automation::Variant& typ)
{
    const auto zeile = dialog::DialogStrukturTabellen::SegmentTypHolen(typ);
    if (zeile.isArray() && zeile.asArray().dimensions() == 1 && zeile.asArray().lowerBound() <= 9
        && zeile.asArray().upperBound() >= 9)
        return zeile.asArray().at(9);
    return {};
}

/// Elements `von` to the upper bound of an array, or the value itself when it is no array.
std::vector<platform::automation::Variant> elemente(const platform::automation::Variant& liste, qint32 von)
{
    // Empty, Null and missing values and arrays of several dimensions yield nothing, so callers
    // can loop over the result without checks of their own.
    std::vector<platform::automation::Variant> out;
    if (!liste.isArray()) {
        if (!liste.isEmpty() && !liste.isNull() && !liste.isMissing())
            out.push_back(liste);
        return out;
    }
    const SafeArray& a = liste.asArray();
    if (a.dimensions() != 1)
        return out;
    for (qint32 i = std::max(von, a.lowerBound()); i <= a.upperBound(); ++i)
        out.push_back(a.at(i));
    return out;
}

// Unlike a bare toText, gives empty text for values without a text form, such as Null or an array.
QString textOderLeer(const platform::automation::Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() || v.isObject())
        return {};
    return toText(v);
}

} // namespace

// The one order for comparing keys found under different variants.
bool SegMap::keyLess(const QString& a, const QString& b)
{
    return base::compareText(a, b) < 0;
}

SegMap::SegMap()
    : m_variantenNamen(standardVariantenName)
    , m_typVarianten(standardTypVarianten)
{
    // The root group must exist from the start: top-level keys have it as parent, and IsSG accepts
    // the empty key through it.
    m_schlüssel.emplace(QString(), KeySet {});
}

SegMap::~SegMap() = default;

std::shared_ptr<SegMap> SegMap::create()
{
    return std::make_shared<SegMap>();
}

// Text is taken as the name itself. A number goes through the lookup function, or is written out
// as digits when no function is set.
QString SegMap::varianteName(const Variant& value) const
{
    if (value.isString())
        return toText(value);
    if (value.isNumeric())
        return m_variantenNamen ? m_variantenNamen(value) : toText(value);
    return textOderLeer(value);
}

// Returns nullptr both for an unknown key and for a group. The pointer leads into the map and is
// good only until that entry is replaced or removed.
const SafeArray* SegMap::segmentAn(const QString& key) const
{
    const auto it = m_schlüssel.find(key);
    if (it == m_schlüssel.end())
        return nullptr;
    return std::get_if<SafeArray>(&it->second);
}

// The counterpart of segmentAn: nullptr for an unknown key and for a segment.
SegMap::KeySet* SegMap::gruppeAn(const QString& key)
{
    const auto it = m_schlüssel.find(key);
    if (it == m_schlüssel.end())
        return nullptr;
    return std::get_if<KeySet>(&it->second);
}

const SegMap::KeySet* SegMap::gruppeAn(const QString& key) const
{
    const auto it = m_schlüssel.find(key);
    if (it == m_schlüssel.end())
        return nullptr;
    return std::get_if<KeySet>(&it->second);
}

void SegMap::setSegmente(const Variant& segmente)
{
    // Both maps are set aside as a pair, since the index is only valid for the tree it was built
    // from. Clearing them afterwards gives a defined state after the move. Null or Empty as input
    // then leaves just the root group.
    auto alteVarianten = std::move(m_varianten);
    auto alteSchlüssel = std::move(m_schlüssel);
    m_varianten.clear();
    m_schlüssel.clear();
    m_schlüssel.emplace(QString(), KeySet {});
    try {
        if (segmente.isArray() && istGruppenArray(segmente.asArray()))
            gruppeLaden(QString(), segmente.asArray());
        else if (!segmente.isEmpty() && !segmente.isNull())
            throw AutomationError(SegMapFehler, QStringLiteral("SegMap.Segmente: kein Segment-Array"));
    } catch (...) {
        // A malformed array leaves the map as it was.
        m_varianten = std::move(alteVarianten);
        m_schlüssel = std::move(alteSchlüssel);
        throw;
    }
}

// The prefix is empty for the root or ends in a dot, as in "000002.". Keys follow the position in
// the array, and nested groups recurse with their own key as the new prefix.
void SegMap::gruppeLaden(const QString& prefix, const SafeArray& gruppe)
{
    KeySet mitglieder;
    for (qint32 i = 1; i <= gruppe.upperBound(); ++i) {
        const QString key = prefix + sechsstellig(i);
        const Variant& element = gruppe.at(i);
        if (element.isArray() && istGruppenArray(element.asArray()))
            gruppeLaden(key + QLatin1Char('.'), element.asArray());
        else if (element.isArray() && istSegmentArray(element.asArray()))
            setSegment(key, element);
        else
            throw AutomationError(SegMapFehler,
                QStringLiteral("SegMap.Segmente: Element %1 ist weder Segment noch Segmentgruppe").arg(key));
        // setSegment does not enter a key in its parent group, so the members are collected here.
        mitglieder.insert(key);
    }
    QString gruppenSchlüssel = prefix;
    // The group itself is stored without the dot: members under "000002." belong to the entry
    // "000002".
    if (gruppenSchlüssel.endsWith(QLatin1Char('.')))
        gruppenSchlüssel.chop(1);
    m_schlüssel[gruppenSchlüssel] = std::move(mitglieder);
}

// Rebuilds the nested array in one pass over the keys, with a stack of the groups still open.
// After "000002" opens a group, "000002.000001" is appended to it, and "000003" first closes it
// into the root. Elements are appended, so gaps in the numbers vanish: keys "000001" and "000003"
// become elements 1 and 2, and loading the array again numbers them anew.
platform::automation::Variant SegMap::Segmente()
{
    struct Offen
    {
        SafeArray array;
        QString key;
    };
    std::vector<Offen> stapel;
    stapel.push_back({SafeArray::of({Variant::null()}), QString()});
    // The finished group is moved out before the pop destroys its slot. At least two entries must
    // be on the stack, because the one below receives it.
    auto schließen = [&stapel] {
        Offen fertig = std::move(stapel.back());
        stapel.pop_back();
        stapel.back().array.append(Variant(std::move(fertig.array)));
    };
    for (const auto& [key, node] : m_schlüssel) {
        // The root already lies at the bottom of the stack.
        if (key.isEmpty())
            continue;
        // One key can end several groups at once, hence the loop. The dot in the comparison makes
        // only keys below the group match.
        while (stapel.size() > 1 && !key.startsWith(stapel.back().key + QLatin1Char('.')))
            schließen();
        if (const auto* segment = std::get_if<SafeArray>(&node))
            stapel.back().array.append(Variant(*segment));
        else
            stapel.push_back({SafeArray::of({Variant::null()}), key});
    }
    // Groups that reach to the last key have no following key to close them.
    while (stapel.size() > 1)
        schließen();
    return Variant(std::move(stapel.back().array));
}

// An unknown key gives Null. A group is assembled from its members recursively, with Null in
// element 0, so the result can be handed back to setSegment.
platform::automation::Variant SegMap::Segment(const QString& key)
{
    const auto it = m_schlüssel.find(key);
    if (it == m_schlüssel.end())
        return Variant::null();
    if (const auto* segment = std::get_if<SafeArray>(&it->second)) {
        return Variant(*segment);
    }
    const KeySet mitglieder = std::get<KeySet>(it->second);
    SafeArray gruppe = SafeArray::of({Variant::null()});
    for (const auto& m : mitglieder)
        gruppe.append(Segment(m));
    return Variant(std::move(gruppe));
}

// Stores a segment or a whole group under the key and updates the variant index. The parent group
// is not touched; neuEinfügen and gruppeLaden enter the key there.
void SegMap::setSegment(const QString& key, const Variant& segment)
{
    if (!segment.isArray())
        throw AutomationError(SegMapFehler, QStringLiteral("SegMap.Segment: kein Segment für \"%1\"").arg(key));
    const SafeArray& neu = segment.asArray();
    if (istGruppenArray(neu)) {
        // A group replaces whatever the key held, members included.
        if (m_schlüssel.contains(key) && !key.isEmpty()) {
            if (const KeySet* alte = gruppeAn(key)) {
                // RemoveSegment erases each member from the very set being walked, so the loop
                // needs a copy.
                const KeySet kopie = *alte;
                for (const auto& m : kopie)
                    RemoveSegment(m);
            } else if (const auto* alt = segmentAn(key)) {
                // The key becomes a group and must leave the index, which lists segments only.
                ausVarianteNehmen(textOderLeer(alt->at(0)), key);
            }
        }
        KeySet mitglieder;
        for (qint32 i = 1; i <= neu.upperBound(); ++i) {
            // Members are numbered from 1 below the key, so group "000004" gets "000004.000001"
            // first.
            const QString m = key + QLatin1Char('.') + sechsstellig(i);
            setSegment(m, neu.at(i));
            mitglieder.insert(m);
        }
        m_schlüssel[key] = std::move(mitglieder);
        return;
    }
    if (!istSegmentArray(neu) || key.isEmpty())
        throw AutomationError(SegMapFehler, QStringLiteral("SegMap.Segment: kein Segment für \"%1\"").arg(key));

    SafeArray gespeichert = neu;
    // A number in element 0 is replaced by its name before storing, so the stored segment and the
    // index use the same text.
    const QString variante = varianteName(neu.at(0));
    gespeichert.set(0, Variant(variante));
    QString alteVariante;
    auto it = m_schlüssel.find(key);
    if (it != m_schlüssel.end()) {
        if (const auto* alt = std::get_if<SafeArray>(&it->second)) {
            // Read now, because the entry that alt points to is overwritten below.
            alteVariante = textOderLeer(alt->at(0));
        } else if (!key.isEmpty()) {
            const KeySet kopie = std::get<KeySet>(it->second);
            for (const auto& m : kopie)
                RemoveSegment(m);
        }
    }
    m_schlüssel[key] = std::move(gespeichert);
    // When the variant stays the same the index already holds the key.
    if (alteVariante.isEmpty() || base::compareText(alteVariante, variante) != 0) {
        // Removal has to come before the insert. If the old and the new name are both empty, the
        // reverse order would drop the key just entered.
        ausVarianteNehmen(alteVariante, key);
        m_varianten[variante].insert(key);
    }
}

void SegMap::ausVarianteNehmen(const QString& variante, const QString& key)
{
    if (auto v = m_varianten.find(variante); v != m_varianten.end()) {
        v->second.erase(key);
        // A variant without keys loses its entry, so the index names only variants that are
        // present.
        if (v->second.empty())
            m_varianten.erase(v);
    }
}

QString SegMap::SegmentTypVariante(const QString& key)
{
    const auto* segment = segmentAn(key);
    return segment ? textOderLeer(segment->at(0)) : QString();
}

// Changes only a segment that already has a variant name. An unknown key or a group is passed over
// silently, where setFeld would raise.
void SegMap::setSegmentTypVariante(const QString& key, const QString& variante)
{
    if (!SegmentTypVariante(key).isEmpty())
        setFeld(key, 0, variante);
}

QString SegMap::Feld(const QString& key, qint32 feldNr)
{
    const auto* segment = segmentAn(key);
    if (!segment)
        throw AutomationError(SegMapFehler, QStringLiteral("SegMap.Feld: kein Segment unter \"%1\"").arg(key));
    // A missing segment raises, but a field number outside the array just reads as empty text.
    if (feldNr < 0 || feldNr > segment->upperBound())
        return {};
    return textOderLeer(segment->at(feldNr));
}

void SegMap::setFeld(const QString& key, qint32 feldNr, const QString& inhalt)
{
    const auto* segment = segmentAn(key);
    if (!segment)
        throw AutomationError(SegMapFehler, QStringLiteral("SegMap.Feld: kein Segment unter \"%1\"").arg(key));
    // A negative number is ignored, though only after the key has been checked.
    if (feldNr < 0)
        return;
    if (feldNr > 0) {
        // Element 0 is the only one the variant index follows; the others change in place.
        auto& gespeichert = std::get<SafeArray>(m_schlüssel.find(key)->second);
        // Writing field 6 of a segment that ends at 3 extends it to 6, which adds 4 and 5 as well.
        if (gespeichert.upperBound() < feldNr)
            gespeichert.redimPreserve(feldNr);
        gespeichert.set(feldNr, Variant(inhalt));
        return;
    }
    // Changing element 0 moves the key to another variant, so a changed copy goes through
    // setSegment, which updates the index.
    SafeArray neu = *segment;
    if (neu.upperBound() < feldNr)
        neu.redimPreserve(feldNr);
    neu.set(feldNr, Variant(inhalt));
    setSegment(key, Variant(std::move(neu)));
}

// Counts across the whole tree, members of nested groups included.
qint32 SegMap::SegmentCount(const QString& segVar) const
{
    const auto it = m_varianten.find(segVar);
    return it == m_varianten.end() ? 0 : qint32(it->second.size());
}

QString SegMap::FindFirst(const QString& segVar) const
{
    const auto it = m_varianten.find(segVar);
    return it == m_varianten.end() || it->second.empty() ? QString() : *it->second.begin();
}

QString SegMap::FindLast(const QString& segVar) const
{
    const auto it = m_varianten.find(segVar);
    return it == m_varianten.end() || it->second.empty() ? QString() : *it->second.rbegin();
}

QString SegMap::erstesOderLetztesOf(const Variant& varianten, bool erstes) const
{
    QString bestes;
    // An array is read from element 1 on, and a single value counts as a list of one.
    for (const auto& v : elemente(varianten, 1)) {
        const QString key = erstes ? FindFirst(varianteName(v)) : FindLast(varianteName(v));
        if (key.isEmpty())
            continue;
        // The best key over all variants wins: with first hits "000004" and "000002", the search
        // for the first returns "000002".
        if (bestes.isEmpty() || (erstes ? keyLess(key, bestes) : keyLess(bestes, key)))
            bestes = key;
    }
    return bestes;
}

QString SegMap::FindFirstOf(const Variant& varianten) const
{
    return erstesOderLetztesOf(varianten, true);
}

QString SegMap::FindLastOf(const Variant& varianten) const
{
    return erstesOderLetztesOf(varianten, false);
}

QString SegMap::typSuche(const Variant& segTyp, bool erstes) const
{
    // Types are tried in list order from the array's start, and the first one with a hit decides,
    // even if a later type has a segment nearer the wanted end.
    for (const auto& typ : elemente(segTyp, 0)) {
        const QString key = erstesOderLetztesOf(m_typVarianten ? m_typVarianten(typ) : Variant(), erstes);
        if (!key.isEmpty())
            return key;
    }
    return {};
}

QString SegMap::FindFirstST(const Variant& segTyp) const
{
    return typSuche(segTyp, true);
}

QString SegMap::FindLastST(const Variant& segTyp) const
{
    return typSuche(segTyp, false);
}

QString SegMap::FindNext(const QString& key, const QString& segVar)
{
    // Without a variant the search stays with the one of the segment at the key, so the key must
    // then be present.
    const QString variante = segVar.isEmpty() ? SegmentTypVariante(key) : segVar;
    const auto it = m_varianten.find(variante);
    if (it == m_varianten.end())
        return {};
    // Takes the first key greater than the given one, so with a variant named the search goes on
    // even after that key was removed.
    const auto next = it->second.upper_bound(key);
    return next == it->second.end() ? QString() : *next;
}

QString SegMap::FindPrev(const QString& key, const QString& segVar)
{
    const QString variante = segVar.isEmpty() ? SegmentTypVariante(key) : segVar;
    const auto it = m_varianten.find(variante);
    if (it == m_varianten.end())
        return {};
    // lower_bound finds the first key not less than the given one; the entry before it is the
    // predecessor, whether or not the key itself is in the set.
    auto pos = it->second.lower_bound(key);
    if (pos == it->second.begin())
        return {};
    return *std::prev(pos);
}

// Skips group entries, so the result may lie inside a nested group.
QString SegMap::MoveFirst() const
{
    for (const auto& [key, node] : m_schlüssel)
        if (std::holds_alternative<SafeArray>(node))
            return key;
    return {};
}

QString SegMap::MoveLast() const
{
    for (auto it = m_schlüssel.rbegin(); it != m_schlüssel.rend(); ++it)
        if (std::holds_alternative<SafeArray>(it->second))
            return it->first;
    return {};
}

QString SegMap::MoveNext(const QString& key) const
{
    auto it = m_schlüssel.find(key);
    // An unknown key ends the walk. The root key is found, and from there the walk starts at the
    // first segment.
    if (it == m_schlüssel.end())
        return {};
    for (++it; it != m_schlüssel.end(); ++it)
        if (std::holds_alternative<SafeArray>(it->second))
            return it->first;
    return {};
}

QString SegMap::MovePrev(const QString& key) const
{
    auto it = m_schlüssel.find(key);
    // In contrast to MoveNext, an unknown key starts from the end.
    if (it == m_schlüssel.end())
        return MoveLast();
    while (it != m_schlüssel.begin()) {
        --it;
        if (std::holds_alternative<SafeArray>(it->second))
            return it->first;
    }
    return {};
}

// The SG moves stay within one group and can return the key of a nested group as well as that of a
// segment.
QString SegMap::MoveFirstSG(const QString& key) const
{
    return MoveDownFirst(MoveUp(key));
}

QString SegMap::MoveLastSG(const QString& key) const
{
    return MoveDownLast(MoveUp(key));
}

QString SegMap::MoveNextSG(const QString& key) const
{
    const KeySet* gruppe = gruppeAn(MoveUp(key));
    if (!gruppe)
        return {};
    auto it = gruppe->find(key);
    if (it == gruppe->end() || ++it == gruppe->end())
        return {};
    return *it;
}

QString SegMap::MovePrevSG(const QString& key) const
{
    const KeySet* gruppe = gruppeAn(MoveUp(key));
    if (!gruppe || gruppe->empty())
        return {};
    auto it = gruppe->find(key);
    // A key that is not a member counts as lying behind the last one; AddSegmentBefore then
    // inserts behind that last member.
    if (it == gruppe->end())
        return *gruppe->rbegin();
    if (it == gruppe->begin())
        return {};
    return *std::prev(it);
}

bool SegMap::IsSG(const QString& key) const
{
    return gruppeAn(key) != nullptr;
}

// Cuts the last part: "000002.000001" gives "000002", and a top-level key gives the root.
QString SegMap::MoveUp(const QString& key)
{
    return schlüsselTeilen(key).first;
}

QString SegMap::MoveDownFirst(const QString& key) const
{
    const KeySet* gruppe = gruppeAn(key);
    return gruppe && !gruppe->empty() ? *gruppe->begin() : QString();
}

QString SegMap::MoveDownLast(const QString& key) const
{
    const KeySet* gruppe = gruppeAn(key);
    return gruppe && !gruppe->empty() ? *gruppe->rbegin() : QString();
}

// Removes a segment, or a group with everything below it, from the tree, the index and the
// parent's member set. Unknown keys and the root are ignored, and a parent that becomes empty
// remains as a group.
void SegMap::RemoveSegment(const QString& key)
{
    const auto it = m_schlüssel.find(key);
    if (it == m_schlüssel.end() || key.isEmpty())
        return;
    if (const auto* segment = std::get_if<SafeArray>(&it->second)) {
        ausVarianteNehmen(textOderLeer(segment->at(0)), key);
    } else {
        // The copy also keeps m alive: each call erases its key from the original set and still
        // uses the reference afterwards.
        const KeySet mitglieder = std::get<KeySet>(it->second);
        for (const auto& m : mitglieder)
            RemoveSegment(m);
    }
    if (KeySet* gruppe = gruppeAn(MoveUp(key)))
        gruppe->erase(key);
    m_schlüssel.erase(key);
}

void SegMap::inGruppeAufnehmen(const QString& key)
{
    if (KeySet* gruppe = gruppeAn(MoveUp(key)))
        gruppe->insert(key);
}

QString SegMap::neuEinfügen(const QString& key, const Variant& segment)
{
    // Comes first because it may raise; a rejected segment then never appears in the group's
    // member set.
    setSegment(key, segment);
    inGruppeAufnehmen(key);
    return key;
}

QString SegMap::AddSegmentAfter(const QString& key, const Variant& segment)
{
    // Read before anything is changed, so a key that does not end in six digits raises without
    // effect.
    const qint64 n = letzteNummer(key, "AddSegmentAfter");
    const QString kopf = key.left(key.size() - 6);
    QString neu = kopf + sechsstellig(n + 1);
    if (m_schlüssel.contains(neu)) {
        // The next number is taken: directly behind the key, before earlier insertions there.
        QString füllung;
        do {
            // With "000001" and "000002" taken, the first try is "000001+000001". If that exists
            // too, "000001+000000+000001" follows, which sorts before it.
            neu = key + füllung + QStringLiteral("+000001");
            füllung += QStringLiteral("+000000");
        } while (m_schlüssel.contains(neu));
    }
    return neuEinfügen(neu, segment);
}

QString SegMap::AddSegmentBefore(const QString& key, const Variant& segment)
{
    const qint64 n = letzteNummer(key, "AddSegmentBefore");
    // With a predecessor in the group, the new segment goes behind that one; the numbering below
    // is only for a key at the front.
    const QString vorher = MovePrevSG(key);
    if (!vorher.isEmpty())
        return AddSegmentAfter(vorher, segment);
    const QString kopf = key.left(key.size() - 6);
    // Before "000003" comes "000002". Before "000001" there is no positive number left, so
    // "000000+000001" is used, which leaves room for further inserts in front.
    const QString neu = n < 2 ? kopf + QStringLiteral("000000+000001") : kopf + sechsstellig(n - 1);
    return neuEinfügen(neu, segment);
}

QString SegMap::AddSegmentLast(const Variant& segment)
{
    // The last segment may lie in a nested group, and the new one then joins that group: after
    // "000003.000002" comes "000003.000003".
    const QString letzter = MoveLast();
    if (!letzter.isEmpty())
        return AddSegmentAfter(letzter, segment);
    return neuEinfügen(QStringLiteral("000001"), segment);
}

QString SegMap::AddSegmentFirst(const Variant& segment)
{
    // Here too the first segment can be a member of a group, which the new one then enters.
    const QString erster = MoveFirst();
    if (!erster.isEmpty())
        return AddSegmentBefore(erster, segment);
    return neuEinfügen(QStringLiteral("000001"), segment);
}

QString SegMap::AddSegmentSGLast(const QString& sg, const Variant& segment)
{
    if (!IsSG(sg))
        throw AutomationError(SegMapFehler, QStringLiteral("SegMap.AddSegmentSGLast nur auf SegmentGruppen erlaubt"));
    // The last member may itself be a group; the new segment is then numbered as its sibling.
    const QString letzter = MoveDownLast(sg);
    if (!letzter.isEmpty())
        return AddSegmentAfter(letzter, segment);
    // An empty group starts at 1; the root takes no dot in front of the number.
    return neuEinfügen(sg.isEmpty() ? QStringLiteral("000001") : sg + QStringLiteral(".000001"), segment);
}

QString SegMap::AddSegmentSGFirst(const QString& sg, const Variant& segment)
{
    if (!IsSG(sg))
        throw AutomationError(SegMapFehler, QStringLiteral("SegMap.AddSegmentSGFirst nur auf SegmentGruppen erlaubt"));
    const QString erster = MoveDownFirst(sg);
    if (!erster.isEmpty())
        return AddSegmentBefore(erster, segment);
    return neuEinfügen(sg.isEmpty() ? QStringLiteral("000001") : sg + QStringLiteral(".000001"), segment);
}

// Late-bound members.

void SegMap::declareMembers(platform::automation::Members<SegMap>& m)
{
    // Names and parameters offered to late-bound callers. SegVar is optional for FindNext and
    // FindPrev.
    m.get("Segmente", &SegMap::segmente_)
        .let("Segmente", &SegMap::letSegmente_)
        .get("Segment", &SegMap::segment_, {"Key"})
        .let("Segment", &SegMap::letSegment_, {"Key", "vSegment"})
        .get("Feld", &SegMap::feld_, {"Key", "FeldNr"})
        .let("Feld", &SegMap::letFeld_, {"Key", "FeldNr", "Inhalt"})
        .get("SegmentCount", &SegMap::segmentCount_, {"SegVar"})
        .method("FindFirstST", &SegMap::findFirstST_, {"SegTyp"})
        .method("FindNext", &SegMap::findNext_, {"Key", platform::automation::Param::opt("SegVar")})
        .method("FindPrev", &SegMap::findPrev_, {"Key", platform::automation::Param::opt("SegVar")})
        .method("AddSegmentAfter", &SegMap::addSegmentAfter_, {"Key", "vSegment"})
        .method("AddSegmentLast", &SegMap::addSegmentLast_, {"vSegment"})
        .method("RemoveSegment", &SegMap::removeSegment_, {"Key"})
        .get("IsSG", &SegMap::isSG_, {"Key"});
}

platform::automation::Variant SegMap::segment_(const Variant& key)
{
    return Segment(toText(key));
}

void SegMap::letSegment_(const Variant& key, const Variant& v)
{
    setSegment(toText(key), v);
}

platform::automation::Variant SegMap::feld_(const Variant& key, const Variant& nr)
{
    return Variant(Feld(toText(key), toLong(nr)));
}

void SegMap::letFeld_(const Variant& key, const Variant& nr, const Variant& v)
{
    // The content goes through textOderLeer, so Null or a missing value clears the field.
    setFeld(toText(key), toLong(nr), textOderLeer(v));
}

platform::automation::Variant SegMap::segmentCount_(const Variant& v)
{
    return Variant::fromLong(SegmentCount(toText(v)));
}

platform::automation::Variant SegMap::findFirstST_(const Variant& v)
{
    return Variant(FindFirstST(v));
}

platform::automation::Variant SegMap::findNext_(const Variant& key, const Variant& segVar)
{
    // An omitted SegVar becomes empty text here, which makes FindNext use the key's own variant.
    return Variant(FindNext(toText(key), textOderLeer(segVar)));
}

platform::automation::Variant SegMap::findPrev_(const Variant& key, const Variant& segVar)
{
    return Variant(FindPrev(toText(key), textOderLeer(segVar)));
}

platform::automation::Variant SegMap::addSegmentAfter_(const Variant& key, const Variant& v)
{
    return Variant(AddSegmentAfter(toText(key), v));
}

platform::automation::Variant SegMap::addSegmentLast_(const Variant& v)
{
    return Variant(AddSegmentLast(v));
}

void SegMap::removeSegment_(const Variant& key)
{
    RemoveSegment(toText(key));
}

platform::automation::Variant SegMap::isSG_(const Variant& key)
{
    return Variant(IsSG(toText(key)));
}

} // namespace framework::segments
