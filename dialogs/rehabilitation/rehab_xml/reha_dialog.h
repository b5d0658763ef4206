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

    /// Called before the program's `main`, once, by a dialog that reads its message through
    /// `ObjektLesen` here: the start's reads with known arguments (the type variant of a new
    /// message of `präfix`, the key directories of the rows `zeilenVon` gives, the clinic
    /// setting, the partners, the message the start parameters name, the previous systems) are
    /// asked on the start's thread while the form is built.
    static void StartVorabLesen(const QString& präfix, const DialogZeilen& (*zeilenVon)());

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
    /// A date box holding no date is saved only when the user agrees.
    bool ObjektPrüfen() override;
    /// The routing frame shown or hidden, then the routing of the message shown afresh.
    void cmdRoutingÖffnen_Click() override;

    /// The dialog's fields by version and family (after the module's header layout).
    virtual void FelderNachVersion();
    /// The mandatory fields in order (with `OffeneZeilenZuerst` after the rows still in an editor
    /// are taken over); a dialog adds its own rules after them.
    virtual bool RehaPflichtfelderPrüfen();
    void FalldatenEintragen(const Variant& werte) override;
    /// The control list of a segment name through the rows (`steuerListeNachZeilen` with VRS
    /// through the module); of the therapies THE standing twice the error's position names the
    /// one: below 2 the first, else the second. A dialog with other occurrences overrides it.
    Variant SteuerElementeSegment(const QString& sSegm) override;

    kalVORITesDialogNachrichtRehaX modul;
    std::unique_ptr<RehaFormularMitglieder> mitglieder;
    std::unique_ptr<FormularMechanik> mechanik;
    SegmentFelder felder;
    const DialogZeilen& zeilen;
    /// The group editors by tag ("DIA", "KND", "KNDDIA" …) and the children with their diagnoses.
    std::map<QString, std::unique_ptr<GruppenEditor>> gruppen;
    std::unique_ptr<KinderEditor> kinder;
    GruppenEditor* gruppe(const QString& tag) const;
    /// A diagnosis was read from the message (the case data then add none).
    bool DiagnoseGelesen = false;
    /// A row left in a group editor is taken over before the mandatory fields are checked, so
    /// that no typed row is lost.
    bool OffeneZeilenZuerst = false;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    /// Creates the members on the form set up; connects the shared controls, the groups and menus.
    void rehaEinrichten();
    QList<framework::message::hauptform::Pflichtfeld> Pflichtfelder() const override;
    void FormularSperren(bool gesperrt) override;
    void FalldatenEinfügen() override { modul.FalldatenEinfügen(); }
    void RoutingErmitteln() override { modul.RoutingAnzeigen(); }

    /// The shared steps of `ObjektInitialisieren`: the marks, attachments, bound messages, the key
    /// tables (filled once, then set back), the grids and the children's store, the text-box
    /// arrays of the header (txtKOP, txtADM, txtVRS), of `felderLeeren`, the date displays and
    /// the rich-text boxes, the error grid, the document ids, the message list and files.
    /// The ready flag is cleared first; the dialog sets it when it is done. The paper attachment
    /// ("Papieranlage", cmbAuswahl_1) is set back to "N".
    void formularLeeren(const QStringList& felderLeeren, bool klinikSendet);
    /// The presets of a new message (start mode 2): the header, then the case data.
    void neueNachrichtVorbelegen();
    /// The same with the side that writes (`herkunft`, "KH" or "KK") and the side it writes to.
    void neueNachrichtVorbelegen(const QString& herkunft, const QString& empfänger);
    /// The end of `ObjektInitialisieren`: the form is ready and its events run.
    void formularBereit();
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
    /// The start of `FormfelderAuslesen`: the rich texts mirrored into their fields, the test
    /// mark taken into the header, the header's errors cleared, and the list [erstesElement,
    /// KOP].
    platform::automation::SafeArray segmenteBeginnen(const Variant& erstesElement = Variant::null());
    /// The segment of the tag (and occurrence) read through its rows in the module's version;
    /// Empty for a tag without rows.
    Variant segmentNachZeilen(const QString& tag, int vorkommen = 0) const;
    /// The rows of the grid of the tag appended as segments (none for a tag without a grid).
    void gridAnhängen(platform::automation::SafeArray& segmente, const QString& tag) const;
    /// The end of `FormfelderAuslesen`: `schlussSegmente` appended, the list as the message.
    Variant segmenteAbschließen(platform::automation::SafeArray& segmente);
    /// The pass of `FormfelderFüllen` over the message's segments (from 1; none that is no array
    /// of at least two elements), after the test mark is shown: a segment group (element 0 Null
    /// or Empty) goes to `gruppe` when given, every other segment to `segment` with its tag.
    void segmenteFüllen(const Variant& mvSegmente,
        const std::function<void(const Variant&)>& gruppe,
        const std::function<void(const QString&, const Variant&)>& segment);
    /// The segments the module and the viewer fill: KOP, DID, DOK and (with `modulVRS`) VRS;
    /// false for every other tag.
    bool modulSegmentFüllen(const QString& tag, const Variant& e, bool modulVRS);
    /// The case's diagnosis (value 27) into the first DIA row and taken over, unless the message
    /// brought a diagnosis.
    void falldatenDiagnoseEintragen(const Variant& werte);
    /// The whole `FormfelderFüllen` of a message read through its rows: KND rows also from the
    /// segment groups, the first therapy (THE) into the first pair and every further one into
    /// the second, the grids and the single segments, each of these then handed to `gelesen`.
    void nachZeilenFüllen(
        const Variant& mvSegmente, const std::function<void(const QString&, const Variant&)>& gelesen = nullptr);
    /// ADM, VRS and, for the family KV with a field filled, LBS.
    void kopfAnhängen(platform::automation::SafeArray& segmente);
    /// The therapies of the family RV: the first when a field is filled or the treatment kind is
    /// "3", the second when its fields are filled (with `zweiteNurMitErster` only after a first).
    void therapienAnhängen(
        platform::automation::SafeArray& segmente, const QString& behandlungsart, bool zweiteNurMitErster);
    /// The companions (BPS), and from version 4 the children (KND) of the family KV and of RV
    /// below version 6.
    void begleitungAnhängen(platform::automation::SafeArray& segmente);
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
