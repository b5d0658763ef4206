// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/traffic_desk/server_lesen.h"

#include "dialogs/administration/dauerauftrag/dauerauftrag.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

namespace TrafficDesk
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Calls reading methods of server classes by name and unpacks the variants they answer. The field
// list gets an empty element in front, so that the names start in the second slot. Each read
// creates its own server object, so no state is kept between calls. FeldZahl builds on FeldText
// and FeldText on Feld, so a missing field ends as Empty, an empty text or 0.
Variant feldListe(const QStringList& felder)
{
    std::vector<Variant> v {Variant()};
    for (const QString& f : felder)
        v.emplace_back(f);
    return Variant(SafeArray::of(v));
}

} // namespace

std::vector<Variant> ZeilenLesen(const QString& klasse, const QStringList& felder, const QString& bedingung)
{
    const Variant ergebnis = platform::automation::callMethod(
        D::ServerObjektErzeugen(klasse), QStringLiteral("RecordSetLesen"), {feldListe(felder), Variant(bedingung)});
    std::vector<Variant> zeilen;
    if (!ergebnis.isArray())
        return zeilen;
    const SafeArray& a = ergebnis.asArray();
    // Starts at 1 even if the array begins lower, and drops elements that are no arrays, so
    // callers get nothing but rows.
    for (qint32 i = qMax(1, a.lowerBound()); i <= a.upperBound(); ++i)
        if (a.at(i).isArray())
            zeilen.push_back(a.at(i));
    return zeilen;
}

Variant FeldLesen(const QString& klasse, const QString& feld, const QString& bedingung)
{
    return platform::automation::callMethod(
        D::ServerObjektErzeugen(klasse), QStringLiteral("FeldLesen"), {Variant(feld), Variant(bedingung)});
}

Variant FelderLesen(const QString& klasse, const QStringList& felder, const QString& bedingung)
{
    return platform::automation::callMethod(
        D::ServerObjektErzeugen(klasse), QStringLiteral("FelderLesen"), {feldListe(felder), Variant(bedingung)});
}

int FeldAnzahl(const Variant& zeile)
{
    // Arrays with more than one dimension count as no row here, as they do in Feld.
    return zeile.isArray() && zeile.asArray().dimensions() == 1 ? zeile.asArray().upperBound() : 0;
}

Variant Feld(const Variant& zeile, int i)
{
    if (!zeile.isArray() || zeile.asArray().dimensions() != 1)
        return {};
    const SafeArray& a = zeile.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : Variant();
}

QString FeldText(const Variant& zeile, int i)
{
    const Variant v = Feld(zeile, i);
    if (v.isEmpty() || v.isNull() || v.isArray())
        return {};
    // Dates have their own formatter; other values take the general text conversion.
    return v.isDate() ? Dauerauftrag::ZeitpunktText(v) : platform::automation::toText(v);
}

qint32 FeldZahl(const Variant& zeile, int i)
{
    const QString t = FeldText(zeile, i);
    // An empty text is answered with 0 before any conversion is tried.
    return t.isEmpty() ? 0 : platform::automation::toLong(framework::base::kalVORITesKonvertierung::ZahlAusText(t));
}

} // namespace TrafficDesk
