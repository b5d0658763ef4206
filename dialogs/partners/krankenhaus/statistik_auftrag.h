// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/safe_array.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

/// The statistics print order of a hospital or clinic: the dialog does not print, it schedules
/// an order for the server service "IP_KrankenhausStatistik_Drucken".
namespace krankenhausstatistik
{

/// The service the order is for.
inline constexpr const char* Dienst = "IP_KrankenhausStatistik_Drucken";

/// The entries of the type list: 0 "<keine Auswahl>", then the five statistics.
QStringList Typen();

/// The default period: the first of the current month (month without leading zero) to
/// "31.12. " + the year.
std::pair<QString, QString> StandardZeitraum(const QDate& heute);

/// What the frame holds when "&Drucken" is pressed.
struct Eingabe
{
    int typ = 0; ///< index in `Typen()`
    QString ik; ///< the chosen hospital's IK; empty without a choice
    QString von, bis;
    QString fachabteilung;
    /// The CSV output of the "Erhebungsvordruck": asked for (box shown and checked) and its file.
    bool csv = false;
    QString csvDatei;
};

/// The order parameters P (-2 "", -1 "0", 0 Null, 1 type, 2 IK, 3 from, 4 to, 5 department,
/// 6 CSV file; 5 and 6 only when given, 5 empty when only 6 is); nothing when no type beyond the
/// first is chosen, a period text is no date or no hospital is chosen.
std::optional<platform::automation::SafeArray> Parameter(const Eingabe& e);

enum class Ergebnis { NichtsZuTun, Eingeplant, DienstFehlt };
/// Schedules the order and tells the user: "Der Auftrag zum Drucken der Statistik wird
/// eingeplant!", or that the service is not set up, when the server has no such service
/// (then no order is written).
Ergebnis AuftragEinplanen(const Eingabe& e);

} // namespace krankenhausstatistik
