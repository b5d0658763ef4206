// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/message/nachrichten_modul.h"

#include "framework/dialog/haupt_form.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"

namespace framework::message
{

namespace
{
// Keeps the one message module the program has installed and supplies the standard implementation,
// which shows check errors in a grid and reads the selected insurer error. The grids are looked up
// by name in the main form on each call, so nothing is cached between calls. The module is held as
// a plain pointer and never deleted here: whoever installs it must keep it alive while it is set.
NachrichtenModul* g_modul = nullptr;

// Gives nullptr when there is no main form or window, or when the control of that name is not a
// Grid; the callers then do nothing or return the empty position.
platform::ui::Grid* gridDerForm(const QString& name)
{
    framework::dialog::HauptForm* form = framework::dialog::kalVORITesVorgabe::Hauptform();
    if (!form || !form->fenster())
        return nullptr;
    return qobject_cast<platform::ui::Grid*>(platform::ui::findControl(form->fenster(), name));
}
} // namespace

NachrichtenModul::~NachrichtenModul() = default;

void NachrichtenModulSetzen(NachrichtenModul* modul)
{
    g_modul = modul;
}

NachrichtenModul& Nachrichtenmodul()
{
    if (!g_modul)
        throw platform::automation::AutomationError(
            -90000, QStringLiteral("Das Nachrichtenmodul des Programms ist nicht eingerichtet."));
    return *g_modul;
}

StandardNachrichtenModul::StandardNachrichtenModul(QStringList weitereSpalten)
    : m_weitereSpalten(std::move(weitereSpalten))
{ }

void StandardNachrichtenModul::FehlerGridInitialisieren(platform::ui::Grid* grid)
{
    if (!grid)
        return;
    QStringList titel {QString(),
        QStringLiteral("Typ"),
        QStringLiteral("Pos."),
        QStringLiteral("Feld"),
        QStringLiteral("Text"),
        QStringLiteral("Code")};
    // The further titles follow the five common ones in the order in which PrüfFehlerÜbernehmen
    // fills their details.
    titel += m_weitereSpalten;
    framework::dialog::kalVORITesDialog::GridInitialisieren(grid, titel, 1);
    grid->setTextMatrix(1, 0, QString());
}

void StandardNachrichtenModul::PrüfFehlerÜbernehmen(const Variant& fehlerListe)
{
    platform::ui::Grid* grid = gridDerForm(QStringLiteral("grdFehler"));
    if (!grid)
        return;
    // Laid out again before the count is checked, so an empty list also clears the errors shown
    // earlier.
    FehlerGridInitialisieren(grid);
    const qint32 anzahl = PrüfFehlerAnzahl(fehlerListe);
    if (anzahl == 0)
        return;
    // With a fixed column, column 0 takes the running number and the data starts at 1; without
    // one, the data starts at 0.
    const int erste = grid->FixedCols() >= 1 ? 1 : 0;
    // One row more than there are errors, as row 0 holds the titles and error i goes to row i.
    grid->setRows(anzahl + 1);
    const auto& liste = fehlerListe.asArray();
    for (qint32 i = 1; i <= anzahl; ++i) {
        const Variant& fehler = liste.at(i);
        if (erste == 1)
            grid->setTextMatrix(i, 0, QString::number(i));
        // Typ, Pos., Feld, Text, Code, then the procedure's details from element 7 on.
        const int elemente[] = {2, 3, 4, 5, 6};
        int spalte = erste;
        for (const int e : elemente)
            grid->setTextMatrix(i, spalte++, ElementText(fehler, e));
        // Details start at element 7: with a fixed column, elements 2 to 6 fill columns 1 to 5 and
        // element 7 goes to column 6. Details beyond the grid's last column are dropped.
        for (int d = 0; d < m_weitereSpalten.size() && spalte < grid->Cols(); ++d)
            grid->setTextMatrix(i, spalte++, ElementText(fehler, 7 + d));
    }
}

Variant StandardNachrichtenModul::FehlerPositionKKLesen()
{
    platform::ui::Grid* grid = gridDerForm(QStringLiteral("grdFehlerKK"));
    if (!grid)
        return FehlerpositionLeer();
    const int zeile = grid->Row();
    // A selection in the title rows or past the last row counts as no selection.
    if (zeile < grid->FixedRows() || zeile >= grid->Rows())
        return FehlerpositionLeer();
    return Fehlerposition(grid->TextMatrix(zeile, 0).trimmed(),
        ZellenZahl(grid->TextMatrix(zeile, 1)),
        ZellenZahl(grid->TextMatrix(zeile, 2)));
}

} // namespace framework::message
