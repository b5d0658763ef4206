// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/mainform/nachrichten_vorlage.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <map>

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

private:
    /// Every text-box array of the form by its name, its boxes by index, gathered in one walk
    /// over the form at the first `reihe`: the boxes are the uic form's, none is made later, and
    /// a walk per call cost the start of ambulante Versorgung 22 walks over 700 objects.
    mutable QHash<QString, std::map<int, QPointer<platform::ui::TextBox>>> m_reihen;
    mutable bool m_reihenGesammelt = false;
};

} // namespace asv
