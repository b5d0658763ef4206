// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/gui_handling.h"

#include "platform/os/event_log.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_box.h"

#include <cmath>
#include <exception>

namespace platform::ui::GUIHandling
{

void ListeAufklappen(ComboBox* combo)
{
    try {
        if (combo)
            combo->showPopup();
    } catch (const std::exception&) {
        platform::os::ausnahmeProtokollieren(QStringLiteral("Liste aufklappen"));
        // Dropping the list down is a convenience; a failure changes nothing for the program.
    }
}

void ListenBreiteSetzen(ListBox* list, float faktor)
{
    try {
        if (list)
            list->setHorizontalExtent(int(std::lround(double(list->width()) * double(faktor))));
    } catch (const std::exception&) {
        platform::os::ausnahmeProtokollieren(QStringLiteral("Listenbreite setzen"));
        // As above: the extent only adds a scroll bar.
    }
}

} // namespace platform::ui::GUIHandling
