// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/providers/otherprov_billing/beleg_ziel.h"
#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QHash>
#include <QStringList>

namespace platform::ui
{
class CommandButton;
class DatePicker;
class Grid;
class TabControl;
class TextBox;
} // namespace platform::ui

namespace otherprovbilling
{

class frmDialog;
using platform::automation::Variant;

/// One billing case of the main form's list: insured person and address, prescription,
/// approval and invoice data, totals and the prescription positions in a grid.
class frmAbrechnungsfälle final : public platform::ui::Form, public BelegZiel
{
public:
    explicit frmAbrechnungsfälle(frmDialog* haupt);
    ~frmAbrechnungsfälle() override;

    /// The loaded case form, nullptr when none is open.
    static frmAbrechnungsfälle* instanz();
    /// Loads the case form for the main form's `iAbrechnungsfall` (0: a new case) and shows it
    /// modeless; an open one is shown again.
    static frmAbrechnungsfälle* öffnen(frmDialog* haupt);

    QWidget* steuer(const QString& name) const;
    platform::ui::TextBox* feld(const QString& name) const;
    platform::ui::Grid* grid() const { return m_grid; }
    platform::ui::TabControl* register_() const { return m_register; }

    void AbrechnungsFallInitialisieren();
    void AbrechnungsFallÖffnen();
    void AbrechnungsFallSchliessen();
    void AbrechnungsFallLesen(int n);
    void AbrechnungsFallSchreiben();
    void VPGridInitialisieren();
    void VPFelderLeeren();
    void VPGridÖffnen();
    void VPGridSchliessen();
    void VPEingabeGeändert();
    void cmdVPÄndern_Click();
    void cmdVPÜbernehmen_Click();
    void cmdVPLöschen_Click();
    void cmdFormularAnzeigen_Click();
    /// Valid when the text is eight characters that read as a date yyyymmdd.
    static bool DatumJJJJMMTTGültig(const QString& text);
    /// The case's date boxes hold dates or nothing; the first that does not is named in a
    /// message and false is answered.
    bool DatumsfelderGültig();

    // BelegZiel: a voucher opened from this form.
    void setVFKT(const Variant& fkt) override;
    void FormularSchliessen() override;
    void AbrechnubgsFallSpeichern() override;
    QWidget* zielFenster() override { return this; }

    /// The number of the case read into the form; 0 until one is read.
    int lFall = 0;
    bool NeuerFall = false;
    int VPZeile = 0;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void aufbauen();
    void datumMitPicker(platform::ui::TextBox* box, platform::ui::DatePicker* picker);
    void datumPrüfen(platform::ui::TextBox* box, platform::ui::DatePicker* picker);
    QStringList eingabeFelder() const;
    QList<QStringList> positionen() const;

    frmDialog* m_haupt;
    platform::ui::Grid* m_grid = nullptr;
    platform::ui::TabControl* m_register = nullptr;
    platform::ui::CommandButton* m_speichern = nullptr;
    QHash<platform::ui::DatePicker*, QRect> m_pickerPlatz;
    /// The case as read, so that a write keeps the elements the form does not show.
    Variant m_gelesen;
};

} // namespace otherprovbilling
