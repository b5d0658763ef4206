// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <memory>

namespace Ui
{
class frmDauerauftrag;
}
class frmDialog;

/// The standing-order editor of the schedule display ("Dauerauftragspflege im Tessaro Server"):
/// one order of page 3 switched on or off, its start time, time expression and, for general
/// orders, its parameters saved, or the order started now. While it is shown the main form is
/// disabled; closing it loads the page's listing again.
class frmDauerauftrag final : public platform::ui::Form
{
    Q_OBJECT

public:
    explicit frmDauerauftrag(frmDialog& hauptform);
    ~frmDauerauftrag() override;

    /// Reads the order and shows the editor; an order that is gone is reported.
    void anzeigen(qint32 nummer, const QString& einrichtung, const QString& bezeichnung);
    void speichern();
    void jetztStarten();
    void schließen();

    std::unique_ptr<Ui::frmDauerauftrag> ui;

protected:
    /// Centres the editor on the screen's work area.
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    frmDialog& m_hauptform;
    /// The order's change stamp as it was read for the editor; its save is checked against it.
    platform::automation::Variant m_stand;
};
