// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "framework/dialog/haupt_form.h"
#include "platform/ui/form.h"

namespace fallwerkzeuge
{

/// The main form of a case tool: a window of its own that lists cases and works on them, but has
/// no object of its own to open, read, write, delete or check, so the template's object routines
/// do nothing (and nothing is ever unsaved). Closing the window ends the dialog unless the
/// framework keeps it open.
class Werkzeugform : public platform::ui::Form, public framework::dialog::HauptForm
{
public:
    using platform::ui::Form::Form;

    QWidget* fenster() override { return this; }
    bool ObjektLöschenMeldung() override { return false; }
    bool ObjektNichtSpeichernMeldung() override { return true; }
    void KeinObjektMeldung() override { }
    void ObjektÖffnen() override { }
    void ObjektSchließen() override { }
    bool ObjektLöschen() override { return false; }
    void ObjektLesen() override { }
    void ObjektSchreiben(bool) override { }
    bool ObjektPrüfen() override { return false; }

protected:
    void Form_QueryUnload(int& cancel, int) override { programmbasis::DialogEntladen(cancel); }
};

} // namespace fallwerkzeuge
