// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

namespace platform::ui
{
class ListBox;
class Shape;
} // namespace platform::ui

namespace programmbasis
{

/// The working list of a history: the entry moves to its end (blank ones are ignored, false
/// then), and beyond 30 entries the oldest go.
bool HistorieAufnehmen(QStringList& liste, const QString& eintrag);

/// The history of a maintenance form: the last 30 entries shown, each once, in ascending order
/// in the history list; the marker blue while it holds entries, light grey otherwise.
class Historie
{
public:
    Historie(platform::ui::ListBox* liste, platform::ui::Shape* marke);
    /// Forgets every entry.
    void leeren();
    /// Adds an entry (blank ones are ignored).
    void ergänzen(const QString& eintrag);
    /// The user setting: element 0 the key text, the entries from 1.
    platform::automation::Variant alsEinstellung(const QString& schlüssel) const;
    /// Fills the history from a stored setting (elements 1 … n; anything else is ignored).
    void ausEinstellung(const platform::automation::Variant& wert);
    const QStringList& einträge() const { return m_einträge; }

private:
    void zeigen();
    platform::ui::ListBox* m_liste;
    platform::ui::Shape* m_marke;
    QStringList m_einträge;
};

} // namespace programmbasis
