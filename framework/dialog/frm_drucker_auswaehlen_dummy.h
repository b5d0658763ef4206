// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <memory>

// A Ui class name of its own: the message list's printer choice has a form of the same name, and
// both are built into one shared library.
namespace Ui
{
class frmDruckerAuswählenDummy;
}

/// What programs without the printing module carry instead: an empty printer-choice form with
/// the caption "Drucker auswählen ## Dummy ##" and a print routine that prints nothing.
namespace framework::dialog::DruckerAuswählen
{

class TESSARO_DIALOG_EXPORT frmDruckerAuswählen : public platform::ui::Form
{
public:
    explicit frmDruckerAuswählen(QWidget* parent = nullptr);
    ~frmDruckerAuswählen() override;
    Q_DISABLE_COPY_MOVE(frmDruckerAuswählen)

    std::unique_ptr<Ui::frmDruckerAuswählenDummy> ui;
};

/// The print routine of the same shape as the printing module's; does nothing.
TESSARO_DIALOG_EXPORT void DatensatzDrucken(const platform::automation::ObjectRef& objekt,
    const platform::automation::Variant& zusatz = platform::automation::Variant::missing());

/// Makes DatensatzDrucken the object controller's print routine (programs without printing).
TESSARO_DIALOG_EXPORT void DruckenEinrichten();

} // namespace framework::dialog::DruckerAuswählen
