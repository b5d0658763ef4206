// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/ansicht_form.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/command_button.h"

#include <QAction>

namespace platform::ui
{
class TextBox;
}

namespace pflegeform
{

/// The view of a grid that the program fills itself: the framework's search is made to find
/// nothing (`Nummer < 0`) on the object of the form's name, and the window's buttons and menu
/// entries close it, open its help and show the program information.
class RasterForm : public AnsichtsForm
{
    Q_OBJECT

public:
    void ObjektDialogStarten() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;

protected:
    using AnsichtsForm::AnsichtsForm;

    /// The form keeps its designed size; close, help and information are wired.
    template <class U> void rasterEinrichten(U* ui)
    {
        namespace V = framework::dialog::kalVORITesVorgabe;
        m_vorgabe = ui->txtVorgabe;
        setFixedSize(size());
        connect(ui->cmdSchließen, &platform::ui::CommandButton::Click, this, [] { V::DialogSchließen(); });
        connect(ui->cmdHilfe, &platform::ui::CommandButton::Click, this, [] { V::DialogHilfe(); });
        platform::ui::AktionVerbinden(ui->mnuBeenden, this, [] { V::DialogSchließen(); });
        platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
        platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
    }

private:
    platform::ui::TextBox* m_vorgabe = nullptr;
};

} // namespace pflegeform
