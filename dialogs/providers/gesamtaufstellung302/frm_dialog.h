// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/providers/gesamtaufstellung302/gesamtaufstellung_art.h"
#include "dialogs/providers/section302/nachrichtenform_302.h"
#include "dialogs/shared/summen_eingabe/summen_eingabe.h"
#include "platform/automation/object.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace Ui
{
class frmDialog;
}

namespace gesamtaufstellung302
{

using platform::automation::Variant;

/// A bound message as the walk over the bindings reads it.
struct GebundeneNachricht
{
    qint32 nummer = 0;
    QString kennung, status, herkunft, empfänger;
    Variant datum, eingelesen;
    QList<qint32> bindungen;
    bool test = false;
    qint32 krankenhausNr = 0;
    bool berechtigung = false;
};

/// One row of the billing-cases grid: the listed message, its hospital and whether the user
/// may see it.
struct FallZeile
{
    qint32 nummer = 0;
    qint32 krankenhausNr = 0;
    bool berechtigung = false;
};

/// The summary statement ("Gesamtaufstellung", message type SLGA of the section-302
/// procedure): the invoice, the biller and payer, the invoice sums and the billing messages the
/// collective invoice covers. It shows statements and lists their cases; it neither saves nor
/// makes statements. One form for both programs, told apart by their `Gesamtaufstellungsart`.
class frmDialog : public section302::Nachrichtenform302
{
    Q_OBJECT

public:
    explicit frmDialog(const Gesamtaufstellungsart& art, QWidget* parent = nullptr);
    ~frmDialog() override;

    const Gesamtaufstellungsart& art() const { return m_art; }

    void ObjektDialogStarten() override;
    void ObjektInitialisieren() override;
    void ObjektLesen() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;

    /// The menu functions by name; the statement is shown, never changed.
    void Funktionsauswertung(const QString& sP_Funktion);
    void ToolObjekt_ButtonClick(const QString& schlüssel) override;
    void cmdAnlegen_Click();

    // The billing cases.
    /// Reads a bound message once per statement read; false when there is none.
    bool NachrichtHolen(qint32 nummer, GebundeneNachricht& n);
    /// The bound messages into the billing list (billing kinds, with their own billing
    /// messages one level further) and the other list.
    void BindungenAufteilen(const QList<qint32>& bindungen, QList<qint32>& abrechnung, QList<qint32>& andere);
    /// Appends the numbers whose message is of a billing kind of the second level.
    void AbrechnungsNachrichtenSammeln(const QList<qint32>& nummern, QList<qint32>& abrechnung);
    void AbrechnungsfälleGridInitialisieren();
    void AbrechnungsfälleEintragen(const QList<qint32>& abrechnung);
    void grdAbrechnungsfälle_DblClick();
    void grdFehler_DblClickFälle();
    QList<FallZeile> fallZeilen;
    /// The bound messages of no billing kind: the message page lists them (versioned program).
    QList<qint32> AndereNachrichten;

    // The invoice sums.
    void RechnungsSummenGridInitialisieren();
    void RechnungsSummenLeeren();
    /// The controls of the totals entry.
    summeneingabe::SummenFelder summenFelder() const;
    void RechnungsSummenEingabeGeändert();
    void RechnungsSummen_Öffnen();
    void RechnungsSummen_Schliessen();
    void cmdRechnungsSummenÜbernehmen_Click();
    void cmdRechnungsSummenÄndern_Click();
    void cmdRechnungsSummenLöschen_Click();
    int SummenZeile = 0;

    /// The invoice date: the plain program's picker replaces a valid stored date.
    void RechnungsDatumAnzeigen();

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void RoutingErmitteln() override;
    QString AbgrenzDienst(bool inhauspartner) const override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    QStringList ReiterEinstiege() const override;
    QList<framework::message::hauptform::SeitenKnöpfe> Bearbeitungsbereiche() const override;
    void FormularSperren(bool gesperrt) override;

private:
    void verbinden();
    void gebundeneListeSetzen();
    const Gesamtaufstellungsart& m_art;
    bool m_füllen = false;
    /// The invoice kinds' list is read once per form.
    bool m_katalogGefüllt = false;
    /// The records as read: a built FKT and REC keep the elements the form does not show.
    Variant m_fkt, m_rec;
    QHash<qint32, GebundeneNachricht> m_gelesen;
    /// The server object the walk reads the bound messages with, one per statement read.
    platform::automation::ObjectRef m_nachricht;
};

} // namespace gesamtaufstellung302
