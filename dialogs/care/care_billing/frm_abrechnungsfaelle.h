// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "platform/ui/form.h"

#include <QComboBox>
#include <QList>
#include <QMap>

#include <memory>
#include <utility>

namespace Ui
{
class frmAbrechnungsfälle;
}

namespace platform::ui
{
class TabControl;
class TextBox;
} // namespace platform::ui

namespace pflege
{

using platform::automation::Variant;
class frmDialog;
struct Abrechnungsmodell;

/// One billing case of the open message: the insured person (INV, NAD), the IMG data, the month
/// header (MAN) with its Einsätze (ESK) and their positions (ELS with HIL and the surcharges
/// ZUS), and the case totals (IAF). Modeless; the main form is disabled while it is open. It
/// takes the case from the message's model and puts it back there on "&Speichern".
class frmAbrechnungsfälle final : public platform::ui::Form
{
public:
    explicit frmAbrechnungsfälle(frmDialog* haupt);
    ~frmAbrechnungsfälle() override;

    void ObjektInitialisieren();
    void ObjektÖffnen();
    void ObjektSchliessen();
    void AbrechnungsfallLaden(int fall);
    void cmdSpeichern_Click();
    void cmdBeenden_Click();

    /// The month header into the MAN segment of the month group.
    void EinsatzÜbernehmen();
    /// The case from the form into the model's case list.
    void AbrechnungsfallZurückschreiben();
    /// Shows Einsatz `a` (1-based, in key order).
    void EinsatzAnzeigen(int a);
    void cmbEinsatz_Click();
    void cmbMonat_Click();
    void cmdESKHinzufügen_Click();
    void cmdESKLöschen_Click();
    void ZuschlägeAnzeigen(int zeile);
    void PositionÄndern();
    void cmdVPÜbernehmen_Click();
    void cmdVPLöschen_Click();
    void grdZuAbschlag_DblClick();
    void cmdZuAbschlagÜbernehmen_Click();
    void cmdZuAbschlagLöschen_Click();
    void grdIMG_DblClick();
    void cmdIMG_Click(int index);
    void VersionsfelderEinstellen();

    platform::ui::TabControl* Register() const;
    /// The tab and the controls of a segment's fields for the error marking; tab -1 for a tag
    /// without controls here.
    std::pair<int, QList<QWidget*>> SteuerElemente(const QString& tag) const;

    std::unique_ptr<Ui::frmAbrechnungsfälle> ui;

protected:
    void Form_Unload(int& cancel) override;

private:
    /// The controls of a case that opening enables and closing disables, with the name and
    /// address boxes 0 to `letzteAdresse`.
    QList<QWidget*> fallSteuerelemente(int letzteAdresse) const;
    /// The key lists of a surcharge row and the hidden fields of their keys.
    QList<std::pair<QComboBox*, platform::ui::TextBox*>> zuschlagListen() const;
    void verschachtelteMonatsGruppe(const Variant& gruppe_);
    void verbinden();
    int version() const;
    QString einsatzSchlüssel() const;
    void positionsGridLeeren();
    void zuschlagGridLeeren();
    void identGridLeeren();
    void positionZeigen(int zeile, const Variant& gruppe);
    /// The position group of row `zeile` of the Einsatz shown; Empty when there is none.
    Variant& positionsGruppe(Variant& einsatz, int zeile);
    bool einsatzVorhanden() const;
    void warnen(const QList<QWidget*>& felder, const QString& text);
    QString comboSchlüssel(QComboBox* combo) const;
    void listenFüllen();
    void monateFüllen();

    frmDialog* m_haupt;
    Abrechnungsmodell& m;
    int AktuellerFall = 1;
    int AktuellerEinsatz = 1;
    Variant MonatsGruppe;
    QMap<int, QList<Variant>> ZuschlagListen;
    QList<Variant> m_imgSegmente;
    bool FormularBereit = false;
    bool MonatWechselAktiv = false;
    bool ZuschlagÄndern = false;
    bool m_geschlossen = false;
};

} // namespace pflege
