// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/messagelist_export.h"
#include "platform/ui/form.h"

#include <memory>

namespace Ui
{
class frmDruckerAuswählen;
}

namespace framework::messagelist
{

/// The printer choice "Drucker auswählen": the list of installed printers with "&OK",
/// "&Default" (the user's printer), "&Standard" (the default printer) and "&Abbrechen". Its
/// frames with the printer's details and the print options stay hidden; the options are stored
/// for the record printer on "&OK". A double-click on the hidden `lblNotepad` switches the
/// text-file mode. Loaded once; closing only hides it. The object controller's
/// `DruckerAuswahlÖffnen` shows it (kalVORITesDrucken::DruckenEinrichten installs it there).
class TESSARO_MESSAGELIST_EXPORT frmDruckerAuswählen : public platform::ui::Form
{
public:
    explicit frmDruckerAuswählen(QWidget* parent = nullptr);
    ~frmDruckerAuswählen() override;
    Q_DISABLE_COPY_MOVE(frmDruckerAuswählen)

    void cmdDrucken_Click();
    void cmdStandard_Click(int index);
    void cmdExit_Click();
    void comDeviceName_Click();
    void lblNotepad_DblClick();

    std::unique_ptr<Ui::frmDruckerAuswählen> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void detailsZeigen(int index);
    void notepadAnzeigen();
    bool m_laden = false;
};

} // namespace framework::messagelist
