// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/hospital/collective_transfer_view/buchung.h"
#include "dialogs/hospital/collective_transfer_view/suche.h"
#include "dialogs/shared/listen_formular/listen_formular.h"
#include "dialogs/shared/search_list/suchliste.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace Ui
{
class frmDialog;
}

namespace samuliste
{

/// The values of a "*" column of an overview row: the list from 1, or a single value as a
/// list of one.
QStringList Werte(const platform::automation::Variant& v);

/// "collective_transfer_view": finds the collective transfers that insurers send to hospitals,
/// shows the invoices and cases of a transfer, opens a transfer in its dialog, starts a new one
/// and writes booking files of the listed transfers.
class frmDialog final : public listenformular::Listenformular
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("SAMU Liste"); }
    QString msDialogName() const override { return QStringLiteral("SAMU Liste pflegen"); }
    void ObjektReloadReferenzen() override;
    QString ObjektVorgabeUnsichtbar() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    std::unique_ptr<Ui::frmDialog> ui;

    /// The typed selection; nothing (after a message) when the chosen hospital has no record.
    std::optional<Kriterien> KriterienLesen();
    /// The search and the list (`cmdSuchen`).
    void NachrichtenSuchen();
    /// The details of list row `zeile`: its invoice numbers and case identifiers.
    void DetailsAnzeigen(int zeile);
    /// Opens the message of the current row in its dialog.
    void grdNachrichten_DblClick();
    /// An entry of the row menu by its index; `rechts` for a click with the right button.
    void lblAuswahl_Click(int index, bool rechts = false);
    /// The buttons of the processing-status frame by index.
    void cmdBearbeitungsStatus_Click(int index);
    /// A new collective transfer for the chosen hospital.
    void cmdNeueSAMU_Click();
    void cmdSelektionLöschen_Click(int index);
    /// The booking files of the listed transfers into `ordner`, with their protocol.
    void BuchungsdateienSchreiben(const QString& ordner);

    /// The message numbers of the rows, from 1.
    const QList<qint32>& Nummern() const { return m_nummern; }
    const QString& LetzteBedingung() const { return m_bedingung; }
    qint32 Nachrichtengrenze() const { return m_grenze; }
    /// The files the last export wrote, the protocol last.
    const QStringList& LetzterExport() const { return m_export; }
    /// The folder the export starts in (the user's documents folder; tests set another).
    static QString (*ExportOrdner)();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void verbinden();
    void ÜbersichtSchreiben(const platform::automation::Variant& zeilen);
    QList<qint32> BetragsFilter(const QList<qint32>& nummern, bool& abgebrochen);
    void NotizZeigen(int zeile);
    void ZeileBeiPunktWählen(int y);
    suchliste::Markierung markierung(int zeile) const;
    qint32 aktuelleNummer() const;

    bool m_ereignisse = false;
    qint32 m_grenze = 15;
    qint32 m_gemerkteZeile = 0;
    QString m_krankenhausIK;
    QString m_bedingung;
    QStringList m_export;
    bool m_mitListe = true; ///< false after a search that found nothing
    std::optional<suchliste::KrankenhausListe> m_häuser;
    suchliste::Vorsysteme m_vorsysteme;
    QList<qint32> m_nummern;
    platform::automation::Variant m_zeilen; ///< row values of the message list
    platform::automation::Variant m_notizen; ///< per row (status, note text, system note)
    QList<QStringList> m_zusatz; ///< the extra lines per row
    suchliste::ZeilenMarker* m_marker = nullptr;
};

} // namespace samuliste
