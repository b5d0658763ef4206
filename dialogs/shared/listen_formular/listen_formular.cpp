// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/listen_formular/listen_formular.h"

#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "dialogs/shared/search_list/suchliste.h"
#include "framework/dialog/dialog_zustand.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

namespace listenformular
{

using platform::automation::Variant;

// Gives the main form of a list program its behaviour by handing the work on: the start goes to
// the shared case list, the record set to the dialog object, and unloading to the shared routine,
// which receives the cancel flag.
Listenformular::Listenformular(QWidget* parent)
    : Form(parent)
{ }

void Listenformular::ObjektDialogStarten()
{
    suchliste::FallListeStarten(*this);
}

void Listenformular::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    // The typed text itself is not passed on; it only decides whether the filter is "Nummer = 0"
    // or left out. Blanks alone count as nothing typed.
    platform::automation::callMethod(framework::dialog::kalVORITesDialog::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {sVorgabe.trimmed().isEmpty() ? Variant::missing() : Variant(QStringLiteral("Nummer = 0")),
            Variant(QStringLiteral("Nummer DESC")),
            Variant(true)});
}

void Listenformular::Form_QueryUnload(int& cancel, int)
{
    programmbasis::DialogEntladen(cancel);
}

} // namespace listenformular
