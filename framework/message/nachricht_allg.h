// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/message_export.h"
#include "platform/automation/variant.h"

#include <QString>

/// General helpers of the message dialogs.
namespace framework::message::KALVORITesNachrichtAllg
{

/// The display text of a side code ("KH", "KK", "BS") for this installation: by the client's
/// facility type, user area and usage kind; with `kurz` the two-letter form.
TESSARO_MESSAGE_EXPORT QString PartnerArtText(const QString& seite, bool kurz);
/// The same with the three settings given (for callers that know them).
TESSARO_MESSAGE_EXPORT QString PartnerArtText(const QString& seite,
    bool kurz,
    const QString& nutzerBereich,
    const QString& nutzArt,
    const QString& einrichtungsTyp);
/// The check procedures of a procedure: (Null, (Null, key), (Null, key) …) in sequence order.
TESSARO_MESSAGE_EXPORT platform::automation::Variant PrüfverfahrenLesen(qint32 verfahren);

} // namespace framework::message::KALVORITesNachrichtAllg
