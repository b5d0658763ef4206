// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"
#include "platform/ui/form.h"

#include <memory>

namespace Ui
{
class frmDialog;
}
namespace programmbasis
{
class Historie;
}

/// The character codes "Zeichencodepflege": the targets of the 256 single-byte codes as a
/// 16 × 16 grid, changed by dragging one cell onto another.
class frmDialog final : public platform::ui::Form, public framework::dialog::HauptForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QWidget* fenster() override { return this; }
    QString msObjekt() const override { return QStringLiteral("Zeichencode"); }
    QString msDialogName() const override { return QStringLiteral("Zeichencodepflege"); }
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

    /// The tables being edited.
    const QString& Tabelle() const { return m_tabelle; }
    const QString& Rücktabelle() const { return m_rück; }

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void gitterAnordnen();
    void zelleZeigen(int code);
    /// The cell under a point of the grid in pixels (row and column 0 outside the data).
    std::pair<int, int> zelleBei(const QPoint& punkt) const;
    QString meldungsKopf() const;
    void historieErgänzen(const QString& eintrag);
    QString m_tabelle;
    QString m_rück;
    int m_quelle = -1;
    std::unique_ptr<programmbasis::Historie> m_historie;
};
