// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workstation/anmeldung/logo_leiste.h"

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui
{
class frmUpdateInfo;
}

namespace tools::client_update
{

class UpdateLauf;

/// The update program's window "TS Dialogarbeitsplatz updaten": what is replaced, in which
/// folder, with the logo bar along its left edge. It takes no input: the run drives it.
class frmUpdateInfo : public QWidget
{
public:
    explicit frmUpdateInfo(QWidget* parent = nullptr);
    ~frmUpdateInfo() override;

    /// Fills the heading and the registration text, centres the window and lays out the bar.
    void Form_Load(const QString& programmVerzeichnis, const QString& registrierungsText);
    /// `HinweisSchreiben`: the progress label.
    void HinweisSchreiben(const QString& text);
    void ZeitSetzen(const QString& text);

    QTimer timer;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui::frmUpdateInfo> m_ui;
    workstation::LogoLeiste m_leiste {};
};

} // namespace tools::client_update
