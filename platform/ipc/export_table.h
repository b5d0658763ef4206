// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/ipc/ipc_export.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVarLengthArray>

#include <memory>
#include <mutex>
#include <vector>

namespace platform::ipc
{

/// The objects this process hands to its peers: an id per object, reference counts per
/// connection, the NoDestroy mark, the session group and the text references. An object stays
/// alive while a connection holds it or it is kept. Entries are indexed by connection and by
/// group, so the end of either costs what it holds, not what the table holds. Used from the
/// threads of all connections: every member takes the table's lock, and objects that go end
/// after it is released (their destructors may call the table again).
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
    /// Marks an object kept (NoDestroy) or no longer; a mark counts for the connection that set
    /// it (see keptBy()) until it is taken back, the object goes or that connection ends.
    void setKept(quint64 id, bool kept, quint64 connection = 0);
    bool isKept(quint64 id) const;
    /// The objects a connection marked kept and that are kept still.
    int keptBy(quint64 connection) const;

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

    int size() const;
    /// Drops everything (at the end of the application).
    void clear();

private:
    /// The references one connection holds to an object.
    struct Ref
    {
        quint64 connection;
        quint32 count;
    };
    struct Entry
    {
        automation::ObjectRef object;
        QString group;
        bool kept = false;
        quint64 keptBy = 0; ///< the connection whose mark it is; 0 for none
        /// By connection, sorted; mostly one, held in place.
        QVarLengthArray<Ref, 1> refs;
        /// Where the id stands in its group's list (Group::ids).
        qsizetype placeInGroup = 0;
        QStringList tokens;

        Ref* refOf(quint64 connection);
        bool heldBy(quint64 connection) const;
        /// Drops the connection's references; false when it held none.
        bool dropRef(quint64 connection);
    };
    /// The ids of a session group in the order they joined it (but for the last one moved into
    /// the place of one that left).
    struct Group
    {
        QVarLengthArray<quint64, 1> ids;
    };
    void dropIfUnused(quint64 id, std::vector<automation::ObjectRef>& graveyard);
    /// Drops an unused entry; its group is left as it is when `fromGroup` is false (the caller
    /// deals with the group whole).
    void drop(QHash<quint64, Entry>::iterator it, bool fromGroup, std::vector<automation::ObjectRef>& graveyard);
    void joinGroup(quint64 id, Entry& entry);
    void leaveGroup(const Entry& entry);
    void addReference(quint64 connection, quint64 id);
    void unmarkKept(Entry& entry);

    mutable std::mutex m_mutex;
    quint64 m_nextId = 1;
    QHash<quint64, Entry> m_entries;
    QHash<const automation::Object*, quint64> m_ids;
    QHash<quint64, QSet<quint64>> m_byConnection; ///< the ids each connection holds
    QHash<QString, Group> m_byGroup; ///< the ids of each group
    QHash<quint64, int> m_keptCount; ///< per connection, see keptBy()
    struct Token
    {
        quint64 id;
        QString identity;
    };
    QHash<QString, Token> m_tokens;
    struct PendingGroup
    {
        std::weak_ptr<automation::Object> object;
        QString group;
    };
    /// Groups named before the object was exported, by the object's address (checked against
    /// the weak pointer, since an address may be taken again by a later object).
    QHash<const automation::Object*, PendingGroup> m_pendingGroups;
    qsizetype m_pendingSweepAt = 64;
};

} // namespace platform::ipc
