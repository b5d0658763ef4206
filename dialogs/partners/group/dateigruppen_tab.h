// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>

#include <vector>

namespace Ui
{
class frmGruppe;
}
namespace platform::ui
{
class CheckBox;
class ComboBox;
class CommandButton;
class Grid;
class Label;
class TextBox;
} // namespace platform::ui
class GruppenKataloge;
class QWidget;

/// The tabs "&Senden" and "&Empfangen": the in-house partner's file groups of one direction,
/// a grid with an entry frame below. The send tab also keeps the protocol and configuration
/// file groups ("IPSP", "IPSK") in the frames of the tabs "&Protokoll" and "&Konfiguration".
/// Both work on the file-group list of the record on screen, which the form reads and writes.
class DateiGruppenTab
{
public:
    using Variant = platform::automation::Variant;
    enum Richtung { Empfang = 0, Senden = 1 };

    DateiGruppenTab(Ui::frmGruppe* ui, Richtung richtung, GruppenKataloge& kataloge);

    /// The fixed combos (and on the send tab the character codes), then display mode.
    void DialogStarten();
    /// Shows the groups of the list; the list stays the one the row actions change.
    void Füllen(Variant* liste);
    /// Send tab: the two frames back into the protocol and configuration rows.
    void Auslesen();
    void Öffnen();
    void Schließen();
    /// The grid's current row into the entry frame.
    void EintragBearbeiten();
    /// The entry frame back into its file group (in a changing mode only) and closed.
    void EintragÜbernehmen();

    platform::ui::Grid* grid() const { return m_grid; }
    int protokollZeile() const { return m_protokoll; }
    int konfigurationZeile() const { return m_konfiguration; }

private:
    void gridInitialisieren();
    void zeileAnzeigen(int zeile);
    void eintragLeeren();
    void eintragFreigeben(bool an);
    void rahmenFreigeben(bool an);
    void rahmenFüllen(const Variant& gruppe, bool protokoll);
    void rahmenAuslesen(int position, bool protokoll);
    bool änderbar() const;
    /// The file group of a grid row; nullptr when the row is none of the filled ones.
    Variant* gruppe(int zeile);
    QString gruppenTyp(int zeile);

    Ui::frmGruppe* ui;
    Richtung m_richtung;
    GruppenKataloge& m_kataloge;
    platform::ui::Grid* m_grid;
    platform::ui::CommandButton* m_ändern;
    platform::ui::CommandButton* m_übernehmen;
    platform::ui::CommandButton* m_ordner;
    platform::ui::ComboBox* m_verfahren;
    platform::ui::ComboBox* m_aufbau;
    std::vector<platform::ui::TextBox*> m_felder;
    Variant* m_liste = nullptr;
    /// Per grid row (from 1) the position of its file group in the list.
    std::vector<int> m_zeilen;
    int m_zeile = 0;
    int m_protokoll = 0;
    int m_konfiguration = 0;
};
