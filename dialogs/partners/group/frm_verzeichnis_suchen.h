// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/form.h"

#include <memory>

namespace Ui
{
class frmVerzeichnisSuchen;
}

/// "Verzeichnis suchen", the folder chooser of the group dialogs' folder fields: the user picks a
/// drive and a folder; "&Übernehmen" writes the highlighted folder (the open one when none is)
/// into the main form's exchange field `txtVerzeichnisName`, "&Abbrechen" leaves it. While the
/// chooser is shown the form named "frmDialog" is disabled; closing hides the chooser, which
/// keeps its folder for the next use.
class frmVerzeichnisSuchen final : public platform::ui::Form
{
    Q_OBJECT

public:
    explicit frmVerzeichnisSuchen(QWidget* parent = nullptr);
    ~frmVerzeichnisSuchen() override;
    Q_DISABLE_COPY_MOVE(frmVerzeichnisSuchen)

    /// The chooser of the program when it is loaded, else nullptr.
    static frmVerzeichnisSuchen* geladen();

    /// The chosen folder in the programs' Windows path form; empty until one was taken.
    QString Suchergebnis() const;

    void drvList_Change();
    void dirList_LostFocus();
    void cmdÜbernehmen_Click();
    void cmdExit_Click();

    std::unique_ptr<Ui::frmVerzeichnisSuchen> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void schließen();
};
