// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/base/string_funktionen.h"

#include "platform/automation/coerce.h"

using namespace platform::automation;

namespace framework::base
{
namespace
{
// Joins, searches, splits and replaces text for automation callers. Calls arrive at the member
// wrappers, which convert the Variants and pass them to the typed methods. Each typed operation
// first sets `m_rc` to 0 and then overwrites it with a code when it stops early, so RC has to be
// read before the next operation. `Separate` hands its result over in `m_parts`, not as its return
// value, and `Replace` is built on it: it splits at the search text and joins the pieces again.
Qt::CaseSensitivity cs(bool caseSensitive)
{
    return caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

/// Occurrences, overlapping ones each counted.
int occurrences(const QString& search, bool caseSensitive, const QString& text)
{
    // The search resumes one character after each hit, not behind it, so "aa" is found twice in
    // "aaa".
    int n = 0;
    qsizetype at = text.indexOf(search, 0, cs(caseSensitive));
    while (at >= 0) {
        ++n;
        at = text.indexOf(search, at + 1, cs(caseSensitive));
    }
    return n;
}

QString textOf(const Variant& v)
{
    // Null and Empty become the empty text here, so unset array elements don't reach `toText`.
    if (v.isNull() || v.isEmpty())
        return QString();
    return v.isString() ? v.asString() : toText(v);
}
} // namespace

void StringFunktionen::declareMembers(Members<StringFunktionen>& m)
{
    m.method("Compress", &StringFunktionen::compressMember, {"sFiller", "bNoBlanks", "sInput"})
        .method("Examine", &StringFunktionen::examineMember, {"sSuchstring", "bCaseSensitive", "sInput"})
        .method("Separate",
            &StringFunktionen::separateMember,
            {"sDelimiter", "sExcludeStart", "sExcludeEnd", "bPosition", "bCaseSensitive", "sInput"})
        .method("Replace",
            &StringFunktionen::replaceMember,
            {"sSuchwert", "sReplaceWert", "sExcludeStart", "sExcludeEnd", "bCaseSensitive", "sInput"})
        .get("SeparateValues", &StringFunktionen::valuesMember)
        .get("RC", &StringFunktionen::rcMember);
}

Variant StringFunktionen::compressMember(const Variant& f, Variant& b, const Variant& i)
{
    // `Compress` and `Examine` get the input as a Variant because they need the array itself; the
    // other two wrappers turn it into text.
    return Variant(Compress(toText(f), toBoolean(b), i));
}

Variant StringFunktionen::examineMember(const Variant& s, const Variant& c, const Variant& i)
{
    return Variant(Examine(toText(s), toBoolean(c), i));
}

Variant StringFunktionen::separateMember(
    const Variant& d, const Variant& s, const Variant& e, const Variant& p, const Variant& c, const Variant& i)
{
    return Variant(Separate(toText(d), toText(s), toText(e), toBoolean(p), toBoolean(c), toText(i)));
}

Variant StringFunktionen::replaceMember(
    const Variant& s, const Variant& r, const Variant& st, const Variant& e, const Variant& c, const Variant& i)
{
    return Variant(Replace(toText(s), toText(r), toText(st), toText(e), toBoolean(c), toText(i)));
}

QString StringFunktionen::Compress(const QString& sFiller, bool bNoBlanks, const Variant& sInput)
{
    m_rc = 0;
    // An array whose upper bound is below 0 counts as empty input.
    if (!sInput.isArray() || sInput.asArray().dimensions() < 1 || sInput.asArray().upperBound() < 0) {
        m_rc = -1;
        return QString();
    }
    const SafeArray& a = sInput.asArray();
    QString out;
    for (qint32 i = qMax(0, a.lowerBound()); i <= a.upperBound(); ++i) {
        QString t = textOf(a.at(i));
        if (bNoBlanks)
            t = t.trimmed();
        // The filler goes in before every element but the first, also next to empty ones: "a", "",
        // "b" with ";" gives "a;;b".
        if (i > qMax(0, a.lowerBound()) && !sFiller.isEmpty())
            out += sFiller;
        out += t;
    }
    return out;
}

qint16 StringFunktionen::Examine(const QString& sSuchstring, bool bCaseSensitive, const Variant& sInput)
{
    m_rc = 0;
    if (!sInput.isArray() || sInput.asArray().dimensions() < 1 || sInput.asArray().upperBound() < 0) {
        m_rc = -1;
        return 0;
    }
    if (sSuchstring.isEmpty()) {
        m_rc = -2;
        return 0;
    }
    // Gives the position, counted from 1, of the first element that contains the text, or 0 if
    // none does.
    const auto walk = [&](const SafeArray& a) -> qint16 {
        for (qint32 i = qMax(0, a.lowerBound()); i <= a.upperBound(); ++i) {
            const QString t = textOf(a.at(i));
            if (!t.isEmpty() && occurrences(sSuchstring, bCaseSensitive, t) > 0)
                return qint16(i + 1);
        }
        return 0;
    };
    const SafeArray& a = sInput.asArray();
    // The meaning of the result depends on the array's shape. With several elements it is a
    // position: "ab" in {"x", "ab"} gives 2. A single element that is itself an array is searched
    // the same way. A single plain text gives the number of hits instead: "ab" in {"abab"} also
    // gives 2.
    if (a.upperBound() != 0)
        return walk(a);
    const Variant& only = a.at(0);
    if (only.isArray())
        return walk(only.asArray());
    return qint16(occurrences(sSuchstring, bCaseSensitive, textOf(only)));
}

QString StringFunktionen::Separate(const QString& sDelimiter,
    const QString& sExcludeStart,
    const QString& sExcludeEnd,
    bool bPosition,
    bool bCaseSensitive,
    const QString& sInput)
{
    m_rc = 0;
    if (sInput.isEmpty()) {
        m_rc = -1;
        return QString();
    }
    if (sDelimiter.isEmpty()) {
        m_rc = -2;
        return QString();
    }
    // Counts all hits, including those inside excluded regions. The loop compares `matched` with
    // it to know when no delimiter is left. The three early returns leave `m_parts` as the
    // previous split set it.
    const int n = occurrences(sDelimiter, bCaseSensitive, sInput);
    if (n < 1) {
        m_rc = 99;
        return QString();
    }
    // Lower bound 1 and upper bound 0 make an empty list whose first appended part gets index 1.
    SafeArray parts(1, 0);
    const auto add = [&](const QString& part) { parts.append(Variant(part)); };
    const auto startsAt = [&](qsizetype j, const QString& what, Qt::CaseSensitivity c) {
        return QStringView(sInput).mid(j).startsWith(what, c);
    };
    int matched = 0;
    qsizetype start = 0;
    bool excluded = false;
    qsizetype j = 0;
    // Runs one step past the last character so that a text ending in the delimiter still gets its
    // last part: "a;" gives "a" and an empty part.
    while (j <= sInput.size()) {
        if (!sExcludeEnd.isEmpty() && startsAt(j, sExcludeEnd, Qt::CaseSensitive))
            excluded = false;
        // Without an end mark the start mark toggles the region, which suits quotes: `a;"b;c"`
        // gives `a` and `"b;c"`. The marks stay in the parts and are compared case-sensitively
        // whatever `bCaseSensitive` says.
        if (!sExcludeStart.isEmpty() && startsAt(j, sExcludeStart, Qt::CaseSensitive))
            excluded = sExcludeEnd.isEmpty() ? !excluded : true;
        if (j < sInput.size() && startsAt(j, sDelimiter, cs(bCaseSensitive))) {
            ++matched;
            if (!excluded) {
                const QString part = sInput.mid(start, j - start);
                // With `bPosition` empty parts are kept, so an index matches the field's position:
                // "a;;b" gives three parts, otherwise two.
                if (!part.isEmpty() || bPosition)
                    add(part);
                start = j + sDelimiter.size();
                j = start;
                continue;
            }
            ++j;
            continue;
        }
        if (matched >= n) {
            add(sInput.mid(start));
            start = sInput.size() + 1;
            break;
        }
        ++j;
    }
    // Reached when overlapping hits made `n` larger than the loop can match: "aaab" split at "aa"
    // counts 2, matches 1, and the rest "ab" is added here.
    if (matched < n && start < sInput.size())
        add(sInput.mid(start));
    m_parts = parts;
    return QString();
}

QString StringFunktionen::Replace(const QString& sSuchwert,
    const QString& sReplaceWert,
    const QString& sExcludeStart,
    const QString& sExcludeEnd,
    bool bCaseSensitive,
    const QString& sInput)
{
    m_rc = 0;
    if (sInput.isEmpty()) {
        m_rc = -1;
        return QString();
    }
    if (sSuchwert.isEmpty()) {
        m_rc = -2;
        return QString();
    }
    if (occurrences(sSuchwert, bCaseSensitive, sInput) == 0) {
        m_rc = 99;
        return sInput;
    }
    // The checks above cover each early return of `Separate`, so `m_parts` is fresh here. Empty
    // parts must be kept, or neighbouring hits would merge: "a;;b" with "-" has to give "a--b".
    // The call also replaces what `SeparateValues` answers.
    Separate(sSuchwert, sExcludeStart, sExcludeEnd, true, bCaseSensitive, sInput);
    QString out;
    for (qint32 i = 1; i <= m_parts.upperBound(); ++i) {
        if (i > 1)
            out += sReplaceWert;
        out += m_parts.at(i).asString();
    }
    m_rc = 0;
    return out;
}

} // namespace framework::base
