// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers of the message list's files for reading the server's generic table members.

#include "framework/messagelist/messagelist_export.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class QObject;
class QWidget;

namespace framework::messagelist::intern
{

using platform::automation::ObjectRef;
using platform::automation::Variant;

/// The shared server object of the class.
ObjectRef objekt(const QString& klasse);
/// `FeldLesen` of one field.
Variant feldLesen(const QString& klasse, const QString& feld, const QString& bedingung);
/// `FelderLesen`: the values from 1 (upper bound below 1 when no record matches).
Variant felderLesen(const ObjectRef& objekt, const QStringList& felder, const QString& bedingung);
/// `RecordSetLesen`: rows from 1, values from 1.
Variant recordSetLesen(const ObjectRef& objekt, const QStringList& felder, const QString& bedingung);
/// From the start's thread: the shared server object of the class and its `RecordSetLesen`
/// asked ahead through `sitzung`, as `objekt` and `recordSetLesen` ask them.
void recordSetVorabLesen(
    const ObjectRef& sitzung, const QString& klasse, const QStringList& felder, const QString& bedingung);
/// Element i of an array value, Empty when it has none. The element itself, not a copy: valid
/// while the array lives.
const Variant& element(const Variant& feld, qint32 i);
qint32 obergrenze(const Variant& feld);
/// The message numbers of a list's elements 1 … upper bound, as an array from 1: an element's
/// own first element where it is an array, else the element itself. Made in one piece, as the
/// calls that take the numbers want them.
Variant nummernDerListe(const Variant& liste);
/// Whether the text is one of the names (UTF-8), compared without a text made per name.
TESSARO_MESSAGELIST_EXPORT bool einer(const QString& wert, std::initializer_list<const char*> namen);
/// The value as text; "" for Empty, Null, arrays, objects and errors.
QString text(const Variant& wert);
/// The value as number; 0 for what is no number.
qint32 zahl(const Variant& wert);
bool nutzerKK();
QString sitzungsText(const QString& member);
bool sitzungsRecht(const QString& member);
/// The `Bezeichnung` of the key in the key table of the directory (loaded once per program).
QString schlüsselText(const QString& kennung, const QString& schlüssel);
/// The directories schlüsselText has not read yet, in one `SchluesselListe`; an error, or a
/// directory the answer does not hold, leaves them to schlüsselText's own read.
void schlüsselTabellenVorladen(const QStringList& kennungen);
/// From the start's thread: schlüsselTabellenVorladen's read of all of them asked ahead.
void schlüsselTabellenVorabLesen(const platform::automation::ObjectRef& sitzung, const QStringList& kennungen);
/// The window of the program's main form, or nullptr.
QWidget* hauptfenster();
/// A control of the main form by its name; nullptr when the form has none.
QObject* formElement(const QString& name);
template <class T> T* formElement(const QString& name)
{
    return qobject_cast<T*>(formElement(name));
}
/// The main form's status field "txtStatus"; nullptr when it has none.
QWidget* statusFeld();
/// Windows colours of the list: green, red, yellow, button face, light green.
constexpr qint32 Grün = 65280;
constexpr qint32 Rot = 255;
constexpr qint32 Gelb = 65535;
constexpr qint32 Schaltfläche = qint32(0x8000000F);
constexpr qint32 Hellgrün = 0xC0FFC0;

} // namespace framework::messagelist::intern
