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

namespace infokh
{

/// The hospital's review-procedure information of section 301 (message type "INKA", format
/// versions 1 to 16): the insured person and, per information of the review-procedure
/// agreement, a PVV segment with its free text as PVT lines of at most 256 characters, written as
/// one segment group per row of `grdPVV`. INKA has no private-insurer layout.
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

    /// "INKA" for version 1, "INKA13" for 12 and 13, else "INKA" + two digits.
    static QString VariantenKennung(int version);

    // The review-procedure entries.
    void PVVGridInitialisieren();
    void cmdPVVÜbernehmen_Click();
    void cmdPVVÄndern_Click();
    void cmdPVVLöschen_Click();
    /// The text as PVT lines: split at line breaks, each line cut into pieces of 256 characters.
    static QStringList TextZeilen(const QString& text);

    /// An accident insurer (`KostenträgerTyp` "BG") as recipient empties the three insured-person
    /// choosers; any other refills the empty ones. Only a nine-character IK is looked up.
    void DGUVAbrechnung(const QString& ik);

    /// Per `grdPVV` row (index 0 unused) its text lines.
    QList<QStringList> mvPVTListen;
    int mnPVVZeile = 0;

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void FormularSperren(bool gesperrt) override;
    QList<std::pair<QString, int>> FokusSeiten() const override;

private:
    void verbinden();
    void nachrichtKopfVorbelegen();
};

} // namespace infokh
