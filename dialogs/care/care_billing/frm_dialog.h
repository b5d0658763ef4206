// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/care/care_billing/abrechnungs_modell.h"
#include "dialogs/care/section105/nachricht_105.h"
#include "framework/message/mainform/nachrichten_vorlage.h"

#include <functional>
#include <memory>

namespace Ui
{
class frmDialog;
}

namespace pflege
{

class frmAbrechnungsfälle;

/// The nursing-care billing message "PLAA" (versions 1 to 6): the control data (FKT), the
/// invoice (REC), the billing cases with their grid and the error lists. A case is edited in
/// the modeless case form, which shares the message's `Abrechnungsmodell` with this form.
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
    /// The header, the invoice and the error lists are read now; the cases' groups are built
    /// from the cases as they stand now when the segments are asked for.
    std::function<Variant()> FormfelderVormerken() override;

    /// The action button: no mandatory check before the question; the case list is shown after.
    void cmdNeu_Click();
    void ToolObjekt_ButtonClick(const QString& schlüssel) override;
    /// The menu dispatch by key.
    void Funktionsauswertung(const QString& sP_Funktion);
    void FallgridInitialisieren();
    void AbrechnungsFälleGridFüllen();
    /// The case form's save, then the mode's action without a question.
    void Speichern();
    /// "Neu", "Anzeigen" and the double click: the case form on the current row's case.
    void FallFormÖffnen();
    /// "Löschen" of a case: only in mode Ändern, without a question.
    void cmdFallLöschen_Click();
    void cmbNachrichtenVersion_Click();
    /// The double click on the error grid: the case form for the case segments.
    void FehlerDoppelklick();
    /// The case form while it is open; nullptr otherwise.
    frmAbrechnungsfälle* fallForm() const { return m_fallForm; }
    /// Called by the case form when it closes.
    void fallFormGeschlossen();

    std::unique_ptr<Ui::frmDialog> ui;
    Abrechnungsmodell modell;
    section105::KALVORITesDialogNachricht105 modul;
    bool Initialisiert = false;
    bool F4Gedrückt = false;

protected:
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_KeyUp(int& keyCode, int shift) override;
    void RoutingErmitteln() override;
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    QStringList FehlerFelder() const override;
    QList<std::pair<QString, int>> FokusSeiten() const override;
    void FormularSperren(bool gesperrt) override;

private:
    void verbinden();
    void schlüsselListenEinrichten();
    /// The header's processing key, the four IKs and their names.
    QList<QWidget*> kopfFelder() const;
    void fehlerZeileFüllen(platform::ui::Grid* grid, int nummer, const Variant& segment);
    Variant fehlerSegmente(platform::ui::Grid* grid, int prüfSpalten) const;
    bool m_listenGefüllt = false;
    frmAbrechnungsfälle* m_fallForm = nullptr;
};

} // namespace pflege
