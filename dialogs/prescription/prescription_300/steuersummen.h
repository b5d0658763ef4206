// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/form.h"

#include <QList>
#include <QString>

#include <memory>

namespace Ui
{
class Steuersummen;
}

namespace platform::ui
{
class ComboBox;
class Grid;
class TextBox;
} // namespace platform::ui

namespace rezept300
{

class frmDialog;

/// The tax sums of one invoice of the message (a single invoice SER, the data centre's SRR or
/// the collective SSA): the sums per product kind (SGA), the surcharges and deductions (SGB)
/// and the sums per tax rate (SEU). Modeless; it reads and writes the group in the main form's
/// `mSteuersummen`, and its "übernehmen" saves the message through the main form.
class Steuersummen final : public platform::ui::Form
{
public:
    explicit Steuersummen(frmDialog* haupt);
    ~Steuersummen() override;

    /// Loads the group of the key ("SER001", "SRR001", "SSA001").
    void FormfelderFüllen(const QString& kennzeichen);
    void SteuersummenInitialisieren();
    /// The grids into the group; false (with its message) when a mandatory value is missing
    /// or the group is not there, and nothing is stored.
    bool SteuersummenÜbernehmen();
    /// The form's "übernehmen": store, then save the message; the form stays open with its
    /// rows when storing is refused.
    void cmbSteuersummen_Click();
    /// The buttons of a grid: 0 "ändern", 1 "löschen", 2 "übernehmen" (grid 0 SGA, 1 SGB, 2 SEU).
    void Knopf_Click(int raster, int index);

    platform::ui::ComboBox* combo(const QString& name) const;
    platform::ui::Grid* raster(int nummer) const;
    const QString& Kennzeichen() const { return msKennzeichen; }

    std::unique_ptr<Ui::Steuersummen> ui;

private:
    /// The value boxes of a row of the first grid (SGA), after its key.
    QList<platform::ui::TextBox*> sgaFelder() const;
    void verbinden();
    void ändern(int raster);
    void löschen(int raster);
    void übernehmen(int raster);

    frmDialog* m_haupt;
    QString msKennzeichen;
};

} // namespace rezept300
