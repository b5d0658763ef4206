// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/pflege_form/raster_form.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/object.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/text_box.h"

namespace pflegeform
{

using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{
// Starts grid dialogs with a condition meant to match no record, placed in the preset field and
// used again for a blank selection.
const QString KeinTreffer = QStringLiteral("Nummer < 0");
}

// rasterEinrichten must have run before, because m_vorgabe is null until then.
void RasterForm::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Benutzer pflegen.htm"));
    D::VerweiseLesen = false;
    // The framework's search finds nothing: this dialog works on the grid only.
    m_vorgabe->setText(KeinTreffer);
    D::DialogObjekt = D::ServerObjektErzeugen(msObjekt());
}

void RasterForm::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    // In PflegeForm a blank condition is sent as Missing; here it becomes KeinTreffer. The order
    // is left Missing.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {sVorgabe.trimmed().isEmpty() ? Variant(KeinTreffer) : Variant(sVorgabe), Variant::missing(), Variant(true)});
}

} // namespace pflegeform
