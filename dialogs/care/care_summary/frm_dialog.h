// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/care/section105/nachricht_105.h"
#include "dialogs/shared/summen_eingabe/summen_eingabe.h"
#include "framework/message/mainform/nachrichten_vorlage.h"

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace pflegesumme
{

using platform::automation::Variant;

/// A bound message as the billing-case grid shows it.
struct AbrechnungsZeile
{
    qint32 nummer = 0;
    QString typ;
    QStringList spalten;
    qint32 krankenhausNr = 0; ///< the message's hospital, named when the user may not open it
    bool berechtigung = false; ///< whether the user may open the message
};

/// The summary statement of the nursing-care billing ("Gesamtaufstellung", kind "PLGA"): the
/// header IKs (FKT), the invoice (REC), the provider group (SRD), the totals (GES), the biller
/// (NAM), the errors (FHL) and the billing messages the statement is bound to, with the cut-off
/// and send orders. New statements are not made here.
class frmDialog final : public framework::message::hauptform::NachrichtenVorlage
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    void ObjektInitialisieren() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    bool ObjektPrüfen() override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;

    void Funktionsauswertung(const QString& sP_Funktion);
    void RechnungsSummenGridInitialisieren();
    /// The totals entry: gross, co-payment and total edit the grid's columns 1, 2 and 4; the
    /// allowance and the value-added tax have no entry field and keep their cells.
    void RechnungsSummenLeeren();
    /// The controls of the totals entry.
    summeneingabe::SummenFelder summenFelder() const;
    void RechnungsSummen_Öffnen();
    void RechnungsSummen_Schliessen();
    void RechnungsSummenEingabeGeändert();
    /// The selected row (row 1 when none) into the entry fields, as the row under edit.
    void cmdRechnungsSummenÄndern_Click();
    void cmdRechnungsSummenLöschen_Click();
    void cmdRechnungsSummenÜbernehmen_Click();
    /// The header defaults of a new statement.
    void NachrichtVorbelegen();
    /// The totals row under edit; 0: "übernehmen" appends a row.
    int SummenZeile = 0;
    void AbrechnungsfälleGridInitialisieren();
    /// Splits the bound message numbers into the billing messages (with the billing messages
    /// bound to them) and all others.
    static void BindungenAufteilen(const Variant& bindungen, QList<qint32>& abrechnung, QList<qint32>& andere);
    /// The billing messages of the list into the grid, one row each.
    void AbrechnungsfälleEintragen(const QList<qint32>& nummern);
    /// The double click on the billing-case grid: the row's message in its own dialog.
    void grdAbrechnungsfälle_DblClick();
    /// "7FKT6" for the variants "PLGA-L02" and "PLGA-L03", else "7FKT4".
    static bool FKT6Variante(qint32 nachrichtenTypVariante);
    void cmdRouting_Click(int index) override;
    /// The invoice date's picker over the stored text when it holds a valid date.
    void RechnungsDatumAnzeigen();

    std::unique_ptr<Ui::frmDialog> ui;
    section105::KALVORITesDialogNachricht105 modul;
    QList<AbrechnungsZeile> abrechnungsZeilen;
    bool Initialisiert = false;

protected:
    void RoutingErmitteln() override;
    QStringList FehlerFelder() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    void FormularSperren(bool gesperrt) override;

private:
    void verbinden();
};

} // namespace pflegesumme
