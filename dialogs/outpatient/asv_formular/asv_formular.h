// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/mainform/nachrichten_vorlage.h"

#include <QList>
#include <QString>

namespace platform::ui
{
class TextBox;
} // namespace platform::ui

namespace asv
{

/// The main form of the dialogs that carry the specialist-outpatient message module: the
/// module installed for the form's message kind and the form's boxes by control array.
class NachrichtenformASV : public framework::message::hauptform::NachrichtenVorlage
{
public:
    using NachrichtenVorlage::NachrichtenVorlage;

protected:
    /// After the form's controls are set up: the module installed, `kennung` made the dialog's
    /// own message kind, the template set up and the module's error area connected.
    void ASVEinrichten(const QString& kennung);
    /// The boxes of the control array `name` in the order of their indexes.
    QList<platform::ui::TextBox*> reihe(const char* name) const;
};

} // namespace asv
