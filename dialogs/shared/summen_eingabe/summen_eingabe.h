// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;

namespace platform::ui
{
class CommandButton;
class DatePicker;
class Grid;
class TextBox;
} // namespace platform::ui

/// The invoice date and the totals entry of a summary statement's form.
namespace summeneingabe
{

/// The invoice date: a valid "JJJJMMTT" text shows in the date picker, laid over the text
/// field at `offen`; any other text shows in the text field, the picker shrunk to its button at
/// `zu`. Setting the picker raises no change of its own.
void RechnungsDatumAnzeigen(
    platform::ui::TextBox* text, platform::ui::DatePicker* picker, const QRect& offen, const QRect& zu);

/// The controls of the totals entry below the totals grid.
struct SummenFelder
{
    platform::ui::Grid* grid = nullptr;
    platform::ui::CommandButton* übernehmen = nullptr;
    platform::ui::CommandButton* ändern = nullptr;
    platform::ui::CommandButton* löschen = nullptr;
    platform::ui::TextBox* status = nullptr;
    platform::ui::TextBox* klartext = nullptr;
    platform::ui::TextBox* gesamt = nullptr;
    platform::ui::TextBox* brutto = nullptr;
    platform::ui::TextBox* zuzahlung = nullptr;
};

/// The totals controls of a form's `ui` by the names both summary forms give them.
template <class Oberfläche> SummenFelder FelderDerForm(const Oberfläche& ui)
{
    return {ui.grdRechnungsSummen,
        ui.cmdRechnungsSummenÜbernehmen,
        ui.cmdRechnungsSummenÄndern,
        ui.cmdRechnungsSummenLöschen,
        ui.txtSummenStatus,
        ui.txtSummenStatusKlartext,
        ui.txtGesamtBetrag,
        ui.txtGesamtBrutto,
        ui.txtGesamtZuzahlung};
}

/// The entries of the statement menu ("mnuGesamtAnlegen" … "mnuGesamtHilfe") of the form
/// connected to `funktion` with their function keys.
void MenüVerbinden(QWidget* form, const std::function<void(const QString&)>& funktion);

/// Empties the entry fields, the status's plain text too.
void FelderLeeren(const SummenFelder& f);
/// The entry opened for editing: the grid, "Ändern" and "Löschen" on, "Übernehmen" off until a
/// row is entered, the fields open but the status's plain text.
void EingabeÖffnen(const SummenFelder& f);

/// Tells the user that he may not open a bound billing message, naming the hospital (IK - name)
/// of client `krankenhausNr` whose permission he lacks.
void FremdeAbrechnungMelden(qint32 krankenhausNr);

} // namespace summeneingabe
