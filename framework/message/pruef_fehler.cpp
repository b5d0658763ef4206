// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/message/pruef_fehler.h"

#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QStringList>

#include <cmath>

namespace framework::message
{

using platform::automation::SafeArray;

Variant Fehlerposition(const QString& tag, qint32 position, qint32 feld)
{
    return Variant(
        SafeArray::of({Variant::null(), Variant(QString()), Variant(tag.toUpper()), Variant(position), Variant(feld)}));
}

Variant FehlerpositionLeer()
{
    return Variant(SafeArray::of({Variant::null()}));
}

// Element 2 is the tag slot that Fehlerposition fills. The empty position ends at index 0, so
// ElementText finds no element 2 and returns "", and one test covers both cases.
bool FehlerpositionOhneSegment(const Variant& position)
{
    return ElementText(position, 2).isEmpty();
}

Variant PrüfFehler(const QString& tag,
    qint32 position,
    qint32 feld,
    const QString& text,
    const QString& code,
    const QStringList& details)
{
    // The tag sits at index 2 as in Fehlerposition, so FehlerpositionOhneSegment can read an error
    // as well. Text is at 5, code at 6, and details start at 7.
    std::vector<Variant> e {
        Variant::null(), Variant::null(), Variant(tag), Variant(position), Variant(feld), Variant(text), Variant(code)};
    for (const QString& d : details)
        e.emplace_back(d);
    return Variant(SafeArray::of(std::move(e)));
}

Variant PrüfFehlerListeLeer()
{
    return Variant(SafeArray::of({Variant::null()}));
}

qint32 PrüfFehlerAnzahl(const Variant& liste)
{
    if (!liste.isArray())
        return 0;
    // Index 0 holds the Null placeholder, so the upper bound is the count: {Null} gives 0, {Null,
    // e1, e2} gives 2.
    return std::max(0, liste.asArray().upperBound());
}

QString ElementText(const Variant& feld, qint32 index)
{
    if (!feld.isArray())
        return {};
    const Variant* element = feld.asArray().find(index);
    if (!element)
        return {};
    const Variant& v = *element;
    // Most elements are texts already: no conversion.
    if (v.isString())
        return v.asString();
    // These kinds count as "no text" and leave before the conversion, so they report nothing.
    if (v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() || v.isObject())
        return {};
    try {
        return platform::automation::toText(v);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Wert als Text"));
        return {};
    }
}

qint32 ZellenZahl(const QString& zelle)
{
    bool ok = false;
    const double d = zelle.trimmed().toDouble(&ok);
    // The range is tested before the cast, because converting an out-of-range double to qint32 is
    // undefined. " 12.5 " gives 13, while "", "12,5" and "3e9" give 0.
    if (!ok || !std::isfinite(d) || std::fabs(d) > 2147483647.0)
        return 0;
    return qint32(std::lround(d));
}

} // namespace framework::message
