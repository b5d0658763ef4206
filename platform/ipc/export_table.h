// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/ipc/ipc_export.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace platform::ipc
{

/// The objects this process hands to its peers: an id per object, reference counts per
/// connection, the NoDestroy mark, the session group and the text references. An object stays
/// alive while a connection holds it or it is kept. Used on the GUI thread only.
class TESSARO_IPC_EXPORT ExportTable
{
public:
    static ExportTable& instance();

    /// Hands the object to a connection once more: its id (the same for the same object).
    /// A new entry joins defaultGroup unless setGroup() named one before.
    quint64 exportTo(quint64 connection, const automation::ObjectRef& object, const QString& defaultGroup);
    /// The object behind an id the connection holds; null when it holds none.
    automation::ObjectRef lookup(quint64 connection, quint64 id) const;
    /// Drops count references of the connection; false when it held fewer.
    bool release(quint64 connection, quint64 id, quint32 count);
    /// Drops everything a connection held (at its end); kept objects stay.
    void releaseConnection(quint64 connection);
    void setKept(quint64 id, bool kept);

    /// The text reference of an exported object for a principal (see PeerInfo::identity()):
    /// a random 128-bit token, the same on each request of the same principal.
    QString makeReference(quint64 id, const QString& identity);
    /// Binds a text reference for a connection: its id, with one more reference for it; 0 and a
    /// German reason when the reference is unknown or was made for another principal.
    quint64 bindReference(quint64 connection, const QString& text, const QString& identity, QString* refusal);

    void setGroup(const automation::ObjectRef& object, const QString& group);
    QString groupOf(const automation::ObjectRef& object) const;
    /// Releases the kept objects of a group.
    void endGroup(const QString& group);

    int size() const { return int(m_entries.size()); }
    /// Drops everything (at the end of the application).
    void clear();

private:
    struct Entry
    {
        automation::ObjectRef object;
        QString group;
        bool kept = false;
        QHash<quint64, quint32> refs;
        QStringList tokens;
    };
    void dropIfUnused(quint64 id, std::vector<automation::ObjectRef>& graveyard);

    quint64 m_nextId = 1;
    QHash<quint64, Entry> m_entries;
    QHash<const automation::Object*, quint64> m_ids;
    struct Token
    {
        quint64 id;
        QString identity;
    };
    QHash<QString, Token> m_tokens;
    std::vector<std::pair<std::weak_ptr<automation::Object>, QString>> m_pendingGroups;
};

} // namespace platform::ipc
