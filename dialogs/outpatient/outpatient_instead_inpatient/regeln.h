// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <utility>

/// The rules of the questionable-discharge search: the typed day, the age of the insured, the
/// conditions of the key tables of procedures done outpatient.
namespace ambustatt
{

/// The refusal of a typed year, month and day: "Kein Jahr ausgewählt", "Kein Tag ausgewählt",
/// "Kein Monat ausgewählt" or "<d>.<m>.<y> ist kein gültiges Datum"; empty for a valid day.
QString DatumPrüfen(const QString& jahr, const QString& monat, const QString& tag);

/// The date of an eight-digit "yyyymmdd" text; nothing for anything else.
std::optional<QDate> DatumAusJJJJMMTT(const QString& text);
/// The age in completed years on the reference day; 0 for a birth date that is no date.
int AlterBerechnen(const QString& geburt, const QDate& bezug);
/// The operator (the non-digits, in order) and the number (the digits) of a condition's rest.
std::pair<QString, qint64> OperatorUndZahl(const QString& rest);

/// The key-table entry of a procedure code: `Daten1` not empty for a code that does not count
/// on both sides, `Daten2` a condition ("A>=18", "T>20130630") or empty.
struct Eintrag
{
    QString daten1, daten2;
};
/// Whether one department segment counts (1) or not (0): its code listed, not done on both
/// sides when the entry says so, and the entry's condition met by the age on the admission day
/// ("A", met without a birth date) or by the admission day as yyyymmdd ("T").
int BedingungPrüfen(
    const std::optional<Eintrag>& eintrag, const QString& seite, const QDate& aufnahme, const QString& geburt);

/// The export file name of a search: the hospital entry ("IK; Name") or none.
QString ExportName(const QString& krankenhaus, const QString& jahr, const QString& monat, const QString& tag);

} // namespace ambustatt
