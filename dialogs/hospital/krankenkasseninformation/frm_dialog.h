// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/information301/nachrichtenformular_301.h"

#include <QDate>
#include <QStringList>

#include <memory>

class QComboBox;

namespace Ui
{
class frmDialog;
}

namespace kasseninfo
{

/// The insurer information of section 301 (message type "KAIN", format versions 1 to 16): the
/// insured person and, per information of the review-procedure agreement, a PVV segment with
/// its PVT texts, written as one segment group per row of `grdPVV`.
class frmDialog final : public information301::Informationsformular
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void ObjektSchreiben(bool anlegen) override;
    platform::automation::Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const platform::automation::Variant& mvSegmente) override;
    platform::automation::Variant FormfelderAuslesen() override;
    void FalldatenEintragen(const platform::automation::Variant& vFallKKDaten) override;
    QList<std::pair<QString, QList<QComboBox*>>> mvKataloge() const override;

    /// "KAIN13" for 12 and 13, else "KAIN" + two digits, version 1 too ("KAIN01").
    static QString VariantenKennung(int version);

    // The review-procedure grids.
    void PVVGridInitialisieren();
    void PVTGridInitialisieren(int zeilen = 1);
    void PVTFelderLeeren();
    void PVTAnzeigen(int zeile);
    void cmdPVVÜbernehmen_Click();
    void cmdPVVÄndern_Click();
    void cmdPVVLöschen_Click();
    void cmdPVTÜbernehmen_Click();
    void cmdPVTÄndern_Click();
    void cmdPVTLöschen_Click();

    /// Per `grdPVV` row (index 0 unused) its PVT entries, each the text and the ten values.
    QList<QList<QStringList>> mvPVTListen;
    int mnPVVZeile = 0;
    int mnPVTZeile = 0;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void FormularSperren(bool gesperrt) override;
    QList<std::pair<QString, int>> FokusSeiten() const override;

private:
    void verbinden();
    void nachrichtKopfVorbelegen();
};

} // namespace kasseninfo
