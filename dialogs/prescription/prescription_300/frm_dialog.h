// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/base/mapping.h"
#include "framework/message/mainform/nachrichten_vorlage.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace Ui
{
class frmDialog;
}

namespace platform::ui
{
class ComboBox;
class Grid;
} // namespace platform::ui

namespace rezept300
{

using platform::automation::Variant;
class Steuersummen;

/// The section-300 prescription billing message "RECP" in format 8: invoice (REC), invoice
/// sums (RES with their totals and reductions), references (RFP with theirs), import drugs
/// (IMP), the single invoices of the pharmacies (SER), of the data centre (SRR), the
/// collective invoice (SSA) with their tax sums, and the two error lists. The groups of the
/// message are kept as they were read and changed in place, so that what the form does not
/// show goes back unchanged.
class frmDialog final : public framework::message::hauptform::NachrichtenVorlage
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    // The main-form contract.
    void ObjektInitialisieren() override;
    void ObjektDialogStarten() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektLöschen() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;
    void VarianteAnzeigen() override;
    void ToolObjekt_ButtonClick(const QString& schlüssel) override;

    /// Opens (true) or locks the input controls.
    void ObjektOffen(bool bWert);
    void NachrichtenTypVorgeben();
    /// With "300VersionWandeln" for the sender IK and a valid last day of service the message
    /// is written as "RECP08".
    void NachrichtenVerionErmitteln();
    void scrVersion_Change();
    /// Selects the first entry (after entry 0) whose code before ";" is the value; else the
    /// selection stays.
    static void ComboBoxPos(platform::ui::ComboBox* oCombo, const QString& strWert);
    /// An amount text completed to two places after the comma.
    static QString BetragErgänzen(const QString& text);
    /// True when a reduction of the code is stored negative: the code is one of the listed
    /// deductions.
    static bool AbschlagNegativ(const QString& code);
    /// The version box's text by the variant's name, the start parameter's "-NT:" or "08".
    static QString VersionText(const QString& variantenName, const QString& startParameter);
    /// The nine digits after "L:" in the start parameter, or "".
    static QString AbsenderAusStart(const QString& startParameter);

    /// The reductions of the selected totals row of the set (0 reference, 1 invoice sums).
    void ZuAbschlägeAnzeigen(int satz);
    /// The totals of the set's group into its grid.
    void SummenAnzeigen(int satz);
    /// Saves the message as the save button does (the tax sums form's "übernehmen").
    void SteuersummenSpeichern();
    framework::base::Mapping& mSteuersummen() const { return *m_steuersummen; }
    /// The tax sums form, made on first use.
    Steuersummen* steuersummenForm();

    // The entry areas.
    void cmdRFPändern_Click();
    void cmdRFPübernehmen_Click();
    void cmdRFPlöschen_Click();
    void cmdGEPändern_Click(int satz);
    void cmdGEPübernehmen_Click(int satz);
    void cmdGEPlöschen_Click(int satz);
    void cmdNPR_Click(int index);
    void cmdIMPändern_Click();
    void cmdIMPübernehmen_Click();
    void cmdIMPlöschen_Click();
    void cmdSER_Click(int index);
    void cmbSteuersummen_Click(int index);

    std::unique_ptr<Ui::frmDialog> ui;

    bool mbEingabeBereit = false;
    QString msNachrichtenTyp;
    int miZeileRFP = 0;
    int miZeileIMP = 0;
    int miZeileGEP = 0;
    int miSatzGEP = 0;
    /// The reference row whose totals the reference side shows (1 when none is selected).
    int miReferenzGEP = 1;

protected:
    void Form_Load() override;
    void FormularSperren(bool gesperrt) override;
    void RoutingErmitteln() override;
    QString AbgrenzDienst(bool inhauspartner) const override;
    void VorSpeichernAusführen() override { m_gespeichert = false; }
    void NachSpeichernAusgeführt() override;
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;

private:
    void verbinden();
    void listenEinrichten();
    void gridsEinrichten();
    /// The text boxes a new message empties: the elements 0 … 16 of the eight segment arrays
    /// the form has, the NPR boxes and the two date displays.
    QList<QWidget*> leereFelderSuchen() const;
    void versionAnzeigen();
    /// After a save: the application procedure, then the direct cut-off of a clean message.
    void nachSpeichern();
    bool direktAbgrenzen() const;
    /// The group of the set: the RES group or the reference group of the shown reference.
    QString gruppenSchlüssel(int satz) const;
    framework::base::Mapping& gruppenAblage(int satz) const;
    platform::ui::Grid* gepGrid(int satz) const;
    platform::ui::Grid* nprGrid(int satz) const;
    QList<platform::ui::TextBox*> gepFelder(int satz) const;
    /// Raises a clear refusal when the group or segment is missing.
    bool gruppeVorhanden(int satz, const QString& aktion) const;

    framework::base::MappingRef m_steuersummen;
    framework::base::MappingRef m_resGruppe;
    framework::base::MappingRef m_rfpGruppen;
    /// Items of the message the form does not show, written back after the shown ones.
    std::vector<Variant> m_übrige;
    /// The tax sums window, made when first needed; a window of its own, which the program's end
    /// may close before this form.
    QPointer<Steuersummen> m_steuersummenForm;
    /// The boxes a new message empties, searched for at the first message: each search walks
    /// the whole form, and the form's boxes do not change.
    QList<QWidget*> m_leereFelder;
    bool m_erstesMal = true;
    bool m_gespeichert = false;
};

} // namespace rezept300
