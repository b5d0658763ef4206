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
class OptionButton;
class TextBox;
} // namespace platform::ui

/// The tabs "Abgrenzen": the cut-off orders of the partner shown, one standing order per
/// procedure and test or production. The transfer-partner side works on the record's
/// `Abgrenzung` list, the in-house side on its `Daueraufträge`, which also hold the two orders
/// that compile protocol and configuration data (frames on the tabs "&Protokoll" and
/// "&Konfiguration"). The tab never writes an order itself: the list goes back with the record.
class AbgrenzenTab
{
public:
    using Variant = platform::automation::Variant;
    enum Seite { Partner, Inhaus };

    AbgrenzenTab(Ui::frmGruppe* ui, Seite seite);

    void DialogStarten();
    /// Takes a copy of the list and fills the grid (and, in-house, the two frames).
    void Füllen(const Variant& liste);
    /// The list as edited; in-house with the protocol and configuration orders from their frames.
    Variant Auslesen();
    void Öffnen();
    void Schließen();

    void EintragBearbeiten();
    void EintragÜbernehmen();
    void JetztAusführen();

    /// The cut-off keys of a side with the key of the service that serves them; none for the
    /// in-house §21 orders, which keep their own service.
    static QString ServiceKennung(Seite seite, const QString& auftragsKennung);
    /// Whether the key is one of the side's cut-off keys.
    static bool IstAbgrenzung(Seite seite, const QString& auftragsKennung);

    /// The number of grid rows showing an order.
    int gezeigteZeilen() const { return int(m_zeilen.size()); }

private:
    /// The protocol or configuration frame of the in-house side.
    struct Rahmen
    {
        const char* kennung;
        platform::ui::CheckBox* aktiv;
        platform::ui::TextBox* start;
        platform::ui::TextBox* letzter;
        platform::ui::TextBox* zeit;
        platform::ui::ComboBox* service;
        platform::ui::OptionButton* eingeplant;
        platform::ui::CommandButton* jetzt;
    };
    void GridFüllen();
    void ZeileAnzeigen(int zeile);
    void EintragLeeren();
    void EintragFreigeben();
    void EintragSperren();
    void rahmenFüllen(const Rahmen& r, const Variant& auftrag);
    void rahmenAuslesen(const Rahmen& r);
    void serviceListeFüllen(platform::ui::ComboBox* box) const;
    QString serviceText(qint32 nummer) const;
    /// The order shown in grid row r (from 1), as a reference into the held list.
    Variant& auftrag(int zeile);

    Ui::frmGruppe* ui;
    Seite m_seite;
    platform::ui::Grid* m_grid;
    platform::ui::TextBox* m_text[4];
    platform::ui::CheckBox* m_aktiv;
    platform::ui::OptionButton* m_eingeplant;
    platform::ui::ComboBox* m_service;
    platform::ui::CommandButton* m_jetzt;
    platform::ui::CommandButton* m_ändern;
    platform::ui::CommandButton* m_übernehmen;
    std::vector<Rahmen> m_rahmen;
    Variant m_liste;
    std::vector<int> m_zeilen; ///< position r - 1: the list position of the order in grid row r
    int m_zeile = 0;
    std::vector<std::pair<qint32, QString>> m_services;
};
