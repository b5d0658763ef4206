// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/schema.h"

#include "platform/automation/object.h"

namespace platform::server
{

QString Schema::schlüssel(const QString& name)
{
    return platform::automation::memberKey(name);
}

const Spalte* Klasse::spalte(const QString& name) const
{
    static const Spalte nummer {QStringLiteral("Nummer"), Spaltentyp::Long};
    const QString key = Schema::schlüssel(name);
    if (key == QLatin1String("nummer"))
        return &nummer;
    if (!spaltenIndex.isEmpty()) {
        const auto it = spaltenIndex.constFind(key);
        return it == spaltenIndex.cend() ? nullptr : &spalten[size_t(*it)];
    }
    for (const Spalte& s : spalten) {
        if (Schema::schlüssel(s.name) == key)
            return &s;
        for (const QString& alias : s.aliase)
            if (Schema::schlüssel(alias) == key)
                return &s;
    }
    return nullptr;
}

std::vector<Spalte> Klasse::alleSpalten() const
{
    std::vector<Spalte> alle {{QStringLiteral("Nummer"), Spaltentyp::Long}};
    alle.insert(alle.end(), spalten.begin(), spalten.end());
    return alle;
}

Schema::Schema()
    : m_klassen(deklarierteKlassen())
{
    for (Klasse& k : m_klassen)
        for (int i = int(k.spalten.size()) - 1; i >= 0; --i) {
            // The first column of a name wins, as the search in spalte() finds it.
            for (const QString& alias : k.spalten[size_t(i)].aliase)
                k.spaltenIndex.insert(schlüssel(alias), i);
            k.spaltenIndex.insert(schlüssel(k.spalten[size_t(i)].name), i);
        }
    m_struktur.resize(24, nullptr);
    for (const Klasse& k : m_klassen)
        if (k.strukturTabelle >= 0 && k.strukturTabelle < 24)
            m_struktur[size_t(k.strukturTabelle)] = &k;
    for (const Klasse& k : m_klassen)
        if (!m_nachTabelle.contains(schlüssel(k.tabelle)))
            m_nachTabelle.insert(schlüssel(k.tabelle), &k);
    // Conditions may name a table by its class name (the two differ for a few classes).
    for (const Klasse& k : m_klassen)
        if (!m_nachTabelle.contains(schlüssel(k.name)))
            m_nachTabelle.insert(schlüssel(k.name), &k);
}

const Schema& Schema::instance()
{
    static const Schema schema;
    return schema;
}

const Klasse* Schema::klasse(const QString& name) const
{
    const QString key = schlüssel(name);
    for (const Klasse& k : m_klassen)
        if (!k.intern && schlüssel(k.name) == key)
            return &k;
    return nullptr;
}

const Klasse* Schema::tabelle(const QString& tabellenName) const
{
    return m_nachTabelle.value(schlüssel(tabellenName), nullptr);
}

} // namespace platform::server
