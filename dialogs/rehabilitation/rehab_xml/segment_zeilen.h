// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/rehabilitation/rehab_xml/formular_regeln.h"
#include "platform/automation/variant.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <utility>

class QWidget;

namespace rehax
{

using platform::automation::Variant;

/// A condition on the format version and the family: from version `ab`, up to version `bis`
/// (both included, -1 open) and for a family.
struct Bedingung
{
    int ab = -1;
    int bis = -1;
    NurFamilie familie = NurFamilie::Alle;
    bool gilt(int version, bool artRV) const;
};

/// Any of the conditions holds; an empty list always holds.
bool giltEine(const QList<Bedingung>& bedingungen, int version, bool artRV);

/// One element of a segment shown by a single control: the text box whose text is the value
/// (for a key, the hidden key box under the combo `combo`; for a date, the hidden "yyyymmdd"
/// box under the display box `datum`), written only while `nurWenn` holds (else as the empty
/// text), named by entry `eintrag` of the control list (-1: none).
struct FeldZeile
{
    int element = 2;
    Steuer feld;
    int combo = -1;
    int datum = -1;
    QList<Bedingung> nurWenn;
    int eintrag = -1;
    /// The fill writes the value only into an empty box (a value read before stays).
    bool nurWennLeer = false;
    /// The control the list names instead of the combo, display box or text box.
    Steuer markieren;
};

/// A segment shown by single controls: tag, structure key, highest element index, the tab page
/// and the highest entry of its control list, and its elements in the order they are written.
struct SegmentZeilen
{
    QString tag;
    QString schlüssel;
    int höchster = 30;
    int seite = 0;
    int listenHöchster = 0;
    QList<FeldZeile> felder;
    /// Further entries of the control list: (entry, control); a control without a name stands
    /// for the number in its index.
    QList<std::pair<int, Steuer>> zusatz;
};

/// One element of a segment kept in a grid row: the grid column, the condition, and the
/// control of the row editor that the control list names (entry = element).
struct SpaltenZeile
{
    int element = 2;
    int spalte = 1;
    QList<Bedingung> nurWenn;
    Steuer editor;
};

/// A segment kept in a grid, one segment per data row.
struct GridZeilen
{
    QString tag;
    QString schlüssel;
    int höchster = 30;
    int seite = 0;
    int listenHöchster = 0;
    /// The grid (`grd` + tag when empty).
    QString grid;
    QList<SpaltenZeile> spalten;
    /// A row is written when one of the columns 1 … `prüfSpalten` is not empty (0: every row).
    int prüfSpalten = 0;
    /// The cell texts are trimmed (also for the test).
    bool trimmen = false;
    /// A column whose element's condition does not hold counts as empty in the test.
    bool bedingteSpaltenLeer = false;
    /// Data row 1 is written also when it is empty.
    bool ersteZeileImmer = false;
    /// The columns whose text makes a row written, in place of 1 … `prüfSpalten`.
    QList<int> prüfListe {};
};

/// Reads, writes and lists segments by their rows on a form.
class SegmentFelder
{
public:
    explicit SegmentFelder(QWidget* form);

    /// The combos' keys into their key boxes (`kalVORITesDialog.ComboSchlüsselÜbertragen`).
    void schlüsselÜbertragen(const SegmentZeilen& z) const;
    /// Whether every element of the text-box array `name` is empty.
    bool feldLeer(const QString& name) const;
    /// The segment from the form (the keys taken first).
    Variant auslesen(const SegmentZeilen& z, int version, bool artRV) const;
    void füllen(const SegmentZeilen& z, const Variant& segment) const;
    Variant steuerListe(const SegmentZeilen& z) const;

    /// The segments of the grid's rows.
    QList<Variant> auslesen(const GridZeilen& z, int version, bool artRV) const;
    /// The segment into row `zeile` (appended when beyond the grid), column 0 its number.
    void füllen(const GridZeilen& z, const Variant& segment, int zeile) const;
    Variant steuerListe(const GridZeilen& z) const;

    QWidget* steuer(const Steuer& s) const;

private:
    QWidget* m_form;
    mutable QHash<QString, QPointer<QWidget>> m_gefunden;
};

/// The key tables of a dialog: (key directory, combo indices) in registration order.
using SchlüsselTabellen = QList<std::pair<QString, QList<int>>>;

/// The segment rows, grid rows, key tables and mandatory fields of the approval dialog.
struct DialogZeilen
{
    QList<SegmentZeilen> segmente;
    QList<GridZeilen> grids;
    SchlüsselTabellen schlüssel;
    /// (control, caption) of the mandatory fields in order.
    QList<std::pair<Steuer, QString>> pflicht;
    const SegmentZeilen* segment(const QString& tag, int vorkommen = 0) const;
    const GridZeilen* grid(const QString& tag) const;
};

/// BEW_KV1.
const DialogZeilen& BEWZeilen();
/// The locked arrays, group buttons and fields by version and family of BEW_KV1.
FormularRegeln BEWFormularRegeln();
/// ENT_KV1.
const DialogZeilen& ENTZeilen();
FormularRegeln ENTFormularRegeln();
/// AUF_KV1.
const DialogZeilen& AUFZeilen();
FormularRegeln AUFFormularRegeln();
/// EBE_RV1.
const DialogZeilen& EBEZeilen();
FormularRegeln EBEFormularRegeln();

} // namespace rehax
