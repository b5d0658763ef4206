// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/haupt_form.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/objekt_steuerung.h"

namespace framework::dialog
{

// Supplies the default behaviour behind the main-form interfaces: a click in the selection list
// goes on to the object controller, and the notice about section-301 cases is built from the
// dialog's name.
HauptForm::~HauptForm() = default;
NachrichtenHauptForm::~NachrichtenHauptForm() = default;
AnhangHauptForm::~AnhangHauptForm() = default;

void HauptForm::comKennung_Click()
{
    kalVORITesVorgabe::ObjektLaden();
}

QString Fälle301Hinweis(const QString& dialogName)
{
    // The comparison is exact, so only the value "LE" yields the notice.
    if (kalVORITesDialog::KonfigWert(QStringLiteral("NutzerBereich")) != QLatin1String("LE"))
        return {};
    return QStringLiteral("Der Dialog ") + dialogName
        + QStringLiteral(" arbeitet mit den Fällen nach § 301 der Krankenhäuser und Krankenkassen.\r\n\n")
        + QStringLiteral("Die Installation eines Leistungserbringers führt keine solchen Fälle.");
}

} // namespace framework::dialog
