// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows of the extension request ATV_KV1 and of its answer AAV_KV1.

#include "dialogs/rehabilitation/rehab_xml/gruppen_editor.h"
#include "dialogs/rehabilitation/rehab_xml/segment_zeilen.h"

#include <map>
#include <memory>

namespace rehax
{

/// ATV_KV1: the segments, grids, key tables and mandatory fields. VER holds every element of
/// both layouts with its version condition; THE is written by the dialog.
const DialogZeilen& ATVZeilen();
FormularRegeln ATVFormularRegeln();
/// AAV_KV1: VER holds the elements of its three layouts with their conditions.
const DialogZeilen& AAVZeilen();
FormularRegeln AAVFormularRegeln();
/// The row editors of ATV_KV1 and AAV_KV1; empty for other dialogs.
QList<GruppenSpalten> VerlängerungGruppen(const QString& dialog);

/// A row still in a group's edit fields is taken over before the message is checked or saved;
/// when the take-over is refused (its mandatory field empty) the user is told and false returned.
bool OffeneZeilenÜbernehmen(QWidget* form, const std::map<QString, std::unique_ptr<GruppenEditor>>& gruppen);

} // namespace rehax
