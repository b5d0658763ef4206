// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

class QLabel;
class QLineEdit;

namespace workstation
{
class Arbeitsplatz;
}

/// The workstation's main window `frmDialog` as far as the login and LocalSession need it: the
/// caption, the user, and starting a program by its number. The full toolbar window with its
/// dialog entries, menus and server panel replaces this one.
class frmDialog : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmDialog)

public:
    explicit frmDialog(workstation::Arbeitsplatz& ap, QWidget* parent = nullptr);
    ~frmDialog() override;

    /// `FormAufbereiten`: fills the window after the login.
    void FormAufbereiten();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdStarten_Click();

    workstation::Arbeitsplatz& m_ap;
    QLabel* lblBenutzer;
    QLineEdit* txtProgramm;
};
