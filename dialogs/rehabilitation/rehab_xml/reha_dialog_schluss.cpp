// SPDX-License-Identifier: GPL-3.0-or-later
// The children of a segment group, as the rehabilitation dialogs with children read them.
#include "dialogs/rehabilitation/rehab_xml/reha_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"

namespace rehax
{

using namespace intern;

void RehaDialogForm::kinderAusGruppe(const Variant& gruppe, const std::function<void(const Variant&)>& kind)
{
    if (!gruppe.isArray())
        return;
    for (qint32 j = 1; j <= gruppe.asArray().upperBound(); ++j) {
        const Variant& m = gruppe.asArray().at(j);
        if (m.isArray() && m.asArray().upperBound() >= 1 && !m.asArray().at(0).isNull() && !m.asArray().at(0).isEmpty()
            && element(m, 1) == QLatin1String("KND"))
            kind(m);
    }
}

} // namespace rehax
