// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/anzeige301/anzeige_form.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace kostenuebernahme
{

using platform::automation::Variant;

/// The cost coverage of section 301 (message type "KOUB", private "PKOS", format versions 1 to
/// 16) with which an insurer tells the hospital whether and how far it covers a stay: insured
/// person, the coverage (KOS) with its currency (CUX), up to ten text lines (TXT), the private
/// insurer's coverage (PVK) and the hospital's error records.
class frmDialog final : public anzeige301::Anzeigeform
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;
    void VarianteAnzeigen() override;

    void TextzeilenLeeren();
    void txtMerkmalKostenübernahme_Change();
    void cmbMerkmal12_Click();
    void cmbMerkmal34_Click();

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    QList<std::pair<QString, QStringList>> Schlüsseltabellen() const override;
    QStringList GesperrteFelder() const override;
    QList<int> Tabstopper() const override { return {0, 1, 2, 3, 4}; }
    /// The cost coverage is saved without the creation check of the hospital's notices.
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override { return {}; }
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    QStringList ReiterEinstiege() const override;

private:
    void verbinden();
    QList<platform::ui::TextBox*> textzeilen() const;
};

} // namespace kostenuebernahme
