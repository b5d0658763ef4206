// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/case_tools/gemeinsam/werkzeugform.h"
#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace Ui
{
class frmDialog;
}
namespace platform::ui
{
class Grid;
}

namespace fallzuweisen
{

/// A clinic of the clinic table: IK, name and address.
struct Klinik
{
    QString ik, name, straße, plz, ort;
    qint32 nummer = 0;
};

/// "Fall Zuweisen": rehabilitation approvals of an insurer whose clinic is not known yet are
/// assigned to a clinic; assigned cases not admitted yet are moved to another clinic, hidden or
/// deleted; the approval is opened or printed in its dialog.
class frmDialog final : public fallwerkzeuge::Werkzeugform
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Krankenhaus"); }
    QString msDialogName() const override { return QStringLiteral("Fall Zuweisen"); }
    QString InstallationsHinweis() const override
    {
        return framework::dialog::Fälle301Hinweis(QStringLiteral("Fall Zuweisen"));
    }
    void ObjektDialogStarten() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    void ObjektInitialisieren() override;
    void ObjektSchließen() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    std::unique_ptr<Ui::frmDialog> ui;

    // The insurers, the clinics and the two case lists.
    void KostenträgerAnzeigen();
    void KlinikenLesen();
    void NeueFälleLesen(const QString& sortierfeld);
    void VerlegungsFälleLesen(const QString& sortierfeld);
    void cmbKostenTräger_Click();
    void cmdSort_Click(int index);
    static QStringList VerlegungsTitel();
    static void GridAufbauen(platform::ui::Grid* grid, const QStringList& titel, int zeilen = 0);
    static void GridZelleEintragen(platform::ui::Grid* grid, int spalte, const QString& text);
    /// Fills the rows of `grid` with `fälle`: per case its first `felder` fields (the last one its
    /// number, the birth date shown as a date), then the diagnosis and kind from its messages.
    static void FälleEintragen(platform::ui::Grid* grid, const platform::automation::Variant& fälle, qint32 felder);
    qint32 FallKKNummerLesen(const QString& fallNrKK);
    qint32 NachrichtZumFallLesen(qint32 fallKK);
    void grdFälle_Click();

    // Assigning and moving.
    /// Writes the clinic into the insurer case and its hospital case, marks the approval "V"
    /// and puts its copy in "C", all or nothing; false (after telling the user) when it failed.
    bool KlinikZuweisen(qint32 fallKK, const QString& ik);
    void grdKrankenhäuser_Click();
    void cmdZuweisenNeu_Click();
    void grdVerlegungFälle_Click();
    void grdAktuellesKH_Click();
    void grdVerlegung_Click();
    void cmdVerlegungAkzeptieren_Click();

    // Hiding, deleting, the clinic filter, finding and opening.
    void cmdFallAusblenden_Click();
    void cmdPatientLöschen_Click(int index);
    void cmbAuswahlVerlegung_Click();
    void AuswahlVerlegungFüllen(const QString& ik);
    void grdAuswahlVerlegung_Click();
    void cmbFallSuche_Click();
    void cmdFallSuche_Click();
    void grdFälle_DblClick();
    void grdVerlegungFälle_DblClick();
    void cmdDrucken_Click(int index);

    const QString& Sortierfeld() const { return gsSortierfeld; }
    bool Bereit() const { return gbBereit; }
    const std::vector<Klinik>& Klinikliste() const { return gvKliniken; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void verbinden();
    void fallfelderLeeren();
    bool änderungErlaubt();
    platform::ui::Grid* sichtbareVerlegungsliste() const;
    void klinikenVerteilen(const QString& ikAktuell);
    void bewilligungÖffnen(const QString& fallNrKK, bool drucken);
    QString ikDerKasse() const;

    bool gbBereit = false;
    QString gsSortierfeld = QStringLiteral("NameVersicherter");
    qint32 glVariante = 0;
    /// The insurers: (name, street, postcode, town, IK) per entry of cmbKostenTräger.
    std::vector<QStringList> gvKostenträger;
    std::vector<Klinik> gvKliniken;
    bool gbVerlegungAufgebaut = false;
    bool gbEinstellungSpeichern = true;
};

} // namespace fallzuweisen
