// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/information301/nachrichtenformular_301.h"

#include <QDate>

#include <memory>

class QComboBox;

namespace Ui
{
class frmDialog;
}

namespace gutschrift
{

/// The payment credit of section 301 (message type "ZGUT", format versions 4 to 16) that the
/// hospital sends to the insurer: insured person, insurer data, the invoice data of the credit
/// with its currency, the insurer's error records and the server's pre-check errors.
class frmDialog final : public information301::Informationsformular
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void ObjektLesen() override;
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;
    void VarianteAnzeigen() override;
    void FalldatenEintragen(const platform::automation::Variant& vFallKKDaten) override;
    QList<std::pair<QString, QList<QComboBox*>>> mvKataloge() const override;

    /// "ZGUT04" … "ZGUT16".
    static QString VariantenKennung(int version);

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void FormularSperren(bool gesperrt) override;
    QList<std::pair<QString, int>> FokusSeiten() const override;

private:
    void verbinden();
    /// The version of the message read: the number of its type code, when it is 4 to 16.
    int m_gelesen = 0;
};

} // namespace gutschrift
