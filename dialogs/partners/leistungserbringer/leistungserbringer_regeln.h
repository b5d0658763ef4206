// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

/// The rules of the provider dialog that need no form: the tariff code, the deviation table
/// and the discount tables as the record carries them.
namespace leistungserbringer
{

/// The tariff code of a tariff area and a special tariff (both trimmed): the area in
/// characters 1 to 2 (a one-character area followed by a blank when a special tariff follows,
/// two blanks without an area) and the special tariff from character 3.
QString TarifKennzeichen(const QString& bereich, const QString& sondertarif);
/// Tariff area (characters 1 to 2) and special tariff (characters 3 to 5), each trimmed.
std::pair<QString, QString> TarifTeile(const QString& kennzeichen);

/// A discount table: per entry the days and the percent as typed; an entry stored as an
/// array of other than two elements has no values.
using Skontotabelle = std::vector<std::optional<std::pair<QString, QString>>>;
/// The record's form: elements 1 … n, each an array of the elements 0 (days) and 1 (percent);
/// the empty table an array with upper bound 0.
platform::automation::Variant SkontoAlsVariant(const Skontotabelle& t);
Skontotabelle SkontoAusVariant(const platform::automation::Variant& v);

/// The deviation table: row 0 the field names, rows 1 … n the deviations, fields 1 … 11
/// (field 0 unused).
struct Abweichungen
{
    static constexpr int Felder = 11;
    using Zeile = std::array<platform::automation::Variant, Felder + 1>;
    std::vector<Zeile> zeilen;

    /// The number of deviations (without the header row).
    int anzahl() const { return zeilen.empty() ? 0 : int(zeilen.size()) - 1; }
    /// Makes the header-only table when there is no row yet.
    void kopfAnlegen();
    /// Appends an empty row and returns its number.
    int zeileAnfügen();
    /// The record's form; a table without deviations is the array with the single element 0.
    platform::automation::Variant alsVariant() const;
    static Abweichungen ausVariant(const platform::automation::Variant& v);
};

/// The field names of the header row, fields 1 … 11.
const std::array<const char*, Abweichungen::Felder>& AbweichungsFelder();

} // namespace leistungserbringer
