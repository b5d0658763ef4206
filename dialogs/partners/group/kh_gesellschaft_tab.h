// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace Ui
{
class frmGruppe;
}

/// The tab "KH-&Gesellschaft": per procedure area the hospital association of the in-house
/// partner. The record's eight association numbers (3011, L4L5, 302, PKV, 3014, 105, 300, 21)
/// are handed in after reading and back before writing; the rows "DALE-UV", "QS" and "LDT" have
/// no slot in the record and are shown read-only with "<keine Krankenhausgesellschaft>".
class KHGesellschaftTab
{
public:
    static constexpr int Slots = 8;
    using Nummern = std::array<qint32, Slots>;

    explicit KHGesellschaftTab(Ui::frmGruppe* ui);

    void DialogStarten();
    void Füllen(const Nummern& nummern);
    Nummern Auslesen() const { return m_slots; }
    void Öffnen();
    void Schließen();
    void EintragBearbeiten();
    void EintragÜbernehmen();

private:
    void GridFüllen();
    void ZeileAnzeigen(int zeile);
    void EintragLeeren();

    Ui::frmGruppe* ui;
    Nummern m_slots {};
    bool m_gefüllt = false;
    std::vector<int> m_zeilen; ///< position r - 1: the slot (0 … 7) of grid row r, -1 for none
    int m_zeile = 0;
    std::vector<std::pair<qint32, QString>> m_gesellschaften;
};
