// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/messagelist_export.h"
#include "platform/automation/variant.h"

#include <QString>

/// Labels for the invoices of transfer files (section 302): one adhesive label per invoice on
/// sheets of labels, grouped by service provider, each provider's labels after a file label.
namespace framework::messagelist::DialogDruckFunktionen
{

using platform::automation::Variant;

/// Prints the labels of the files (array from 1, each item an array with the file number in
/// element 1) sorted by "Name", "Vorname" or "Sequenz" (any other text keeps the order), on the
/// printer of that name (else, after the user agreed, the default printer), on the sheet layout
/// `bogen` of the table `Etiketten` ("<keine Auswahl>" is "ZWECKFORM_4780"), from the 1-based
/// start label (0 for the first). A payer IK keeps only that payer's invoices.
///
/// Every file of which a label was printed is marked `EtikettenGedruckt` after the job.
/// -90000 when the sheet layout is not in the table; server and printer errors reach the caller.
TESSARO_MESSAGELIST_EXPORT void EtikettenDrucken(const Variant& dateien,
    const QString& sortierung,
    const QString& druckerName,
    const QString& bogen,
    qint32 startEtikett,
    const Variant& kostenträger = Variant::missing());

} // namespace framework::messagelist::DialogDruckFunktionen
