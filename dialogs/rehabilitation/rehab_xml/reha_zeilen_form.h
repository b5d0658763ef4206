// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/reha_dialog.h"

namespace rehax
{

class RehaZeilenForm;

/// A segment a form built on rows writes after the header: VRS through the module, every other
/// tag through its row of `DialogZeilen`; optional segments only while one of their text boxes
/// holds a value, family-bound ones only for their family.
struct ZeilenSegment
{
    QString tag;
    bool nurGefüllt = false;
    NurFamilie familie = NurFamilie::Alle;
};

/// What a dialog of single-field segments differs in: its program and type, the side that
/// sends it, the order of its segments, its rich texts and the day preset for a new message.
struct ZeilenFormDaten
{
    QString dialog;
    QString präfix;
    bool klinikSendet = true;
    QList<ZeilenSegment> reihenfolge;
    /// (rich-text box, tag, element) shown from the segment.
    QList<std::tuple<int, QString, int>> richTexte;
    /// The date display box that a new message's case data set to today; -1 none.
    int heute = -1;
    /// The dialog's own text-box arrays emptied with the form (the header's, the date displays
    /// and the rich-text boxes are emptied by every form).
    QStringList felderLeeren;
    /// The pseudonymised build of the module: the insured person is a row of the dialog.
    bool pseudonymisiert = false;
    /// The type has no KV family: a new message without case data is one of the pension insurer.
    bool nurRV = false;
    /// The dialog's own case data, entered after the shared ones; none when empty.
    std::function<void(RehaZeilenForm& form, const Variant& werte)> falldaten;
    /// (combo, key) selected when the form is emptied the first time in the program run, with
    /// the key lists filled; later the lists go back to their first entry.
    QList<std::pair<int, QString>> comboVorgaben;
};

/// The form data of a dialog: its program ("ABE_KV1"), its type prefix ("ABE_KV"), whether the
/// clinic sends it, and its own text-box arrays.
ZeilenFormDaten ZeilenFormDatenVon(
    const char* dialog, const char* präfix, bool klinikSendet, std::initializer_list<const char*> felderLeeren);

/// The main form of the rehabilitation dialogs whose segments are single fields only (the
/// phase change, its answer, the cancellations, the cost-commitment requests): reading, writing
/// and the error lists all go through the rows; a dialog adds only its irregular steps.
class RehaZeilenForm : public RehaDialogForm
{
    Q_OBJECT

public:
    RehaZeilenForm(ZeilenFormDaten daten, const DialogZeilen& zeilen, QWidget* parent);

    void ObjektInitialisieren() override;
    void FalldatenEintragen(const Variant& werte) override;
    Variant SteuerElementeSegment(const QString& sSegm) override;
    void FormfelderFüllen(const Variant& mvSegmente) override;
    Variant FormfelderAuslesen() override;

    /// The segment of a tag from the form; a dialog replaces it for its irregular segments.
    virtual Variant segmentAuslesen(const SegmentZeilen& z, int version, bool artRV);

    const ZeilenFormDaten daten;

private:
    /// The first emptying of the form has selected `comboVorgaben`.
    bool m_vorgabenGewählt = false;

public:
};

} // namespace rehax
