// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workstation/core/transfer.h"

namespace framework::dialog
{
class frmLogo;
}

namespace workstation
{

/// The splash window as the run window of an unattended transfer: the progress texts in
/// `lblDialogName`, the log panel `frmLogfile` with `rtfLogfile`, the red `lblFehler` and the
/// server's file number in `lblDateinummer` with the mark `shpDateinummer`.
class LogoLaufanzeige : public Laufanzeige
{
public:
    explicit LogoLaufanzeige(framework::dialog::frmLogo& logo);

    void panelÖffnen() override;
    void panelLeeren() override;
    void zeile(int code, const QString& text) override;
    void fortschritt(const QString& text) override;
    void fehlerhaftZeigen() override;
    void dateinummer(const QString& text, bool übertragen) override;

private:
    framework::dialog::frmLogo& m_logo;
};

} // namespace workstation
