// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/verfahren/struktur_manager.h"

#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <deque>

namespace verfahren
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

/// The positions of the columns read in the rows of the server's structure tables (element 0
/// is the row's number).
namespace Spalte
{
// SegmentGruppenTypZuordnung
constexpr int ZuordnungVariante = 1, ZuordnungSequenz = 2, ZuordnungGruppe = 3, ZuordnungSegment = 4,
              ZuordnungMehrfach = 5;
// SegmentTypVariante
constexpr int VarianteSegmentTyp = 2, VarianteName = 4;
// SegmentTyp
constexpr int SegmentTypGesetz = 7, SegmentTypTabelle = 3;
// SegmentFeldTypZuordnung
constexpr int FeldVariante = 1, FeldNr = 2, FeldTyp = 3, FeldLänge = 5, FeldUnterdrückt = 7;
// SegmentFeldTyp
constexpr int FeldTypName = 3, FeldTypGesetz = 7;
// NachrichtenTypVariante, NachrichtenTyp
constexpr int NachrichtTyp = 3, NachrichtName = 5, NachrichtGruppe = 13, NachrichtenTypGesetz = 6;
// SegmentGruppenTypVariante
constexpr int GruppeTyp = 2;
// VersandEinheitsTyp
constexpr int VEName = 4, VEGesetz = 5;
// GesetzesVorlage
constexpr int GesetzKennung = 1, GesetzBezeichnung = 2;
// VerfahrenTyp
constexpr int TypKennung = 1, TypCode = 2;
} // namespace Spalte

/// The rows 1 … n of a table.
std::vector<SafeArray> zeilen(const StrukturQuelle& quelle, const char* tabelle)
{
    // Builds a vector whose positions start at 0, unlike the source array, where row 1 is the
    // first row. Callers that look a row up by number go through nachNummer instead of using the
    // position.
    std::vector<SafeArray> z;
    const Variant liste = quelle(QString::fromUtf8(tabelle));
    // A source that delivers something other than an array counts as a table without rows, so the
    // managers simply stay empty.
    if (!liste.isArray())
        return z;
    const SafeArray& a = liste.asArray();
    // Starts at 1 even when the array begins at 0, because element 0 holds no row. Elements that
    // are not arrays themselves are dropped.
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
        if (a.at(i).isArray())
            z.push_back(a.at(i).asArray());
    return z;
}

// A row shorter than k gives an empty Variant, so zahl, text and wahr read a missing column as 0,
// an empty text or false instead of indexing past the row.
Variant element(const SafeArray& zeile, int k)
{
    return k <= zeile.upperBound() ? zeile.at(k) : Variant();
}

// Null and empty become 0, which the managers use for "no reference". A value that cannot be
// converted is reported and then also read as 0, so one bad cell does not stop the loading of the
// table.
qint32 zahl(const SafeArray& zeile, int k)
{
    const Variant v = element(zeile, k);
    if (v.isNull() || v.isEmpty())
        return 0;
    try {
        return platform::automation::toLong(v);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Strukturwert als Zahl"));
        return 0;
    }
}

QString text(const SafeArray& zeile, int k)
{
    const Variant v = element(zeile, k);
    return v.isNull() || v.isEmpty() || v.isArray() ? QString() : platform::automation::toText(v);
}

// Takes a flag as Boolean, number or text. A number is true unless it is 0; a text is true as
// TRUE, WAHR, -1 or 1, ignoring case and outer blanks. Other texts, null and arrays give false.
bool wahr(const SafeArray& zeile, int k)
{
    const Variant v = element(zeile, k);
    if (v.isBoolean())
        return v.asBoolean();
    if (v.isNumeric())
        return platform::automation::toDouble(v) != 0;
    const QString t = text(zeile, k).trimmed().toUpper();
    return t == QLatin1String("TRUE") || t == QLatin1String("WAHR") || t == QLatin1String("-1")
        || t == QLatin1String("1");
}

/// Row number → position in the list.
QHash<qint32, size_t> nachNummer(const std::vector<SafeArray>& z)
{
    QHash<qint32, size_t> h;
    // For a repeated number insert replaces the earlier entry, so lookups find the later row.
    for (size_t i = 0; i < z.size(); ++i)
        h.insert(zahl(z[i], 0), i);
    return h;
}

} // namespace

// Joins the assignments of fields to segment variants with the name and law of the field type. A
// field type used by several variants gives one record for each of these assignments.
void SegmentFeldTypManager::Init(const StrukturQuelle& quelle)
{
    leeren();
    const auto typen = zeilen(quelle, "SegmentFeldTyp");
    const auto typIndex = nachNummer(typen);
    for (const SafeArray& z : zeilen(quelle, "SegmentFeldTypZuordnung")) {
        // Suppressed fields never appear in any field list.
        if (wahr(z, Spalte::FeldUnterdrückt))
            continue;
        // The values are matched to the members of FeldSatz by position, so a change to the member
        // order there must be repeated here. The flag can be a plain false because suppressed rows
        // were skipped above.
        FeldSatz s {zahl(z, Spalte::FeldVariante),
            zahl(z, Spalte::FeldNr),
            zahl(z, Spalte::FeldTyp),
            zahl(z, Spalte::FeldLänge),
            false,
            {},
            0};
        // A field whose type has no row of its own stays in the list, with an empty name and law
        // 0.
        if (const auto it = typIndex.constFind(s.SegmentFeldTyp); it != typIndex.constEnd()) {
            s.FeldNameAnzeige = text(typen[*it], Spalte::FeldTypName);
            s.GesetzesVorlage = zahl(typen[*it], Spalte::FeldTypGesetz);
        }
        hinzufügen(s);
    }
}

// Keeps the fields of the segment variant on which segment currently stands, so the caller must
// position it first. The source must be a different object, since this list is emptied before
// reading, and its position is left on its last record.
void SegmentFeldTypManager::FilterSegmentTyp(const SegmentTypManager& segment, SegmentFeldTypManager& quelle)
{
    leeren();
    const qint32 variante = segment.SegmentTypVariante();
    for (qint32 i = 1; i <= quelle.Count(); ++i) {
        quelle.Move(i);
        if (quelle.SegmentTypVariante() == variante)
            EintragÜbernehmen(quelle);
    }
}

void SegmentFeldTypManager::Merge(SegmentFeldTypManager& andere)
{
    for (qint32 i = 1; i <= andere.Count(); ++i) {
        andere.Move(i);
        bool vorhanden = false;
        // Searches the growing list from slot 1, so a field type that occurs twice within the
        // other manager is also taken once, with its first record.
        for (size_t k = 1; k < m_sätze.size() && !vorhanden; ++k)
            vorhanden = m_sätze[k].SegmentFeldTyp == andere.SegmentFeldTyp();
        if (!vorhanden)
            EintragÜbernehmen(andere);
    }
}

// Reads the placements of segments in groups, adds the segment type, names and law through the
// variant and type tables, and finally hangs a field manager on each record. The field manager
// passed in must already be loaded; its position moves.
void SegmentTypManager::Init(const StrukturQuelle& quelle, SegmentFeldTypManager& alleFelder)
{
    leeren();
    std::vector<SegmentSatz> sätze;
    for (const SafeArray& z : zeilen(quelle, "SegmentGruppenTypZuordnung")) {
        // A row that places a nested segment group is no segment.
        if (zahl(z, Spalte::ZuordnungGruppe) != 0)
            continue;
        SegmentSatz s;
        s.SegmentGruppenTypVariante = zahl(z, Spalte::ZuordnungVariante);
        s.SequenzNummer = zahl(z, Spalte::ZuordnungSequenz);
        s.SegmentTypVariante = zahl(z, Spalte::ZuordnungSegment);
        s.MehrfachSegment = wahr(z, Spalte::ZuordnungMehrfach);
        sätze.push_back(s);
    }
    const auto varianten = zeilen(quelle, "SegmentTypVariante");
    const auto variantenIndex = nachNummer(varianten);
    const auto typen = zeilen(quelle, "SegmentTyp");
    const auto typIndex = nachNummer(typen);
    for (SegmentSatz& s : sätze) {
        if (const auto it = variantenIndex.constFind(s.SegmentTypVariante); it != variantenIndex.constEnd()) {
            s.SegmentTyp = zahl(varianten[*it], Spalte::VarianteSegmentTyp);
            s.NameAnzeige = text(varianten[*it], Spalte::VarianteName);
        }
        // Depends on the step before: the segment type number comes from the variant row. If that
        // row is missing the number is still 0.
        if (const auto it = typIndex.constFind(s.SegmentTyp); it != typIndex.constEnd()) {
            s.GesetzesVorlage = zahl(typen[*it], Spalte::SegmentTypGesetz);
            s.TabellenNameAnzeige = text(typen[*it], Spalte::SegmentTypTabelle);
        }
        // Appended without an index entry; the closing loop adds it together with the fields.
        m_sätze.push_back(s);
    }
    // The fields of each segment variant; variants placed twice share one field manager.
    QHash<qint32, std::shared_ptr<SegmentFeldTypManager>> felder;
    for (qint32 i = 1; i <= Count(); ++i) {
        // FilterSegmentTyp reads the variant from the current record of this manager, so the
        // position has to follow the loop.
        m_pos = i;
        auto& f = felder[m_sätze[size_t(i)].SegmentTypVariante];
        if (!f) {
            f = std::make_shared<SegmentFeldTypManager>();
            f->FilterSegmentTyp(*this, alleFelder);
        }
        m_sätze[size_t(i)].Felder = f;
        indizieren(i);
    }
    m_pos = 0;
}

// Copies the matching records in source order. The copies point to the same field managers as the
// source, so moving the position in one of those is visible through both.
void SegmentTypManager::FilterGesetzesVorlage(const GesetzesVorlageManager& gesetz, SegmentTypManager& quelle)
{
    leeren();
    for (qint32 i = 1; i <= quelle.Count(); ++i) {
        quelle.Move(i);
        if (quelle.GesetzesVorlage() == gesetz.Nummer())
            EintragÜbernehmen(quelle);
    }
}

void SegmentTypManager::FilterSegGruppenTyp(const SegGruppenTypManager& gruppe, SegmentTypManager& quelle)
{
    leeren();
    for (qint32 i = 1; i <= quelle.Count(); ++i) {
        quelle.Move(i);
        if (quelle.SegmentGruppenTypVariante() == gruppe.Nummer())
            EintragÜbernehmen(quelle);
    }
}

// The other manager must not be this one: each appended record would raise Count and the loop
// would not end.
void SegmentTypManager::Merge(SegmentTypManager& andere)
{
    for (qint32 i = 1; i <= andere.Count(); ++i) {
        andere.Move(i);
        EintragÜbernehmen(andere);
    }
}

// Gives each group variant its own segments first and then appends those of the groups nested in
// it. The segments must already be loaded.
void SegGruppenTypManager::Init(const StrukturQuelle& quelle, SegmentTypManager& alleSegmente)
{
    leeren();
    // The variant that encloses a group: the row that places the group (the last one wins).
    QHash<qint32, qint32> umschließend;
    for (const SafeArray& z : zeilen(quelle, "SegmentGruppenTypZuordnung"))
        if (zahl(z, Spalte::ZuordnungGruppe) != 0)
            umschließend.insert(zahl(z, Spalte::ZuordnungGruppe), zahl(z, Spalte::ZuordnungVariante));
    for (const SafeArray& z : zeilen(quelle, "SegmentGruppenTypVariante")) {
        GruppenSatz s;
        s.Nummer = zahl(z, 0);
        s.SegmentGruppenTyp = zahl(z, Spalte::GruppeTyp);
        // The lookup goes by group type, not by variant number, so variants of one type share the
        // enclosing variant. A type that no row places gets 0.
        s.SegmentGruppenTypVariante = umschließend.value(s.SegmentGruppenTyp, 0);
        hinzufügen(s);
        // The new record must be the current one, because FilterSegGruppenTyp reads the group's
        // number through the position.
        m_pos = Count();
        m_sätze.back().Segmente = std::make_shared<SegmentTypManager>();
        m_sätze.back().Segmente->FilterSegGruppenTyp(*this, alleSegmente);
    }
    // Nested groups follow their enclosing variant's own segments, level by level. The lists
    // are folded from copies, so that a variant reached twice adds its own segments only.
    std::vector<SegmentTypManager> eigene;
    // These are real copies of the lists, with positions from 0, while the records count from 1;
    // hence x - 1 below.
    for (qint32 v = 1; v <= Count(); ++v)
        eigene.push_back(*m_sätze[size_t(v)].Segmente);
    for (qint32 v = 1; v <= Count(); ++v) {
        std::deque<qint32> arbeit {v};
        while (!arbeit.empty()) {
            const qint32 erste = m_sätze[size_t(arbeit.front())].Nummer;
            // With group 51 placed inside 50, the record of 51 carries 50 as its enclosing
            // variant. For v on 50 the loop finds 51, appends its segments behind those of 50 and
            // queues it to look for groups nested deeper.
            for (qint32 x = 1; x <= Count(); ++x)
                if (m_sätze[size_t(x)].SegmentGruppenTypVariante == erste && x != v) {
                    m_sätze[size_t(v)].Segmente->Merge(eigene[size_t(x - 1)]);
                    arbeit.push_back(x);
                }
            arbeit.pop_front();
            if (arbeit.size() > size_t(Count()) * 4)
                break; // a cycle in the server's data ends the folding
        }
    }
    m_pos = 0;
}

// Compares group types, so several variants of one type can pass the filter.
void SegGruppenTypManager::FilterNachrichtenTyp(const NachrichtenTypManager& nachricht, SegGruppenTypManager& quelle)
{
    leeren();
    for (qint32 i = 1; i <= quelle.Count(); ++i) {
        quelle.Move(i);
        if (quelle.SegmentGruppenTyp() == nachricht.SegmentGruppenTyp())
            EintragÜbernehmen(quelle);
    }
}

// Builds the message types with their law and their complete segment list. The groups must be
// fully folded beforehand, because the list is taken over by reference and not collected again.
void NachrichtenTypManager::Init(const StrukturQuelle& quelle, SegGruppenTypManager& alleGruppen)
{
    leeren();
    const auto typen = zeilen(quelle, "NachrichtenTyp");
    const auto typIndex = nachNummer(typen);
    for (const SafeArray& z : zeilen(quelle, "NachrichtenTypVariante")) {
        NachrichtSatz s;
        s.Nummer = zahl(z, 0);
        s.NachrichtenTyp = zahl(z, Spalte::NachrichtTyp);
        s.NameAnzeige = text(z, Spalte::NachrichtName);
        s.SegmentGruppenTyp = zahl(z, Spalte::NachrichtGruppe);
        if (const auto it = typIndex.constFind(s.NachrichtenTyp); it != typIndex.constEnd())
            s.GesetzesVorlage = zahl(typen[*it], Spalte::NachrichtenTypGesetz);
        m_sätze.push_back(s);
        // FilterNachrichtenTyp reads the group type from the current record, so the new one is
        // made current first.
        m_pos = Count();
        SegGruppenTypManager gruppen;
        gruppen.FilterNachrichtenTyp(*this, alleGruppen);
        // Of several matching variants the first supplies the segments. Without a match Segmente
        // stays null, which callers have to check.
        if (gruppen.Count() > 0) {
            gruppen.Move(1);
            m_sätze.back().Segmente = gruppen.Segmente();
        }
        indizieren(Count());
    }
    m_pos = 0;
}

void NachrichtenTypManager::FilterGesetzesVorlage(const GesetzesVorlageManager& gesetz, NachrichtenTypManager& quelle)
{
    leeren();
    for (qint32 i = 1; i <= quelle.Count(); ++i) {
        quelle.Move(i);
        if (quelle.GesetzesVorlage() == gesetz.Nummer())
            EintragÜbernehmen(quelle);
    }
}

void VETypManager::Init(const StrukturQuelle& quelle)
{
    leeren();
    for (const SafeArray& z : zeilen(quelle, "VersandEinheitsTyp"))
        hinzufügen({zahl(z, 0), text(z, Spalte::VEName), zahl(z, Spalte::VEGesetz)});
}

void VETypManager::FilterGesetzesVorlage(const GesetzesVorlageManager& gesetz, VETypManager& quelle)
{
    leeren();
    for (qint32 i = 1; i <= quelle.Count(); ++i) {
        quelle.Move(i);
        if (quelle.GesetzesVorlage() == gesetz.Nummer())
            EintragÜbernehmen(quelle);
    }
}

// Splits the complete lists by law and builds for each law the field lists of its segment tables.
// The three managers passed in must be loaded; their positions move.
void GesetzesVorlageManager::Init(const StrukturQuelle& quelle,
    SegmentTypManager& alleSegmente,
    NachrichtenTypManager& alleNachrichten,
    VETypManager& alleVETypen)
{
    leeren();
    for (const SafeArray& z : zeilen(quelle, "GesetzesVorlage"))
        hinzufügen(
            {zahl(z, 0), text(z, Spalte::GesetzKennung), text(z, Spalte::GesetzBezeichnung), {}, {}, {}, {}, {}});
    // A second loop, because the reference g into the record vector would become invalid if a
    // further law were appended while it is in use.
    for (qint32 i = 1; i <= Count(); ++i) {
        m_pos = i;
        GesetzSatz& g = m_sätze[size_t(i)];
        g.SegmentVarianten = std::make_shared<SegmentTypManager>();
        g.SegmentVarianten->FilterGesetzesVorlage(*this, alleSegmente);
        g.Nachrichten = std::make_shared<NachrichtenTypManager>();
        g.Nachrichten->FilterGesetzesVorlage(*this, alleNachrichten);
        g.VersandeinheitsTypen = std::make_shared<VETypManager>();
        g.VersandeinheitsTypen->FilterGesetzesVorlage(*this, alleVETypen);
        g.SegmentNamen = std::make_shared<QStringList>();
        g.Segmente = std::make_shared<std::map<QString, std::shared_ptr<SegmentFeldTypManager>>>();
        SegmentTypManager& varianten = *g.SegmentVarianten;
        for (qint32 k = 1; k <= varianten.Count(); ++k) {
            varianten.Move(k);
            const QString tabelle = varianten.TabellenNameAnzeige();
            // The key ignores case, so spellings that differ only in case share one entry and the
            // first spelling goes into the name list. Segment variants of the same table meet here
            // and their fields are merged.
            auto& felder = (*g.Segmente)[tabelle.toCaseFolded()];
            if (!felder) {
                g.SegmentNamen->append(tabelle);
                felder = std::make_shared<SegmentFeldTypManager>();
            }
            if (varianten.Felder())
                felder->Merge(*varianten.Felder());
        }
        // The filtered variants served only to build the two lists above; after Init the reference
        // is null.
        g.SegmentVarianten.reset();
    }
    m_pos = 0;
}

// At position 0 the empty slot has no map, hence the first check. The search uses find, so asking
// for an unknown table adds no entry.
std::shared_ptr<SegmentFeldTypManager> GesetzesVorlageManager::Segmente(const QString& tabelle) const
{
    if (!satz().Segmente)
        return nullptr;
    const auto it = satz().Segmente->find(tabelle.toCaseFolded());
    return it == satz().Segmente->end() ? nullptr : it->second;
}

void VerfahrenTypManager::Init(const StrukturQuelle& quelle)
{
    leeren();
    for (const SafeArray& z : zeilen(quelle, "VerfahrenTyp"))
        hinzufügen({zahl(z, 0), text(z, Spalte::TypKennung), text(z, Spalte::TypCode)});
}

void NamensManager::Init(const ServerTabelle& server)
{
    leeren();
    for (const auto& [nummer, name] : server(m_klasse))
        hinzufügen({nummer, name});
}

// The order follows the dependencies: fields, segments, groups, messages, then the laws. Reloading
// is possible because each Init empties its manager first. Callers should position a manager
// before reading it, since the filters leave positions behind.
void ManagerSatz::laden(const StrukturQuelle& quelle, const ServerTabelle& server)
{
    kataloge.Init(server);
    zeichencodes.Init(server);
    SegmentTypManager segmente;
    {
        SegmentFeldTypManager felder;
        felder.Init(quelle);
        segmente.Init(quelle, felder);
    }
    // The groups can go at the end of the block, because the message records keep the segment
    // lists they need through shared references.
    NachrichtenTypManager nachrichten;
    {
        SegGruppenTypManager gruppen;
        gruppen.Init(quelle, segmente);
        nachrichten.Init(quelle, gruppen);
    }
    versandeinheiten.Init(quelle);
    gesetze.Init(quelle, segmente, nachrichten, versandeinheiten);
    feldTabelle.clear();
    // Insert replaces, so the last segment that holds a field type decides. If type 3 occurs first
    // in Tabelle A and then in Tabelle B, the map gives Tabelle B. Suppressed fields are missing
    // here too.
    for (qint32 i = 1; i <= segmente.Count(); ++i) {
        segmente.Move(i);
        const auto felder = segmente.Felder();
        for (qint32 k = 1; felder && k <= felder->Count(); ++k) {
            felder->Move(k);
            feldTabelle.insert(felder->SegmentFeldTyp(), segmente.TabellenNameAnzeige());
        }
    }
    typen.Init(quelle);
}

} // namespace verfahren
