// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

class QWidget;

/// The responder logins of a trust centre or acceptance office: the grid `grdResponder` with the
/// entry frame below it, on the host main form's controls by name. The logins travel as one list
/// (element 0 the header of 13 field names, then one 0-based row of 13 values per login); the
/// grid shows the password as a fixed run of "*", the values stay in a list beside it.
namespace KALVORITesResponderLogin
{

/// Once at start: the host form, both X.25 boxes filled, the grid reset.
void Initialisieren(QWidget* host);
void GridInitialisieren();
void LoginsFüllen(const platform::automation::Variant& liste);
void LoginsAuslesen(platform::automation::Variant& liste);
void Öffnen();
void Schließen();
void EintragBearbeiten();
void EintragLöschen();
/// Title of the messages: the host's object word + " prüfen".
void EintragÜbernehmen(const QString& objekt);
void EintragLeeren();

/// The access letters of the nine boxes, in the order r c p e d i x a h.
QString AccessBuchstaben(const QString& gelesen);
/// The grid's text of an X.25 check: prefix of the stored type ("K:" for unknown) + value.
QString X25Text(const QString& typ, const QString& daten);
/// The stored type of a grid text ("T", "I", "U" for "B:", else "K").
QString X25Typ(const QString& text);

} // namespace KALVORITesResponderLogin
