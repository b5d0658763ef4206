// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"
#include "workstation/core/core_export.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace workstation
{

/// The session side of the structure tables (unit `Strukturtabellen`): each row is read from the
/// server once and kept for the workstation's run, shared by every dialog's LocalSession.
/// A request for all rows ("*ALL*") always reaches the server.
class TESSARO_WORKSTATION_CORE_EXPORT Strukturtabellen
{
public:
    /// Calls the server session's member (`dbGesetzesVorlage`, …) with the key.
    using ServerAufruf = std::function<platform::automation::Variant(
        const QString& member, const platform::automation::Variant& schluessel)>;

    Strukturtabellen(ServerAufruf server, std::function<void()> verbindungPruefen);

    /// The 24 tables in slot order: table name, member, name index, listed.
    struct Tabelle
    {
        const char* name;
        const char* member;
        bool namensIndex;
        bool gelistet;
    };
    static const std::vector<Tabelle>& tabellen();
    /// The table a LocalSession member serves ("dbGesetzesVorlage" → "GesetzesVorlage").
    static std::optional<size_t> tabelleZuMember(const QString& member);

    /// `Strukturtabellen.<Tabelle>Holen`: the cached row, else the server's answer as it came.
    platform::automation::Variant holen(size_t tabelle, const platform::automation::Variant& schluessel);
    /// Several rows of one table (by its exact name) for an array of keys: an array of the same
    /// bounds, each element what `holen` answers for that key. Unknown tables and keys that
    /// are not a list are refused with an error.
    platform::automation::Variant zeilenHolen(const QString& name, const platform::automation::Variant& schluessel);
    /// `Strukturtabellen.TabelleHolen`: all rows of a listed table (name compared exactly);
    /// a one-element array holding Null for any other name.
    platform::automation::Variant TabelleHolen(const QString& name);

private:
    struct Cache
    {
        bool angelegt = false;
        QHash<QString, platform::automation::Variant> zeilen;
        QHash<QString, qint32> namen; // case-folded name → number
    };
    platform::automation::Variant ZeileSuchen(Cache& cache, bool namensIndex, const platform::automation::Variant& key);
    void ZeileSpeichern(const platform::automation::Variant& antwort, Cache& cache, bool namensIndex);

    ServerAufruf m_server;
    std::function<void()> m_verbindungPruefen;
    std::vector<Cache> m_caches;
};

} // namespace workstation
