// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/ui/colors.h"
#include "platform/ui/form.h"

#include <memory>

namespace Ui
{
class frmInfo;
}

namespace framework::dialog
{

/// The about box "Tessaro Server": installation kind and version, and the versions of the
/// running program file and of the proxy library beside those the server keeps for them
/// (light green when the program's match, light yellow otherwise). Modeless; "&Schließen"
/// (`Command1`) hides it.
class TESSARO_DIALOG_EXPORT frmInfo : public platform::ui::Form
{
    Q_OBJECT

public:
    explicit frmInfo(QWidget* parent = nullptr);
    ~frmInfo() override;
    Q_DISABLE_COPY_MOVE(frmInfo)

    /// Loads the form with the logo files of `programmOrdner` (the program folder when empty).
    void Form_Load(const QString& programmOrdner);
    /// Reads the server's versions through a session of its own; runs each time the box
    /// becomes the active window.
    void Form_Activate() override;
    void Command1_Click();

    static constexpr platform::ui::OleColor Hellgrün = 12648384;
    static constexpr platform::ui::OleColor Hellgelb = 12648447;

    std::unique_ptr<Ui::frmInfo> ui;

protected:
    /// Logo, installation kind and version from the client configuration; centred.
    void Form_Load() override;
    void hideEvent(QHideEvent* event) override;

private:
    QString m_ordner;
};

namespace kalVORITesVorgabe
{
/// The controller's action "Info" (menu `mnuHilfeInfo`): shows the about box, modeless,
/// loading it first.
TESSARO_DIALOG_EXPORT void InfoAnzeigen();
} // namespace kalVORITesVorgabe

} // namespace framework::dialog
