// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/anhang_inhalt.h"

#include "framework/dialog/server_objekt.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

namespace framework::dialog::AnhangInhalt
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Handles attachment contents that are either plain text or a reference, a five-element array
// standing for a text on the server. Length and beginning are answered from the reference itself,
// while the full text costs a server call. The two array functions replace references in place by
// their texts, and the segment one descends into nested groups.
QString alsText(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
}

} // namespace

namespace
{

bool enthältVerweis(const Variant& v)
{
    if (!v.isArray())
        return false;
    // A reference is an array too, so it is recognised before its elements are searched.
    if (IstVerweis(v))
        return true;
    const SafeArray& a = v.asArray();
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
        if (a.at(i).isArray() && enthältVerweis(a.at(i)))
            return true;
    return false;
}

/// Only a segment or group that holds a reference is copied.
void segmenteLesen(Variant& segmente)
{
    for (qint32 i = segmente.asArray().lowerBound(); i <= segmente.asArray().upperBound(); ++i) {
        const Variant& e = segmente.asArray().at(i);
        if (!enthältVerweis(e))
            continue;
        if (IstVerweis(e)) {
            segmente.array().set(i, Variant(Text(e)));
            continue;
        }
        // A group is changed in a copy and put back whole; the recursion handles groups within
        // groups.
        Variant kopie = e;
        segmenteLesen(kopie);
        segmente.array().set(i, std::move(kopie));
    }
}

} // namespace

bool IstVerweis(const Variant& inhalt)
{
    if (!inhalt.isArray())
        return false;
    const SafeArray& a = inhalt.asArray();
    // The bounds are checked before element 0 is read, so other arrays, empty ones included, are
    // turned away without an access outside their range.
    return a.dimensions() == 1 && a.lowerBound() == 0 && a.upperBound() == 4 && a.at(0).isString()
        && a.at(0).asString() == QLatin1String("#AnhangInhalt");
}

qint64 Länge(const Variant& inhalt)
{
    if (IstVerweis(inhalt))
        return qint64(platform::automation::toDouble(inhalt.asArray().at(3)));
    return alsText(inhalt).size();
}

QString Anfang(const Variant& inhalt)
{
    // The reference carries its first four characters, so no server call is needed.
    return IstVerweis(inhalt) ? alsText(inhalt.asArray().at(4)) : alsText(inhalt).left(4);
}

QString Text(const Variant& inhalt)
{
    if (!IstVerweis(inhalt))
        return alsText(inhalt);
    const SafeArray& a = inhalt.asArray();
    // Nothing is kept between calls: each call for a reference reads from the server again.
    const platform::automation::ObjectRef nachricht
        = kalVORITesDialog::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    return alsText(
        platform::automation::callMethod(nachricht, QStringLiteral("AnhangInhaltLesen"), {a.at(1), a.at(2)}));
}

void AnhängeLesen(Variant& anhänge)
{
    if (!anhänge.isArray())
        return;
    // Entries count from 1 here; an element 0 is passed over even when the array has one.
    for (qint32 k = std::max(anhänge.asArray().lowerBound(), 1); k <= anhänge.asArray().upperBound(); ++k) {
        const Variant& eintrag = anhänge.asArray().at(k);
        // The upper bound is checked before element 4 is read, so shorter entries stay as they
        // are.
        if (!eintrag.isArray() || eintrag.asArray().upperBound() < 4 || !IstVerweis(eintrag.asArray().at(4)))
            continue;
        Variant neu = eintrag;
        neu.array().set(4, Variant(Text(eintrag.asArray().at(4))));
        anhänge.array().set(k, std::move(neu));
    }
}

void SegmenteLesen(Variant& segmente)
{
    // Checking first leaves an array without references untouched, and a value that is no array
    // never reaches the loop.
    if (enthältVerweis(segmente))
        segmenteLesen(segmente);
}

} // namespace framework::dialog::AnhangInhalt
