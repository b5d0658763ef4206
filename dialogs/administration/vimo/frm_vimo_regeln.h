// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/form.h"

#include <QStringList>

#include <memory>

namespace Ui
{
class frmVimoRegeln;
}
class frmDialog;

/// The rules of the system status "Systemstatus Regeln": per client or for all clients, which
/// message statuses, file gaps, error messages and certificates are suppressed, and the user's
/// own defaults on the first tab (stored as rules of type "Benutzer" and read back at start).
class frmVimoRegeln final : public platform::ui::Form
{
    Q_OBJECT

public:
    explicit frmVimoRegeln(frmDialog& haupt, QWidget* parent = nullptr);
    ~frmVimoRegeln() override;

    void cmbMandant_Click();
    void RegelnAnzeigen();
    void BenutzerVorgabenAnzeigen();
    void grdStatus_Click(int zeile, int spalte);
    void cmdSpeichernStatus_Click();
    void cmdSpeichern_Click();

    std::unique_ptr<Ui::frmVimoRegeln> ui;
    bool mbRegelnGeändert = false;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    frmDialog& m_haupt;
    QStringList mvStatusTexte;
    QString msIKBedingung;
    QString msMandant;
    bool mbDarfÄndern = false;
};
