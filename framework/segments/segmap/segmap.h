// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/segments/segmap/segmap_export.h"
#include "platform/automation/declared_object.h"
#include "platform/automation/variant.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <variant>

namespace framework::segments
{

/// The in-memory editor of one message's segment array.
///
/// Every segment and segment group gets a position key: its place in its group with six digits,
/// behind its group's key and a "." ("000003", "000003.000002"). Insertions never renumber: a
/// segment added behind "000002" while "000003" exists gets "000002+000001", and one added in
/// front of "000001" gets "000000+000001". Keys order as the Mapping compares texts ("." before
/// "+" before the digits, a key before every longer key that begins with it), which puts a
/// group's members right behind the group and before anything inserted behind the group; a
/// plain code-point order would not ("+" sorts before ".").
///
/// A group array holds Null or Empty in element 0 and its members from element 1; a segment
/// holds its segment-type variant in element 0 (name, or number: turned into the name).
/// The empty key stands for the top level. Results are keys; "" means none. Segments are
/// changed in place in the key map (arrays share their storage until written), so a run of
/// field changes on one segment copies nothing else.
class TESSARO_SEGMAP_EXPORT SegMap : public platform::automation::DeclaredObject<SegMap>
{
public:
    using Variant = platform::automation::Variant;
    /// Turns a variant number into its name; the structure tables by default.
    using VariantenNamen = std::function<QString(const Variant&)>;

    SegMap();
    ~SegMap() override;

    static std::shared_ptr<SegMap> create();
    QString typeName() const override { return QStringLiteral("SegMap"); }
    static void declareMembers(platform::automation::Members<SegMap>& m);

    /// For tests and programs without a session: how variant and segment-type numbers are read.
    void setVariantenNamen(VariantenNamen namen) { m_variantenNamen = std::move(namen); }
    /// The variants (elements 1 to n) of a segment type, by number or name; the structure tables by default.
    using TypVarianten = std::function<Variant(const Variant&)>;
    void setTypVarianten(TypVarianten varianten) { m_typVarianten = std::move(varianten); }

    /// Replaces everything by the nested array.
    void setSegmente(const Variant& segmente);
    /// The nested array, rebuilt from the keys.
    Variant Segmente();

    /// The segment at the key, a new group array for a group, Null when the key holds nothing.
    Variant Segment(const QString& key);
    /// Stores a segment or a whole group under the key (not added to its group's member set).
    void setSegment(const QString& key, const Variant& segment);
    QString SegmentTypVariante(const QString& key);
    void setSegmentTypVariante(const QString& key, const QString& variante);

    /// Element `feldNr` as text; "" outside the segment. Raises for a key without a segment.
    QString Feld(const QString& key, qint32 feldNr);
    /// Sets element `feldNr`, extending the segment with Empty elements as needed.
    void setFeld(const QString& key, qint32 feldNr, const QString& inhalt);

    qint32 SegmentCount(const QString& segVar) const;
    QString FindFirst(const QString& segVar) const;
    QString FindLast(const QString& segVar) const;
    QString FindFirstOf(const Variant& varianten) const;
    QString FindLastOf(const Variant& varianten) const;
    QString FindFirstST(const Variant& segTyp) const;
    QString FindLastST(const Variant& segTyp) const;
    /// The next key of the variant (the key's own when `segVar` is empty) after the key.
    QString FindNext(const QString& key, const QString& segVar = {});
    QString FindPrev(const QString& key, const QString& segVar = {});

    QString MoveFirst() const;
    QString MoveLast() const;
    QString MoveNext(const QString& key) const;
    QString MovePrev(const QString& key) const;
    QString MoveFirstSG(const QString& key) const;
    QString MoveLastSG(const QString& key) const;
    QString MoveNextSG(const QString& key) const;
    QString MovePrevSG(const QString& key) const;
    bool IsSG(const QString& key) const;
    static QString MoveUp(const QString& key);
    QString MoveDownFirst(const QString& key) const;
    QString MoveDownLast(const QString& key) const;

    void RemoveSegment(const QString& key);
    QString AddSegmentAfter(const QString& key, const Variant& segment);
    QString AddSegmentBefore(const QString& key, const Variant& segment);
    QString AddSegmentLast(const Variant& segment);
    QString AddSegmentFirst(const Variant& segment);
    QString AddSegmentSGLast(const QString& sg, const Variant& segment);
    QString AddSegmentSGFirst(const QString& sg, const Variant& segment);

    /// The key order: Mapping's text comparison.
    static bool keyLess(const QString& a, const QString& b);

private:
    struct Less
    {
        bool operator()(const QString& a, const QString& b) const { return keyLess(a, b); }
    };
    using KeySet = std::set<QString, Less>;
    using Node = std::variant<platform::automation::SafeArray, KeySet>;

    void gruppeLaden(const QString& prefix, const platform::automation::SafeArray& gruppe);
    QString varianteName(const Variant& value) const;
    const platform::automation::SafeArray* segmentAn(const QString& key) const;
    KeySet* gruppeAn(const QString& key);
    const KeySet* gruppeAn(const QString& key) const;
    void inGruppeAufnehmen(const QString& key);
    void ausVarianteNehmen(const QString& variante, const QString& key);
    QString neuEinfügen(const QString& key, const Variant& segment);
    QString erstesOderLetztesOf(const Variant& varianten, bool erstes) const;
    QString typSuche(const Variant& segTyp, bool erstes) const;

    // Late-bound forms of the members.
    Variant segmente_() { return Segmente(); }
    void letSegmente_(const Variant& v) { setSegmente(v); }
    Variant segment_(const Variant& key);
    void letSegment_(const Variant& key, const Variant& v);
    Variant feld_(const Variant& key, const Variant& nr);
    void letFeld_(const Variant& key, const Variant& nr, const Variant& v);
    Variant segmentCount_(const Variant& v);
    Variant findFirstST_(const Variant& v);
    Variant findNext_(const Variant& key, const Variant& segVar);
    Variant findPrev_(const Variant& key, const Variant& segVar);
    Variant addSegmentAfter_(const Variant& key, const Variant& v);
    Variant addSegmentLast_(const Variant& v);
    void removeSegment_(const Variant& key);
    Variant isSG_(const Variant& key);

    std::map<QString, std::set<QString, Less>, Less> m_varianten;
    std::map<QString, Node, Less> m_schlüssel;
    VariantenNamen m_variantenNamen;
    TypVarianten m_typVarianten;
};

} // namespace framework::segments
