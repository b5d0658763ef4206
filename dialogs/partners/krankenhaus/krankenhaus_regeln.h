// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

/// The rules of the hospital and clinic dialogs that need no form: the start search, the client
/// restriction, the group fields of the record, the rule lists and the notes' lines.
namespace krankenhaus
{

/// The first search for a start parameter "…N" + IK: an exact search for 9 digits, a contains
/// search for fewer; nothing for a parameter of 3 characters or fewer or a key that is not
/// digits only.
QString StartBedingung(const QString& parameter);

/// The clients of a permission text (`BerechtigungMandant`): nothing (every client) when it
/// contains "ALL" in any case, else its numbers in order (a run of digits each).
std::optional<std::vector<qint32>> MandantenNummern(const QString& berechtigung);

/// The hidden search condition of a restricted user: "IK IN (…)" of the permitted hospitals'
/// IKs, each quoted; a condition that selects nothing when there is none.
QString MandantenBedingung(const QStringList& iks);

/// The hidden search condition of a user with the permission text `berechtigung`: nothing for a
/// user of every client, else `MandantenBedingung` of the IKs of the records of `klasse` whose
/// client field `mandantenFeld` holds one of the permitted clients (cells read by `text`).
std::optional<QString> MandantenEinschränkung(const QString& berechtigung,
    const QString& klasse,
    const QString& mandantenFeld,
    QString (*text)(const platform::automation::Variant&));

/// The group fields of the record: positions 15 to 19.
struct Gruppenfelder
{
    qint32 a = 0, b = 0, c = 0, sendenKK = 0, d = 0;
};
/// What the two group combos write: the selected index and item number of each.
Gruppenfelder GruppenSchreiben(int gruppenIndex, qint32 gruppe, int verteilerIndex, qint32 verteiler);
/// The item numbers the two combos select on reading (0: the first entry).
std::pair<qint32, qint32> GruppenLesen(qint32 a, qint32 sendenKK, qint32 d);

/// The rule prefixes, in loading order, of the application-procedure and the pre-check grid.
const std::vector<QString>& FachverfahrensPräfixe();
const std::vector<QString>& VorprüfungsPräfixe();
/// Key and description of a rule list entry "Kennung; Beschreibung": the key without the
/// prefix; an entry without ";" is all key.
std::pair<QString, QString> RegelTeile(const QString& eintrag, const QString& präfix);

/// The four feedback kinds of `comKostenträgerRückmeldung`.
QStringList Rückmeldungen();

/// The notes as the record's lines (from 1): empty lines kept, no empty last line, nothing for
/// notes of blanks only.
platform::automation::Variant NotizZeilen(const QString& text);

} // namespace krankenhaus
