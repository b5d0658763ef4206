// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/pflege_form.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

/// The character codes "Zeichencodepflege": the targets of the 256 single-byte codes as a
/// 16 × 16 grid, changed by dragging one cell onto another.
class frmDialog final : public pflegeform::PflegeForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Zeichencode"); }
    QString msDialogName() const override { return QStringLiteral("Zeichencodepflege"); }
    void ObjektDialogStarten() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;

    /// The tables being edited.
    const QString& Tabelle() const { return m_tabelle; }
    const QString& Rücktabelle() const { return m_rück; }

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    platform::automation::Variant listenReihenfolge() const override
    {
        return platform::automation::Variant(QStringLiteral("Kennung"));
    }
    void gitterAnordnen();
    void zelleZeigen(int code);
    /// The cell under a point of the grid in pixels (row and column 0 outside the data).
    std::pair<int, int> zelleBei(const QPoint& punkt) const;
    QString meldungsKopf() const override;
    QString m_tabelle;
    QString m_rück;
    int m_quelle = -1;
};
