// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/programmbasis/historie.h"

#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/list_box.h"
#include "platform/ui/shape.h"

namespace programmbasis
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// Keeps a list of past entries and mirrors it in a list box and a marker, which are redrawn after
// each change and must outlive this object. Entries are saved as an array with the key in front
// and read back past that key.
Historie::Historie(platform::ui::ListBox* liste, platform::ui::Shape* marke)
    : m_liste(liste)
    , m_marke(marke)
{ }

void Historie::leeren()
{
    m_einträge.clear();
    zeigen();
}

bool HistorieAufnehmen(QStringList& liste, const QString& eintrag)
{
    if (eintrag.trimmed().isEmpty())
        return false;
    // Removing first moves a repeated entry to the end: with 30 entries a known one drops nothing,
    // while a new one makes 31 and drops the first.
    liste.removeAll(eintrag);
    liste << eintrag;
    while (liste.size() > 30)
        liste.removeFirst();
    return true;
}

void Historie::ergänzen(const QString& eintrag)
{
    if (!HistorieAufnehmen(m_einträge, eintrag))
        return;
    m_einträge.sort(Qt::CaseInsensitive);
    zeigen();
}

Variant Historie::alsEinstellung(const QString& schlüssel) const
{
    // Index 0 holds the key, so entry `i` goes to `i + 1`.
    SafeArray a(0, qint32(m_einträge.size()));
    a(0) = Variant(schlüssel);
    for (qsizetype i = 0; i < m_einträge.size(); ++i)
        a(qint32(i + 1)) = Variant(m_einträge[i]);
    return a;
}

void Historie::ausEinstellung(const Variant& wert)
{
    if (!wert.isArray())
        return;
    const SafeArray& a = wert.asArray();
    // Starts at 1 at the earliest to skip the key.
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
        const Variant& v = a.at(i);
        if (!v.isNull() && !v.isEmpty() && !v.isArray())
            ergänzen(platform::automation::toText(v));
    }
}

void Historie::zeigen()
{
    m_liste->Clear();
    for (const QString& e : m_einträge)
        m_liste->AddItem(e);
    m_marke->setFillColor(m_einträge.isEmpty() ? 0xE0E0E0 : 0xFF0000);
}

} // namespace programmbasis
