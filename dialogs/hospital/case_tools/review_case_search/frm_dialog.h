// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/case_tools/gemeinsam/werkzeugform.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Ui
{
class frmDialog;
}

namespace falldialogsuche
{

/// The typed criteria of the search.
struct Kriterien
{
    QString von, bis; ///< first and last day of the case-dialog request, as typed
    QString aufnahmeNummer;
    bool gleich = false; ///< "gleich" instead of "enthält"
    QString krankenhausIK, kassengruppeIK;
    qint32 vorsystem = 0;
    QList<int> zustände; ///< the ticked state boxes 0 … 11
};
/// The information codes of a state box (none for the boxes 2 and 11).
QStringList ZustandsCodes(int box);
/// The condition over the insurer cases; typed values enter only as quoted literals or numbers.
/// Nothing when the first day is needed but is no date.
std::optional<QString> Suchbedingung(const Kriterien& k);
/// The hospital IK and the case number of the start parameters ("-N" + nine-digit IK, "-F" +
/// digits); a part that is not digits counts as not given.
std::pair<QString, qint32> StartParameter(const QString& parameter);

/// "review_case_search": the insurer cases before a medical review that were or are in a case
/// dialog with the hospital, with the state, diagnoses, procedures and invoice of a case.
class frmDialog final : public fallwerkzeuge::Werkzeugform
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Fall-Krankenhaus"); }
    QString msDialogName() const override { return QStringLiteral("Falldialog MDK"); }
    QString InstallationsHinweis() const override
    {
        return framework::dialog::Fälle301Hinweis(QStringLiteral("Falldialog MDK"));
    }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override;
    void ObjektInitialisieren() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    std::unique_ptr<Ui::frmDialog> ui;

    void comKrankenhausFüllen(const QString& ik = {});
    Kriterien KriterienLesen() const;
    void FälleSuchen();
    void FallDetailsAnzeigen(int zeile);
    void grdFälle_DblClick();
    void cmdSelektionLöschen_Click();
    void txtDatum_Enter(bool bis);

    const platform::automation::Variant& Ergebnis() const { return gvFälle; }
    const QString& LetzteBedingung() const { return gsBedingung; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void verbinden();
    QList<qint32> neuesteNachrichten(qint32 fallKK, const char* kurztyp, bool jeTag);

    bool gbBereit = false;
    qint32 glTrefferGrenze = 15;
    QString gsKrankenhausIK;
    platform::automation::Variant gvFälle;
    QString gsBedingung;
};

} // namespace falldialogsuche
