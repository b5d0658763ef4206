// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/variant.h"

#include <QDateTime>
#include <QString>

namespace framework::dialog
{

/// The SQL literals from which every condition of the framework is built. Texts are always
/// quoted with inner quotes doubled, so no value can end a literal early.
namespace kalVORITesDialog
{

TESSARO_DIALOG_EXPORT QString SQLNull();
TESSARO_DIALOG_EXPORT QString SQLZahl(qint32 zahl);
TESSARO_DIALOG_EXPORT QString SQLBoolean(bool wert);
/// The text in single quotes, every single quote inside doubled.
TESSARO_DIALOG_EXPORT QString SQLText(const QString& text);
/// A LIKE pattern that finds a typed text literally: "%", "_" and the escape character "\" in
/// the text are escaped, `vorn` and `hinten` (wildcards such as "%") stand before and after it,
/// and the whole is quoted as SQLText and followed by its ESCAPE clause:
/// SQLLikeMuster("10%", "%", "%") gives '%10\%%' ESCAPE '\'. Written after "feld LIKE ".
TESSARO_DIALOG_EXPORT QString SQLLikeMuster(
    const QString& getippt, const QString& vorn = {}, const QString& hinten = {});
/// {ts 'yyyy-mm-dd hh:nn:ss'}
TESSARO_DIALOG_EXPORT QString SQLDatum(const QDateTime& datum);
/// Date (an automation date number) as SQLDatum.
TESSARO_DIALOG_EXPORT QString SQLDatum(double oaDatum);
/// By the value's kind: date, text, 32/16-bit or byte integer, Null/Empty, Boolean; anything
/// else as the quoted text of the value in the user's locale.
TESSARO_DIALOG_EXPORT QString SQLWert(const platform::automation::Variant& wert);
/// "IN (" + the literals of elements 1 … n + ")"; "IN (NULL)" when the upper bound is 0.
TESSARO_DIALOG_EXPORT QString SQLInListe(const platform::automation::Variant& liste);
/// As SQLInListe over the element at `spalte` of each row 1 … n.
TESSARO_DIALOG_EXPORT QString SQLInListeSpalte(qint32 spalte, const platform::automation::Variant& zeilen);
/// A condition on one field from a short search text: comma-separated parts, each a LIKE pattern
/// (with "%"), a range "a-b" or a single value. `modus` "A" treats every value as text, "N"
/// allows numbers only (the answer is empty when a part is none), an empty mode allows both.
/// Only whole or decimal numbers stand unquoted.
TESSARO_DIALOG_EXPORT QString SQLSuchbedingung(const QString& feld, const QString& suchText, const QString& modus = {});

} // namespace kalVORITesDialog

} // namespace framework::dialog
