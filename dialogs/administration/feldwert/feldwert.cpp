// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/feldwert/feldwert.h"

#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace feldwert
{

using platform::automation::Variant;

// Converts the Variants that automation calls hand back into plain Qt values, and packs Qt texts
// into the arrays such calls expect. The readers sort out Null, Empty and Missing first and answer
// them with an empty string or 0, so the platform conversions only see real values. Nothing is
// stored between calls. A failed conversion is caught only in the numeric reader; the text readers
// let it pass on to their caller.
QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() ? QString() : platform::automation::toText(v);
}

QString anzeigeText(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing())
        return {};
    if (v.isBoolean())
        return v.asBoolean() ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    return platform::automation::toText(v);
}

QString einzelText(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
}

qint32 zahl(const Variant& v)
{
    // A text such as "ab" makes toLong throw; the error is passed to UmwandlungMisslungen and the
    // result is 0, so the caller cannot tell it from a real 0.
    try {
        return v.isNull() || v.isEmpty() || v.isMissing() ? 0 : platform::automation::toLong(v);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Feldwert als Zahl"));
        return 0;
    }
}

QString zeitText(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing())
        return {};
    if (v.isDate())
        return platform::automation::fromOADate(v.asDate()).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    return platform::automation::toText(v);
}

std::vector<Variant> einträge(const Variant& liste)
{
    std::vector<Variant> e;
    if (!liste.isArray() || liste.asArray().dimensions() != 1)
        return e;
    const platform::automation::SafeArray& a = liste.asArray();
    // Slot 0 is skipped when the array has one: bounds 0 to 2 give the elements 1 and 2.
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i)
        e.push_back(a.at(i));
    return e;
}

Variant textZeilen(const QString& text)
{
    QStringList zeilen = text.split(QStringLiteral("\r\n"));
    // Only one empty line at the end goes: "a\r\n" keeps "a", while "a\r\n\r\n" keeps "a" and an
    // empty line. An empty text leaves no lines and yields an array with element 0 alone.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    platform::automation::SafeArray a(0, qint32(zeilen.size()));
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        a(qint32(i + 1)) = Variant(zeilen[i]);
    return a;
}

Variant felder(std::initializer_list<const char*> namen)
{
    std::vector<Variant> f {Variant::missing()};
    for (const char* n : namen)
        f.emplace_back(QString::fromUtf8(n));
    return platform::automation::SafeArray::of(f);
}

} // namespace feldwert
