// SPDX-License-Identifier: GPL-3.0-or-later
// The questions for the listed messages' processing data, for a caller that sends them together
// with its own calls (one round trip for both).
#pragma once

#include "platform/automation/automation_error.h"
#include "platform/automation/variant.h"
#include "platform/ipc/calls_together.h"

#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace framework::messagelist::kalVORITesDialogNachrichten
{

/// The call BearbeitungsDatenVorabLesen makes (one read of the messages' rows), and the messages
/// it asks for.
struct BearbeitungsFragen
{
    std::vector<platform::ipc::MethodCall> aufrufe;
    std::vector<qint32> nummern;
};

/// The questions for the messages whose processing data are neither loaded nor asked ahead yet;
/// none for fewer than two (a single one is read by `BearbeitungsDaten` in its turn).
BearbeitungsFragen BearbeitungsDatenFragen(const std::vector<qint32>& nummern);
/// Keeps the answer of question `index` for `BearbeitungsDaten` of the filling under way, each
/// asked message's data apart; a question that failed, or a message it found no row of, leaves
/// its message to that read.
void BearbeitungsDatenAntwort(const BearbeitungsFragen& fragen,
    std::size_t index,
    platform::automation::Variant&& antwort,
    const platform::automation::AutomationError* fehler);

} // namespace framework::messagelist::kalVORITesDialogNachrichten
