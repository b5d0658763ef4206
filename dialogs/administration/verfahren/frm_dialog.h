// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/pflege_form/pflege_form.h"
#include "dialogs/administration/verfahren/struktur_manager.h"
#include "platform/ui/text_box.h"

#include <memory>
#include <vector>

namespace Ui
{
class frmDialog;
}

/// The procedures "Verfahrenpflege": type, law and dispatch-unit type, assembly and order-file
/// options, character set and record end, file header and identification, the layout, the
/// file types and a note of each procedure of the server, and the translation orders.
class frmDialog final : public pflegeform::PflegeForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Verfahren"); }
    QString msDialogName() const override { return QStringLiteral("Verfahrenpflege"); }
    void ObjektDialogStarten() override;
    void ObjektReloadReferenzen() override;
    void ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe) override;
    bool ObjektLöschenMeldung() override;
    bool ObjektNichtSpeichernMeldung() override;
    void KeinObjektMeldung() override;
    void ObjektInitialisieren() override;
    void ObjektÖffnen() override;
    void ObjektSchließen() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    bool ObjektPrüfen() override;

    /// The translation orders of the menu.
    void VerfahrenÜbersetzen();
    void AlleVerfahrenÜbersetzen();
    const verfahren::ManagerSatz& manager() const { return m_manager; }

    std::unique_ptr<Ui::frmDialog> ui;

protected:
    void Form_Load() override;

private:
    void verbinden();
    QString typ() const;
    void rechteAnwenden();
    /// The record's inputs editable (open) or locked (closed); the type is the caller's.
    void eingabenFreigeben(bool frei);
    // Options, lists and editors (frm_dialog_optionen.cpp).
    void typWechseln();
    void gesetzWechseln();
    void basisWählen();
    void basisÜbernehmen();
    void referenzListeFüllen();
    // The record-layout editor (frm_dialog_layout.cpp).
    void nachrichtentypGewählt();
    void segmenteÜbernehmen();
    void segmentGewählt();
    void segmentTypGewählt();
    void segmentHinzufügen();
    void segmentÄndern();
    void segmentLöschen();
    void felderNachrichtentypGewählt();
    void felderSegmentGewählt();
    void felderÜbernehmen();
    /// Looks the chosen field (and, for a repeated segment, the typed index) up in the grid and
    /// loads its row; the index is loaded only when the field was chosen.
    void feldGewählt(bool mitIndexLaden = true);
    /// The index check of the repeated segments over the layout; the message when it fails.
    QString indizesPrüfen();
    /// The layout editors as the dispatch-unit type and the editing state allow: the message-type
    /// lists and the field grid need a type, the rest also the editing state.
    void layoutEditorenFreigeben(bool frei);
    /// Leaving a tab: the "Verfahren" tab sets the layout editors free, the layout tabs commit
    /// their grid into the layout.
    void tabVerlassen(int tab);
    void feldHinzufügen();
    void feldÄndern();
    void feldLöschen();
    /// The number inputs of the layout and identification editors.
    std::vector<platform::ui::TextBox*> zahlenEingaben() const;
    /// False, after a message naming the value, when one of the inputs holds no number: a
    /// pasted "1a2" is refused instead of being stored as 0.
    bool zahlenPrüfen(const std::vector<platform::ui::TextBox*>& eingaben);
    /// Commits the open segment and field grids into the layout.
    void layoutÜbernehmen();
    void layoutTrackerZurücksetzen();
    /// The layout's entry of a message-type variant (1 …), appended when asked; 0 for none.
    qint32 nachrichtEintrag(qint32 nummer, bool anlegen);
    void kennungenZeigen();
    void dateitypenLeeren();
    void dateitypenLesen(const platform::automation::Variant& typen);
    platform::automation::Variant dateitypenSchreiben() const;
    void dateitypÜbernehmen();
    void dateitypÄndern();
    void dateitypLöschen();
    void notizSpeichern();
    // The identification editor of field procedures (frm_dialog_kennungen.cpp).
    void kennungSegmenteFüllen();
    void kennungSegmentGewählt();
    void kennungÜbernehmen();
    void kennungÄndern();
    void kennungLöschen();
    void notizSymbol(bool vorhanden);

    verfahren::ManagerSatz m_manager;
    platform::automation::Variant m_feldDefinition;
    QString m_basis;
    /// The name of the record read last.
    QString m_name;
    bool m_basisGefüllt = false;
    bool m_synchron = false;
    int m_dateitypZeile = 0;
    /// The identification being changed (its row, 0 for none) and the pseudo fields offered.
    qint32 m_kennungZeile = 0;
    /// List position + 1 of the message type of the segment tab, and of the message type and
    /// segment of the field tab; 0 for none.
    int m_ntTracker = 0, m_feldNtTracker = 0, m_feldSegTracker = 0;
    QHash<QString, int> m_pseudoFelder;
};
