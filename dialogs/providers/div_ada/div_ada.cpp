// SPDX-License-Identifier: GPL-3.0-or-later
// The module of the dispatch-notification dialog: its error grids and pre-check errors.
#include "dialogs/providers/div_ada/div_ada.h"

#include "dialogs/shared/nachricht_dienste/fehler_eingabe.h"
#include "framework/dialog/haupt_form.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

#include <algorithm>
#include <functional>

namespace divada
{

using platform::automation::SafeArray;

namespace
{

// The form handed in wins; without one the main form's window is used. The result is null when
// neither exists, so callers test it before looking up controls.
QWidget* hauptfenster(QWidget* form)
{
    if (form)
        return form;
    auto* h = framework::dialog::kalVORITesVorgabe::Hauptform();
    return h ? h->fenster() : nullptr;
}

/// One grid row per error record of the list (element 0 the head; entries that are no record
/// skipped): the first into the grid's last row, each further one into a row added below.
void zeilenJeFehler(platform::ui::Grid* grid,
    const Variant& liste,
    const std::function<void(int zeile, const platform::automation::SafeArray& fehler)>& füllen)
{
    // Callers must have checked that `liste` is an array. A list with nothing but its head leaves
    // the grid untouched.
    const SafeArray& a = liste.asArray();
    bool erste = true;
    for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (!e.isArray())
            continue;
        // The first record takes the empty row that FehlerGridInitialisieren leaves, so no blank
        // row stays above the errors. Starting from two rows, three records land in rows 1, 2 and
        // 3 and the grid ends with four rows.
        if (!erste)
            grid->setRows(grid->Rows() + 1);
        erste = false;
        füllen(grid->Rows() - 1, e.asArray());
    }
}

} // namespace

const QList<std::pair<QString, int>>& div_ada::Spalten()
{
    // The order is binding: entry s is grid column s and shows element s + 2 of an error record,
    // so "Text" at index 3 takes element 5. Both grid loops count to ten on their own and must
    // change along with this list.
    static const QList<std::pair<QString, int>> spalten {{QStringLiteral("Typ"), 375},
        {QStringLiteral("Pos."), 350},
        {QStringLiteral("Feld"), 350},
        {QStringLiteral("Text"), 5650},
        {QStringLiteral("Code"), 550},
        {QStringLiteral("Datei"), 1800},
        {QStringLiteral("Datum"), 650},
        {QStringLiteral("Zeit"), 450},
        {QStringLiteral("Nachricht"), 1350},
        {QStringLiteral("DateiNr."), 1350}};
    return spalten;
}

const QStringList& div_ada::FeldNamen()
{
    return nachricht_dienste::ZehnFehlerFelder();
}

QString div_ada::Zellwert(const QString& zelle)
{
    // Only the exact text "0" counts as empty; "00" or "0 " is kept.
    return zelle == QLatin1String("0") ? QString() : zelle;
}

void div_ada::FehlerfelderLeeren()
{
    QWidget* form = hauptfenster(m_form);
    if (!form)
        return;
    // A name without a matching text box on the form is skipped.
    for (const QString& n : FeldNamen())
        if (auto* t = qobject_cast<platform::ui::TextBox*>(platform::ui::findControl(form, n)))
            t->setText(QString());
}

void div_ada::FehlerGridInitialisieren(platform::ui::Grid* grid)
{
    // Runs before the grid is checked, so the edit fields are emptied even for a null grid.
    FehlerfelderLeeren();
    if (!grid)
        return;
    grid->setRows(2);
    grid->setCols(10);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    for (int s = 0; s < 10; ++s) {
        // At least as wide as the head, so that no head is cut.
        const int kopf = (grid->fontMetrics().horizontalAdvance(Spalten()[s].first) + 10) * 15;
        // A head 40 pixels wide gives (40 + 10) * 15 = 750, which beats the 650 of "Datum" but not
        // the 5650 of "Text".
        grid->setColWidth(s, std::max(Spalten()[s].second, kopf));
        grid->setTextMatrix(0, s, Spalten()[s].first);
        grid->setTextMatrix(1, s, QString());
    }
}

void div_ada::FehlerAnzeigen(platform::ui::Grid* grid, const Variant& fehler)
{
    // The grid is not reset here. Callers need it freshly initialised, because the first record
    // overwrites whatever stands in the last row.
    if (!grid || !fehler.isArray())
        return;
    zeilenJeFehler(grid, fehler, [grid](int zeile, const SafeArray& e) {
        for (int s = 0; s < 10; ++s) {
            const qint32 p = s + 2;
            // A record shorter than twelve elements is allowed; the columns it does not reach
            // become empty.
            const QString text = p <= e.upperBound() ? platform::automation::toText(e.at(p)) : QString();
            framework::dialog::kalVORITesDialog::GridZelleSetzen(grid, s, zeile, text);
        }
    });
}

void div_ada::PrüfFehlerÜbernehmen(const Variant& fehlerListe)
{
    QWidget* form = hauptfenster(m_form);
    auto* grid = form ? qobject_cast<platform::ui::Grid*>(platform::ui::findControl(form, QStringLiteral("grdFehler")))
                      : nullptr;
    if (!grid)
        return;
    // Comes before the list is tested, so a value that is no array still clears the errors of an
    // earlier check.
    FehlerGridInitialisieren(grid);
    if (!fehlerListe.isArray())
        return;
    zeilenJeFehler(grid, fehlerListe, [grid](int zeile, const SafeArray& e) {
        // Columns 0 to 4 from elements 2 to 6; "Datei" to "DateiNr." stay empty.
        for (int s = 0; s < 5; ++s) {
            const qint32 p = s + 2;
            grid->setTextMatrix(zeile, s, p <= e.upperBound() ? platform::automation::toText(e.at(p)) : QString());
        }
    });
}

Variant div_ada::FehlerPositionKKLesen()
{
    return Variant(SafeArray::of({Variant::null()}));
}

div_ada& Modul()
{
    // One instance serves the whole process and outlives the form, which is why the form registers
    // itself in its constructor and withdraws in its destructor.
    static div_ada modul;
    return modul;
}

} // namespace divada
