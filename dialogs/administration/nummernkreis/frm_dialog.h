// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"
#include "platform/ui/form.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace programmbasis
{
class Historie;
}

namespace Ui
{
class frmDialog;
}

/// The number ranges "Nummernkreispflege": for a table the counter from which the server takes
/// the next record number.
class frmDialog final : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("Nummernkreis"); }
    QString msDialogName() const override { return QStringLiteral("Nummernkreispflege"); }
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
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    /// The counter read locale-free, when it lies in 0 … 2147483647.
    static std::optional<qint32> Zähler(const QString& text);

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    QString meldungsKopf() const;
    void sperren(bool gesperrt);
    void historieErgänzen(const QString& eintrag);
    std::unique_ptr<programmbasis::Historie> m_historie;
};
