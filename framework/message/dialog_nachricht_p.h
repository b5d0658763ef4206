// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the routines of the common message module share among themselves.

#include "framework/dialog/haupt_form.h"
#include "framework/dialog/meldung.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/ui/control_array.h"

#include <QString>
#include <QWidget>

class QStatusBar;

namespace framework::message::KALVORITesDialogNachricht::intern
{

inline const QString CRLF = QStringLiteral("\r\n");

/// The main form; error 91 when none is set.
framework::dialog::HauptForm& Hauptform();
/// The main form's message members; an error when the form has none.
framework::dialog::NachrichtenHauptForm& Nachrichtenform();
QWidget* Formfenster();

template <class T> T* Feld(const QString& name)
{
    return qobject_cast<T*>(platform::ui::findControl(Formfenster(), name));
}
template <class T> T* Feld(const QString& name, int index)
{
    return qobject_cast<T*>(platform::ui::findControl(Formfenster(), platform::ui::arrayElementName(name, index)));
}

/// A session member read as a property.
Variant Sitzungswert(const QString& member);
bool SitzungsRecht(const QString& recht);
QString BenutzerKennung();
/// The variant row of the structure table by number or name; Empty when unknown.
Variant VariantenZeile(const Variant& schlüssel);
/// "KK" for "KH", "KH" for "KK", any other side unchanged.
QString Gegenseite(const QString& seite);
Variant Jetzt();
/// A field value as a number or a text; Empty, Null and Missing give 0 and the empty text.
qint32 ZahlOderNull(const Variant& v);
QString TextOderLeer(const Variant& v);
/// The busy display on the main form's status bar.
void Beschäftigt(bool an);
/// The main form's status bar as the platform control.
QWidget* Statusleiste();
/// Snapshot of the documentation with the text form of the segments.
void Schnappschuss(const QString& label, const Variant& segmente);

} // namespace framework::message::KALVORITesDialogNachricht::intern
