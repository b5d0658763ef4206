// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/pflege_form.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

/// The conflict management "Konfliktmanagement": the error numbers of the server with their
/// text, kind and responsible service.
class frmDialog final : public pflegeform::PflegeForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Fehler"); }
    QString msDialogName() const override { return QStringLiteral("Konfliktmanagement"); }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
    void ObjektInitialisieren() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
    /// "Konfliktmanagement", the state of "Einstellung speichern", the active tab, the position
    /// of the selected identification and the search text.
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    /// The identification as it is stored: the number read locale-free, as its decimal text.
    static QString FehlernummerNormal(const QString& eingabe);

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Activate() override;

private:
    QString meldungsKopf() const override;
    void sperren(bool gesperrt) override;
    bool m_einstellungenGeladen = false;
};
