// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/fall_krankenhaus/multikopie.h"

#include <QObject>

#include <array>
#include <map>

namespace platform::ui
{
class CheckBox;
class CommandButton;
class Frame;
class Label;
class TextBox;
}

namespace fallkh
{

/// The frames of the message actions, placed onto the case dialog at run time: the action frame
/// "Auswahl" (`frmAuswahl`) and the multi-copy frame "Kopieren" (`frmMultikopie`) with the
/// copy list. Owned by the form.
class AktionenRahmen final : public QObject
{
public:
    using QObject::QObject;

    platform::ui::Frame* frmAuswahl = nullptr;
    std::map<int, platform::ui::Label*> lblAuswahl;
    platform::ui::TextBox* txtAbgrenzdatumFestlegen = nullptr;
    /// The last press on an action label was made with the right mouse button.
    bool rechteTaste = false;

    platform::ui::Frame* frmMultikopie = nullptr;
    std::array<platform::ui::CheckBox*, Multikopie::ZeilenJeSeite> chkMultikopie {};
    std::array<platform::ui::Label*, Multikopie::ZeilenJeSeite> lblNameMultiKopie {};
    std::array<platform::ui::CheckBox*, Multikopie::ZeilenJeSeite> chkMultikopieStorno {};
    std::array<platform::ui::Label*, Multikopie::ZeilenJeSeite> lblIKKKMultiKopie {};
    std::array<platform::ui::TextBox*, Multikopie::ZeilenJeSeite> txtIKKKMultikopie {};
    std::array<platform::ui::TextBox*, Multikopie::ZeilenJeSeite> txtlfndNummerMultikopie {};
    std::array<platform::ui::TextBox*, Multikopie::ZeilenJeSeite> txtVKZMultikopie {};
    platform::ui::CommandButton* cmdMultiKopieRückwärts = nullptr;
    platform::ui::CommandButton* cmdMultiKopieVorWärts = nullptr;
    platform::ui::CommandButton* cmdMultiKopieSchliessen = nullptr;
    platform::ui::CommandButton* cmdMultikopieKopieren = nullptr;
    Multikopie liste;
};

} // namespace fallkh
