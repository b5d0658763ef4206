// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/safe_array.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace dialogs::partners
{
class ProduktionsaufnahmeFenster;
class ProduktionsaufnahmeFensterSatz;
} // namespace dialogs::partners

/// The production-intake table of a group (rows per procedure and hospital) as the intake
/// windows edit it: its defaults, its rows stored in the server class "ProduktionsAufnahme",
/// and the hospital lists of the windows.
namespace gruppenaufnahme
{

/// The windows with a hospital list, in the order of the main form's buttons.
const std::vector<const char*>& Fensternamen();

/// The procedures of the table, in the order of its rows.
const QStringList& Verfahren();

/// The default table: the column row, then per procedure one row per hospital (procedure p,
/// hospital h at element (p - 1) × m + h).
platform::automation::SafeArray Vorbelegung(const QString& gruppenIK,
    const QStringList& krankenhäuser,
    const std::function<qint32(const QString&)>& gesetzesNummer);

/// The stored rows, then the default rows of the hospitals and procedures that have none
/// (hospitals added since the group was saved), with the column row of the stored table.
platform::automation::SafeArray Ergänzen(
    const platform::automation::SafeArray& gespeichert, const platform::automation::SafeArray& vorgabe);

/// Every row whose key holds a "." is keyed to the group's IK and names it as its group.
void NeuVerschlüsseln(platform::automation::SafeArray& tabelle, const QString& gruppenIK);

/// Fills the hospital list of each window with "<bitte Einrichtung auswählen>" and the
/// hospitals of the server class "Krankenhaus" (by IK).
void EinrichtungenFüllen(dialogs::partners::ProduktionsaufnahmeFensterSatz& satz);
/// The hospital IKs of the first window's list.
QStringList EinrichtungsIKs(dialogs::partners::ProduktionsaufnahmeFensterSatz& satz);

/// The stored rows of a group (class "ProduktionsAufnahme"), with the column row.
platform::automation::SafeArray Lesen(const QString& gruppenIK);
/// Stores the rows that differ from `gelesen` (by number; rows of number 0 that still hold
/// their defaults are left out); answers how many rows were written.
int Speichern(const platform::automation::SafeArray& tabelle, const platform::automation::SafeArray& gelesen);

} // namespace gruppenaufnahme
