// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/shared/listen_formular/listen_formular.h"
#include "dialogs/shared/search_list/suchliste.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace Ui
{
class frmDialog;
}

namespace ambosuche
{

/// The typed selection of the list.
struct Kriterien
{
    QString von, bis, jahr; ///< the period boxes and the year box
    bool nurLetzte = true;
    bool ohneZahlsatz = true, mitZahlsatz = false;
    bool fehlerhaft = false, fehlerfrei = true;
    bool abgegrenzt = true, nichtAbgegrenzt = false;
    QString aufnahmeNummer;
    bool gleich = false;
    QString krankenhausIK; ///< the chosen hospital; empty for "<keine Auswahl>"
    QString erlaubteIKs; ///< "( '…', …)" of the permitted hospitals; empty for every client
    QString rechnungsNr;
    QString kassengruppeIK;
    QList<qint32> varianten; ///< the variants of the invoice type
    QString vorsystemTeil; ///< the previous-system part (suchliste::VorsystemBedingung)
};
/// The condition over the messages; typed values enter only as literals.
QString Suchbedingung(const Kriterien& k);

/// The key of the statistics: sender, receiver, invoice date, fee type and amount, each
/// followed by "-".
QString StatistikSchlüssel(
    const QString& absender, const QString& empfänger, const QString& datum, const QString& art, const QString& betrag);
/// The group counts of the tree: per group text (the parts whose box is ticked, each followed
/// by "-"; "Gesamt-" without a ticked box) the sum of the counts.
std::map<QString, double> StatistikGruppen(const std::map<QString, double>& statistik, const QList<bool>& ebenen);

/// "outpatient_surgery_view": the outpatient-surgery invoices of a quarter with their state,
/// the counts of their fees and the export of the list.
class frmDialog final : public listenformular::Listenformular
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("AMBO Liste"); }
    QString msDialogName() const override { return QStringLiteral("AMBO Liste pflegen"); }
    void ObjektReloadReferenzen() override;
    QString ObjektVorgabeUnsichtbar() override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    std::unique_ptr<Ui::frmDialog> ui;

    Kriterien KriterienLesen() const;
    void AmboNachrichtenSuchen();
    void StatistikErmitteln();
    void StatistikBaumFüllen();
    /// Exports the grid; `fragen` asks first (the button), false for tests of the writing.
    void Exportieren(bool fragen = true);
    void grdNachrichten_DblClick();
    /// The right mouse button at y of the grid's rows: that row current and selected, the
    /// last row below the rows.
    void ZeileBeiPunktWählen(int y);
    QString NachrichtHinweisText(int zeile) const;

    /// The message numbers of the rows, from 1.
    const QList<qint32>& Nummern() const { return m_nummern; }
    const QString& LetzteBedingung() const { return m_bedingung; }
    const std::map<QString, double>& Statistik() const { return m_statistik; }
    qint32 Nachrichtengrenze() const { return m_grenze; }
    const QString& LetzterExport() const { return m_exportPfad; }

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void verbinden();
    void ÜbersichtSchreiben(const platform::automation::Variant& zeilen);
    void QuartalSetzen(int quartal, bool mitJahr);
    void ExportNameSetzen();
    void NotizZeigen(int zeile);
    suchliste::Markierung markierung(int zeile) const;

    bool m_ereignisse = false;
    bool m_ersteInitialisierung = true;
    qint32 m_grenze = 15;
    QString m_bedingung;
    QString m_exportPfad;
    std::optional<suchliste::KrankenhausListe> m_häuser;
    suchliste::Vorsysteme m_vorsysteme;
    QList<qint32> m_nummern;
    platform::automation::Variant m_zeilen; ///< row values of the message list
    platform::automation::Variant m_notizen; ///< per row (status, note text, system note)
    QList<QStringList> m_zusatz; ///< the extra lines per row
    std::map<QString, double> m_statistik;
    suchliste::ZeilenMarker* m_marker = nullptr;
};

} // namespace ambosuche
