// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace versand
{

/// The regular direction of a message type: the side-code pairs ("KHKK", "KKKH", "KHKH") that
/// count as positive, one pair or two written one after the other. `schlüssel` is the
/// message-type variant key; `nutzerBereich` the installation's user area; `levelQuittung`
/// reads the message's acknowledgement level, asked only for the error messages "FEH_".
QString PositivRichtung(
    const QString& schlüssel, const QString& nutzerBereich, const std::function<QString()>& levelQuittung);

} // namespace versand
