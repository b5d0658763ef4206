// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/message_export.h"
#include "platform/automation/variant.h"

#include <QString>

/// General helpers of the message dialogs.
namespace framework::message::KALVORITesNachrichtAllg
{

/// The display text of a message's side code ("KH", "KK", "BS") for this installation, as the
/// message dialogs show origin and recipient, from the client's facility type, user area and
/// usage kind; with `kurz` the two-letter form.
TESSARO_MESSAGE_EXPORT QString PartnerArtText(const QString& seite, bool kurz);
/// The same with the three settings given (for callers that know them). In production the own
/// side ("KH") is named by the user area (the house word, "Krankenkasse"); a test installation
/// ("T") stands in for its partner and names the sides the other way round; development and
/// other usage kinds show "Intern" and "Extern".
TESSARO_MESSAGE_EXPORT QString PartnerArtText(const QString& seite,
    bool kurz,
    const QString& nutzerBereich,
    const QString& nutzArt,
    const QString& einrichtungsTyp);
/// The origin and recipient codes of a message.
struct Seitencodes
{
    QString herkunft;
    QString empfänger;
};
/// The side codes of a message by its sender, the hospital side (hospital or clinic) or the
/// insurer side: "KH" is the installation's own side (the insurer's in the user area "KK", the
/// hospital's in any other), "KK" the partner. Every message dialog presets its new messages by
/// this one rule and `PartnerArtText` shows them.
TESSARO_MESSAGE_EXPORT Seitencodes NachrichtenSeiten(bool vomKrankenhaus);
/// The same for the user area given.
TESSARO_MESSAGE_EXPORT Seitencodes NachrichtenSeiten(bool vomKrankenhaus, const QString& nutzerBereich);
/// Whether a side code of a message (its origin or its recipient) names the hospital side (the
/// rule turned round).
TESSARO_MESSAGE_EXPORT bool VomKrankenhaus(const QString& herkunft);
/// The check procedures of a procedure: (Null, (Null, key), (Null, key) …) in sequence order.
TESSARO_MESSAGE_EXPORT platform::automation::Variant PrüfverfahrenLesen(qint32 verfahren);

} // namespace framework::message::KALVORITesNachrichtAllg
