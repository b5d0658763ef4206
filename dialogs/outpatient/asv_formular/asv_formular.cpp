// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/outpatient/asv_formular/asv_formular.h"

#include "dialogs/outpatient/asv_nachricht/nachricht_asv.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/ui/control_array.h"
#include "platform/ui/text_box.h"

namespace asv
{

void NachrichtenformASV::ASVEinrichten(const QString& kennung)
{
    ModulInstallieren();
    framework::message::KALVORITesDialogNachricht::EigeneNachrichtenKennung = kennung;
    vorlageEinrichten();
    KALVORITesDialogNachrichtASV::FehlerBereichVerbinden(this);
}

QList<platform::ui::TextBox*> NachrichtenformASV::reihe(const char* name) const
{
    QList<platform::ui::TextBox*> r;
    const platform::ui::ControlArray<platform::ui::TextBox> feld(this, QString::fromUtf8(name));
    for (int i = feld.LBound(); i <= feld.UBound(); ++i)
        if (feld.contains(i))
            r << feld(i);
    return r;
}

} // namespace asv
