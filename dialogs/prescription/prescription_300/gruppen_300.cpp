// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/prescription/prescription_300/gruppen_300.h"

#include "framework/segments/segment_layout.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <algorithm>
#include <cstring>

namespace rezept300::gruppen
{

using platform::automation::SafeArray;

// The first element decides: a segment has its structure key there, a group has Null or Empty. An
// empty text is neither, so it does not make a group; an array without elements is not one either.
bool istGruppe(const Variant& wert)
{
    if (!wert.isArray() || wert.asArray().size() == 0)
        return false;
    const Variant& erstes = wert.asArray().at(wert.asArray().lowerBound());
    return erstes.isNull() || erstes.isEmpty();
}

// Also "" for positions below the lower bound, for Null or Empty and for a nested array, so
// callers need no checks of their own.
QString text(const Variant& segment, int position)
{
    if (!segment.isArray())
        return {};
    const SafeArray& a = segment.asArray();
    if (position < a.lowerBound() || position > a.upperBound())
        return {};
    const Variant& v = a.at(position);
    return v.isNull() || v.isEmpty() || v.isArray() ? QString() : platform::automation::toText(v);
}

QString tag(const Variant& eintrag)
{
    // Calls itself on the head, so a head that is in turn a group is followed further down.
    if (istGruppe(eintrag))
        return eintrag.asArray().upperBound() >= 1 ? tag(eintrag.asArray().at(1)) : QString();
    return text(eintrag, 1).trimmed().toUpper();
}

void setzen(Variant& segment, int position, const QString& wert)
{
    if (!segment.isArray())
        return;
    SafeArray& a = segment.array();
    if (a.upperBound() < position) {
        const qint32 alt = a.upperBound();
        a.redimPreserve(position);
        // Positions skipped by the enlargement become empty texts. With an upper bound of 9 and
        // position 11, element 10 becomes "" and element 11 takes the value.
        for (qint32 i = alt + 1; i < position; ++i)
            a.set(i, Variant(QString()));
    }
    a.set(position, Variant(wert));
}

Variant segment(const QString& schlüssel, const QStringList& werte)
{
    return Variant(DBFunctions::SegmentBauen(schlüssel, werte));
}

Variant gruppe(std::vector<Variant> elemente)
{
    std::vector<Variant> g {Variant()};
    for (Variant& e : elemente)
        g.push_back(std::move(e));
    return Variant(SafeArray::of(std::move(g)));
}

std::vector<Variant> elemente(const Variant& feld)
{
    std::vector<Variant> e;
    if (!feld.isArray())
        return e;
    const SafeArray& a = feld.asArray();
    // Starts behind the lower bound, which leaves out the placeholder; an array holding just that
    // gives an empty list.
    for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i)
        e.push_back(a.at(i));
    return e;
}

qint32 obergrenze(const Variant& feld)
{
    // With -1 for other values, a test for > 0 checks in one step for an array and for a head.
    return feld.isArray() ? feld.asArray().upperBound() : -1;
}

QString zeilenSchlüssel(const char* präfix, int zeile)
{
    // Put together without a format: this runs for every row of a large message.
    if (zeile < 0)
        return QString::fromUtf8(präfix) + QStringLiteral("%1").arg(zeile, 3, 10, QLatin1Char('0'));
    // The prefix and the row's digits written into one text of its final length: the pieces
    // made and joined one by one took four allocations a row.
    char ziffern[12];
    int n = 0;
    // Collects the digits lowest first; the test on n gives row 0 its one digit. An int has at
    // most ten digits, so twelve places suffice.
    for (int rest = zeile; rest > 0 || n == 0; rest /= 10)
        ziffern[n++] = char('0' + rest % 10);
    // Three is a minimum, not a limit: row 7 gives "SER007", row 1234 gives "SER1234".
    const int breite = std::max(n, 3);
    const qsizetype länge = qsizetype(std::strlen(präfix));
    QString s(länge + breite, QLatin1Char('0'));
    QChar* z = s.data();
    for (qsizetype i = 0; i < länge; ++i)
        z[i] = QLatin1Char(präfix[i]);
    // Fills from the right end; the zeros the text was created with remain in front.
    for (int i = 0; i < n; ++i)
        z[länge + breite - 1 - i] = QLatin1Char(ziffern[i]);
    return s;
}

} // namespace rezept300::gruppen
