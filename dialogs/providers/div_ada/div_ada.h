// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/nachrichten_modul.h"

#include <QList>
#include <QString>

class QWidget;

namespace platform::ui
{
class Grid;
class TextBox;
} // namespace platform::ui

namespace divada
{

using platform::automation::Variant;

/// The message module of the dispatch notifications of the fax and mail families: the error
/// grids of ten columns "Typ" … "DateiNr." (positions 2 to 11 of an error record), no side
/// rule and no insurer error position.
class div_ada final : public framework::message::NachrichtenModul
{
public:
    /// The form whose ten error fields the module empties.
    void setForm(QWidget* form) { m_form = form; }

    /// Empties the ten fields; two rows, ten columns, one fixed row with the heads.
    void FehlerGridInitialisieren(platform::ui::Grid* grid) override;
    /// The text as it is.
    QString NachrichtenTypSeite(const QString& kennung) override { return kennung; }
    /// `grdFehler` anew, one row per error: elements 2 to 6 in columns 0 to 4.
    void PrüfFehlerÜbernehmen(const Variant& fehlerListe) override;
    /// [Null]: no position of an insurer error.
    Variant FehlerPositionKKLesen() override;
    void FehlerfelderLeeren();

    /// The columns: head, width in twips.
    static const QList<std::pair<QString, int>>& Spalten();
    /// The ten edit fields in column order.
    static const QStringList& FeldNamen();
    /// The error records (a list, element 0 empty) into the grid: positions 2 to 11 into
    /// columns 0 to 9, the first into row 1.
    static void FehlerAnzeigen(platform::ui::Grid* grid, const Variant& fehler);
    /// A cell's value as stored: empty and "0" are empty.
    static QString Zellwert(const QString& zelle);

private:
    QWidget* m_form = nullptr;
};

div_ada& Modul();

} // namespace divada
