// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/pflege_form.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace Ui
{
class frmDialog;
}

/// The number ranges "Nummernkreispflege": for a table the counter from which the server takes
/// the next record number.
class frmDialog final : public pflegeform::PflegeForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Nummernkreis"); }
    QString msDialogName() const override { return QStringLiteral("Nummernkreispflege"); }
    void ObjektDialogStarten() override;
    void ObjektInitialisieren() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;

    /// The counter read locale-free, when it lies in 0 … 2147483647.
    static std::optional<qint32> Zähler(const QString& text);

    std::unique_ptr<Ui::frmDialog> ui;

private:
    QString meldungsKopf() const override;
    void sperren(bool gesperrt) override;
};
