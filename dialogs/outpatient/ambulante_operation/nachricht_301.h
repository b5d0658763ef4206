// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the invoice form uses of the section-301 message module: the error grids, the
// insured-person controls by version and the lock of the header and insured-person boxes.

#include "framework/message/nachrichten_modul.h"

#include <QList>
#include <QString>

class QComboBox;
class QWidget;

namespace platform::ui
{
class Grid;
}

namespace ambo::KALVORITesDialogNachricht301
{

/// The program's message module: error grids with "Typ", "Pos.", "Feld", "Text", "Code",
/// "Datei", "Datum", "Zeit", "Nachricht", "DateiNr." after the row number; invoices are sent
/// by the hospital.
framework::message::NachrichtenModul& Modul();
void FehlerGridInitialisieren(platform::ui::Grid* grid);
/// The user of the local session.
QString BenutzerKennung();
/// The insured-person status controls of the version: the three status combos below 12, from
/// 12 the kind, special group and DMP combos (their lists by version, the chosen keys kept),
/// from 16 also the contract number.
void VersichertenFelderNachVersion(QWidget& form, int version);
/// Header and insured-person boxes locked, the version, card reader and case-data controls
/// disabled, the key combos closed while `sperren`.
void SteuerelementeSperren(QWidget& form, const QList<QComboBox*>& kataloge, bool sperren);

} // namespace ambo::KALVORITesDialogNachricht301
