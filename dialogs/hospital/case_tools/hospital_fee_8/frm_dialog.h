// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/case_tools/gemeinsam/werkzeugform.h"
#include "dialogs/hospital/case_tools/hospital_fee_8/statistik.h"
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

namespace paragraph8
{

/// An address table of the template: key, name, street, postcode, town per row.
using Adresstabelle = std::vector<QStringList>;

/// "hospital_fee_8": the section-8 amounts of the hospital fee law over the invoices of the cases
/// discharged in a period, written as one workbook per receiver and hospital.
class frmDialog final : public fallwerkzeuge::Werkzeugform
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Fall-Krankenhaus"); }
    QString msDialogName() const override { return QStringLiteral("§8 KHentG"); }
    QString InstallationsHinweis() const override
    {
        return framework::dialog::Fälle301Hinweis(QStringLiteral("§8 KHentG"));
    }
    void ObjektDialogStarten() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    void ObjektInitialisieren() override;

    std::unique_ptr<Ui::frmDialog> ui;

    void MandantenFüllen();
    void cmbKKSuche_Click();
    void cmdAkutalisieren_Click();
    void FälleErmitteln();
    void cmdStatistik_Click();
    void cmdAusgabe_Click();
    void cmdExportStarten_Click();
    bool ExcelStarten();
    void ExcelBeenden();
    /// Writes one statement's workbook into the folder; false with the reason when it was not saved.
    bool ExcelFormularSchreiben(const QString& ordner,
        QString& dateiName,
        QStringList adresse1,
        QStringList adresse2,
        const std::vector<QStringList>& zeilen,
        QString& grund);

    /// Reads the three address tables of the template's sheets 2 to 4, once a run; false with a
    /// message when the sheets are not those of the current template.
    bool VorlageTabellenLesen(const platform::automation::Variant& mappe);
    /// Puts the template's address of the receiver into elements 5 to 7 of the address record when
    /// it differs; true when the receiver is in its table.
    bool EmpfängerAdresseErgänzen(QStringList& adresse, QString& grund);

    /// The template; by default "kts_stat.xlt" of the client program folder.
    QString Vorlage;
    /// The selected cases: number, name, first name, IK, case number, discharge, admission.
    std::vector<QStringList> Fallliste;
    /// The statement lines of the last statistics run.
    std::vector<QStringList> Rechnungszeile;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    void KopfSchreiben(const QStringList& adresse);
    bool RahmenZiehen(const QString& bereich);
    void aktivität(const QString& text);
    /// An insurer's installation (user area "KK"): its clients are insurers, and its own side
    /// "KH" of a message is the insurer's.
    static bool kassenInstallation();

    bool gbGeladen = false;
    platform::automation::Variant m_excel;
    bool m_tabellenGelesen = false;
    Adresstabelle m_tabellen[3];
};

} // namespace paragraph8
