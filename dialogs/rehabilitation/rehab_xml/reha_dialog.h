// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/formular_regeln.h"
#include "dialogs/rehabilitation/rehab_xml/gruppen_editor.h"
#include "dialogs/rehabilitation/rehab_xml/nachricht_rehax.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_formular_mitglieder.h"
#include "dialogs/rehabilitation/rehab_xml/segment_zeilen.h"
#include "framework/dialog/frm_pdf_viewer_reha.h"
#include "framework/message/mainform/nachrichten_vorlage.h"

#include <functional>
#include <map>
#include <memory>

namespace rehax
{

/// The main form of a rehabilitation XML message dialog on the message main-form template: the
/// module, the shared main-form members, the form rules, the segment rows and the group editors
/// of the dialog, and the members every rehabilitation dialog implements the same way (reading
/// and writing the message, opening and closing, the key tables, the attachments). A dialog
/// derives, sets its form up, calls `rehaEinrichten` and supplies its layout.
class RehaDialogForm : public framework::message::hauptform::NachrichtenVorlage,
                       public RehaHauptForm,
                       public framework::dialog::rehabilitation::AnhangVerwaltung
{
    Q_OBJECT

public:
    /// `dialog` is the program ("BEW_KV1"), `präfix` its type prefix ("BEW_KV").
    RehaDialogForm(const QString& dialog, const QString& präfix, const DialogZeilen& zeilen, QWidget* parent);
    ~RehaDialogForm() override;

    // The module's view of the form.
    QWidget* rehaFormular() override { return this; }
    void scrVersion_Change() override;
    void txtKOP_Change(int index) override { modul.EmpfängerGruppeErmitteln(index); }
    QList<QList<QWidget*>> mvKataloge() const override;

    // Attachments.
    QWidget* anhangFenster() override { return this; }
    QString AnhangDateiNamePräfix() const override;
    bool AnhangLöschenErlaubt() const override { return !modul.Gesperrt; }
    /// Files dropped on the document list: the first becomes an attachment (the viewer's
    /// `OLEDragDrop` with the value of `docCheck`); nothing while the form is locked.
    void docDBList_OLEDragDrop(const QStringList& dateien);

    // The main-form contract.
    QString msObjekt() const override { return mitglieder->msObjekt(); }
    void ObjektDialogStarten() override;
    void ObjektLesen() override;
    void ObjektSchreiben(bool anlegen) override;
    void ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren) override;
    /// The routing frame shown or hidden, then the routing of the message shown afresh.
    void cmdRoutingÖffnen_Click() override;

    /// The dialog's fields by version and family (after the module's header layout).
    virtual void FelderNachVersion();
    /// The mandatory fields in order; a dialog adds its own rules after them.
    virtual bool RehaPflichtfelderPrüfen() { return PflichtfelderPrüfen(); }
    void FalldatenEintragen(const Variant& werte) override;

    kalVORITesDialogNachrichtRehaX modul;
    std::unique_ptr<RehaFormularMitglieder> mitglieder;
    std::unique_ptr<FormularMechanik> mechanik;
    SegmentFelder felder;
    const DialogZeilen& zeilen;
    /// The group editors by tag ("DIA", "KND", "KNDDIA" …) and the children with their diagnoses.
    std::map<QString, std::unique_ptr<GruppenEditor>> gruppen;
    std::unique_ptr<KinderEditor> kinder;
    GruppenEditor* gruppe(const QString& tag) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    /// Creates the members on the form set up; connects the shared controls, the groups and menus.
    void rehaEinrichten();
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    void FormularSperren(bool gesperrt) override;
    void FalldatenEinfügen() override { modul.FalldatenEinfügen(); }
    void RoutingErmitteln() override { modul.RoutingAnzeigen(); }

    /// The shared steps of `ObjektInitialisieren`: the marks, attachments, bound messages, the key
    /// tables (filled once, then set back), the grids and the children's store, every text-box
    /// array of `felderLeeren`, the error grid, the document ids, the message list and files.
    /// The ready flag is cleared first; the dialog sets it when it is done.
    void formularLeeren(const QStringList& felderLeeren, bool klinikSendet);
    /// The presets of a new message (start mode 2): the header, then the case data.
    void neueNachrichtVorbelegen();
    /// The key tables' combos, filled the first time and set back to entry 0 later.
    void schlüsselTabellenEinrichten();
    QString DialogName() const { return m_dialog; }
    /// The control list of a segment name through the rows: KOP (and, with `modulVRS`, VRS)
    /// through the module, DOK opens its attachment in the viewer, "KND/DIA" names a child's
    /// diagnosis; an unknown name gives [Null].
    Variant steuerListeNachZeilen(const QString& sSegm, bool modulVRS);
    /// The children of the KND grid (a row with text in columns 1 to 8) as groups [Null, KND,
    /// DIA …], the diagnoses from the store with their elements 5 and 6 written empty.
    void kinderAnhängen(platform::automation::SafeArray& segmente, int version, bool artRV) const;
    /// A child's group read into the next KND row and the store; false when it holds no child.
    bool kindGruppeFüllen(const Variant& gruppe, int zeile);
    /// The segments every message ends with: its attachments, the document ids when one is
    /// filled. The error segments of the error grid are kept apart for the writing.
    QList<Variant> schlussSegmente();
    /// After filling: the version bar set from the message's variant and its layout applied;
    /// nothing for a variant without a version.
    void versionAusNachricht();
    /// The KND segments of a segment group, each handed to `kind`; the group's other segments
    /// are passed over.
    static void kinderAusGruppe(const Variant& gruppe, const std::function<void(const Variant&)>& kind);

private:
    QString m_dialog;
    QString m_präfix;
    QList<QList<QWidget*>> m_kataloge;
    bool m_katalogeGefüllt = false;
};

} // namespace rehax
