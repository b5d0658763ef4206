// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/mainform/mainform_export.h"

#include <QList>
#include <QString>

namespace platform::ui
{
class TextBox;
}

namespace framework::message::hauptform
{

/// A date box of a list entry: the box that holds the date in the message format
/// ("JJJJMMTT"), the box the clerk typed it into, and the field's caption.
struct EintragsDatum
{
    platform::ui::TextBox* gespeichert;
    platform::ui::TextBox* anzeige;
    QString bezeichnung;
};

/// Whether a list entry may be taken into its list with these dates: each one empty or a day
/// of the calendar, or the clerk agrees when asked ("Kein gültiges Datum: Abrechnung von
/// (31.02.2026). …"). The list keeps what is taken, and the check before saving sees only the
/// form's boxes, so the entry is checked here as the message's own dates are there.
TESSARO_MESSAGE_MAINFORM_EXPORT bool EintragsDatenBestätigt(const QList<EintragsDatum>& daten);

} // namespace framework::message::hauptform
