// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ipc/export_table.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>

namespace platform::ipc
{

using automation::ObjectRef;

namespace
{
// Keeps the table of objects handed to peers, in which an entry lives while a connection holds a
// reference to it or it is marked kept. Exporting or binding a text reference adds a reference;
// release, the end of a connection, the end of a group and the removal of a mark take away what
// holds an entry, and each drops it once nothing is left. The side tables by object address,
// connection, group and token mirror the entries, so they must change together under the one lock.
// Dropped objects are collected in a graveyard declared before the lock guard and therefore end
// after unlocking.
constexpr QLatin1StringView kReferencePrefix("TSR1:");
}

// Entries go by their key (remove), not by an iterator (erase): erase looks for the entry after
// the one it drops, which in a table emptied by many session ends walks its empty buckets.

ExportTable& ExportTable::instance()
{
    // The table is never deleted, so the reference stays valid during static destruction; only its
    // contents go, when the application object ends.
    static ExportTable* table = [] {
        auto* t = new ExportTable;
        // Served objects may be widgets: drop them while the application still exists.
        qAddPostRoutine([] { ExportTable::instance().clear(); });
        return t;
    }();
    return *table;
}

namespace
{

/// Where a connection's references are or would go in an entry's list (sorted by connection).
template <typename Refs> auto refPlace(Refs& refs, quint64 connection)
{
    // Answers the first place whose connection is not smaller, which need not be a match: with
    // references of connections 2 and 5, a search for 3 gives the place of 5. Inserting there
    // keeps the order; a lookup must still compare the connection.
    return std::lower_bound(
        refs.begin(), refs.end(), connection, [](const auto& ref, quint64 c) { return ref.connection < c; });
}

} // namespace

// The pointer leads into the array itself, so it is stale after the next insertion or removal in
// refs.
ExportTable::Ref* ExportTable::Entry::refOf(quint64 connection)
{
    const auto it = refPlace(refs, connection);
    return it != refs.end() && it->connection == connection ? it : nullptr;
}

bool ExportTable::Entry::heldBy(quint64 connection) const
{
    const auto it = refPlace(refs, connection);
    return it != refs.end() && it->connection == connection;
}

bool ExportTable::Entry::dropRef(quint64 connection)
{
    Ref* ref = refOf(connection);
    if (!ref)
        return false;
    refs.erase(ref);
    return true;
}

// Ids start at 1, so 0 from m_ids can mean "not exported yet". Each call adds a reference, also
// for a known object, and the peer has to release as many as it was given.
quint64 ExportTable::exportTo(quint64 connection, const ObjectRef& object, const QString& defaultGroup)
{
    const std::lock_guard lock(m_mutex);
    quint64 id = m_ids.value(object.get(), 0);
    if (id == 0) {
        id = m_nextId++;
        Entry entry;
        entry.object = object;
        entry.group = defaultGroup;
        if (const auto pending = m_pendingGroups.find(object.get()); pending != m_pendingGroups.end()) {
            // The address alone proves nothing, since a later object may have taken it. The
            // pending entry is used up either way.
            if (pending->object.lock() == object)
                entry.group = pending->group;
            m_pendingGroups.erase(pending);
        }
        // Must come before the move into m_entries, because it writes placeInGroup into this
        // entry.
        joinGroup(id, entry);
        m_entries.insert(id, std::move(entry));
        m_ids.insert(object.get(), id);
    }
    addReference(connection, id);
    return id;
}

// The id must have an entry: operator[] would otherwise create one without an object. Both callers
// ensure it, exportTo by inserting first and bindReference because tokens are removed together
// with their entry.
void ExportTable::addReference(quint64 connection, quint64 id)
{
    Entry& entry = m_entries[id];
    const auto at = refPlace(entry.refs, connection);
    if (at != entry.refs.end() && at->connection == connection)
        ++at->count;
    else
        entry.refs.insert(at, Ref {connection, 1});
    m_byConnection[connection].insert(id);
}

void ExportTable::joinGroup(quint64 id, Entry& entry)
{
    Group& group = m_byGroup[entry.group];
    entry.placeInGroup = group.ids.size();
    group.ids.append(id);
}

// Takes constant time by swapping instead of shifting. If the first of [7, 8, 9] leaves, 9 moves
// to place 0, the list becomes [9, 8] and the entry of 9 gets the new place. It reads the entry's
// group and place, so call it before either changes.
void ExportTable::leaveGroup(const Entry& entry)
{
    const auto group = m_byGroup.find(entry.group);
    if (group == m_byGroup.end())
        return;
    QVarLengthArray<quint64, 1>& ids = group->ids;
    const qsizetype place = entry.placeInGroup;
    Q_ASSERT(place < ids.size());
    // The last id takes the place of the one that leaves.
    const quint64 last = ids.back();
    ids.removeLast();
    if (ids.isEmpty()) {
        m_byGroup.remove(entry.group);
        return;
    }
    // False when the leaving id was itself the last one: then nothing has to move.
    if (place < ids.size()) {
        ids[place] = last;
        if (const auto moved = m_entries.find(last); moved != m_entries.end())
            moved->placeInGroup = place;
    }
}

// An unknown id and one held only by other connections both give null. The reference returned
// keeps the object alive even if the entry is dropped right after unlocking.
ObjectRef ExportTable::lookup(quint64 connection, quint64 id) const
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_entries.constFind(id);
    if (it == m_entries.constEnd() || !it->heldBy(connection))
        return {};
    return it->object;
}

void ExportTable::dropIfUnused(quint64 id, std::vector<ObjectRef>& graveyard)
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end() || it->kept || !it->refs.isEmpty())
        return;
    drop(it, true, graveyard);
}

void ExportTable::drop(QHash<quint64, Entry>::iterator it, bool fromGroup, std::vector<ObjectRef>& graveyard)
{
    for (const QString& token : std::as_const(it->tokens))
        m_tokens.remove(token);
    if (fromGroup)
        leaveGroup(*it);
    const quint64 id = it.key();
    // The address is needed as the key here, so this has to precede the move that empties the
    // entry's object.
    m_ids.remove(it->object.get());
    graveyard.push_back(std::move(it->object));
    m_entries.remove(id);
}

// Asking for more than is held changes nothing: of 3 references, releasing 2 leaves 1, and
// releasing 2 again answers false with that 1 intact.
bool ExportTable::release(quint64 connection, quint64 id, quint32 count)
{
    std::vector<ObjectRef> graveyard; // destroyed after the table is consistent and unlocked again
    const std::lock_guard lock(m_mutex);
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return false;
    Ref* ref = it->refOf(connection);
    if (!ref || ref->count < count)
        return false;
    ref->count -= count;
    if (ref->count == 0) {
        // From here on ref points to a removed element and must not be used.
        it->dropRef(connection);
        if (const auto held = m_byConnection.find(connection); held != m_byConnection.end()) {
            held->remove(id);
            if (held->isEmpty())
                m_byConnection.remove(connection);
        }
    }
    dropIfUnused(id, graveyard);
    return true;
}

void ExportTable::releaseConnection(quint64 connection)
{
    std::vector<ObjectRef> graveyard;
    const std::lock_guard lock(m_mutex);
    // Its marks end with it: what it kept stays kept, but counts for nobody.
    m_keptCount.remove(connection);
    // Taking the whole set out first lets the loop drop entries without touching the set it walks.
    const QSet<quint64> ids = m_byConnection.take(connection);
    for (const quint64 id : ids) {
        const auto it = m_entries.find(id);
        if (it == m_entries.end())
            continue;
        if (it->keptBy == connection)
            it->keptBy = 0;
        it->dropRef(connection);
        if (!it->kept && it->refs.isEmpty())
            drop(it, true, graveyard);
    }
}

// Only takes the mark back; the caller must then drop the entry if it has no references. The count
// may be missing already, since releaseConnection removes it but clears keptBy only in entries the
// connection still held.
void ExportTable::unmarkKept(Entry& entry)
{
    if (entry.keptBy != 0) {
        if (const auto count = m_keptCount.find(entry.keptBy); count != m_keptCount.end() && --*count <= 0)
            m_keptCount.remove(entry.keptBy);
        entry.keptBy = 0;
    }
    entry.kept = false;
}

void ExportTable::setKept(quint64 id, bool kept, quint64 connection)
{
    std::vector<ObjectRef> graveyard;
    const std::lock_guard lock(m_mutex);
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return;
    if (!kept) {
        unmarkKept(*it);
        if (it->refs.isEmpty())
            drop(it, true, graveyard);
        return;
    }
    // The first mark wins: a second connection marking the same object is not counted, so one
    // object never counts twice.
    if (it->kept)
        return;
    it->kept = true;
    if (connection != 0) {
        it->keptBy = connection;
        ++m_keptCount[connection];
    }
}

bool ExportTable::isKept(quint64 id) const
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_entries.constFind(id);
    return it != m_entries.constEnd() && it->kept;
}

QString ExportTable::makeReference(quint64 id, const QString& identity)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return {};
    // One token per identity and entry: a repeated request finds the earlier one instead of
    // letting the list grow.
    for (const QString& token : std::as_const(it->tokens)) {
        if (m_tokens.value(token).identity == identity)
            return token;
    }
    quint32 random[4];
    // The system generator is used because knowing the token is part of what gives access; 16
    // random bytes become 32 hex digits after the prefix.
    QRandomGenerator::system()->fillRange(random);
    const QString token = kReferencePrefix
        + QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(random), sizeof random).toHex());
    m_tokens.insert(token, Token {id, identity});
    it->tokens.append(token);
    return token;
}

// The token stays valid after binding, so it can be bound repeatedly, each time adding a
// reference. The refusal text is written only when 0 is returned.
quint64 ExportTable::bindReference(quint64 connection, const QString& text, const QString& identity, QString* refusal)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_tokens.constFind(text.trimmed());
    if (it == m_tokens.constEnd()) {
        *refusal = QStringLiteral("Der Objektverweis ist unbekannt oder nicht mehr gültig.");
        return 0;
    }
    if (it->identity != identity) {
        *refusal = QStringLiteral("Der Objektverweis gehört einem anderen Benutzer.");
        return 0;
    }
    const quint64 id = it->id;
    addReference(connection, id);
    return id;
}

void ExportTable::setGroup(const ObjectRef& object, const QString& group)
{
    const std::lock_guard lock(m_mutex);
    const quint64 id = m_ids.value(object.get(), 0);
    if (const auto it = m_entries.find(id); id != 0 && it != m_entries.end()) {
        if (it->group == group)
            return;
        // The entry must leave under its old group name before the new one is set, or the wrong
        // list would be searched.
        leaveGroup(*it);
        it->group = group;
        joinGroup(id, *it);
        return;
    }
    // Objects that go before they are exported leave their entry behind: sweep those out
    // whenever the list has doubled, so it stays as long as the objects waiting in it.
    if (m_pendingGroups.size() >= m_pendingSweepAt) {
        m_pendingGroups.removeIf([](const auto& pending) { return pending.value().object.expired(); });
        // With 50 entries still alive the next sweep comes at 100, with 10 at the minimum of 64,
        // which spreads the cost of sweeping over many insertions.
        m_pendingSweepAt = qMax<qsizetype>(64, 2 * m_pendingGroups.size());
    }
    m_pendingGroups.insert(object.get(), PendingGroup {object, group});
}

// A group that setGroup noted for an object not yet exported is not reported; the answer is empty
// until the export.
QString ExportTable::groupOf(const ObjectRef& object) const
{
    const std::lock_guard lock(m_mutex);
    const quint64 id = m_ids.value(object.get(), 0);
    return id == 0 ? QString() : m_entries.value(id).group;
}

// Objects still referenced stay in the group but lose their mark. With 4, 5 and 6 all kept and
// only 5 held by a connection, 4 and 6 are dropped and 5 moves to place 0.
void ExportTable::endGroup(const QString& group)
{
    std::vector<ObjectRef> graveyard;
    const std::lock_guard lock(m_mutex);
    const auto found = m_byGroup.find(group);
    if (found == m_byGroup.end())
        return;
    // The group is dealt with whole: its kept objects that nothing else holds go, in the order
    // they joined it, and the list is made anew of those that stay.
    const QVarLengthArray<quint64, 1> ids = std::move(found->ids);
    QVarLengthArray<quint64, 1> bleiben;
    for (const quint64 id : ids) {
        const auto it = m_entries.find(id);
        if (it == m_entries.end())
            continue;
        if (it->kept) {
            unmarkKept(*it);
            if (it->refs.isEmpty()) {
                // Passing false leaves m_byGroup untouched, which keeps `found` valid until the
                // list is written back below.
                drop(it, false, graveyard);
                continue;
            }
        }
        it->placeInGroup = bleiben.size();
        bleiben.append(id);
    }
    if (bleiben.isEmpty())
        m_byGroup.remove(group);
    else
        found->ids = std::move(bleiben);
}

int ExportTable::keptBy(quint64 connection) const
{
    const std::lock_guard lock(m_mutex);
    return m_keptCount.value(connection);
}

int ExportTable::size() const
{
    const std::lock_guard lock(m_mutex);
    return int(m_entries.size());
}

// The id counter is not reset, so an id given out before cannot come to name a later object.
void ExportTable::clear()
{
    QHash<quint64, Entry> entries; // its objects end after the lock is released
    const std::lock_guard lock(m_mutex);
    entries.swap(m_entries);
    m_ids.clear();
    m_byConnection.clear();
    m_byGroup.clear();
    m_keptCount.clear();
    m_tokens.clear();
    m_pendingGroups.clear();
}

} // namespace platform::ipc
