// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <utility>

class QAction;

namespace platform::automation
{
class AutomationError;
}

/// What the case tools share: server reads, the value texts of their grids, IN lists, the error
/// box of a failed server call.
namespace fallwerkzeuge
{

using platform::automation::ObjectRef;
using platform::automation::Variant;

/// A field list for the server's read members (element 0 unused).
Variant feldListe(const QStringList& namen);
/// Element i of an array value; Empty beyond it or for no array.
Variant element(const Variant& v, qint32 i);
/// The upper bound of an array value; 0 for no array.
qint32 obergrenze(const Variant& v);
/// The text of a value as a grid shows it: empty for Null, Empty and Missing.
QString text(const Variant& v);
/// A whole number of a value or of the leading number of its text; 0 for none.
qint32 zahl(const Variant& v);

/// `RecordSetLesen` of the object: the rows from 1, each a list from 1 in the order of the fields.
Variant datensätze(const ObjectRef& objekt, const QStringList& felder, const QString& bedingung);
/// `FeldLesen` of the object: the field of the first matching row; Empty when none.
Variant feldLesen(const ObjectRef& objekt, const QString& feld, const QString& bedingung);

/// "IN (" + the numbers joined by ", " + ")"; "IN (0)" when there are none, so the condition
/// finds nothing instead of failing.
QString InListe(const QList<qint32>& nummern);
/// "(" + the values joined by ", " + ")", each quoted as a text unless `inAnführung` is false
/// (then only whole numbers pass, anything else is left out); the empty text for no values.
QString SQLListe(const QStringList& werte, bool inAnführung = true);

/// The number of a message-type variant by its name; 0 for an unknown name.
qint32 VarianteNummer(const QString& name);
/// The numbers of the variants of a section-301 message type by its short type ("RECH").
QList<qint32> VariantenDesTyps(const char* kurztyp);

/// A column list of `ÜbersichtsListe`: (source, field) pairs from index 1.
Variant Übersichtsspalten(std::initializer_list<std::pair<const char*, const char*>> paare);
/// The message numbers as the selection of `ÜbersichtsListe` (from index 1).
Variant Nachrichtenauswahl(const QList<qint32>& nummern);
/// The numbers in position 1 of the rows of `RecordSetLesen`.
QList<qint32> Nummern(const Variant& zeilen);

/// A typed date as an automation date; nothing when it is no date.
std::optional<double> DatumAusEingabe(const QString& text);

/// Element 1 of a tool's user setting checks or clears "Einstellung speichern" (`eintrag`); a
/// setting without it disables the entry. False when the setting had no element 1.
bool EinstellungSpeichernÜbernehmen(QAction* eintrag, const Variant& wert);

/// The box of a failed server call: "Modul:" TAB module CR LF "Fehler:" TAB number CR LF TAB text.
void FehlerMelden(const QString& modul, const platform::automation::AutomationError& fehler);

} // namespace fallwerkzeuge
