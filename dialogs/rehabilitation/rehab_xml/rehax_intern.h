// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers of the rehabilitation message module: named controls, server reads, settings.

#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace rehax::intern
{

using platform::automation::SafeArray;
using platform::automation::Variant;

/// The control `name` (with `index` the element of a control array); nullptr when the form has none.
QWidget* steuerelement(const QWidget* form, const QString& name, int index = -1);
/// Every element of the control array `name` on the form, in index order (one pass over the
/// form's controls, not one search per index).
QList<QWidget*> steuerelementFeld(const QWidget* form, const QString& name);
/// The elements of several control arrays, each as `steuerelementFeld` gives it, from one pass.
QList<QList<QWidget*>> steuerelementFelder(const QWidget* form, const QStringList& namen);
/// The text of a text box, label, rich-text box or combo; "" for none.
QString textVon(const QWidget* w);
/// Sets the text of a text box, caption of a label, frame or button, text of a rich-text box.
void textSetzen(QWidget* w, const QString& text);
void fettSetzen(QWidget* w, bool fett);
void sichtbarSetzen(QWidget* w, bool sichtbar);

/// `FeldLesen` of the server class; Empty when no row matches.
Variant feldLesen(const char* klasse, const QString& feld, const QString& bedingung);
/// `FelderLesen`: the values 1 … n; an array with upper bound 0 when no row matches.
Variant felderLesen(const char* klasse, const QStringList& felder, const QString& bedingung);
/// The segments of the stored message `nummer` (`NachrichtLesen` of the server's Nachricht).
Variant nachrichtSegmenteLesen(const Variant& nummer);
/// The IK of the data centre of a hospital group (its in-house partner's `RechenZentrumNr`); ""
/// without a group or data centre.
QString rechenzentrumIK(const QString& krankenhausGruppe);
/// The DAV code of an insurer group (its communication partner's `DAV3014XML`); "" without a
/// group or code.
QString davKennung(const QString& kassenGruppe);
/// A server setting as a flag; unreadable or empty counts as False.
bool einstellungWahr(const QString& kennung, const Variant& ref1, const Variant& ref2);
/// Text of a value; "" for Null, Empty and Missing.
QString alsText(const Variant& v);
/// Element i of an array as text ("" beyond its bounds).
QString element(const Variant& feld, qint32 i);
/// A segment of the sparse form: tag, structure key and highest element index, then values by
/// element position (a later value for a position replaces an earlier one); every other element
/// from 2 on is the empty text.
class SegmentForm
{
public:
    SegmentForm(const QString& tag, const QString& schlüssel, int höchster);
    void setze(int position, const QString& wert);
    Variant segment() const;

private:
    SafeArray m_segment;
};

} // namespace rehax::intern
