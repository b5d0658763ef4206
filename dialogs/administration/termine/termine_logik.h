// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// The rules of the schedule display that need no form.
namespace TermineLogik
{

/// Ends a page refresh that the user's rights do not let read its list: the page stays empty
/// and says why, once, in its own caption instead of a box at every refresh.
struct KeinLeserecht
{
    static QString text() { return QStringLiteral("Keine Berechtigung, Termine anzuzeigen."); }
};

/// The client numbers of a `BerechtigungMandant` text as an SQL number list ('>12>15' gives
/// "12, 15"); no value when the user may see every client ("ALL" in any letter case). An empty
/// text permits no client and gives an empty list.
std::optional<QString> MandantenNummern(const QString& berechtigung);

/// The IN list of the client restriction: "IN (" + the IKs as SQL text literals + ")", or
/// "IN (NULL)" for none.
QString MandantenBedingung(const QStringList& iks);

/// One line of a count list: the count right-aligned in five characters, " -> ", the name.
QString AnzahlZeile(int anzahl, const QString& name);

/// The place of a send job's processing status in the list: every other status first, then
/// "A", "B" and "W".
int StatusRang(const QString& status);

/// The DAV key of the DAV column: the text before "; " when it begins at the second character
/// or later, else the whole text.
QString DavSchlüssel(const QString& davSpalte);

/// The page selected by "-Tab:" in the command line (compared case-sensitively): the digit
/// after it, 0 for another character; no value without the switch.
std::optional<int> StartSeite(const QString& befehlszeile);

/// Whether a standing order's parameters are fixed by its kind (the orders of the partner
/// listings), by the beginning of its `Kennung`.
bool ParameterFest(const QString& kennung);

/// A job's time rule for display: the readable text of a rule in the token form of the
/// time-expression language, any other rule ("immer") as it is stored.
QString ZeitregelText(const QString& zeitregel);

} // namespace TermineLogik
