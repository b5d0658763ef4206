// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QComboBox;

namespace platform::ui
{
class TextBox;
}

/// The handlers the main forms of the section-302 message dialogs share.
namespace section302::frmDialog302
{

/// The routing of the message under the law with processing code "00" from the first
/// billing code of the message, the provider IK and the payer IK.
void Routing302Anzeigen(const QString& gesetz, const QString& ersterCode, const QString& ikLE, const QString& ikKT);
/// The routing code of a first billing code: the code itself when it is one of A1 … A8, B1 or
/// empty, else the code when it is a number above 0, else "00".
QString RoutingCode(const QString& ersterCode);
/// The message kind of the header := the variant name, and its type number kept as the
/// dialog's type.
void NachrichtenTypSetzen(const QString& cNachrichtenKennung);
/// The name box := the name of the IK from the session's IK information.
void IKNameSetzen(platform::ui::TextBox* nameBox, const QString& ik);
/// The insured status from the three combos (key of each + "00"); nothing while one of them
/// shows its first entry.
QString VersichertenStatusAusCombos(const QComboBox* c12, const QComboBox* c34, const QComboBox* c5);

} // namespace section302::frmDialog302
