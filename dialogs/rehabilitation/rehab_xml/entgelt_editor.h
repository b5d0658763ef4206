// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform::ui
{
class Grid;
}

namespace rehax
{

/// Where a fee grid and its editor stand on a form: the grid, the editor's text-box array
/// (fields 0 to 5 for the columns 1 to 6; 2 and 3 the hidden dates), the display boxes of the
/// two dates and the tag of its buttons `cmd` + tag + "Übernehmen" / "Ändern" / "Löschen".
struct EntgeltOrt
{
    QString grid;
    QString editor;
    int von = 3;
    int bis = 4;
    QString knopf;
    /// The short title "Ohne Ber." of the last column.
    bool kurz = false;
};

/// The editor of a fee grid (segments ENT): "&Ändern" (and a double click) loads the current
/// row, "&Übernehmen" writes the editor into the row under change, data row 1 while it is
/// empty or a new last row, "L&öschen" removes the current row (refused while the editor holds
/// text). The invoice's take-over checks and normalises its fields and keeps key and amount
/// for the next line; the payment record's takes the fields as typed.
class EntgeltEditor
{
public:
    EntgeltEditor(QWidget* form, EntgeltOrt ort, std::function<bool()> bereit);

    void verbinden();
    /// The grid laid out empty: the titles and one empty row.
    void Initialisieren();
    /// The target row; 0 when nothing was taken over.
    int Übernehmen();
    void Ändern();
    bool Löschen();

    platform::ui::Grid* grid() const;
    QWidget* feld(int i) const;
    QWidget* datum(int i) const;
    QString text(int i) const;
    void setzen(int i, const QString& text) const;
    /// Whether one of the six editor fields holds text.
    bool belegt() const;

    int ÄnderungsZeile = 0;
    bool ÄnderungsModus = false;

    /// The invoice's take-over: every field but the days without charge is needed, the amount
    /// and the days are normalised and key and amount stay after a new row.
    bool rechnung = false;
    /// Before the fields go into the grid (the invoice's copy and history), with the change mode
    /// the take-over had.
    std::function<void(bool änderung)> vorSchreiben;
    /// After every take-over and deletion (the invoice's amount suggestion).
    std::function<void()> nachÄnderung;

private:
    void übernehmenKnopf();
    void löschenKnopf();

    QWidget* m_form;
    EntgeltOrt m_ort;
    std::function<bool()> m_bereit;
};

} // namespace rehax
