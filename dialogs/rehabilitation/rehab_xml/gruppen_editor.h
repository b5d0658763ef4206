// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace platform::ui
{
class Grid;
}

namespace rehax
{

using platform::automation::Variant;

/// One segment group of a rehabilitation dialog as data: the grid `grd` + tag, the edit fields
/// `txt` + tag (one per column), the combos over key fields, the date boxes over date fields.
struct GruppenSpalten
{
    /// The group tag ("BPS", "DIA", "KNDDIA" for the children's diagnoses).
    QString tag;
    /// Titles of columns 1 … n (edit field k−1 in column k).
    QStringList titel;
    /// (field, index of `cmbAuswahl`, key directory).
    struct Combo
    {
        int feld;
        int combo;
        QString verzeichnis;
    };
    QList<Combo> combos;
    /// (field, index of `txtAnzeigeDatum`).
    QList<std::pair<int, int>> daten;
    /// The field a take-over needs; -1: none.
    int pflicht = 0;
    /// The fields whose text refuses a deletion; empty: every field.
    QList<int> löschSperre;
    /// The date display boxes that refuse a deletion instead of the fields.
    QList<int> löschSperreDaten;
    /// Delete preparation: 1 sets the combos from their fields, 2 writes the combos' keys into
    /// the fields; 0 none.
    int löschVorbereitung = 0;
    /// The group keeps an edit flag beside its edit row.
    bool flagge = false;
    /// Takes over also while the form fills itself (the DIA groups of the case-data entry).
    bool auchBeimInitialisieren = false;
    /// Field lengths by field index (0: no limit).
    QList<int> längen;
    /// The children's diagnoses: the DIA element of each column 1 … n; empty: the six columns of
    /// diagnosis, side and certainty and their secondary ones (2, 3, 4, 7, 8, 9).
    QList<int> elemente {};
};

/// The groups of a dialog: "BEW_KV1", "ENT_KV1", "EBE_RV1", "AUF_KV1"; empty for others.
QList<GruppenSpalten> GruppenTabelle(const QString& dialog);

/// The row editor of one segment group: "&Ändern" loads the current row into the edit fields,
/// "&Übernehmen" writes them into the edit row or a new row, "L&öschen" removes the current
/// row (refused while an edit field holds text). The grid always keeps one data row.
class GruppenEditor
{
public:
    GruppenEditor(QWidget* form, GruppenSpalten spalten, std::function<bool()> bereit);

    const GruppenSpalten& spalten() const { return m_spalten; }
    platform::ui::Grid* grid() const;

    /// Connects the group's buttons `cmd` + tag + "Übernehmen" / "Ändern" / "Löschen" and the
    /// grid's double click ("&Ändern") where the form has them; `übernehmen` and `löschen` stand
    /// in for the plain take-over and deletion (the children group's store).
    void verbinden(std::function<void()> übernehmen = {}, std::function<void()> löschen = {});
    /// The grid laid out empty: the titles and one empty row numbered 1.
    void Initialisieren();
    void Ändern();
    /// The target row of the take-over; 0 when nothing was taken over.
    int Übernehmen();
    /// True when the row was removed.
    bool Löschen();

    int Bearbeitungszeile = 0;
    bool Flagge = false;

private:
    QWidget* feld(int i) const;
    QWidget* combo(int c) const;
    QWidget* datum(int d) const;

    QWidget* m_form;
    GruppenSpalten m_spalten;
    std::function<bool()> m_bereit;
};

/// The children group with its diagnosis store: `grdKND` and the sub-grid `grdKNDDIA`; entry r
/// of `mvKinderDiagnosen` holds the DIA segments of children row r from its element 2 on.
class KinderEditor
{
public:
    KinderEditor(GruppenEditor& kinder, GruppenEditor& diagnosen);

    void Leeren();
    /// A child read from the message with the DIA segments that follow it.
    void KindAnhängen(const Variant& knd, const QList<Variant>& diagnosen);
    /// After filling: child 1 current and its diagnoses shown.
    void FüllenAbschließen();
    void grdKND_Click(int zeile);
    void KinderDiagnosenFüllen(int kind);
    void KindÜbernehmen();
    void KindLöschen();
    void DiagnoseÜbernehmen();
    void DiagnoseLöschen();
    /// The DIA segments of a child (entry elements 2 …).
    QList<Variant> Diagnosen(int kind) const;

    int mnKindZeile = 0;
    /// Element 0 Null; entry r a list [Null, placeholder, DIA …].
    platform::automation::SafeArray mvKinderDiagnosen;

private:
    int aktuellesKind();
    QList<int> diagnoseElemente() const;
    GruppenEditor& m_kinder;
    GruppenEditor& m_diagnosen;
};

} // namespace rehax
