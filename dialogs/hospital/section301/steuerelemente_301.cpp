// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/section301/steuerelemente_301.h"

#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"

#include <QWidget>

#include <vector>

namespace section301
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// Read as UTF-8 so that names with umlauts match the controls' object names.
QStringList Steuernamen(std::initializer_list<const char*> namen)
{
    QStringList r;
    for (const char* n : namen)
        r << QString::fromUtf8(n);
    return r;
}

Variant SteuerelementListe(const QWidget* form, int seite, const QStringList& namen)
{
    // Tab 0 is a valid tab and gets the full list.
    if (seite < 0)
        return Variant(SafeArray::of({Variant::null()}));
    std::vector<Variant> e {Variant(SafeArray::of({Variant::null(), Variant(seite)}))};
    // Each name adds exactly one element, found or not, so the control of namen[i] sits at i + 1:
    // tab 2 with two names gives three elements.
    for (const QString& n : namen)
        e.push_back(framework::message::Steuerelement(qobject_cast<QWidget*>(platform::ui::findControl(form, n))));
    return Variant(SafeArray::of(std::move(e)));
}

} // namespace section301
