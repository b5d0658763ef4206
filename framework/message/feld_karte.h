// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/message_export.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace framework::message
{

using platform::automation::Variant;

/// What the form shows of a message and so which lines of the field map apply: the
/// message-type variant ("AUFN12"), the format version (the version scroll bar's value or the
/// variant's format version) and the reason code of the message ("20"). An empty variant, a
/// version 0 and an empty reason select by nothing: every line passes that rule.
struct FeldKontext
{
    FeldKontext(QString variante_ = {}, int version_ = 0, QString anlass_ = {})
        : variante(std::move(variante_))
        , version(version_)
        , anlass(std::move(anlass_))
    { }

    QString variante;
    int version = 0;
    QString anlass;
};

/// How a line meets the occurrences of its segment.
enum class Wiederholung {
    /// One control, one occurrence (`vorkommen`, `gruppenNummer`).
    Keine,
    /// A grid column: data row r (from the first scrolling row) shows occurrence r.
    Gitter,
    /// A control array: element `index` + k shows occurrence k.
    Steuerelementfeld,
};

/// One line of a message dialog's field map: which control shows which element of which
/// occurrence of which segment, and under which rules.
struct FeldEintrag
{
    /// The control's name, and its index when it is an element of a control array (-1 else).
    /// With a repetition by control array, `index` is the element that shows occurrence 0.
    /// An empty name makes the line a literal: it writes `festwert` and shows nothing.
    QString steuerelement;
    int index = -1;
    /// The structure key of the segment ("6FKT5") and its three-letter tag ("FKT").
    QString segment;
    QString tag;
    /// The element position in the segment (2 for the first value).
    int element = 2;
    /// The key directory whose keys the control offers ("" for none): a combo box then shows
    /// "key text" entries and stands for the key.
    QString schlüsselVerzeichnis;
    /// The message-type variants the line applies to ("" or empty list: all).
    QStringList varianten;
    bool pflicht = false;
    bool nurLesen = false;
    /// The tab page of `sstBenutzer` that holds the control (-1 for none).
    int registerSeite = -1;
    /// The caption the required-field message names ("" gives the control's name).
    QString bezeichnung;

    /// The format versions the line applies to, both ends included (0: open end).
    int abVersion = 0;
    int bisVersion = 0;
    /// The reason codes the line applies to (empty: all).
    QStringList anlässe;

    /// Group membership: the structure key of the first segment of the segment group the
    /// segment stands in ("" for a segment outside every group). A group is an array whose
    /// element 0 is Null, followed by its segments and groups; its first segment names it. A
    /// group inside a group is named by the path of first segments, outermost first, joined
    /// by "/" ("4PRB1/4CKTL"); the outer groups of a path are the first of their kind.
    QString gruppe;
    /// Which group of the innermost kind (0 the first), unless the repetition counts groups.
    int gruppenNummer = 0;
    /// Which occurrence of the key (0 the first; inside the group when there is one), unless
    /// the repetition counts the occurrences.
    int vorkommen = 0;
    Wiederholung wiederholung = Wiederholung::Keine;
    /// The repetition counts groups, not occurrences of the key: row (or index) k shows the
    /// segment of the k-th group, occurrence `vorkommen` inside it (a fee line with its
    /// reduction in the same row).
    bool gruppenweise = false;
    /// The grid column of a repetition by grid.
    int spalte = -1;
    /// The number of occurrences a control array shows (-1: as many as the form has elements
    /// from `index` on). Occurrences beyond them are kept as they are.
    int anzahl = -1;
    /// A filled value makes its segment (or grid row) written; lines that are not triggers are
    /// written with the segment but never cause it.
    bool auslöser = true;
    /// A value "0" counts as empty (grids whose editors leave "0" in untouched cells).
    bool nullIstLeer = false;
    /// The value a literal line writes.
    QString festwert;
    /// The row editor of a grid column (name and index), which the error marking shows for the
    /// element; "" for none.
    QString editor;
    int editorIndex = -1;

    /// Whether the line applies to what the form shows.
    bool gilt(const FeldKontext& kontext) const;
};

/// The field map of a message dialog: a table of `FeldEintrag` from which the form is filled
/// from a message's segments and segments are built back from the form. Each dialog writes its
/// map as such a table and keeps only its own rules as code.
///
/// Reading back works on the segments the form was last filled from: the segments keep their
/// order, an element no line shows keeps its value, an occurrence no control shows stays as it
/// was, and a group keeps the members the map does not name. Segments of keys the map does not
/// name at all are the dialog's own (it writes them by code) and are left out, unless
/// `fremdeSegmenteBehalten` is set.
class TESSARO_MESSAGE_EXPORT Feldkarte
{
public:
    Feldkarte(QWidget* form, QList<FeldEintrag> einträge);

    /// The lines that apply.
    QList<FeldEintrag> gültige(const FeldKontext& kontext) const;
    /// Empties every mapped control (a grid keeps its fixed rows and one empty data row) and
    /// forgets the segments the form was filled from.
    void leeren() const;
    /// Fills the controls from the segment array (element 0 a placeholder; segments or groups
    /// from 1) and remembers the array for reading back. A grid gets one data row per
    /// occurrence (at least one, empty), the row's `RowData` naming the occurrence, and the row
    /// number in its fixed column when no line shows that column.
    void füllen(const Variant& segmente, const FeldKontext& kontext) const;
    /// The segment array of the form, built into the segments it was filled from (see the
    /// class). A new segment has the builder's element count (or up to its highest mapped
    /// element) with "" for unset values and stands after the segments of the lines before it.
    /// A segment none of whose triggers is filled is left out unless one of its lines is
    /// required or it keeps a value the form does not show; a grid row whose `RowData` names no
    /// occurrence is a new segment, an occurrence whose row is gone is removed.
    Variant auslesen(const FeldKontext& kontext) const;
    /// The required single lines whose control is empty.
    QList<FeldEintrag> fehlendePflichtfelder(const FeldKontext& kontext) const;
    /// Fills the combo boxes of the lines with a key directory with its entries, "key text",
    /// from the process-wide cache of key tables.
    void schlüsselFüllen() const;
    /// Locks or unlocks the controls; read-only lines and lines that do not apply stay locked.
    /// Grids stay usable (they are read and scrolled also while the message is only shown).
    void sperren(bool gesperrt, const FeldKontext& kontext) const;
    /// The control map of a tag for error marking: element 0 (Null, tab page), then one
    /// element per field from element position 2 on (Nothing where no control shows it). A
    /// segment shown in a grid has the grid first and the row editors after it; an element
    /// shown by a control array is the pair (first index, control array).
    Variant steuerElementeSegment(const QString& tag, const FeldKontext& kontext) const;

    /// Keeps the segments of keys the map does not name when reading back.
    void setFremdeSegmenteBehalten(bool behalten) { m_fremdeBehalten = behalten; }

    /// The control of a line (for a control array: its element `index`), or nullptr.
    QWidget* steuerelement(const FeldEintrag& eintrag) const;
    /// The value a control shows, as the segment takes it.
    QString wert(const FeldEintrag& eintrag) const;
    void setzen(const FeldEintrag& eintrag, const QString& wert) const;

private:
    QWidget* steuerelement(const FeldEintrag& eintrag, int index) const;
    QString wert(const FeldEintrag& eintrag, QWidget* steuerelement) const;
    void setzen(const FeldEintrag& eintrag, QWidget* steuerelement, const QString& wert) const;
    /// The value a line gives for occurrence (row or index offset) k.
    QString wertBei(const FeldEintrag& eintrag, int k) const;
    /// How many occurrences the repetition of a line shows now.
    int gezeigteAnzahl(const FeldEintrag& eintrag) const;
    /// The occurrence each shown row or index stands for (-1: a new one).
    QList<int> herkunft(const FeldEintrag& eintrag) const;

    friend struct FeldkarteLeser;

    QPointer<QWidget> m_form;
    QList<FeldEintrag> m_einträge;
    bool m_fremdeBehalten = false;
    mutable Variant m_gelesen;
    /// The controls found by name (a grid is read cell by cell).
    mutable QHash<QString, QPointer<QWidget>> m_gefunden;
};

} // namespace framework::message
