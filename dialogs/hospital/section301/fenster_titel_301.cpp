// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/section301/fenster_titel_301.h"

#include "dialogs/hospital/section301/nachricht_301.h"
#include "framework/dialog/dialog_zustand.h"
#include "platform/ui/control_array.h"
#include "platform/ui/text_box.h"

namespace section301
{

namespace
{

// Builds a window caption from the private-message flag, the configured user area and the text of
// boxes looked up by name below the form. FensterTitel chooses the boxes by user area; feld yields
// an empty string when a box is absent or of another type, so the caption then keeps its labels
// with blank values.
QString feld(const QWidget* form, const QString& name)
{
    const auto* t = qobject_cast<const platform::ui::TextBox*>(platform::ui::findControl(form, name));
    return t ? t->Text() : QString();
}

} // namespace

QString FensterTitel(const QWidget* form, const QString& name)
{
    QString titel = (KALVORITesDialogNachricht301::PKVNachricht ? QStringLiteral("PKV ") : QString()) + name;
    if (framework::dialog::kalVORITesDialog::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK"))
        titel += QStringLiteral(" - VNr: ") + feld(form, QStringLiteral("txtKrankenversichertennr"))
            + QStringLiteral(" PNr: ") + feld(form, QStringLiteral("txtPNV_0"));
    else
        titel += QStringLiteral(" - Fall: ") + feld(form, QStringLiteral("txtKHVersichertenKennzeichen"));
    return titel + QStringLiteral(" - im Tessaro Server");
}

} // namespace section301
