// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// The rules of the printer maintenance that need no form.
namespace drucker
{

/// The special output targets, in the order of the box "Name im Server".
const QStringList& SonderZiele();
/// The marker of a stored target that the box does not hold (two blanks before it).
inline QString UnbekanntMarke()
{
    return QStringLiteral("  <Drucker unbekannt>");
}
/// The target as the box shows it: "<Pdf aus open Office ablegen>" is "<Ablage in Verzeichnis>".
QString ZielAnzeige(const QString& gespeichert);
/// The text without the marker of an unknown printer.
QString OhneMarke(const QString& text);
/// Whether the second target is typed (addresses, folder) rather than chosen.
bool ZielMitEingabe(const QString& ziel);
/// The password check: a changed password must equal its confirmation.
bool PasswortGültig(const QString& passwort, const QString& gelesen, const QString& bestätigung);
/// The remark of the overview: the lines each followed by " + ", cut to 148 characters and "..."
/// once longer than 150, without a trailing " + ".
QString HinweisKurz(const QStringList& zeilen);
/// The weight hint of the procedure: "x10" when other settings exclude the printer, else "x1".
QString VerfahrenGewicht(bool ausschliessen);

} // namespace drucker
