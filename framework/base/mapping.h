// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "platform/automation/declared_object.h"
#include "platform/automation/variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace framework::base
{
class Mapping;
using MappingRef = std::shared_ptr<Mapping>;

/// The ordered dictionary of the system: text keys to values, kept in key order, a `Default`
/// for keys it does not hold, and numbered cursors that walk the keys in order.
///
/// Keys compare as text (compareText: without case, the desktop's word order) unless
/// `CaseSensitive` is switched on while the Mapping is empty; the key as first inserted stays
/// the stored key. Objects are held by reference, every other value is copied.
///
/// Entries live in one table of nodes (slot 0 holds none) that form an AVL tree with in-order
/// threads: a node's missing child link points to its in-order neighbour instead, so cursors
/// step to the next or previous key without a stack. The table grows by 10 slots, reuses
/// released slots first, and is cut by 90 slots once more than 100 are free.
///
/// Cursor positions: before the first entry (`BOF`), on an entry, or at the end (`EOF`). A
/// cursor on a removed entry moves to the next greater key; other cursors keep their entry.
/// `Key` and `Value` at a position without entry answer the empty text and Empty, and
/// assigning `Value` there does nothing; cursor members ignore numbers never opened.
class TESSARO_BASE_EXPORT Mapping : public platform::automation::DeclaredObject<Mapping>
{
public:
    Mapping();
    ~Mapping() override;
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;

    static MappingRef create();
    QString typeName() const override { return QStringLiteral("Mapping"); }
    static void declareMembers(platform::automation::Members<Mapping>& m);

    platform::automation::Variant Default() const { return m_default; }
    void setDefault(const platform::automation::Variant& value) { m_default = value; }
    bool CaseSensitive() const { return m_binary; }
    /// Raises -90000 "CaseSensitive darf nur in leeren Mappings geändert werden" when the mode
    /// would change while entries are held.
    void setCaseSensitive(bool binary);

    void Clear();
    bool HasKey(const QString& key) const;
    qint32 Count() const { return m_anzahl; }
    /// The key's value, or `Default` when it is missing (nothing is inserted).
    platform::automation::Variant Item(const QString& key) const;
    /// Inserts the key when it is missing and stores the value.
    void setItem(const QString& key, const platform::automation::Variant& value);
    void Remove(const QString& key);

    qint32 OpenCursor();
    void CloseCursor(qint32 cursor);
    bool atEOF(qint32 cursor) const;
    bool atBOF(qint32 cursor) const;
    void MoveFirst(qint32 cursor);
    void MoveLast(qint32 cursor);
    void MoveNext(qint32 cursor);
    void MovePrevious(qint32 cursor);
    /// To the key, or the next greater key, or the end.
    void MoveKey(qint32 cursor, const QString& key);
    /// To exactly the key, else the end.
    void MoveToKey(qint32 cursor, const QString& key);
    /// To the key, inserting it with the `Default` value when it is missing.
    void MoveNewKey(qint32 cursor, const QString& key);
    QString Key(qint32 cursor) const;
    platform::automation::Variant Value(qint32 cursor) const;
    void setValue(qint32 cursor, const platform::automation::Variant& value);

    /// One array from index 0: the `Default`, then key and value of each entry in the order of
    /// the node table's slots (not the key order).
    platform::automation::Variant asVariant() const;
    /// Clear, then `Default` = element 0 and the pairs of the following elements as entries.
    void setAsVariant(const platform::automation::Variant& array);
    /// A new Mapping with the same `Default` and entries, inserted breadth-first from the root
    /// (few rotations); it compares keys as text.
    MappingRef Kopie() const;
    QString VarString() const;
    QString VarStringMitCrLf() const;

    /// The number of cursor numbers in use or free below the highest (for tests of the table).
    qint32 cursorTableSize() const { return qint32(m_cursors.size()); }
    /// The highest slot number of the node table (for tests of its growth and shrinking).
    qint32 nodeTableSize() const { return qint32(m_knoten.size()) - 1; }
    /// Whether the tree is sound: keys in order, threads to the in-order neighbours, exact
    /// balance bits, and every slot either used or on the free list (for tests).
    bool baumGültig() const;

private:
    // Late-bound forms of the members.
    using V = platform::automation::Variant;
    V getDefault_() { return m_default; }
    void letDefault_(const V& v) { m_default = v; }
    V getCaseSensitive_() { return V(m_binary); }
    void letCaseSensitive_(const V& v);
    void clear_() { Clear(); }
    V hasKey_(const V& k);
    V count_() { return V(Count()); }
    V item_(const V& k);
    void letItem_(const V& k, const V& v);
    void remove_(const V& k);
    V openCursor_() { return V(OpenCursor()); }
    void closeCursor_(const V& c);
    V eof_(const V& c);
    V bof_(const V& c);
    void moveFirst_(const V& c);
    void moveLast_(const V& c);
    void moveNext_(const V& c);
    void movePrevious_(const V& c);
    void moveKey_(const V& c, const V& k);
    void moveToKey_(const V& c, const V& k);
    void moveNewKey_(const V& c, const V& k);
    V key_(const V& c);
    V value_(const V& c);
    void letValue_(const V& c, const V& v);
    V asVariant_() { return asVariant(); }
    void letAsVariant_(const V& v) { setAsVariant(v); }
    V kopie_();
    V varString_() { return V(VarString()); }
    V varStringMitCrLf_() { return V(VarStringMitCrLf()); }

    /// A node: links are slot numbers; a link whose thread flag is set points to the in-order
    /// predecessor (left) or successor (right), 0 when there is none. A free slot has flags 0
    /// and chains the free list through its left link.
    struct Knoten
    {
        qint32 links = 0;
        qint32 rechts = 0;
        quint8 flags = 0; ///< bits 0-1 balance (1 left higher, 2 even, 3 right higher), 4 left thread, 8 right thread
        QString key;
        platform::automation::Variant value;
    };
    /// Cursor positions besides a slot number.
    static constexpr qint32 CursorFrei = -2;
    static constexpr qint32 VorDemErsten = -1;
    static constexpr qint32 AmEnde = 0;

    int vergleich(const QString& a, const QString& b) const;
    Knoten& K(qint32 slot) { return m_knoten[size_t(slot)]; }
    const Knoten& K(qint32 slot) const { return m_knoten[size_t(slot)]; }
    qint32 NeuerKnoten(const QString& key);
    void KnotenFreigeben(qint32 slot);
    void tabelleKürzen();
    /// The key's slot, or 0; `nächstGrößer` gets the slot of the next greater key (0: none).
    qint32 KnotenSuchen(const QString& key, qint32* nächstGrößer = nullptr) const;
    qint32 KnotenErmitteln(const QString& key);
    qint32 KnotenEinfügen(qint32 knoten, const QString& key);
    qint32 nachLinksGewachsen(qint32 knoten);
    qint32 nachRechtsGewachsen(qint32 knoten);
    qint32 KnotenEntfernen(qint32 knoten);
    qint32 linksGeschrumpft(qint32 knoten);
    qint32 rechtsGeschrumpft(qint32 knoten);
    void SchlüsselEntfernen(const QString& key);
    qint32 geprüfteHöhe(qint32 knoten, qint32 vorgänger, qint32 nachfolger, qint32& gezählt) const;
    qint32 ErsterKnoten(qint32 knoten) const;
    qint32 LetzterKnoten(qint32 knoten) const;
    qint32 Nachfolger(qint32 knoten) const;
    qint32 Vorgänger(qint32 knoten) const;
    qint32* cursor(qint32 number);
    const qint32* cursor(qint32 number) const;
    QString text(bool multiLine) const;

    std::vector<Knoten> m_knoten = std::vector<Knoten>(1); // slot 0 holds no entry
    qint32 m_wurzel = 0;
    qint32 m_anzahl = 0;
    qint32 m_freierKopf = 0;
    std::vector<qint32> m_cursors; // index 0 is cursor number 1
    // Work fields of the recursive insert and delete.
    QString m_arbeitsSchlüssel;
    qint32 m_arbeitsSlot = 0;
    bool m_höheGeändert = false;
    bool m_ersetzen = false;
    platform::automation::Variant m_default = platform::automation::Variant::null();
    bool m_binary = false;
};

/// The text of a value inside `VarString`: "Empty", "Null", numbers in the platform's ordinary
/// conversion, texts in double quotes, objects as "<Object " + type name + ">" + their
/// `VarString` (multi-line: CR LF before and their `VarStringMitCrLf`), errors "Err(n)",
/// Booleans "True"/"False", arrays "Array(l To u){...}".
TESSARO_BASE_EXPORT QString WertText(const platform::automation::Variant& value, bool multiLine = false);

} // namespace framework::base
