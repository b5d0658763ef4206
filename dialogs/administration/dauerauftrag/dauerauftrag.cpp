// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/dauerauftrag/dauerauftrag.h"

#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>
#include <QStringList>

#include <cmath>

namespace Dauerauftrag
{

using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Converts between the values of a standing-order record and plain text, reads such a record and
// starts an order at once. The record comes back as a list of named arguments, from which Wert
// picks single values; line arrays and points in time then go through the text functions. Nothing
// is kept between calls: the state lies in the server object passed in or created for the call.
Args DatensatzLesen(const platform::automation::ObjectRef& objekt, std::initializer_list<const char*> weitere)
{
    Args a;
    for (const char* f : {"Nummer",
             "Typ",
             "Kennung",
             "ObjektNr",
             "Bezeichnung",
             "SperrKennzeichen",
             "StartZeitpunkt",
             "LetzterZeitpunkt",
             "Zeitberechnung",
             "Service",
             "Parameter",
             "Eingeplant"})
        a.name(QString::fromUtf8(f), Variant(), true);
    for (const char* f : weitere)
        a.name(QString::fromUtf8(f), Variant(), true);
    // The call fills its answers into the by-reference arguments of this same list, so the list
    // has to exist with all names before the call and is itself the result.
    platform::automation::invoke(
        objekt, QStringLiteral("DauerauftragLesen"), platform::automation::InvokeKind::Method, a);
    return a;
}

// The name is compared exactly, case included, and the first match wins. A missing name and a
// field answered as empty look the same to the caller.
Variant Wert(const Args& a, const char* name)
{
    for (const auto& n : a.named)
        if (n.name == QString::fromUtf8(name))
            return n.value;
    return Variant();
}

Variant ZeilenAusText(const QString& text)
{
    QString rest = text;
    rest.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only one line end is dropped, and before the split: "a\n" gives the line a, while "a\n\n"
    // still gives a and an empty line.
    if (rest.endsWith(QLatin1Char('\n')))
        rest.chop(1);
    // The placeholder takes index 0, so that the first line lands at index 1.
    std::vector<Variant> zeilen {Variant()};
    // Splitting an empty text would give one empty line, so the split is skipped and element 0
    // stays alone.
    if (!rest.isEmpty())
        for (const QString& zeile : rest.split(QLatin1Char('\n')))
            zeilen.emplace_back(zeile);
    return Variant(SafeArray::of(zeilen));
}

QString ZeilenAlsText(const Variant& zeilen)
{
    if (!zeilen.isArray() || zeilen.asArray().dimensions() != 1)
        return {};
    const SafeArray& a = zeilen.asArray();
    QStringList texte;
    // Null and empty elements become empty lines instead of being converted, so the lines after
    // them keep their position.
    for (qint32 i = qMax(1, a.lowerBound()); i <= a.upperBound(); ++i)
        texte << (a.at(i).isNull() || a.at(i).isEmpty() ? QString() : platform::automation::toText(a.at(i)));
    return texte.join(QStringLiteral("\r\n"));
}

// A string is passed through unchanged, and any other value that is not a date gives the empty
// text.
QString ZeitpunktText(const Variant& wert)
{
    if (!wert.isDate())
        return wert.isString() ? wert.asString() : QString();
    const double oa = wert.asDate();
    const QDateTime zeit = platform::automation::fromOADate(oa);
    if (!zeit.isValid())
        return {};
    const bool mitZeit = zeit.time().msecsSinceStartOfDay() != 0;
    // This comes before the midnight rule: 0 has no day part and must give "00:00:00", not the
    // date of day zero. In the same way 0.5 gives "12:00:00".
    if (std::trunc(oa) == 0)
        return zeit.time().toString(QStringLiteral("HH:mm:ss"));
    const QString datum = zeit.date().toString(QStringLiteral("dd.MM.yyyy"));
    return mitZeit ? datum + QLatin1Char(' ') + zeit.time().toString(QStringLiteral("HH:mm:ss")) : datum;
}

bool DauerauftragJetztStarten(const QString& kennung)
{
    namespace D = framework::dialog::kalVORITesDialog;
    const platform::automation::ObjectRef da = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
    const Variant nummer = platform::automation::callMethod(da,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(kennung))});
    // No matching record answers empty or null, which counts as 0 and so as not found.
    const qint32 nr = nummer.isEmpty() || nummer.isNull() ? 0 : platform::automation::toLong(nummer);
    if (nr <= 0)
        return false;
    platform::automation::callMethod(
        da, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(nr))});
    // JetztStarten gets no argument; it works on the record opened just before, so the order of
    // open, start and close matters.
    platform::automation::callMethod(da, QStringLiteral("JetztStarten"));
    platform::automation::callMethod(da, QStringLiteral("CloseRecordSet"));
    // Reached only when all server calls went through, so an exception leaves no success message
    // behind.
    framework::dialog::Meldung(QStringLiteral("Dauerauftrag '") + kennung + QStringLiteral("' wurde eingeplant!"));
    return true;
}

} // namespace Dauerauftrag
