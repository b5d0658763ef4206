// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/ui/form.h"

#include <memory>

namespace Ui
{
class frmLogo;
}

namespace platform::ui
{
class Frame;
class Label;
} // namespace platform::ui

namespace framework::dialog
{

/// The splash form, shown while a dialog program starts, with the dialog's name in
/// `lblDialogName`; the workstation's unattended transfer run also uses it as a progress window
/// (with the hidden frame `frmLogfile()`). An installation replaces the picture `Picture3` and the
/// contact lines `Label2(1 … 5)` and `Label3` with "logo.gif" and "logo.txt" in the program folder.
class TESSARO_DIALOG_EXPORT frmLogo : public platform::ui::Form
{
public:
    explicit frmLogo(QWidget* parent = nullptr);
    ~frmLogo() override;
    Q_DISABLE_COPY_MOVE(frmLogo)

    /// Loads the form with picture and contact lines from `programmOrdner` (the folder of the
    /// running program when empty) and centres it on the screen.
    void Form_Load(const QString& programmOrdner);

    std::unique_ptr<Ui::frmLogo> ui;
    /// The controls the start and the workstation write to.
    platform::ui::Label* lblDialogName;
    platform::ui::Label* lblAktivität;

    /// The hidden log panel below the window's lines, with the log `rtfLogfile`, the red
    /// `lblFehler` and the server's file number `lblDateinummer` with its mark `shpDateinummer`.
    /// Only the workstation's transfer run shows it, so it is built when first asked for (a
    /// dialog's start shows the window without it); its controls are found by name from then on.
    platform::ui::Frame* frmLogfile();

protected:
    void Form_Load() override;

private:
    QString m_ordner;
    platform::ui::Frame* m_logfile = nullptr;
};

} // namespace framework::dialog
