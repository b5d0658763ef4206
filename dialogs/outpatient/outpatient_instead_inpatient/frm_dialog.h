// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/shared/listen_formular/listen_formular.h"
#include "dialogs/shared/search_list/suchliste.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace Ui
{
class frmDialog;
}

namespace ambustatt
{

/// One listed insurer case: its number, the insured's names, the hospital's case number and IK,
/// the card IK, the insurer's IK and the hospital case number.
struct Treffer
{
    QString fallKK, name, vorname, fallNrKH, ikKH, ikKarte, ikKK, fallKH;
};

/// "outpatient_instead_inpatient": the hospital cases of a year up to a day that were treated as
/// inpatient cases although their one procedure is listed as one done outpatient.
class frmDialog final : public listenformular::Listenformular
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    // The program's German name, as the workstation lists it, not its file name.
    QString msObjekt() const override { return QStringLiteral("Liste ambulant statt stationär"); }
    QString msDialogName() const override { return QStringLiteral("ambulant statt stationär Liste pflegen"); }
    void ObjektReloadReferenzen() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    std::unique_ptr<Ui::frmDialog> ui;

    void Suchen();
    std::map<QString, Treffer> ENTLSuchen();
    void FälleExportieren();
    /// Opens the case of the current row: the hospital case, or the insurer case.
    void FallÖffnen(bool kassenFall);
    void AuswahlZeigen();

    const std::map<QString, Treffer>& Ergebnis() const { return m_ergebnis; }
    const QString& LetzterExport() const { return m_exportPfad; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void verbinden();
    void FallGridInitialisieren();
    bool fallPrüfen(qint32 fallKK, const QDate& aufnahme, const QString& geburt);
    void fehler(const QString& routine, qint32 nummer, const QString& text);

    bool m_ersteInitialisierung = true;
    std::optional<suchliste::KrankenhausListe> m_häuser;
    suchliste::Vorsysteme m_vorsysteme;
    QString m_entl, m_zahl, m_ambo; ///< the variant lists "(…)"
    std::map<QString, Treffer> m_ergebnis;
    QString m_exportPfad;
    QString m_jahr;
};

} // namespace ambustatt
