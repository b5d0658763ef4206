// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/messagelist_export.h"
#include "platform/automation/variant.h"

#include <QString>

#include <utility>
#include <vector>

/// The arithmetic of the label printing, without printer or server.
namespace framework::messagelist::DialogDruckFunktionen
{

using platform::automation::Variant;

/// A label sheet layout in twips: margins and inner distances of the `Etiketten` row (stored in
/// hundredths of a centimetre, × 567 / 100), labels per row and rows per sheet.
struct TESSARO_MESSAGELIST_EXPORT Bogen
{
    double oben = 0;
    double unten = 0;
    double rechts = 0;
    double links = 0;
    double abstandX = 0; ///< `SkipX`
    double abstandY = 0; ///< `SkipY`
    qint32 spalten = 4; ///< `CountX` (4 when 0)
    qint32 zeilen = 10; ///< `CountY` (10 when 0)

    double etikettHöhe() const;
    double etikettBreite() const;
    double halbeBreite() const;
};

/// The layout from the values TopY, Height, Width, TopX, SkipX, SkipY, CountX, CountY on a page
/// of the given size in twips.
TESSARO_MESSAGELIST_EXPORT Bogen BogenAusWerten(
    const std::vector<double>& werte, double seitenBreite, double seitenHöhe);

/// Twips of a length in hundredths of a centimetre.
TESSARO_MESSAGELIST_EXPORT double InTwips(double hundertstelZentimeter);

/// Column and row of a 1-based start label; 0 and labels beyond the sheet start at (0, 0).
TESSARO_MESSAGELIST_EXPORT std::pair<qint32, qint32> StartPosition(qint32 startEtikett, qint32 spalten, qint32 zeilen);

/// A cents text as amount: "12345" -> "123,45", "7" -> "0,07", "" -> "0,00".
TESSARO_MESSAGELIST_EXPORT QString BetragText(const QString& cent);

/// "Name, Vorname", or "Name, V." when both together are longer than 19 characters.
TESSARO_MESSAGELIST_EXPORT QString EtikettName(const QString& name, const QString& vorname);

/// An invoice date as day.month.year without leading zeros ("YYYYMMDD", "TT.MM.JJJJ" or a
/// date value); an empty text for an empty date.
TESSARO_MESSAGELIST_EXPORT QString EtikettDatum(const Variant& datum);

/// One position line of an invoice.
struct TESSARO_MESSAGELIST_EXPORT Position
{
    QString schlüssel;
    double anzahl = 0;
    Variant betrag;
};

/// The positions [not used, key, count, amount] from 1, merged by key (the counts of equal keys
/// are added, the amount of the last one kept) and ordered by key.
TESSARO_MESSAGELIST_EXPORT std::vector<Position> PositionenZusammenfassen(const Variant& positionen);

/// The position line: key + ": " + count + "x " + a blank + the amount as "########0.00".
TESSARO_MESSAGELIST_EXPORT QString PositionsZeile(const Position& position);

/// The label printing's sort: the first entry is the pivot, greater ones go after it, all
/// others (equal ones too) before it, both parts sorted the same way.
template <class T, class Schlüssel> std::vector<T> Sortieren(std::vector<T> einträge, const Schlüssel& schlüssel)
{
    if (einträge.size() <= 1)
        return einträge;
    std::vector<T> davor;
    std::vector<T> danach;
    const auto pivot = schlüssel(einträge.front());
    for (size_t i = 1; i < einträge.size(); ++i)
        (schlüssel(einträge[i]) > pivot ? danach : davor).push_back(einträge[i]);
    std::vector<T> ergebnis = Sortieren(std::move(davor), schlüssel);
    ergebnis.push_back(einträge.front());
    for (T& e : Sortieren(std::move(danach), schlüssel))
        ergebnis.push_back(std::move(e));
    return ergebnis;
}

} // namespace framework::messagelist::DialogDruckFunktionen
