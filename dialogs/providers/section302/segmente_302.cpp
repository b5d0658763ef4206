// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/section302/segmente_302.h"

#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/safe_array.h"

#include <QDate>

#include <algorithm>
#include <vector>

namespace section302::Segmente
{

using platform::automation::SafeArray;

// Builds and takes apart the arrays that carry segments and groups as Variants. Element 0 tells
// the two apart: Segment puts the structure key there and the tag behind it, Gruppe puts Null
// there and its items behind it, and IstGruppe, Tag and Elemente rely on that layout.
// SegmentÜberlagern falls back on Segment when the record read is too short to write over. In
// Segment a position below 2 or above `höchster` is dropped, so key and tag stay: with `höchster`
// 3, values at 1, 2 and 5 give key, tag, the value of 2 and an empty text.
Variant Segment(const QString& tag, const QString& schlüssel, int höchster, const QList<std::pair<int, QString>>& werte)
{
    // The segment as SegmentAusPositionen makes it from its positions' form, without that form.
    if (höchster < 1) {
        SafeArray segment(0, höchster);
        for (qint32 i = 0; i <= höchster; ++i)
            segment.set(i, Variant(QString()));
        segment.set(0, Variant(schlüssel));
        segment.set(1, Variant(tag));
        return Variant(std::move(segment));
    }
    // Its elements made in place (a form read back makes hundreds of segments).
    std::vector<Variant> elemente(size_t(höchster) + 1, Variant(QString()));
    elemente[0] = Variant(schlüssel);
    elemente[1] = Variant(tag);
    for (const auto& [position, wert] : werte)
        if (position >= 2 && position <= höchster)
            elemente[size_t(position)] = Variant(wert);
    return Variant(SafeArray::of(std::move(elemente)));
}

Variant SegmentÜberlagern(const Variant& gelesen,
    const QString& tag,
    const QString& schlüssel,
    int höchster,
    const QList<std::pair<int, QString>>& werte)
{
    // A record longer than `höchster` keeps its tail: with upper bound 6 and `höchster` 4,
    // elements 5 and 6 stay as read.
    if (!gelesen.isArray() || gelesen.asArray().upperBound() < höchster)
        return Segment(tag, schlüssel, höchster, werte);
    SafeArray a = gelesen.asArray();
    // Positions go in as given, without the range filter of Segment.
    for (const auto& [element, wert] : werte)
        a.set(element, Variant(wert));
    return Variant(a);
}

Variant Gruppe(const QList<Variant>& elemente)
{
    std::vector<Variant> g {Variant::null()};
    for (const Variant& e : elemente)
        g.push_back(e);
    return Variant(SafeArray::of(std::move(g)));
}

void Anhängen(Variant& gruppe, const Variant& element)
{
    // A value that is no array is replaced by an empty group, so the first item lands at index 1,
    // behind the Null.
    if (!gruppe.isArray())
        gruppe = Gruppe({});
    gruppe.array().append(element);
}

bool IstGruppe(const Variant& element)
{
    // An array without elements has no first one to look at, so it is settled before the access
    // below.
    if (!element.isArray() || element.asArray().size() == 0)
        return element.isArray();
    const Variant& erstes = element.asArray().at(element.asArray().lowerBound());
    return erstes.isNull() || erstes.isEmpty();
}

QString Tag(const Variant& element)
{
    return IstGruppe(element) || !element.isArray() ? QString() : framework::message::ElementText(element, 1);
}

QString Text(const Variant& segment, int element)
{
    return framework::message::ElementText(segment, element);
}

QString Anzeigedatum(const QString& jjjjmmtt)
{
    // Read by its digits: the lines of a page show a date each, and Qt's format parser costs
    // more than the rest of a line.
    if (jjjjmmtt.size() != 8 || !std::all_of(jjjjmmtt.cbegin(), jjjjmmtt.cend(), [](QChar z) {
            // Only the ASCII digits pass, because `zahl` subtracts '0' from the code unit;
            // QChar::isDigit would also let digits of other scripts through.
            return z >= QLatin1Char('0') && z <= QLatin1Char('9');
        }))
        return jjjjmmtt;
    const QChar* z = jjjjmmtt.constData();
    auto zahl = [z](int von, int stellen) {
        int n = 0;
        for (int i = von; i < von + stellen; ++i)
            n = n * 10 + (z[i].unicode() - '0');
        return n;
    };
    // Eight digits may still name no day: "20250229" and "20261301" fail here and come back as
    // they are.
    if (!QDate(zahl(0, 4), zahl(4, 2), zahl(6, 2)).isValid())
        return jjjjmmtt;
    // The shown date is the same digits, day first.
    const QChar anzeige[10] = {z[6], z[7], QLatin1Char('.'), z[4], z[5], QLatin1Char('.'), z[0], z[1], z[2], z[3]};
    // The length is passed because the array has no terminating null.
    return QString(anzeige, 10);
}

QList<Variant> Elemente(const Variant& gruppe)
{
    QList<Variant> l;
    if (!gruppe.isArray())
        return l;
    const SafeArray& a = gruppe.asArray();
    // Starting one past the lower bound skips the marker, so a group of the marker alone gives an
    // empty list.
    for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i)
        l << a.at(i);
    return l;
}

} // namespace section302::Segmente
