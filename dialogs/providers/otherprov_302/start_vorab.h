// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

#include <initializer_list>

namespace framework::dialog::kalVORITesDialog
{
struct VorabStart;
}

/// What the workbench's start reads before its first search with arguments known ahead, named
/// once for the form and for the start's thread, which asks the same calls while the form is built.
namespace otherprov302::startlisten
{

/// A field list of RecordSetLesen (lower bound 1), as the form passes it.
platform::automation::Variant Felder(std::initializer_list<const char*> namen);

/// The condition the facilities' selection list is opened with: the search's own (upper-cased as
/// the controller hands it over), else every facility with a provider.
platform::automation::Variant AuswahlBedingung(const QString& vorgabe);

/// Asks, on the start's thread, the right to all previous systems with their list, the cost
/// carriers, the display type and the row of the law chosen first, then for the load after the
/// shared start the default law with its row, for a user of all clients the facilities' selection
/// list (its dialog object, criteria, opening, rows and closing) and the providers of all
/// facilities, and the clients the message list reads, in the form's order; and builds the
/// message list's tables of key columns.
void VorabFragen(const framework::dialog::kalVORITesDialog::VorabStart& start);

} // namespace otherprov302::startlisten
