// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/katalog/katalog_regeln.h"
#include "framework/dialog/haupt_form.h"
#include "platform/ui/form.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace programmbasis
{
class Historie;
}

namespace Ui
{
class frmDialog;
}

/// The catalogues "Katalogpflege": a catalogue definition with its key formats and lengths and
/// its entries, edited row by row or taken whole from pasted lists.
class frmDialog final : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("Katalog"); }
    QString msDialogName() const override { return QStringLiteral("Katalogpflege"); }
    void ObjektDialogStarten() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    bool ObjektLöschen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
    void comKennung_Click() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    /// The stored format letter for a search criterion's value; other criteria keep the value.
    static QString ObjektVorgabeWert(const QString& kriterium, const QString& wert);

    /// The entries as the grid shows them, row 1 first.
    const std::vector<katalog::Eintrag>& Einträge() const { return m_einträge; }

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    QString meldungsKopf() const;
    void sperren(bool gesperrt);
    void gridFüllen();
    void eintragFelderLeeren();
    void eintragBearbeiten();
    void eintragÜbernehmen();
    void eintragSuchen(bool vorwärts);
    void listeÜbernehmen();
    void historieErgänzen(const QString& eintrag);
    int länge(bool umschlüssel) const;

    std::vector<katalog::Eintrag> m_einträge;
    int m_bearbeiteteZeile = 0; ///< the grid row in the entry fields, 0 for none
    std::unique_ptr<programmbasis::Historie> m_historie;
};
