// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/cost_management/server_lesen.h"

#include "framework/dialog/server_objekt.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <algorithm>
#include <vector>

namespace kosten
{

namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::SafeArray;
using platform::automation::Variant;

// Sends the form's reads to the server objects and turns the replied automation arrays into Qt
// lists. Field names go out as an array counted from 1, and replied rows are read from index 1 at
// the earliest, so an element 0 does not reach the caller. A list read whose reply is no array
// gives an empty list, which a caller cannot tell from a reply without rows.
Variant feldliste(const QStringList& felder)
{
    std::vector<Variant> v;
    for (const QString& f : felder)
        v.emplace_back(f);
    return Variant(SafeArray::of(std::move(v), 1));
}

QList<Variant> datensätze(const QString& klasse, const QStringList& felder, const QString& bedingung)
{
    const Variant antwort = platform::automation::callMethod(D::ServerObjektErzeugen(klasse, Variant(true)),
        QStringLiteral("RecordSetLesen"),
        {feldliste(felder), Variant(bedingung)});
    QList<Variant> z;
    if (!antwort.isArray())
        return z;
    const SafeArray& a = antwort.asArray();
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i)
        z << a.at(i);
    return z;
}

Variant feldLesen(const QString& klasse, const QString& feld, const QString& bedingung)
{
    return platform::automation::callMethod(D::ServerObjektErzeugen(klasse, Variant(true)),
        QStringLiteral("FeldLesen"),
        {Variant(feld), Variant(bedingung)});
}

QList<QList<Variant>> übersichtsZeilen(const QString& bedingung, const QList<std::pair<QString, QString>>& spalten)
{
    // The null fills element 0, so that the first pair stands at index 1.
    std::vector<Variant> liste {Variant::null()};
    for (const auto& [tabelle, spalte] : spalten)
        liste.emplace_back(SafeArray::of({Variant(tabelle), Variant(spalte)}));
    const Variant antwort
        = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht"), Variant(true)),
            QStringLiteral("ÜbersichtsListe"),
            {Variant(bedingung), Variant(SafeArray::of(std::move(liste)))});
    QList<QList<Variant>> z;
    if (!antwort.isArray())
        return z;
    const SafeArray& a = antwort.asArray();
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i) {
        // One extra element keeps index 0 free: three columns give a row of four. Columns the
        // reply lacks stay empty.
        QList<Variant> zeile(spalten.size() + 1);
        const Variant& r = a.at(i);
        if (r.isArray())
            for (qint32 j = 1; j <= qint32(spalten.size()); ++j)
                if (j >= r.asArray().lowerBound() && j <= r.asArray().upperBound())
                    zeile[j] = r.asArray().at(j);
        // A reply row that is no array still adds an empty row, so the positions match the reply.
        z << zeile;
    }
    return z;
}

} // namespace kosten
