// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/base_export.h"
#include "platform/automation/declared_object.h"
#include "platform/automation/variant.h"

#include <QString>

#include <map>
#include <memory>
#include <memory_resource>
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
/// the stored key. Objects are held by reference, every other value is copied. Entries live in
/// a pooled node store that reuses released nodes, so that filling and emptying large
/// Mappings does not go to the allocator for every entry.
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
    qint32 Count() const { return qint32(m_entries.size()); }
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

    /// One array from index 0: the `Default`, then key and value of each entry in key order.
    platform::automation::Variant asVariant() const;
    /// Clear, then `Default` = element 0 and the pairs of the following elements as entries.
    void setAsVariant(const platform::automation::Variant& array);
    /// A new Mapping with the same `Default` and entries; it compares keys as text.
    MappingRef Kopie() const;
    QString VarString() const;
    QString VarStringMitCrLf() const;

    /// The number of cursor numbers in use or free below the highest (for tests of the table).
    qint32 cursorTableSize() const { return qint32(m_cursors.size()); }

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

    struct Less
    {
        bool binary = false;
        bool operator()(const QString& a, const QString& b) const;
    };
    using Entries = std::pmr::map<QString, platform::automation::Variant, Less>;
    using Iterator = Entries::iterator;
    enum class Position : quint8 { Free, BeforeFirst, End, On };
    struct Cursor
    {
        Position position = Position::Free;
        Iterator it;
    };
    Cursor* cursor(qint32 number);
    const Cursor* cursor(qint32 number) const;
    Iterator removeEntry(Iterator it);
    QString text(bool multiLine) const;

    std::unique_ptr<std::pmr::unsynchronized_pool_resource> m_pool;
    Entries m_entries;
    std::vector<Cursor> m_cursors; // index 0 is cursor number 1
    platform::automation::Variant m_default = platform::automation::Variant::null();
    bool m_binary = false;
};

/// The text of a value inside `VarString`: "Empty", "Null", numbers in the platform's ordinary
/// conversion, texts in double quotes, objects as "<Object " + type name + ">" + their
/// `VarString` (multi-line: CR LF before and their `VarStringMitCrLf`), errors "Err(n)",
/// Booleans "True"/"False", arrays "Array(l To u){...}".
TESSARO_BASE_EXPORT QString WertText(const platform::automation::Variant& value, bool multiLine = false);

} // namespace framework::base
