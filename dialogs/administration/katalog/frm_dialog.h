// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/katalog/katalog_regeln.h"
#include "dialogs/administration/pflege_form/pflege_form.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace Ui
{
class frmDialog;
}

/// The catalogues "Katalogpflege": a catalogue definition with its key formats and lengths and
/// its entries, edited row by row or taken whole from pasted lists.
class frmDialog final : public pflegeform::PflegeForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Katalog"); }
    QString msDialogName() const override { return QStringLiteral("Katalogpflege"); }
    void ObjektDialogStarten() override;
    void ObjektInitialisieren() override;
    bool ObjektLöschen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
    void comKennung_Click() override;

    /// The stored format letter for a search criterion's value; other criteria keep the value.
    static QString ObjektVorgabeWert(const QString& kriterium, const QString& wert);
    /// The fields that identify a catalogue ("Nummer", "Kennung", "Bezeichnung").
    static platform::automation::Variant ObjektKennung() { return katalog::Kennungsfelder(); }
    /// The shown catalogue's list entry ("KENNUNG; Bezeichnung").
    QString ObjektEintrag() const;
    /// The search criteria of the catalogues with their display names ("Format.Schlüssel" …).
    static platform::automation::Variant ObjektKriterien() { return katalog::Suchkriterien(); }

    /// The entries as the grid shows them, row 1 first.
    const std::vector<katalog::Eintrag>& Einträge() const { return m_einträge; }

    std::unique_ptr<Ui::frmDialog> ui;

private:
    void verbinden();
    QString meldungsKopf() const override;
    void sperren(bool gesperrt) override;
    void gridFüllen();
    void eintragFelderLeeren();
    void eintragBearbeiten();
    void eintragÜbernehmen();
    void eintragSuchen(bool vorwärts);
    void listeÜbernehmen();
    void historieErgänzen(const QString& eintrag) override;
    int länge(bool umschlüssel) const;

    std::vector<katalog::Eintrag> m_einträge;
    int m_bearbeiteteZeile = 0; ///< the grid row in the entry fields, 0 for none
};
