// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/otherprov_billing_v6/satz_formular.h"

namespace otherprov
{

void SatzformulareRegistrieren()
{
    // The forms of the record types E to S are registered by the programs built with them.
    section302::DatenformularRegistrieren(
        QStringLiteral("A"), [] { return static_cast<section302::Datenformular302*>(FormularA()); });
    section302::DatenformularRegistrieren(
        QStringLiteral("B"), [] { return static_cast<section302::Datenformular302*>(FormularB()); });
    section302::DatenformularRegistrieren(
        QStringLiteral("C"), [] { return static_cast<section302::Datenformular302*>(FormularC()); });
    section302::DatenformularRegistrieren(
        QStringLiteral("D"), [] { return static_cast<section302::Datenformular302*>(FormularD()); });
}

} // namespace otherprov
