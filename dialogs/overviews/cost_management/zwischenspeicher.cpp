// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/cost_management/zwischenspeicher.h"

#include "framework/base/mapping.h"
#include "platform/automation/coerce.h"

namespace kosten
{

namespace
{

using framework::base::Mapping;

// Stores named row lists under numbers and combines two such lists by a key read from each row. A
// number out of range is harmless both ways: reading gives one shared empty store, writing changes
// nothing. SpeicherVerknüpfen either joins the lists or turns both into maps from key to row
// position, then walks the map of b and asks the map of a for each key. The operator captions that
// NächsteVerknüpfung cycles through are the strings it compares with.
const Zwischenspeicher& leer()
{
    static const Zwischenspeicher s;
    return s;
}

/// Position 3 as text; Null, Empty and a missing position all give "".
QString schlüssel(const Fallzeile& zeile)
{
    // Position 3 is the fourth value, so a row of three values or fewer has no key.
    if (zeile.size() <= 3)
        return {};
    const Variant& v = zeile[3];
    if (v.isEmpty() || v.isNull() || v.isMissing() || v.isArray())
        return {};
    return platform::automation::toText(v);
}

/// The rows by key, a later row replacing an earlier one; the values are row positions.
framework::base::MappingRef nachSchlüssel(const QList<Fallzeile>& zeilen)
{
    auto karte = Mapping::create();
    // Rows without a key all share "", so of three such rows at 0, 2 and 5 only position 5 stays
    // in the map.
    for (qsizetype i = 0; i < zeilen.size(); ++i)
        karte->setItem(schlüssel(zeilen[i]), Variant(qint32(i)));
    return karte;
}

} // namespace

const Zwischenspeicher& Zwischenspeicherliste::speicher(int n) const
{
    // Store 1 lies at index 0 and store 15 at index 14. The answer refers into the array, so a
    // later setzen on the same number changes what the caller sees.
    return n >= 1 && n <= Anzahl ? m_speicher[size_t(n - 1)] : leer();
}

void Zwischenspeicherliste::setzen(int n, const QString& name, const QList<Fallzeile>& zeilen)
{
    if (n >= 1 && n <= Anzahl)
        m_speicher[size_t(n - 1)] = Zwischenspeicher {name, zeilen};
}

void Zwischenspeicherliste::leeren(int n)
{
    setzen(n, QString(), {});
}

void Zwischenspeicherliste::alleLeeren()
{
    m_speicher.fill(Zwischenspeicher());
}

QString NächsteVerknüpfung(const QString& verknüpfung)
{
    if (verknüpfung == QLatin1String("und"))
        return QStringLiteral("oder");
    if (verknüpfung == QLatin1String("oder"))
        return QStringLiteral("und nicht");
    if (verknüpfung == QLatin1String("und nicht"))
        return QStringLiteral("und");
    return verknüpfung;
}

QList<Fallzeile> SpeicherVerknüpfen(const QList<Fallzeile>& a, const QList<Fallzeile>& b, const QString& verknüpfung)
{
    if (verknüpfung == QLatin1String("oder"))
        return a + b;
    // Doubles as the answer wanted from HasKey below: true for "und", false for "und nicht".
    const bool und = verknüpfung == QLatin1String("und");
    if (!und && verknüpfung != QLatin1String("und nicht"))
        return {};
    const auto inA = nachSchlüssel(a);
    const auto inB = nachSchlüssel(b);
    QList<Fallzeile> ergebnis;
    // With the keys 1, 2 in a and 3, 2, 2 in b, "und" gives the third row of b and "und nicht" its
    // first.
    const qint32 cursor = inB->OpenCursor();
    for (inB->MoveFirst(cursor); !inB->atEOF(cursor); inB->MoveNext(cursor))
        if (inA->HasKey(inB->Key(cursor)) == und)
            ergebnis << b[platform::automation::toLong(inB->Value(cursor))];
    inB->CloseCursor(cursor);
    return ergebnis;
}

QString Verknüpfungsname(const QString& a, const QString& b, const QString& verknüpfung)
{
    return QStringLiteral("Zusammenführung von Speicher ") + a + QStringLiteral(" und ") + b
        + QStringLiteral(" mit Verknüpfung '") + verknüpfung + QLatin1Char('\'');
}

} // namespace kosten
