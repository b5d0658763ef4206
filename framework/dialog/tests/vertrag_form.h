// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"
#include "platform/ui/form.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace dialogtest
{

/// The main form of a small hospital dialog, as the dialog programs build theirs: a Qt
/// Designer form with the framework's named controls and the three fields IK, Name and Ort of
/// the server class "Krankenhaus". It keeps the main-form contract and wires its events the
/// way the templates do (load and unload to the start and end, the search controls, the
/// selection list, the action button, toolbar and menus to the controller).
///
/// The start parameter "-M<n>" chooses the start mode (1 Löschen, 2 Anlegen, 3 Ändern).
class VertragForm final : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    explicit VertragForm(QWidget* parent = nullptr);
    ~VertragForm() override;

    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("Krankenhaus"); }
    QString msDialogName() const override { return QStringLiteral("Krankenhaus Testdialog"); }
    void ObjektDialogStarten() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    bool ObjektLöschen() override { return true; }
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
    platform::automation::Variant AppIni() const override { return m_appIni; }
    void setAppIni(const platform::automation::Variant& wert) override { m_appIni = wert; }

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    platform::automation::Variant m_appIni;
};

} // namespace dialogtest
