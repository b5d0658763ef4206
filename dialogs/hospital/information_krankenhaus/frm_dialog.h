// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/section301/nachricht_301.h"
#include "framework/message/mainform/nachrichten_vorlage.h"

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
class frmDialog final : public framework::message::hauptform::NachrichtenVorlage, public section301::Formular301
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

    int Version() const;
    /// "INKA" for version 1, "INKA13" for 12 and 13, else "INKA" + two digits.
    static QString VariantenKennung(int version);
    static QDate (*Heute)();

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
    void FalldatenEinfügen() override;
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    void AusstehendeEingabenÜbernehmen() override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;

private:
    void verbinden();
    void versionSetzen(int version);
    void nachrichtKopfVorbelegen();
    void fensterTitelSetzen();
    bool m_schlüsselGefüllt = false;
    bool m_versionVorbelegt = false;
    bool m_lesen = false;
};

} // namespace infokh
