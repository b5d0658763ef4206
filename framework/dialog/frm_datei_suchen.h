// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/ui/form.h"

#include <memory>

namespace Ui
{
class frmDateiSuchen;
}

namespace framework::dialog
{

/// "Datei suchen": the user picks a drive (`drvList`), walks the folders (`dirList`) and clicks
/// a file (`flbDaten`); "Hinzufügen" hands its full path, in the programs' Windows form, to the
/// main form's `AnhangAnhängenAufrufen`. While the form is active the loaded form `frmDialog`
/// is disabled; closing the form (or `Entladen`) enables it again and hides this form.
class TESSARO_DIALOG_EXPORT frmDateiSuchen : public platform::ui::Form
{
    Q_OBJECT

public:
    explicit frmDateiSuchen(QWidget* parent = nullptr);
    ~frmDateiSuchen() override;
    Q_DISABLE_COPY_MOVE(frmDateiSuchen)

    /// The steps of closing the form: the main form enabled again, this form hidden.
    void Entladen();
    void Form_Activate() override;

    void drvList_Change();
    void dirList_Click();
    void dirList_LostFocus();
    void txtSuchergebnis_Change();
    void flbDaten_Click();
    void cmdHinzufügen_Click();

    std::unique_ptr<Ui::frmDateiSuchen> ui;

protected:
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    QString m_geklickt;
};

} // namespace framework::dialog
