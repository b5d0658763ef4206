// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/message_export.h"
#include "platform/automation/variant.h"

#include <functional>

namespace platform::ui
{
class Grid;
}

namespace framework::message
{

/// What the additional-information tab takes from the message list (the layer above): filling
/// the list of bound messages, the processing lights of a file row and the segment tree. The
/// message list installs them; without it the tab shows the files alone.
struct NachrichtenlistenDienste
{
    /// (grid, list of message numbers, mark as bound / condensed)
    std::function<void(platform::ui::Grid*, const platform::automation::Variant&, bool)> listeFüllen;
    /// (list of file numbers, row)
    std::function<void(const platform::automation::Variant&, int)> verarbeitungsAmpel;
    /// (segments)
    std::function<void(const platform::automation::Variant&)> segmentBaumFüllen;
};

TESSARO_MESSAGE_EXPORT void NachrichtenlistenDiensteSetzen(NachrichtenlistenDienste dienste);
TESSARO_MESSAGE_EXPORT const NachrichtenlistenDienste& Nachrichtenlistendienste();

} // namespace framework::message
